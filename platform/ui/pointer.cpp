// Which button the mouse and each finger hold, and the events that follow.
#include "platform/engine.h"
#include "platform/ui/layout.h"

namespace platform {
namespace {

constexpr int kMouse = -1;  // Touches go by their numbers.

// Which pointers hold which buttons. A button under several is pressed by the first and released by the last.
// Events may change anything, so the UI is laid out afresh for each question.
class Holds {
 public:
  bool has(UiButton& button) const {
    return std::ranges::any_of(holds_, [&](const Hold& hold) { return hold.button.get() == &button; });
  }

  void press(int pointer, Vec2 point) {
    UiButton* button = workingButtonAt(point);
    if (!button) return;
    const bool first = !has(*button);
    holds_.push_back({pointer, button});
    if (first) button->pressed.fire();
  }

  void lift(int pointer, Vec2 point) {
    const auto hold = std::ranges::find(holds_, pointer, &Hold::pointer);
    if (hold == holds_.end()) return;
    UiButton& button = *hold->button;
    holds_.erase(hold);
    if (has(button)) return;
    const bool onButton = workingButtonAt(point) == &button;
    button.released.fire();
    if (onButton) button.clicked.fire();
  }

  void letGo(UiButton& button) {
    if (std::erase_if(holds_, [&](const Hold& hold) { return hold.button.get() == &button; }))
      button.released.fire();
  }

  void letGoOfHiddenButtons() {
    for (const Hold& hold : std::vector(holds_)) {
      auto showsIt = [&](const UiElement& e) { return e.button == hold.button.get() && e.buttonWorks(); };
      if (std::ranges::none_of(layOutUi(), showsIt)) letGo(*hold.button);
    }
  }

 private:
  struct Hold {
    int pointer;
    Ref<UiButton> button;
  };

  static UiButton* workingButtonAt(Vec2 point) {
    const std::vector<UiElement> elements = layOutUi();
    const UiElement* top = topmostAt(elements, point);
    return top && top->buttonWorks() && top->button->reachable() ? top->button : nullptr;
  }

  std::vector<Hold> holds_;
};

Holds& holds() { return Engine::current().facility<Holds>(); }

}  // namespace

void routePointers() {
  const Input& now = input();
  holds().letGoOfHiddenButtons();
  if (now.mouseReleased()) holds().lift(kMouse, now.mousePosition());
  for (const Touch& touch : now.touches())
    if (touch.phase == Touch::Phase::Ended) holds().lift(touch.number, touch.position);
  if (now.mousePressed()) holds().press(kMouse, now.mousePosition());
  for (const Touch& touch : now.touches())
    if (touch.phase == Touch::Phase::Began) holds().press(touch.number, touch.position);
}

bool isHeld(UiButton& button) { return holds().has(button); }

void UiButton::onDestroy() { holds().letGo(*this); }

bool uiBlocks(Vec2 screenPoint) { return topmostAt(layOutUi(), screenPoint) != nullptr; }

}  // namespace platform
