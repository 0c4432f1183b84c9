// The stand-ins that let a person try each way the hero is hurt, killed and brought back.
#include "hero/damage_showcase.h"

#include "core/effect_controller.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

COMPONENT(HeroPad) {
  FIELDS(call, arguments, withOwnPosition);
  STATE(touches);
}

COMPONENT(BombStandIn) {
  FIELDS(delay, radius);
  STATE(blasts);
  OPERATIONS(Blow);
}

void HeroPad::onTriggerEnter(Shape& other) {
  if (other.object().tag() != "Player") return;
  ++touches;
  std::vector<Value> given = arguments;
  if (withOwnPosition) given.emplace_back(object().position());
  bool answered = false;
  for (const auto& component : other.object().components()) answered = component->call(call, given) || answered;
  if (!answered) logError(whereabouts(), ": the hero has no operation \"", call, '"');
}

void BombStandIn::onTriggerEnter(Shape& other) {
  if (other.object().tag() == "Player") callAfter("Blow", delay);
}

void BombStandIn::Blow() {
  ++blasts;
  const Vec3 centre = object().position();
  EffectController::Instance()->BoomNo(centre.xy());
  std::vector<Ref<Object>> reached;
  for (const Ref<Shape>& shape : shapesInCircle(centre.xy(), radius)) {
    const Ref<Object> target = shape->object();
    if (target != Ref<Object>(object()) && std::find(reached.begin(), reached.end(), target) == reached.end())
      reached.push_back(target);
  }
  // Sent after the search: an answer may make or remove shapes.
  for (const Ref<Object>& target : reached)
    if (target) target->send("Exp", centre);
}

}  // namespace game
