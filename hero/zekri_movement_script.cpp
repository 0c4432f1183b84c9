// The hero's start, his input, and the order of his frame and his physics step.
#include "hero/zekri_movement_script.h"

#include "core/main_events_log.h"
#include "core/saved_keys.h"
#include "hero/headwear.h"
#include "platform/input.h"

namespace game {
namespace {

// Empty slots are skipped, so a list may have gaps without its indices shifting.
void setAllActive(const std::vector<Ref<Object>>& objects, bool on) {
  for (const Ref<Object>& object : objects)
    if (object) object->setActive(on);
}

}  // namespace

void ZekriMovementScript::onStart() {
  MainEventsLog& hub = *MainEventsLog_script;
  body = object().get<Body>();

  // He walks in on his own until the fade ends.
  hub.FadeIn();
  // Only the steering pair is written. The "TG" pair stays as it is, since no arrow is really held
  // during the walk-in.
  Btn_Left_bool = false;
  Btn_Right_bool = true;

  canFi = true;
  // Has to come before any state changes `PlayerSpeed`: onStep goes back to this copy once a hurt
  // or a special state is over.
  PlayerSpeedtg = PlayerSpeed;
  dashing = chemming = duing = isDieing = dangphattiengtreo = isTransing = false;
  // Counts him as standing still, so the first step of runAndTurn gives him the starting kick.
  stoping = true;
  // One second in the past, because the shield test in onStep includes the present moment: with
  // plain now() he would count as shielded at once.
  tgbv = tgtrans = now() - 1;
  timeToDash = timeToChem = timeToTrans = now();
  timeCheckingAdd = 0;

  DashCoolDown = hub.dashCoolDown;
  ChemCoolDown = hub.chemCoolDown;
  TransCoolDown = hub.transCoolDown;
  timeBV = hub.timeBV;
  timeTrans = hub.transTime;

  GroundedToObjectsList.clear();
  WalledToObjectsList.clear();
  computeCameraOffsets();
  DoubleJump = true;
  Ground_X_MIN = -0.75f;
  Ground_X_MAX = 0.75f;
  Ground_Y_MIN = 0.5f;
  Ground_Y_MAX = 1;
  // Until he reaches a checkpoint, he is reborn where he started.
  ActiveCheckpoint = object().position();

  Object& follower = copyObject(*ZekriPlatformRootTemplate, {});
  ZekriPlatformRoot = follower.get<game::ZekriPlatformRoot>();
  follower.setName("ZEKRI_PlatformRoot");

  WallGripEmissionRate = 10;
  WallGripParticles->rate = 0;
  PlayerLooksRight = true;
  MySpriteOriginalScale = MySpriteOBJ->localScale();
  caiXac = ragdollTotal->get<XacChetChay>();
  Freezz = Checking = Pushing = false;
  wearCostume();
  wearMask();

  winCam = proCam->object().get<FollowWindow>();
  winHOrigin = winCam->rect.height;
  winYOrigin = winCam->rect.y;
  zeroUP = {0, 3, 0};
  // The rope flight swaps the camera's smoothness for `horiBay`; TiepDatXong puts this value back.
  horiOrigin = proCam->smoothnessX;
  boxColl = object().get<BoxShape>();

  // The perks replace the values from the data and do not add to them: 900 holds even where the
  // data gave more.
  if (hub.t5SpeedTrans) PlayerSpeedTrans = 900;
  if (hub.k9DayManh) pushForce = 2600;
  if (hub.k10BoiNhanh) swimSpeed = 750;
  AnimatorController->setBool("NewControl", ctrlStyle == ControlStyle::KieuMoi);
}

// The costumes hang under `Transformer`, so the one switched on shows only while he is transformed.
void ZekriMovementScript::wearCostume() {
  const std::optional<int> number = saved::readCostumeNumber();
  Transformer->setActive(false);
  // Everything goes off before one is chosen, so calling this again after a change of costume does
  // not leave two showing.
  setAllActive(TransObj, false);
  // Without a saved number, or with one past the end or at an empty slot, no costume shows. With
  // three costumes, 2 picks the last and 3 picks none.
  if (number && *number < std::ssize(TransObj) && TransObj[*number]) TransObj[*number]->setActive(true);
}

void ZekriMovementScript::wearMask() { wearSavedHeadwear(defauldHat, *MaskOfMorvek, theMask); }

void ZekriMovementScript::onFrame() {
  readKeyboard();
  // Stops just below zero, which is why the jump code tests for more than zero.
  if (walljump_count >= 0) walljump_count -= frameTime();
  playWallClingSound();
  // The knock-back lock ends as soon as he is off the ground. The arrows the player holds at that
  // moment then steer him again.
  if (Checking && !IsGrounded) {
    Checking = false;
    takeHeldArrows();
  }
}

void ZekriMovementScript::readKeyboard() {
  const Input& keys = input();
  if (keys.pressed(Key::Left)) Button_Left_press();
  if (keys.released(Key::Left)) Button_Left_release();
  if (keys.pressed(Key::Right)) Button_Right_press();
  if (keys.released(Key::Right)) Button_Right_release();

  if (keys.pressed(Key::A)) Button_Jump_press();
  if (keys.pressed(Key::S)) Button_Attack_Press();
  if (keys.pressed(Key::D)) Button_Dash_press();
  if (keys.pressed(Key::W)) Button_Trans_press();
  if (keys.pressed(Key::Escape)) MainEventsLog_script->Pause();
}

void ZekriMovementScript::onStep() {
  // The locks stop only the movement. The rest of the step still runs, so a shield, a hurt or a
  // transformation runs out on time while he is frozen.
  if (!Freezz && !Checking) stepMovement();
  if (chemming) stepSlashHits();
  showSpeeds();
  steerCamera();

  BVed = tgbv >= now();
  MainEventsLog_script->freezzPause = BVed;

  if (hurtTime < now()) {
    isHurt = false;
    AnimatorController->setBool("Hurt", false);
    // This runs in every step in which he is not hurt, so in the normal state another value
    // written to `PlayerSpeed` lasts only until the next step gets here. States with a speed of
    // their own are left out.
    if (!Swimming && !isTransing && !Flying && !Praying) PlayerSpeed = PlayerSpeedtg;
  }
  if (isTransing && tgtrans < now()) bienhinhnguoc();
}

void ZekriMovementScript::stepMovement() {
  // A dash shuts out running and turning, even in the seat. While he slashes or flies on a rope,
  // the arrows do not move him.
  if (dashing)
    stepDash();
  else if (!chemming && !duing && !Sitting)
    runAndTurn();
  else if (Sitting)
    turnInSeat();
  if (duing) stepRopeFlight();
  switchGravity();
  // The order decides who has the last word on the vertical speed: the slide overwrites it, and a
  // jump still being held overwrites the slide.
  slideDownWall();
  rightInTheAir();
  holdJump();
  watchContacts();
}

// The newest arrow wins, since a press clears the other side in both pairs. When it is released,
// an older arrow that is still down does not take over until it is pressed again.
void ZekriMovementScript::Button_Left_press() {
  Btn_Left_bool = BtnLeftTG = true;
  Btn_Right_bool = BtnRightTG = false;
}

void ZekriMovementScript::Button_Right_press() {
  Btn_Right_bool = BtnRightTG = true;
  Btn_Left_bool = BtnLeftTG = false;
}

void ZekriMovementScript::Button_Left_release() { Btn_Left_bool = BtnLeftTG = false; }

void ZekriMovementScript::Button_Right_release() { Btn_Right_bool = BtnRightTG = false; }

void ZekriMovementScript::Button_Check_release() {
  Checking = false;
  AnimatorController->setBool("Checking", false);
  timeCheckingAdd = 0;
}

// Leaves the "TG" pair alone, so takeHeldArrows can still find out what the player holds.
void ZekriMovementScript::StopMove() { Btn_Left_bool = Btn_Right_bool = false; }

void ZekriMovementScript::takeHeldArrows() {
  Btn_Left_bool = BtnLeftTG;
  Btn_Right_bool = BtnRightTG;
}

void ZekriMovementScript::face(bool right) {
  // Must be set first, because facing() reads it. The scale is worked out from the original and
  // not from the present one, so repeated turns do not add up: an original x of 2 gives -2 to the
  // left and 2 again to the right.
  PlayerLooksRight = right;
  MySpriteOBJ->setLocalScale(MySpriteOriginalScale.scaledBy({facing(), 1, 1}));
}

}  // namespace game
