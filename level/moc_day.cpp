// The rope anchor's handlers: the button, the chain throw, the flight and the collider's return.
#include "level/moc_day.h"

#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"
#include "platform/tween.h"

namespace game {

COMPONENT(MocDay) {
  FIELDS(flyTime, delayBay, delayCol);
  REQUIRED(targetEnd, path, col, targetTG);
  STATE(mainEvent, activeed);
  OPERATIONS(ActiveNow, Fly, Done, GetCol);
}

void MocDay::onStart() {
  activeed = false;
  mainEvent = MainEventsLog::Instance();
  if (!path.empty()) path.back()->setPosition(targetEnd->position());
}

void MocDay::onTriggerEnter(Shape& other) {
  if (!isHero(other) || activeed) return;
  activeed = true;
  mainEvent->ActiveIn(object());
}

void MocDay::onTriggerExit(Shape& other) {
  if (!isHero(other) || !activeed) return;
  activeed = false;
  releaseActionButton(*mainEvent, object());
}

void MocDay::ActiveNow() {
  ZekriMovementScript& hero = *ZekriMovementScript::Instance();
  if (!hero.IsGrounded) return;
  if (targetEnd->position().x < object().position().x)
    hero.TurnLeft();
  else
    hero.TurnRight();
  hero.PhiMoc(targetEnd);
  col->setEnabled(false);
  callAfter("Fly", delayBay);
}

// A hero who died with the chain out never lands to call "GetCol", so the anchor is ready again
// at once: otherwise the way over the gap would stay shut after he comes back.
void MocDay::Fly() {
  ZekriMovementScript& hero = *ZekriMovementScript::Instance();
  if (hero.isDieing) return col->setEnabled(true);
  const Vec3 start = hero.object().position();
  path.front()->setPosition(start);
  targetTG->setPosition(start);
  PathMove flight{.seconds = flyTime, .easing = Easing::Linear, .receiver = object(), .onDone = "Done"};
  for (const Ref<Object>& point : path) flight.points.push_back(point->position());
  moveAlongPath(*targetTG, std::move(flight));
  hero.BayToPoint(targetTG, targetEnd, object());
}

void MocDay::Done() { ZekriMovementScript::Instance()->BayXong(); }

void MocDay::GetCol() { col->setEnabled(true); }

}  // namespace game
