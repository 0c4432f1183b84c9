// Input events turned into this frame's keys, mouse and touches.
#include "platform/input.h"

#include "platform/engine.h"

namespace platform {

// Applies queued events to the state of keys, mouse and touches, once per frame. The marks of the
// last frame are cleared first, then events are taken in order until an apply refuses one; that
// event and those behind it wait for the next frame. So a press and a release that arrive together
// are seen in two frames, and neither is lost.
void Input::beginFrame() {
  pressed_.reset();
  released_.reset();
  // An ended touch stays visible for one frame and is dropped at the start of the next.
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : touches_) touch.phase = Touch::Phase::Resting;

  auto next = queue_.begin();
  while (next != queue_.end() && std::visit([this](const auto& event) { return apply(event); }, *next))
    ++next;
  queue_.erase(queue_.begin(), next);
}

bool Input::setButton(std::size_t button, bool down) {
  // A repeat of the current state counts as applied; refusing it would block the queue.
  if (held_[button] == down) return true;
  // A button changes at most once per frame, so pressed_ and released_ never both hold it.
  if (pressed_[button] || released_[button]) return false;
  held_[button] = down;
  (down ? pressed_ : released_).set(button);
  return true;
}

bool Input::apply(const KeyEvent& event) { return setButton(index(event.key), event.down); }

// A press or release is seen where it happened: the pointer moves on only in the next frame.
bool Input::apply(const MouseEvent& event) {
  if (mousePressed() || mouseReleased()) return false;
  if (event.action != PointerAction::Move) setButton(kMouse, event.action == PointerAction::Press);
  mousePosition_ = event.position;
  return true;
}

bool Input::apply(const TouchEvent& event) {
  auto touch = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& candidate) {
    return fingers_[candidate.number] == event.finger;
  });
  if (touch == touches_.end()) {
    // A move or release of a finger that is not being tracked is used up without effect.
    if (event.action != PointerAction::Press) return true;
    std::size_t number = 0;  // The touches are sorted by number.
    while (number < touches_.size() && touches_[number].number == static_cast<int>(number)) ++number;
    // fingers_ is indexed by touch number. With touches 0 and 2 present, the new one gets 1 and
    // goes in at index 1, which keeps the order.
    fingers_.resize(std::max(fingers_.size(), number + 1));
    fingers_[number] = event.finger;
    touches_.insert(touches_.begin() + static_cast<std::ptrdiff_t>(number),
                    {static_cast<int>(number), Touch::Phase::Began, event.position});
    return true;
  }
  // Began and Ended must each last a whole frame, so further events of this finger wait.
  if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended) return false;
  touch->phase = event.action == PointerAction::Release ? Touch::Phase::Ended : Touch::Phase::Moved;
  touch->position = event.position;
  return true;
}

Input& input() { return Engine::current().facility<Input>(); }

}  // namespace platform
