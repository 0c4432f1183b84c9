// The UI as the engine's frame sees it.
#pragma once

#include <vector>

#include "platform/ui.h"

namespace platform {

class ScreenPainter;

// A rectangle from (0, 0) to `size` of a space that lies on the screen.
struct UiBox {
  Placement place;
  Vec2 size;

  Placement unitSquare() const { return place.stretched(size); }
  bool contains(Vec2 screenPoint) const {
    return Rect{0, 0, 1, 1}.contains(unitSquare().inverse() * screenPoint);
  }
};

// An object that is showing, with what the groups above it add up to.
struct UiElement {
  Object* object;
  UiBox box;
  float opacity = 1;
  bool interactable = true, blocksPointer = true;
  UiButton* button = nullptr;  // Its own, or the nearest above it.

  bool buttonWorks() const { return button && button->interactable && interactable; }
};

// From the bottom to the top.
std::vector<UiElement> layOutUi();
// The element that takes a pointer at that point, or null.
const UiElement* topmostAt(const std::vector<UiElement>& elements, Vec2 screenPoint);

// Presses and releases buttons as this frame's input says.
void routePointers();
bool isHeld(UiButton& button);
void paintUi(ScreenPainter& painter);

// The object's T, if it has one that is enabled.
template <class T>
T* enabledOn(const Object& object) {
  T* component = object.get<T>().get();
  return component && component->enabled() ? component : nullptr;
}

}  // namespace platform
