// The menu scene's hub: currencies, the star and artifact totals, the rewarded-video gift, the click
// sounds, the stage reset and the two web pages.
#pragma once

#include "core/game.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace game {

class MainCanvas : public Component {
 public:
  static constexpr int kLevelCount = 60, kArtifactCount = 8, kGiftsPerVisit = 2;
  static constexpr float kGiftCheckEvery = 2;

  static Ref<MainCanvas> Instance() { return cachedOrFound(main); }

  void onCreate() override;
  void onFrame() override;

  void ShowFullAd();
  void AddDmByWatchAd(int d);
  void AddDm(int d);
  void SaveProcess();
  void ClearStages();
  void policyClick();
  void RateUs();
  void Play_Au_Click() { playIfAlive(Click_AuS); }
  void Play_Au_Click_Failse() { playIfAlive(Click_Failse_Aus); }
  void Play_Au_Buy() { playIfAlive(Click_Buy_Aus); }
  void Play_Au_Enter() { playIfAlive(Click_Enter); }
  void Play_Au_Click_Back() { playIfAlive(Click_Back_Aus); }
  void Play_Au_Next() { playIfAlive(Click_Next_Aus); }
  void Play_Au_Select() { playIfAlive(Click_Select_Aus); }
  // Nothing fills the counters' labels through it; they follow `gold` and `dm` each frame instead.
  void UpdateText() {}

  bool GM = false;  // Locked levels can be entered too.
  int gold = 0, dm = 0;
  std::vector<Ref<UiLabel>> goldText, DmText;
  Ref<Object> GiftAdsImg;
  bool activeGift = false;
  float timeCheck = 0;
  int adhas = kGiftsPerVisit;  // Gifts left in this visit.
  int tongsao = 0;             // Stars over all levels.
  int tongAtf = 0;             // Artifacts found.
  float timeToShowfullAd = 0;
  Ref<Speaker> Click_AuS, Click_Failse_Aus, Click_Buy_Aus, Click_Enter, Click_Back_Aus, Click_Next_Aus,
      Click_Select_Aus;

 private:
  static void playIfAlive(const Ref<Speaker>& speaker) {
    if (speaker) speaker->play();
  }
  void showCounts();

  static inline Ref<MainCanvas> main;
};

}  // namespace game
