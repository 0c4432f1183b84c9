// The stand-ins of the "states" scene.
#include "hero/states_showcase.h"

#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/tween.h"

namespace game {
namespace {

ZekriMovementScript& theHero() { return *ZekriMovementScript::Instance(); }

}  // namespace

COMPONENT(ShrineStandIn) {
  FIELDS(TalkTime, walksAway, guide, FirstTalk, walk, walkSeconds);
  STATE(talks, partings);
  OPERATIONS(StartTalk, DanDuong);
}

void ShrineStandIn::onStart() {
  theHero().talkTime = TalkTime;
  theHero().talkStyle = walksAway ? 1 : 0;
}

void ShrineStandIn::StartTalk() {
  ++talks;
  if (FirstTalk) FirstTalk->setActive(true);
}

void ShrineStandIn::DanDuong() {
  ++partings;
  if (FirstTalk) FirstTalk->setActive(false);
  if (!guide) return;
  const Vec3 from = guide->position();
  // The path starts where the guide stands at this moment: with the default walk of {8, 0} a guide
  // at x 5 ends at x 13.
  moveAlongPath(*guide, {.points = {from, from + Vec3{walk, 0}}, .seconds = walkSeconds});
}

COMPONENT(WaterStandIn) {}

void WaterStandIn::onTriggerEnter(Shape& other) {
  if (Ref<ZekriMovementScript> hero = other.object().get<ZekriMovementScript>()) {
    // The two flags always change together, in opposite senses, so canFi is off while he swims.
    hero->canFi = false;
    hero->Swimming = true;
  }
}

void WaterStandIn::onTriggerExit(Shape& other) {
  if (Ref<ZekriMovementScript> hero = other.object().get<ZekriMovementScript>()) {
    hero->Swimming = false;
    hero->canFi = true;
  }
}

}  // namespace game
