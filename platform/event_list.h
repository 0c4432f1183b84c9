// A list of calls made together: some bound in data, some added while the game runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/codec.h"

namespace platform {

// In data: [{"target": "/Hub", "component": "MainEventsLog", "call": "Pause", "argument": 1}, ...],
// the argument being optional.
class EventList {
 public:
  struct Binding {
    Ref<Component> target;
    std::string operation;
    Value argument;  // When set, it is passed instead of the event's own arguments.
  };
  using Listener = std::function<void(const std::string& first, const std::string& second)>;
  enum class ListenerId { None };

  std::vector<Binding> bindings;

  // The listener takes no, one or two strings, and is dropped when `owner` is destroyed.
  template <class Call>
  ListenerId listen(Component& owner, Call call) {
    return addListener(owner, [call](const std::string& first, const std::string& second) mutable {
      if constexpr (std::is_invocable_v<Call>)
        call();
      else if constexpr (std::is_invocable_v<Call, std::string>)
        call(first);
      else
        call(first, second);
    });
  }
  void removeListener(ListenerId id);
  // Bindings stay.
  void clearListeners() { listeners_.clear(); }

  // Calls the bindings, then the listeners, each in order.
  void fire() { fireWith({}); }
  void fire(std::string first) { fireWith({std::move(first)}); }
  void fire(std::string first, std::string second) { fireWith({std::move(first), std::move(second)}); }

 private:
  struct Added {
    ListenerId id;
    Ref<Component> owner;
    Listener call;
  };
  ListenerId addListener(Component& owner, Listener listener);
  void fireWith(std::vector<std::string> texts);

  std::vector<Added> listeners_;
  int lastId_ = 0;
};

template <>
struct Codec<EventList> {
  static void read(const DataIn& in, EventList& list);
  static void write(DataOut out, const EventList& list);
  static void remap(EventList& list, const CopyMap& copies);
};

}  // namespace platform
