// A field of another component, named in data.
#pragma once

#include "core/game.h"

namespace game {

// Names a field of another component. When there is no such field, it reads as 0 and ignores writes.
template <class T>
struct RemoteField {
  Ref<Component> targetScript;  // In data: ".:ClassName".
  std::string fieldName;

  T read() const {
    const T* value = locate();
    return value ? *value : T();
  }
  void write(T newValue) const {
    if (T* value = locate()) *value = newValue;
  }

 private:
  T* locate() const { return targetScript ? targetScript->fieldNamed<T>(fieldName) : nullptr; }
};

using RemoteIntHealth = RemoteField<int>;
using RemoteFloatHealth = RemoteField<float>;

}  // namespace game
