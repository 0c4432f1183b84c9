#include "core/ad_creator.h"

#include "core/by_name.h"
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

// The menu counts the gift when it is there; otherwise the diamonds go straight to the save file.
void AdCreator::CompleteMethod(bool completed) {
  const Value gift{kGiftDiamonds};
  if (completed && !callOnLive("MainCanvas", "AddDmByWatchAd", {&gift, 1})) {
    saved::diamonds.write(saved::diamonds.read() + kGiftDiamonds);
    store().save();
  }
  GiftAdReady = false;
}

}  // namespace game
