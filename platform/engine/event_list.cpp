// Event lists: calls bound in data, then listeners added in code.
#include "platform/event_list.h"

#include "platform/engine/scene_reader.h"
#include "platform/log.h"

namespace platform {

// Keeps two kinds of calls and fires them in a fixed order: bindings, which the codec reads from
// data and checks while loading, then listeners, which code adds together with an owning
// component. A listener lives no longer than its owner: firing skips one whose owner is gone, and
// the next addListener drops it. Ids come from a rising counter, so removeListener can name one
// listener even after others have gone.
EventList::ListenerId EventList::addListener(Component& owner, Listener listener) {
  std::erase_if(listeners_, [](const Added& added) { return !added.owner; });
  const auto id = static_cast<ListenerId>(++lastId_);
  listeners_.push_back({id, owner, std::move(listener)});
  return id;
}

void EventList::removeListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Added& added) { return added.id == id; });
}

// Walks copies of both lists, because a call may change them.
void EventList::fireWith(std::vector<std::string> texts) {
  const std::vector<Value> arguments(texts.begin(), texts.end());
  for (const Binding& binding : std::vector(bindings)) {
    // The target may have been destroyed since loading, or by a call made earlier in this same
    // loop.
    if (!binding.target || binding.target->object().beingDestroyed()) continue;
    // An argument given in the data replaces the fired texts altogether; monostate means that none
    // was given.
    const bool hasOwnArgument = !std::holds_alternative<std::monostate>(binding.argument);
    binding.target->call(binding.operation,
                         hasOwnArgument ? Arguments(&binding.argument, 1) : Arguments(arguments));
  }
  // Listeners take exactly two texts, so missing ones become empty. This must follow the building
  // of arguments, or bindings would receive the padding too.
  texts.resize(2);
  for (const Added& added : std::vector(listeners_)) {
    // The copy still holds listeners that an earlier call has removed; looking in the live list
    // keeps those from being called.
    const bool stillListed = std::any_of(listeners_.begin(), listeners_.end(),
                                         [&](const Added& other) { return other.id == added.id; });
    if (stillListed && added.owner) added.owner->guarded([&] { added.call(texts[0], texts[1]); });
  }
}

void Codec<EventList>::read(const DataIn& in, EventList& list) {
  list.bindings.clear();
  for (const DataIn& item : in.items()) {
    item.allowOnly({"target", "component", "call", "argument"});
    const DataIn component = item.member("component"), call = item.member("call");
    const auto target = readAs<Ref<Object>>(item.member("target"));
    EventList::Binding binding{target ? componentByKey(*target, component.toText()) : nullptr, call.toText()};
    // fail must not return, because the next check reads through the target.
    if (!binding.target) component.fail(joinText("the target has no ", component.toText()));
    // Checked here so that a misspelt operation is reported at its place in the data and not when
    // the event fires.
    if (!binding.target->info().operation(binding.operation))
      call.fail(joinText(component.toText(), " has no operation \"", binding.operation, '"'));
    if (auto argument = item.find("argument")) binding.argument = readAs<Value>(*argument);
    list.bindings.push_back(std::move(binding));
  }
}

// Listeners added in code are left out, as they have no form in data.
void Codec<EventList>::write(DataOut out, const EventList& list) {
  out.putList();
  for (const EventList::Binding& binding : list.bindings) {
    DataOut item = out.append();
    Codec<Ref<Component>>::write(item.member("target"), binding.target);
    item.member("call").put(binding.operation);
    Codec<Value>::write(item.member("argument"), binding.argument);
  }
}

// A copy keeps what was bound in data; listeners belong to the original.
void Codec<EventList>::remap(EventList& list, const CopyMap& copies) {
  list.clearListeners();
  for (EventList::Binding& binding : list.bindings) {
    remapReferences(binding.target, copies);
    // An argument can itself hold a reference, so it is remapped like the target.
    remapReferences(binding.argument, copies);
  }
}

}  // namespace platform
