// A cover, such as a roof or a bush, that opens while the hero is inside it.
#pragma once

#include "level/trigger_kit.h"
#include "platform/animation.h"

namespace game {

class Faded : public Component {
 public:
  bool Dung1Lan = false;  // Opens once, and goes a moment later.
  bool opened = false;
  Ref<AnimationMachine> anim;
  HeroPresence hero;

  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;
  void TuHuy();
  void FadeOutAfterSecs();
};

}  // namespace game
