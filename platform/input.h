// Keyboard, mouse and touches as they stand in this frame.
#pragma once

#include <bitset>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// The logical screen. Screen points are pixels from its bottom left corner, y up.
constexpr Vec2 kScreenSize{1280, 720};

// Windows, screenshots and input scripts count pixels from the top left corner instead.
constexpr Vec2 flipScreenY(Vec2 point) { return {point.x, kScreenSize.y - point.y}; }

enum class Key { Left, Right, A, S, D, W, Escape, Count };

enum class PointerAction { Press, Move, Release };

struct Touch {
  enum class Phase { Began, Moved, Resting, Ended };
  int number;  // The lowest number free when the finger came down; it keeps it until it lifts.
  Phase phase;
  Vec2 position;
};

struct KeyEvent {
  Key key;
  bool down;
};
struct MouseEvent {
  PointerAction action;
  Vec2 position;
};
struct TouchEvent {
  PointerAction action;
  Vec2 position;
  std::int64_t finger = 0;  // Any id that tells the fingers apart.
};
using InputEvent = std::variant<KeyEvent, MouseEvent, TouchEvent>;

class Input {
 public:
  bool pressed(Key key) const { return pressed_[index(key)]; }
  bool released(Key key) const { return released_[index(key)]; }
  bool held(Key key) const { return held_[index(key)]; }

  // The left button.
  bool mousePressed() const { return pressed_[kMouse]; }
  bool mouseReleased() const { return released_[kMouse]; }
  bool mouseHeld() const { return held_[kMouse]; }
  Vec2 mousePosition() const { return mousePosition_; }

  const std::vector<Touch>& touches() const { return touches_; }

  // The window, input scripts and tests all come in here; the event shows in the next frame. A key,
  // the button or a finger changes at most once a frame, and later events wait their turn, so the
  // game sees both halves of even the quickest tap, in order.
  void push(const InputEvent& event) { queue_.push_back(event); }
  void beginFrame();

 private:
  static constexpr std::size_t index(Key key) { return static_cast<std::size_t>(key); }
  static constexpr std::size_t kMouse = static_cast<std::size_t>(Key::Count);

  // Each gives false when the event has to wait for the next frame.
  bool apply(const KeyEvent& event);
  bool apply(const MouseEvent& event);
  bool apply(const TouchEvent& event);
  bool setButton(std::size_t button, bool down);

  std::vector<InputEvent> queue_;
  std::bitset<kMouse + 1> pressed_, released_, held_;
  Vec2 mousePosition_;
  std::vector<Touch> touches_;
  std::vector<std::int64_t> fingers_;  // By touch number.
};

Input& input();

}  // namespace platform
