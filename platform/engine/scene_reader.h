// Builds object trees from scene and template files. Everything here throws DataError.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec.h"

namespace platform {

int readLayer(const DataIn& in);
// The field that data may set under that key; `value` is blamed when there is none.
const Field& authoredField(const ClassInfo& type, std::string_view key, const DataIn& value);
// Checks the required references and asks the class for its own objections.
void checkComplete(const DataIn& in, const ClassInfo& type, const void* holder);
// The component that "Type" or "Type#2" (the second of that class) names on the object, or null.
Component* componentByKey(const Object& object, std::string_view key);

// Reads one template file by `read`, counting it in the chain of templates being read (through
// every reader, so templates copied by reference count too). A chain deeper than kDeepestTemplates
// fails with an error naming its first file.
constexpr int kDeepestTemplates = 32;
void readNestedTemplate(const std::string& file, const std::function<void()>& read);

// Works in two passes, so that references may point anywhere: first every object and component is
// made, then the fields are read.
class SceneReader {
 public:
  void readScene(const DataIn& scene, Object& holder);
  // Shapes `object` after templates/PATH.json.
  void applyTemplate(std::string_view path, Object& object);
  void readFields();

 private:
  struct Authored {
    Component* component;
    DataIn place;
    std::vector<std::pair<const Field*, DataIn>> values;
  };

  void readChildren(const DataIn& list, Object& parent);
  void apply(const DataIn& description, Object& object);
  void applyProperty(std::string_view key, const DataIn& value, Object& object);
  void applyComponent(std::string_view key, const DataIn& fields, Object& object);

  std::vector<Authored> authored_;
  std::map<const Component*, std::size_t> authoredIndex_;
  std::vector<std::string> openTemplates_;
};

}  // namespace platform
