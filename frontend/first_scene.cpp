// The boot scene's defaults and its way into the menu.
#include "frontend/first_scene.h"

#include "core/ad_creator.h"
#include "core/saved_keys.h"
#include "platform/describe.h"
#include "platform/store.h"

namespace game {

COMPONENT(FirstScene) {
  REQUIRED(click, themeMusic);
  STATE(ready);
  OPERATIONS(Ready, Play);
}

void FirstScene::onStart() {
  using namespace saved;
  ensureFirstRun(audioValue, {musicOn, theme});
  ensureUpgradeDefaults();
  ensureCurrencyDefaults();
  ensureLookDefaults();
  setMasterVolume(audioValue.read());
  if (musicOn.read() == 1) themeMusic->play();
}

void FirstScene::Play() {
  if (!ready) return;
  // The ads start with the player's answer; a first start asks in the menu, and starts them there.
  if (saved::consent.exists())
    if (Ref<AdCreator> ads = AdCreator::Instance()) ads->InitAd();
  click->play();
  loadScene(kMenuScene);
}

}  // namespace game
