// A tutorial hint: it stops time, may be closed after some real seconds, and is shown once per install.
#include "level/guide_trigger.h"

#include "platform/describe.h"
#include "platform/store.h"

namespace game {

// The flag saved under G decides at start whether the hint is already over. If not, the hero's
// entry shows it and stops time, onFrame permits closing after the wait, and Resume restores time
// and saves the flag.
COMPONENT(GuideTrigger) {
  FIELDS(G, ShowObj, HideObj, pauseButton, mainBtn, timeFreeze);
  STATE(action, imdone, canresume, timeToResume);
  OPERATIONS(Resume);
}

std::string GuideTrigger::problem() const { return G.empty() ? "G: no key is given for the seen-flag" : ""; }

void GuideTrigger::onStart() {
  action = imdone = canresume = false;
  if (!store().has(G)) {
    store().writeInt(G, 0);
    store().save();
  }
  // Only Resume writes 1, so a hint that was shown but not closed appears again next time.
  if (store().readInt(G) == 1) {
    action = imdone = true;
    if (mainBtn) mainBtn->setActive(true);
  }
}

void GuideTrigger::onTriggerEnter(Shape& other) {
  if (!isHero(other) || action) return;
  showAll(ShowObj, true);
  if (mainBtn) mainBtn->setActive(true);
  if (pauseButton) pauseButton->setActive(false);
  action = true;
  setTimeScale(0);
  // Scaled time stands still during the hint, so the wait uses the unscaled clock: shown at 10
  // with timeFreeze 2, it may close after 12.
  timeToResume = unscaledNow() + timeFreeze;
}

void GuideTrigger::onFrame() {
  if (action && !imdone && unscaledNow() > timeToResume) canresume = true;
}

void GuideTrigger::Resume() {
  if (!canresume || imdone) return;
  showAll(HideObj, false);
  if (pauseButton) pauseButton->setActive(true);
  imdone = true;
  setTimeScale(1);
  store().writeInt(G, 1);
  store().save();
}

}  // namespace game
