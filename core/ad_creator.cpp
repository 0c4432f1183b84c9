// The ads front: initialising the ads service, showing a rewarded video and handing out the gift.
#include "core/ad_creator.h"

#include "core/by_name.h"
#include "core/main_events_log.h"
#include "core/saved_keys.h"
#include "platform/ads.h"
#include "platform/application.h"
#include "platform/describe.h"
#include "platform/store.h"

namespace game {

COMPONENT(AdCreator) {
  STATE(GiftAdReady);
  OPERATIONS(InitAd, ConsentChanged, ShowFullAD, CheckAd, CompleteMethod);
}

namespace {

// Granted only when the player accepted; not asked yet, or declined, is no consent.
Ads::Consent storedConsent() {
  const bool granted = saved::consent.read() == 1;
  return {.gdpr = granted, .ccpa = granted};
}

}  // namespace

void AdCreator::onStart() {
  object().keepAcrossScenes();
  keepScreenAwake(true);
}

void AdCreator::InitAd() { ads().initialise(storedConsent()); }

void AdCreator::ConsentChanged() {
  if (ads().consent()) ads().initialise(storedConsent());
}

void AdCreator::ShowFullAD() {
  if (!ads().videoReady()) return;
  ads().showVideo(*this, [this](bool completed) { CompleteMethod(completed); });
}

void AdCreator::CheckAd() { GiftAdReady = ads().videoReady(); }

// The menu counts the gift when it is there. Otherwise the diamonds go to the save file, and into a
// level's purse too when one is open, since the level saves its purse over the file later.
void AdCreator::CompleteMethod(bool completed) {
  const Value gift{kGiftDiamonds};
  if (completed && !callOnLive("MainCanvas", "AddDmByWatchAd", {&gift, 1})) {
    if (const Ref<MainEventsLog> hub = MainEventsLog::Instance()) {
      hub->dM += kGiftDiamonds;
      MainEventsLog::showCounter(hub->dM, *hub->DMText, *hub->DMText1);
      saved::diamonds.write(hub->dM);
    } else {
      saved::diamonds.write(saved::diamonds.read() + kGiftDiamonds);
    }
    store().save();
  }
  GiftAdReady = false;
}

}  // namespace game
