// The touch layer: buttons that are objects in the world, picked under a finger or the mouse.
#pragma once

#include <array>

#include "core/game.h"
#include "platform/drawing.h"

namespace game {

class ZekriMovementScript;

// On the camera. Sends "OnPress_IE", "OnClick_IE" and "OnRelease_IE" to what lies under a touch.
class CameraTouchControl : public Component {
 public:
  static constexpr int kTouchSlots = 20;
  // By touch number: the world point where it last pressed or released a button, and last dragged on one.
  static inline std::array<Vec3, kTouchSlots> inputHitPos, DragPos;
  static inline Ref<Object> goPointedAt;

  Layers IncludeThisLayer;
  Ref<Object> lastGo;

  void onStart() override;
  void onFrame() override;

 private:
  Ref<Object> pick(Vec2 screenPoint, int touch);
  void press(Vec2 screenPoint, int touch);
  void release(Vec2 screenPoint, int touch);
};

// Both arrows in one button: its left half and its right half.
class Touch_BTN_Arrows : public Component {
 public:
  Ref<ZekriMovementScript> ZekriMovScript;
  Color ColorON, ColorOFF;
  // Crossed: the "Right" sprite lights the left half, the "Left" sprite the right half.
  Ref<SpriteView> ButtonLeft_EnableSprite, ButtonRight_EnableSprite;
  bool IsPressed = false, RightSide = false, LeftSide = false;
  int StoredTouchID = 0;

  void onFrame() override;
  void OnPress_IE(int touch);
  void OnRelease_IE();

 private:
  void holdLeft(bool held);
  void holdRight(bool held);
};

class Touch_BTN_Jump : public Component {
 public:
  Ref<ZekriMovementScript> ZekriMovScript;
  Color ColorON, ColorOFF;
  Ref<SpriteView> ButtonEnabledSprite;

  void OnPress_IE();
  void OnRelease_IE();
};

}  // namespace game
