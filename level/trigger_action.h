// A trigger volume that does one configurable thing to a scene object when the hero walks in.
#pragma once

#include "level/trigger_kit.h"

namespace game {

class TriggerAction : public Component {
 public:
  enum class TypeAction { BienMat, PlayTween, PlayAnimation, SendMess, PlayTweenPath };

  TypeAction type = TypeAction::BienMat;
  Ref<Object> Target;
  std::string message;  // Sent to the target in SendMess mode.
  float Delay = 0;
  bool autoKill = true;  // Fires once.
  HeroPresence hero;

  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;
  void Tween1();
  void PlayAnim1();
  void Mess1();
  void Tween2();
};

}  // namespace game
