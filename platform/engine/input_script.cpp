// Reading an input script, and playing it into the input queue.
#include "platform/input_script.h"

#include <map>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

// Parses a text of timed key and mouse commands into a sorted list of events and feeds them to the
// input queue as time passes. The constructor takes the time from each line and leaves the words
// after it to readEvents, whose empty result marks a line that cannot be read. playUntil then
// moves a cursor through the list and never goes back, so it must be called with rising times.
const std::map<std::string, Key> kKeys = {{"Left", Key::Left},    {"Right", Key::Right}, {"A", Key::A},
                                          {"S", Key::S},          {"D", Key::D},         {"W", Key::W},
                                          {"Escape", Key::Escape}};

// The events of one line after its time; none when the words make no sense.
std::vector<InputEvent> readEvents(std::istream& words) {
  std::string verb, keyName;
  words >> verb;
  if (verb == "down" || verb == "up" || verb == "tap") {
    words >> keyName;
    auto key = kKeys.find(keyName);
    if (key == kKeys.end()) return {};
    // Both events carry the same time. Input takes one change of a key per frame, so the release
    // is seen one frame after the press.
    if (verb == "tap") return {KeyEvent{key->second, true}, KeyEvent{key->second, false}};
    return {KeyEvent{key->second, verb == "down"}};
  }
  Vec2 point;
  // An unknown verb without two numbers after it also ends here, with the same empty result.
  if (!(words >> point.x >> point.y)) return {};
  auto mouse = [point](PointerAction action) { return MouseEvent{action, flipScreenY(point)}; };
  if (verb == "press") return {mouse(PointerAction::Press)};
  if (verb == "move") return {mouse(PointerAction::Move)};
  if (verb == "release") return {mouse(PointerAction::Release)};
  if (verb == "click") return {mouse(PointerAction::Press), mouse(PointerAction::Release)};
  return {};
}

}  // namespace

InputScript::InputScript(std::string_view text, std::string_view file) {
  std::istringstream lines{std::string(text)};
  int lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    // Everything from # on is a comment; a line with nothing else in it is skipped but still
    // counted.
    std::istringstream words(line.substr(0, line.find('#')));
    if ((words >> std::ws).eof()) continue;
    // When the time is not a number the stream fails, readEvents then finds no words, and the line
    // is refused for having no events. The test for time < 0 catches negative times.
    double time = -1;
    words >> time;
    const std::vector<InputEvent> events = readEvents(words);
    if (std::string extra; time < 0 || events.empty() || words >> extra)
      throw DataError(
          joinText(file, ": line ", lineNumber, ": cannot read \"", line,
                   "\"; expected <seconds> down|up|tap <key> or <seconds> press|move|release|click <x> <y>"));
    for (const InputEvent& event : events) events_.push_back({time, event});
  }
  // Stable, so that events of equal time keep the order of the file and a click's press stays
  // before its release.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const Timed& a, const Timed& b) { return a.time < b.time; });
}

void InputScript::playUntil(double seconds, Input& input) {
  while (next_ < events_.size() && events_[next_].time <= seconds + Clock::kSlack)
    input.push(events_[next_++].event);
}

}  // namespace platform
