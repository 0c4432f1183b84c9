// The stand-in for the hero's shrine talk.
#include "story/shrine_talk_stand_in.h"

#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/physics.h"
#include "story/player_control.h"

namespace game {

// Plays the shrine talk on a timer once the player walks in, holding his control from the first
// step until the shrine has been moved away.
COMPONENT(ShrineTalkStandIn) {
  REQUIRED(shrine);
  STATE(talking);
}

void ShrineTalkStandIn::onTriggerEnter(Shape& other) {
  if (other.object().tag() != "Player" || talking) return;
  // Nothing here turns these shapes on again, so the talk is played once.
  for (const Ref<Shape>& own : object().all<Shape>()) own->setEnabled(false);
  talking = true;
  run(TalkToNPC());
}

Routine ShrineTalkStandIn::TalkToNPC() {
  stopPlayer();
  co_await waitSeconds(1);
  shrine->send("StartTalk");
  const Ref<ZekriMovementScript> hero = ZekriMovementScript::Instance();
  // With no hero in the scene the guide leaves without this wait.
  co_await waitSeconds(hero ? hero->talkTime : 0);
  shrine->send("DanDuong");
  co_await waitSeconds(1);
  shrine->moveBy({0, 3000, 0});
  giveControlBack();
  talking = false;
}

}  // namespace game
