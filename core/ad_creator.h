// The ads front: starts the ads service with the player's consent and turns a watched rewarded video
// into the menu's diamond gift. One for the whole run, kept across scene loads.
#pragma once

#include "core/game.h"

namespace game {

class AdCreator : public Component {
 public:
  static constexpr int kGiftDiamonds = 100;

  static Ref<AdCreator> Instance() { return cachedOrFound(main); }

  bool GiftAdReady = false;  // Whether a rewarded video was ready at the last check.

  void onStart() override;

  void InitAd();
  // The consent popup calls this when the player's answer changes.
  void ConsentChanged();
  void ShowFullAD();
  void CheckAd();
  void CompleteMethod(bool completed);

 private:
  static inline Ref<AdCreator> main;
};

}  // namespace game
