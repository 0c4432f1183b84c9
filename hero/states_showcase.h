// Stand-ins for the shrine's guide and for water, for the "states" scene and the tests: they make the
// same calls and send the same messages as the real ones.
#pragma once

#include "core/game.h"

namespace game {

// A shrine with its guide: it sets the hero's talk time at start, shows the guide's first speech at
// "StartTalk" and sends the guide off along `walk` at "DanDuong".
class ShrineStandIn : public Component {
 public:
  void onStart() override;
  void StartTalk();
  void DanDuong();

  float TalkTime = 2;
  bool walksAway = false;  // The guide's talk style: 1 when it walks.
  Ref<Object> guide, FirstTalk;
  Vec2 walk{8, 0};         // How far the guide goes.
  float walkSeconds = 3;
  int talks = 0, partings = 0;
};

// Water: whoever carries the hero's controller swims while inside its trigger.
class WaterStandIn : public Component {
 public:
  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;
};

}  // namespace game
