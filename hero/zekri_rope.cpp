// The hero's side of the rope flight: the chain thrown at an anchor, the flight along its path and
// the landing. The anchor drives it.
#include "core/audio_player.h"
#include "core/my_utilities.h"
#include "hero/zekri_day_xich.h"
#include "hero/zekri_movement_script.h"

namespace game {

// The anchor calls this when the player acts on it while he stands; it calls BayToPoint 0.5 s later.
void ZekriMovementScript::PhiMoc(Ref<Object> mocTar) {
  if (isTransing) bienhinhnguoc();
  canFi = false;
  Freezz = true;
  body->setVelocity({});
  AnimatorController->fire("PhiMoc");
  audioPlayer->PlayerPhiMoc();
  dayXich->Active(mocTar);
}

// `targetTGb` is what the anchor moves along its path, `endb` the landing point, `starb` the anchor.
void ZekriMovementScript::BayToPoint(Ref<Object> targetTGb, Ref<Object> endb, Ref<Object> starb) {
  if (!targetTGb || !endb || !starb) {
    logError(whereabouts(), ": a rope flight needs a carrier, a landing point and an anchor; he stays put");
    Freezz = false;
    canFi = true;
    dayXich->Inactive();
    return;
  }
  targetDu = targetTGb;
  dich = endb;
  starbPrivate = starb;
  proCam->smoothnessX = horiBay;
  Freezz = false;
  duing = true;
  Flying = true;
  AnimatorController->fire("DuDay");
  AnimatorController->setBool("Duing", true);
  audioPlayer->PlayerDuDay();
  face(dich->position().x >= starbPrivate->position().x);
}

// Each physics step of the flight, by a fixed distance whatever the step's length. What speed the
// ground's glue left him with would add to it, so he has none.
void ZekriMovementScript::stepRopeFlight() {
  body->setVelocity({});
  const Vec2 here = object().position().xy();
  object().setPosition({moveTowards(here, targetDu->position().xy(), speedDu), object().position().z});
  if (actionDu || (object().position().xy() - dich->position().xy()).length() >= DistanceDu) return;
  actionDu = true;
  AnimatorController->setBool("Duing", true);
  AnimatorController->fire("Du");
  callAfter("TiepDat", 1);
  callAfter("TiepDatXong", 1.5f);
}

void ZekriMovementScript::TiepDat() {
  if (starbPrivate)
    starbPrivate->sendExpectingReceiver("GetCol");
  else
    logError(whereabouts(), ": the rope anchor is gone, so nothing gets its collider back");
  AnimatorController->unfire("DuDay");
}

void ZekriMovementScript::TiepDatXong() {
  duing = Flying = actionDu = false;
  canFi = true;
  dayXich->Inactive();
  proCam->smoothnessX = horiOrigin;
  AnimatorController->setBool("Duing", false);
  AnimatorController->fire("TiepDat");
}

// An event of the landing animation.
void ZekriMovementScript::TiepDatAudio() { audioPlayer->PlayerDuDayXong(); }

}  // namespace game
