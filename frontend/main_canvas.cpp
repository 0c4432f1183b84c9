// The menu's hub.
#include "frontend/main_canvas.h"

#include <algorithm>

#include "core/ad_creator.h"
#include "core/saved_keys.h"
#include "frontend/consent.h"
#include "frontend/web_pages.h"
#include "platform/ads.h"
#include "platform/application.h"
#include "platform/describe.h"
#include "platform/store.h"

namespace game {

// Holds the menu's live gold and diamonds, counts stars and artifacts, and offers a rewarded video
// as a gift. The counts are loaded once on creation, changed in memory by this class and the
// costume shop, and written back together by SaveProcess. The labels are refilled each frame, so
// whoever changes a count need not announce it. A slower check in the same frame call decides when
// the gift appears.
COMPONENT(MainCanvas) {
  FIELDS(GM, goldText, DmText, GiftAdsImg, Click_AuS, Click_Failse_Aus, Click_Buy_Aus, Click_Enter, Click_Back_Aus,
         Click_Next_Aus, Click_Select_Aus);
  STATE(gold, dm, activeGift, timeCheck, adhas, tongsao, tongAtf, timeToShowfullAd);
  OPERATIONS(ShowFullAd, AddDmByWatchAd, AddDm, SaveProcess, ClearStages, policyClick, RateUs, Play_Au_Click,
             Play_Au_Click_Failse, Play_Au_Buy, Play_Au_Enter, Play_Au_Click_Back, Play_Au_Next, Play_Au_Select,
             UpdateText);
}

void MainCanvas::onCreate() {
  setTargetFrameRate(120);
  gold = saved::gold.read();
  dm = saved::diamonds.read();
  if (GiftAdsImg) GiftAdsImg->setActive(false);
  activeGift = false;
  timeCheck = 0;

  tongsao = 0;
  for (int n = 1; n <= kLevelCount; ++n) {
    const saved::IntKey level = saved::levelProgress(std::to_string(n));
    // Capped at three per level, so a stored 5 adds 3, and a locked level's -1 adds nothing.
    if (level.exists() && level.read() >= 0) tongsao += std::min(level.read(), 3);
  }
  tongAtf = 0;
  for (int n = 1; n <= kArtifactCount; ++n)
    if (saved::artifactFound(n).read() != 0) ++tongAtf;

  if (InternetManager* connection = InternetManager::Instance.get()) connection->CheckNow(false, {});
  showCounts();
}

void MainCanvas::onFrame() {
  showCounts();
  // The rest runs about once every two seconds; the labels above are refreshed regardless.
  if (now() <= timeCheck) return;
  timeCheck = now() + kGiftCheckEvery;
  Ref<AdCreator> adsFront = AdCreator::Instance();
  if (!runsInEditor() && adsFront) adsFront->CheckAd();
  // Once the visit's gifts are used up, the ad check above still runs but no gift is offered.
  if (adhas < 1) return;
  if (now() > timeToShowfullAd && GiftAdsImg && !GiftAdsImg->active() && ads().videoReady()) {
    activeGift = true;
    GiftAdsImg->setActive(true);
  }
}

void MainCanvas::showCounts() {
  for (const Ref<UiLabel>& label : goldText)
    if (label) label->text = std::to_string(gold);
  for (const Ref<UiLabel>& label : DmText)
    if (label) label->text = std::to_string(dm);
}

void MainCanvas::ShowFullAd() {
  activeGift = false;
  if (GiftAdsImg) GiftAdsImg->setActive(false);
  // The gift is used up by the press, before the video is shown and whatever comes of it.
  --adhas;
  if (Ref<AdCreator> adsFront = AdCreator::Instance()) adsFront->ShowFullAD();
}

void MainCanvas::AddDmByWatchAd(int d) {
  dm += d;
  SaveProcess();
  timeToShowfullAd = now();
}

void MainCanvas::AddDm(int d) {
  dm += d;
  SaveProcess();
}

void MainCanvas::SaveProcess() {
  // Both counts are overwritten from memory, so gold or diamonds written straight to the store
  // while the menu lives are lost here. Change the fields instead.
  saved::gold.write(gold);
  saved::diamonds.write(dm);
  store().save();
}

void MainCanvas::ClearStages() {
  for (int n = 1; n <= kLevelCount; ++n) {
    // The same starting values the map's buttons write for a missing key: level 1 open, the others
    // locked. Gold and diamonds are not touched.
    saved::levelProgress(std::to_string(n)).write(n == 1 ? 0 : -1);
    store().save();
  }
}

void MainCanvas::policyClick() { openWebAddress(webPages().privacyPolicy); }

void MainCanvas::RateUs() {
  if (platformName() == "Android") openWebAddress(webPages().storePage);
}

}  // namespace game
