// The on-screen arrows and jump button, and how fingers and the mouse pick them.
#include "hero/touch_controls.h"

#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace game {

// Fingers, or the mouse when there are none, become messages to the button objects under them, and
// the buttons turn these into calls on the hero's controller. CameraTouchControl stores the
// touch's world point in the static arrays before it sends a press or release, because the arrows
// read it there to tell their two halves apart. While held, the arrows also watch DragPos every
// frame, so a slide needs no message.
COMPONENT(CameraTouchControl) {
  FIELDS(IncludeThisLayer);
  STATE(lastGo);
}

COMPONENT(Touch_BTN_Arrows) {
  REQUIRED(ZekriMovScript, ButtonLeft_EnableSprite, ButtonRight_EnableSprite);
  FIELDS(ColorON, ColorOFF);
  STATE(IsPressed, RightSide, LeftSide, StoredTouchID);
  OPERATIONS(OnPress_IE, OnRelease_IE);
}

COMPONENT(Touch_BTN_Jump) {
  REQUIRED(ZekriMovScript, ButtonEnabledSprite);
  FIELDS(ColorON, ColorOFF);
  OPERATIONS(OnPress_IE, OnRelease_IE);
}

// The points are static and outlive the component, so a newly started one clears what an earlier
// one left.
void CameraTouchControl::onStart() { inputHitPos = DragPos = {}; }

// A resting finger counts as dragging: the buttons travel with the camera, and would otherwise leave
// its last world point behind and take it for a slide to the other arrow.
void CameraTouchControl::onFrame() {
  const Input& pointer = input();
  for (const Touch& touch : pointer.touches()) {
    // Touch numbers index arrays of kTouchSlots, so number 20 and above must be dropped here.
    if (touch.number >= kTouchSlots) continue;
    if (touch.phase == Touch::Phase::Began)
      press(touch.position, touch.number);
    else if (touch.phase == Touch::Phase::Ended)
      release(touch.position, touch.number);
    else
      pick(touch.position, touch.number);
  }
  // The mouse uses slot 0, as the first finger does; handling both in one frame would mix their
  // points.
  if (!pointer.touches().empty()) return;

  if (pointer.mousePressed()) press(pointer.mousePosition(), 0);
  if (pointer.mouseReleased()) release(pointer.mousePosition(), 0);
  if (pointer.mouseHeld()) pick(pointer.mousePosition(), 0);
}

// The button under the point. On a hit, the touch's drag point moves there.
Ref<Object> CameraTouchControl::pick(Vec2 screenPoint, int touch) {
  const Vec2 point = mainCamera()->screenToWorld(screenPoint);
  const auto shapes = shapesAt(point, IncludeThisLayer);
  // A miss leaves DragPos as it was, so a finger that slides off the button keeps its last
  // direction.
  if (shapes.empty()) return {};
  DragPos[touch] = point;
  return goPointedAt = shapes.front()->object();
}

void CameraTouchControl::press(Vec2 screenPoint, int touch) {
  // The screen's UI holds back a press but not a release, so a button already held can still be
  // let go beneath it.
  lastGo = uiBlocks(screenPoint) ? nullptr : pick(screenPoint, touch);
  if (!lastGo) return;
  inputHitPos[touch] = DragPos[touch];
  lastGo->send("OnPress_IE", touch);
}

void CameraTouchControl::release(Vec2 screenPoint, int touch) {
  lastGo = pick(screenPoint, touch);
  if (!lastGo) return;
  inputHitPos[touch] = DragPos[touch];
  lastGo->send("OnClick_IE");
  lastGo->send("OnRelease_IE", touch);
  lastGo = nullptr;
}

void Touch_BTN_Arrows::OnPress_IE(int touch) {
  const float x = CameraTouchControl::inputHitPos.at(touch).x;
  StoredTouchID = touch;
  IsPressed = true;
  // With the button at x 4, a press at 3.5 holds left; one exactly on the middle counts as right.
  if (x < object().position().x)
    holdLeft(true);
  else
    holdRight(true);
}

// Sliding across the middle changes direction without lifting the finger.
void Touch_BTN_Arrows::onFrame() {
  if (!IsPressed) return;
  const float x = CameraTouchControl::DragPos[StoredTouchID].x, middle = object().position().x;
  // The old side is let go before the new one is pressed. Exactly on the middle neither branch
  // runs and the direction stays.
  if (RightSide && x < middle) {
    holdRight(false);
    holdLeft(true);
  } else if (!RightSide && x > middle) {
    holdLeft(false);
    holdRight(true);
  }
}

void Touch_BTN_Arrows::OnRelease_IE() {
  if (CameraTouchControl::inputHitPos[StoredTouchID].x < object().position().x)
    holdLeft(false);
  else
    holdRight(false);
  // While the other half is still held, the button stays pressed and onFrame keeps watching for
  // slides.
  if (!LeftSide && !RightSide) IsPressed = false;
}

void Touch_BTN_Arrows::holdLeft(bool held) {
  LeftSide = held;
  ButtonRight_EnableSprite->color = held ? ColorON : ColorOFF;
  held ? ZekriMovScript->Button_Left_press() : ZekriMovScript->Button_Left_release();
}

void Touch_BTN_Arrows::holdRight(bool held) {
  RightSide = held;
  ButtonLeft_EnableSprite->color = held ? ColorON : ColorOFF;
  held ? ZekriMovScript->Button_Right_press() : ZekriMovScript->Button_Right_release();
}

// A press anywhere on the button means the same, so the touch number sent along is not needed.
void Touch_BTN_Jump::OnPress_IE() {
  ZekriMovScript->Button_Jump_press();
  ButtonEnabledSprite->color = ColorON;
}

void Touch_BTN_Jump::OnRelease_IE() {
  ZekriMovScript->Button_Jump_release();
  ButtonEnabledSprite->color = ColorOFF;
}

}  // namespace game
