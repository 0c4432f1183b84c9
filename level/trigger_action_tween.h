// A trigger volume that plays a scene object's tween once, or again and again with a rewind between.
#pragma once

#include "level/trigger_kit.h"

namespace game {

class TriggerActionTween : public Component {
 public:
  enum class TypeAction { PlayTweenPath, PlayTween };
  enum class ActionAfter { Lam1Lan, LamNhieuLan };

  TypeAction type = TypeAction::PlayTweenPath;
  Ref<Object> Target;
  float Delay = 0;  // From the entry to the play.
  ActionAfter action = ActionAfter::Lam1Lan;
  float DelayRestart = 0;  // From the play to the rewind.
  Ref<Object> RungObj;     // Shown while the trigger is armed.
  float TimeToWork = 2;    // Added to the path's length before it arms again.
  HeroPresence hero;

  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;
  // Schedules the play again, as an entry does.
  void ActionTiep();
  void TweenAnimation();
  void TweenPath();
  void Rewind();
  void GetColl();

 private:
  void afterPlay();
};

}  // namespace game
