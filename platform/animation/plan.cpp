// Reading an animation plan and checking its names.
#include "platform/animation/plan.h"

#include <functional>
#include <sstream>

#include "platform/animation/keys.h"
#include "platform/describe.h"
#include "platform/log.h"

namespace platform {

// Turns a plan's tables into lists that refer to one another by index, and calls fail on the entry
// at fault when something does not fit. Codec::read sets the order: parameters, then states, then
// the start state and the transitions, because a transition's names are looked up in the finished
// lists. The list of channels is shared by the states and grows while their tracks are read, so
// the rows of tracks get their final length only after the last state.
ENUM(ParameterKind, "bool", "int", "float", "trigger");

namespace {

using Plan = AnimationPlan;

// Keeps a state's length above 0, since the machine divides by it to find its progress and its
// place in a loop.
constexpr float kShortestClip = 0.001f;

// A value equal to `least` passes, so 0 is a valid "after" or "fade".
float readAtLeast(const DataIn& in, float least) {
  if (in.toFloat() < least) in.fail(joinText("must be at least ", least));
  return in.toFloat();
}

// Only the type held by the blank matters, not its value: readTrack and Target::read visit it to
// learn which type to read. A type added to TrackValue must be listed here too before fields of it
// can be animated.
std::optional<TrackValue> blankOfType(const std::type_info& type) {
  for (const TrackValue& blank :
       {TrackValue(0.f), TrackValue(Vec2()), TrackValue(Color()), TrackValue(false), TrackValue(Sprite())})
    if (std::visit([&](const auto& held) { return typeid(held) == type; }, blank)) return blank;
  return std::nullopt;
}

Channel parseChannel(const std::string& name, const DataIn& place) {
  using What = Channel::What;
  // The last colon splits, so a path may hold colons itself: "a:b:scale" gives the path "a:b" and
  // the rest "scale".
  const std::size_t colon = name.rfind(':');
  const std::string path = colon == name.npos ? "." : name.substr(0, colon);
  const std::string what = colon == name.npos ? name : name.substr(colon + 1);
  // These four leave `type` null, which tells Poser::Target that the object alone is enough and no
  // component is needed.
  if (what == "position") return {name, path, What::Position, Vec2()};
  if (what == "rotation") return {name, path, What::Rotation, 0.f};
  if (what == "scale") return {name, path, What::Scale, Vec2()};
  if (what == "active") return {name, path, What::Active, false};

  const std::size_t dot = what.find('.');
  if (dot == what.npos) place.fail("expected position, rotation, scale, active or Class.field");
  const ClassInfo* type = classNamed(what.substr(0, dot));
  if (!type) place.fail("unknown component");
  const Field* field = type->field(what.substr(dot + 1));
  if (!field) place.fail("unknown field");
  const std::optional<TrackValue> blank = blankOfType(field->type->id);
  if (!blank) place.fail("a field of this type cannot be animated");
  // "enabled" is set apart because Target::write must go through setEnabled for it rather than
  // store into the field.
  return {name, path, field->name == "enabled" ? What::Enabled : What::Field, *blank, type, field};
}

// A table gives times and values, a list on a sprite channel gives evenly spaced frames, and
// anything else is one value held for the whole clip.
std::vector<Plan::Key> readTrack(const DataIn& in, const Channel& channel, float seconds) {
  auto readValue = [&](const DataIn& value) {
    // The blank picks T, so the keys of a track all hold the same alternative. The mixing in Poser
    // relies on that.
    return std::visit([&]<class T>(const T&) { return TrackValue(readAs<T>(value)); }, channel.blank);
  };
  std::vector<Plan::Key> keys;
  if (in.isTable()) {
    keys = readKeys<Plan::Key>(in, readValue);
  } else if (in.isList() && std::holds_alternative<Sprite>(channel.blank)) {
    const std::vector<DataIn> frames = in.items();
    // The size before the push is the frame's index: 4 frames in 2 seconds start at 0, 0.5, 1 and
    // 1.5, and the last one holds to the end.
    for (const DataIn& frame : frames)
      keys.push_back(
          {seconds * static_cast<float>(keys.size()) / static_cast<float>(frames.size()), readValue(frame)});
  } else {
    keys.push_back({0, readValue(in)});
  }
  // Must come before front() and back(). An empty track would also read as "not keyed" in
  // State::tracks.
  if (keys.empty()) in.fail("a track needs a value");
  // The times rise, so the first and the last key speak for those between. A key exactly at the
  // end is allowed.
  if (keys.front().time < 0 || keys.back().time > seconds) in.fail("a key lies outside the clip");
  return keys;
}

void readTracks(const DataIn& in, Plan::State& state, std::vector<Channel>& channels) {
  for (const auto& [name, track] : in.members()) {
    const std::size_t index = indexNamed(channels, name).value_or(channels.size());
    if (index == channels.size()) channels.push_back(parseChannel(std::string(name), track));
    // Channels are only ever added, so this never cuts a row off. States read earlier stay shorter
    // until Codec::read evens them out.
    state.tracks.resize(channels.size());
    state.tracks[index] = readTrack(track, channels[index], state.seconds);
  }
}

Plan::Event readEvent(const DataIn& in, float seconds) {
  const std::vector<DataIn> items = in.items();
  if (items.size() < 2 || items.size() > 3)
    in.fail("expected [seconds, operation] or [seconds, operation, argument]");
  Plan::Event event{items[0].toFloat(), items[1].toText()};
  if (event.time < 0 || event.time > seconds) in.fail("the event lies outside the clip");
  if (items.size() == 2) return event;
  // Only the path is kept; the machine looks the object up each time it sends the event.
  if (items[2].isTable())
    event.objectPath = items[2].member("object").toText();
  else
    event.argument = readAs<Value>(items[2]);
  return event;
}

Plan::State readState(std::string_view name, const DataIn& in, std::vector<Channel>& channels) {
  in.allowOnly({"seconds", "loop", "tracks", "events"});
  Plan::State state{std::string(name)};
  // The length comes before tracks and events, because both are checked against it and sprite
  // lists are spread over it.
  if (auto seconds = in.find("seconds")) state.seconds = readAtLeast(*seconds, kShortestClip);
  if (auto loop = in.find("loop")) state.loop = loop->toBool();
  if (auto tracks = in.find("tracks")) readTracks(*tracks, state, channels);
  if (auto events = in.find("events"))
    for (const DataIn& event : events->items()) state.events.push_back(readEvent(event, state.seconds));
  // The machine sends events by counting through this list and stops at the first that is not due,
  // so the times must not fall. A stable sort keeps the authored order of events at the same time.
  std::ranges::stable_sort(state.events, {}, &Plan::Event::time);
  return state;
}

std::size_t readStateName(const DataIn& in, const Plan& plan) {
  const std::optional<std::size_t> index = indexNamed(plan.states, in.toText());
  if (!index) in.fail(joinText("there is no state \"", in.toText(), '"'));
  return *index;
}

// Gives each standard comparison the plain function pointer that Condition::holds takes.
template <class Compare>
bool compare(double value, double operand) {
  return Compare()(value, operand);
}

// Two-letter signs first, so that "<" is not found in "<=".
constexpr std::pair<std::string_view, bool (*)(double, double)> kComparisons[] = {
    {"<=", compare<std::less_equal<>>}, {">=", compare<std::greater_equal<>>},
    {"==", compare<std::equal_to<>>},   {"!=", compare<std::not_equal_to<>>},
    {"<", compare<std::less<>>},        {">", compare<std::greater<>>}};

std::string_view trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// "speed > 2" compares a number, "!ready" wants a Bool to be 0, and a bare "jump" wants a Bool or
// Trigger to be other than 0. The last two leave the operand at 0.
Plan::Condition parseCondition(std::string_view text, const Plan& plan, const DataIn& place) {
  auto parameter = [&](std::string_view name, std::initializer_list<ParameterKind> kinds) {
    const std::optional<std::size_t> index = indexNamed(plan.parameters, trimmed(name));
    if (!index) place.fail(joinText("there is no parameter \"", trimmed(name), '"'));
    if (std::ranges::count(kinds, plan.parameters[*index].kind) == 0)
      place.fail(joinText('"', text, "\" does not suit the parameter's kind"));
    return *index;
  };
  for (const auto& [sign, holds] : kComparisons) {
    const std::size_t at = text.find(sign);
    if (at == text.npos) continue;
    // parseNumber accepts no spaces around the digits, hence the trimming.
    const std::optional<float> operand = parseNumber(trimmed(text.substr(at + sign.size())));
    if (!operand) place.fail(joinText('"', text, "\" must end in a number"));
    return {parameter(text.substr(0, at), {ParameterKind::Int, ParameterKind::Float}), holds, *operand};
  }
  if (text.starts_with('!'))
    return {parameter(text.substr(1), {ParameterKind::Bool}), compare<std::equal_to<>>};
  return {parameter(text, {ParameterKind::Bool, ParameterKind::Trigger}), compare<std::not_equal_to<>>};
}

// The conditions between commas must all hold. An empty text yields none, so the transition then
// needs "after".
void readConditions(const DataIn& in, const Plan& plan, Plan::Transition& transition) {
  std::istringstream list(in.toText());
  for (std::string text; std::getline(list, text, ',');) {
    const std::size_t parameter =
        transition.conditions.emplace_back(parseCondition(trimmed(text), plan, in)).parameter;
    // Noted so that taking the transition sets the trigger back to 0. A Bool keeps its value.
    if (plan.parameters[parameter].kind == ParameterKind::Trigger) transition.triggers.push_back(parameter);
  }
}

void addTransition(const DataIn& in, Plan& plan) {
  in.allowOnly({"from", "to", "when", "after", "fade"});
  Plan::Transition transition{readStateName(in.member("to"), plan)};
  if (auto when = in.find("when")) readConditions(*when, plan, transition);
  // Counted in lengths of the clip being left, not in seconds: 1.5 in a clip of 2 seconds opens
  // after 3 seconds.
  if (auto after = in.find("after")) transition.after = readAtLeast(*after, 0);
  if (auto fade = in.find("fade")) transition.fade = readAtLeast(*fade, 0);
  if (transition.conditions.empty() && !in.find("after")) in.fail("a transition needs \"when\" or \"after\"");

  // The transition is added at the very end, so the present size is its index. Exits thus keep the
  // file's order, and the machine takes the first one that is open and due.
  auto leaves = [&](std::size_t state) { plan.states[state].exits.push_back(plan.transitions.size()); };
  if (auto from = in.find("from")) {
    for (const DataIn& name : from->isList() ? from->items() : std::vector{*from})
      leaves(readStateName(name, plan));
  } else {
    // Without "from" it leaves every state, but its own target only if it uses up a trigger. A
    // Bool that stays true would otherwise restart the target again and again.
    for (std::size_t state = 0; state < plan.states.size(); ++state)
      if (state != transition.to || !transition.triggers.empty()) leaves(state);
  }
  plan.transitions.push_back(std::move(transition));
}

}  // namespace

void Codec<AnimationPlan>::read(const DataIn& in, AnimationPlan& plan) {
  in.allowOnly({"parameters", "start", "states", "transitions"});
  if (auto parameters = in.find("parameters"))
    for (const auto& [name, kind] : parameters->members())
      plan.parameters.push_back({std::string(name), readAs<ParameterKind>(kind)});
  for (const auto& [name, state] : in.member("states").members())
    plan.states.push_back(readState(name, state, plan.channels));
  // `start` defaults to 0, which must be a valid index.
  if (plan.states.empty()) in.fail("a plan needs a state");
  // Poser indexes `tracks` by channel without a range check. If the first state names one channel
  // and the second adds two, the first grows from 1 row to 3, two of them empty.
  for (Plan::State& state : plan.states) {
    state.tracks.resize(plan.channels.size());
    for (std::size_t channel = 0; channel < state.tracks.size(); ++channel)
      if (!state.tracks[channel].empty()) state.keyed.push_back(channel);
  }
  if (auto start = in.find("start")) plan.start = readStateName(*start, plan);
  if (auto transitions = in.find("transitions"))
    for (const DataIn& transition : transitions->items()) addTransition(transition, plan);
}

}  // namespace platform
