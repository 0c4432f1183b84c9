// The consent popup and the connectivity service.
#include "frontend/consent.h"

#include "core/ad_creator.h"
#include "core/saved_keys.h"
#include "frontend/web_pages.h"
#include "platform/application.h"
#include "platform/describe.h"
#include "platform/store.h"

namespace game {

// Asks for consent when no yes is stored, and keeps one connectivity service alive. A delayed
// check opens the popup, and its buttons store the answer before they start the ads or quit. The
// service holds itself in a static reference across scenes and notes the network link at each
// check.
COMPONENT(GDPRController) {
  FIELDS(GDPR_Popup, NeedToCheck);
  OPERATIONS(CheckForGDPR, OnUserClickAccept, OnUserClickCancel, OnUserClickPrivacyPolicy);
}

COMPONENT(InternetManager) {
  STATE(IsConnectedToInternet, linkSeen);
  OPERATIONS(CheckFirst);
}

void GDPRController::onStart() {
  if (NeedToCheck) callAfter("CheckForGDPR", 1);
}

void GDPRController::CheckForGDPR() {
  // With no answer stored, time keeps running under the popup; a stored 0 stops it as well, and
  // Accept sets the scale back to 1.
  if (!saved::consent.exists()) {
    GDPR_Popup->setActive(true);
  } else if (saved::consent.read() != 0) {
    GDPR_Popup->setActive(false);
  } else {
    GDPR_Popup->setActive(true);
    setTimeScale(0);
  }
}

void GDPRController::OnUserClickAccept() {
  saved::consent.write(1);
  store().save();
  GDPR_Popup->setActive(false);
  setTimeScale(1);
  // The ads wait for the answer: they start now, or take the new answer if they had started.
  if (Ref<AdCreator> adsFront = AdCreator::Instance()) adsFront->InitAd();
}

void GDPRController::OnUserClickCancel() {
  saved::consent.write(0);
  // Saved before quitting, so the next check finds the 0 and takes the branch that stops time.
  store().save();
  GDPR_Popup->setActive(false);
  quitApplication();
}

void GDPRController::OnUserClickPrivacyPolicy() {
  setTimeScale(1);
  openWebAddress(webPages().privacyPolicy);
}

void InternetManager::onCreate() {
  if (Instance && Instance.get() != this) {
    object().destroy();
    // Without this return the duplicate would go on to replace Instance with itself.
    return;
  }
  Instance = this;
  object().keepAcrossScenes();
  callAfter("CheckFirst", 2);
}

void InternetManager::CheckNow(bool, const std::function<void(bool)>&) { linkSeen = hasNetworkLink(); }

}  // namespace game
