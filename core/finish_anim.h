// The finish board's counters, driven by the events of the board's animation.
#pragma once

#include "core/game.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace game {

class FinishAnim : public Component {
 public:
  Ref<Object> LifeText, KillText, CollectText, CompletedText;
  Ref<UiLabel> lifet, killt, collectt, completet;
  int tg1 = 0, tg2 = 0, tg3 = 0;
  Ref<Speaker> numberSound;

  void onStart() override;

  void UpdateLifeDisplay(int n);
  void UpdateKillDisplay(int n);
  void UpdateCollectDisplay(int n);
  void LifeTextUpdate() {}
  void KillTextUpdate() {}
  void CollectTextUpdate() {}
};

}  // namespace game
