// The hero's way back from a death: the checkpoint he returns to, the glide of the view, his rebirth,
// and the blast ragdolls that lying bodies turn into.
#include "core/audio_player.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"

namespace game {

void ZekriMovementScript::EnterCheckPoint(Vec3 p) {
  ActiveCheckpoint = p;
  effController->EnterCP();
}

// The view glides to the checkpoint while he is still away; it waits 5 units higher when he died
// below it, so that it comes down to him.
void ZekriMovementScript::BackToCP() {
  const Vec3 cp = ActiveCheckpoint;
  effController->HoiSinh(cp.xy());
  diePos = diePos.y <= cp.y ? Vec3{cp.x, cp.y + 5, cp.z} : cp;
  Btn_Left_bool = Btn_Right_bool = false;
  object().setPosition({cp.x, object().position().y, cp.z});
  proCam->followsX = proCam->followsY = true;
}

void ZekriMovementScript::iReborn() {
  timeToDash = timeToChem = timeToTrans = now();
  hurtTime = now();
  isHurt = false;
  PlayerSpeed = PlayerSpeedtg;

  isTransing = false;
  keepLayer();
  Transformer->setActive(false);
  zekriroot->setActive(true);
  trainLine->setActive(true);
  timeCheckingAdd = 0;

  object().setPosition(ActiveCheckpoint);
  diePos = ActiveCheckpoint;
  camTarget->setPosition(diePos);

  isDieing = false;
  canFi = true;
  tgbv = now() + 2;
  callAfter("getct", 1);

  caiXac->HideNow();
  MainEventsLog_script->ComeBackCP();
  audioPlayer->ComebackCP();

  body->setVelocity({});
  Btn_Left_bool = Btn_Right_bool = false;
  proCam->followsX = proCam->followsY = true;
}

// The revive board's way back: at once to the checkpoint, alive a little later.
void ZekriMovementScript::HoiSinhLuon() {
  BackToCP();
  callAfter("iReborn", 1.2f);
}

void ZekriMovementScript::iHetMang() { MainEventsLog_script->HetMang(); }

void ZekriMovementScript::getct() { MainEventsLog_script->GetControl(); }

void ZekriMovementScript::NoBanhRagdoll(Vec3 vectortg) { copyBlastRagdoll(vectortg, 4); }

}  // namespace game
