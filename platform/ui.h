// Pictures, labels and buttons on the screen. They are the objects under one with a UiScreen, measured in
// pixels of kScreenSize with y up. Children cover their parent, and later siblings earlier ones.
//
//   {"name": "Hud", "components": {"UiScreen": {}}, "children": [
//     {"name": "Pause", "components": {
//       "UiRect": {"anchor": [1, 1], "offset": [-20, -20], "size": [120, 48]},
//       "UiPicture": {"sprite": "roundedBox", "color": "#3060a0"},
//       "UiLabel": {"text": "Pause"},
//       "UiButton": {"clicked": [{"target": "/Hub", "component": "MainEventsLog", "call": "Pause"}]}}}]}
//
// copyObjectUnder() (scene.h) copies a UI template under a parent.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/drawing.h"
#include "platform/event_list.h"

namespace platform {

class UiScreen : public Component {
 public:
  UiScreen();

  int sortOrder = 0;  // Higher ones cover lower ones.
  // An overlay covers the window, whatever its object's pose. Any other screen is centred on its object in
  // the world (one pixel to a unit, so scale it down), over the sprites and under the overlays.
  bool overlay = true;

  Rect pixelRect() const { return {0, 0, kScreenSize.x, kScreenSize.y}; }
};

// Acts on its object and everything below it. At opacity 0 the pointer passes through as well.
class UiGroup : public Component {
 public:
  float opacity = 1;
  bool interactable = true;   // False: its buttons do nothing.
  bool blocksPointer = true;  // False: the pointer passes through to what is beneath.
};

// An object's rectangle within its parent's; an object without one fills its parent's. The object's own
// position is added to the offset, and its rotation and scale act about the pivot.
class UiRect : public Component {
 public:
  Vec2 anchor{0.5f, 0.5f};       // A point of the parent: [0, 0] is bottom left, [1, 1] top right.
  std::optional<Vec2> anchorTo;  // Stretches it from `anchor` to here; `size` is then added to that span.
  std::optional<Vec2> pivot;  // Its own point that sits on the anchor; unless given, the same as the anchor.
  Vec2 offset;
  Vec2 size;

  // The screen point of the pivot. Set in physics steps, it glides between them.
  Vec2 screenPosition() const;
  // Gives screenPosition() as it then stands, which a parent without area leaves where it was.
  Vec2 setScreenPosition(Vec2 point);
  // The upright rectangle about it on the screen.
  Rect screenRect() const;

  UiRect();
  ~UiRect() override;

 private:
  struct Layout;
  // What the two calls above work out from the parents, this rect's anchors, size, turn and scale, kept
  // while none of these changes; null when it cannot be kept.
  const Layout* layout() const;
  mutable std::unique_ptr<Layout> layout_;
};

// The way a picture grows as its fill goes from 0 to 1. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

class UiPicture : public Component {
 public:
  Sprite sprite;  // Stretched over the rectangle; a plain rectangle without one.
  Color color;
  float fill = 1;
  FillDirection fillDirection = FillDirection::Right;  // In data, the names above.
  bool blocksPointer = true;                           // Never while it is wholly transparent.
};

// Centred between the top and bottom of the rectangle. The pointer passes through it.
class UiLabel : public Component {
 public:
  std::string text;
  float size = 24;
  Color color;
  TextAlign align = TextAlign::Center;  // "Left", "Center" or "Right".
  bool wraps = false;                   // Breaks lines at the rectangle's width.
};

// Takes the mouse and touches in its rectangle and on the pictures below it in the tree, at any time scale.
class UiButton : public Component {
 public:
  EventList pressed;
  EventList released;  // Follows every press: also when the pointer lifts elsewhere or the button is hidden.
  EventList clicked;   // After `released`, when the pointer lifted on the button.
  bool interactable = true;
  // These multiply the colour of the picture on the same object.
  Color hoverColor{0.92f, 0.92f, 0.92f}, heldColor{0.7f, 0.7f, 0.7f}, disabledColor{0.6f, 0.6f, 0.6f, 0.6f};

  void onDestroy() override;
};

// Whether the UI takes a pointer at that screen point, which should then not act on the world.
bool uiBlocks(Vec2 screenPoint);

}  // namespace platform
