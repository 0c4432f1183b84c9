// A hidden artifact: it stays only in the level rolled for it, and shows whether it has been found.
#include "level/atf.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "platform/describe.h"
#include "platform/store.h"

namespace game {

COMPONENT(Atf) {
  FIELDS(AtfName, FadeImgColor, FadeThoiColor);
  REQUIRED(AtfImg, ThoiImg, Par, ColText);
}

// Accepts exactly two characters, "A" and a digit from 1 to 8: "A8" returns the empty string that
// means no problem, while "A9", "a1" or "A10" return the message.
std::string Atf::problem() const {
  const bool named = AtfName.size() == 2 && AtfName[0] == 'A' && AtfName[1] >= '1' && AtfName[1] <= '8';
  return named ? "" : "AtfName: \"" + AtfName + "\" is not one of \"A1\" to \"A8\"";
}

void Atf::onStart() {
  const std::string level = MainEventsLog::Instance()->currentLevel;
  // The artifact's name doubles as the store key of its level, so a name with nothing matching
  // stored under it removes the object here.
  if (store().readText(AtfName) == level) {
    logInfo(whereabouts(), ": artifact ", AtfName, " is hidden in this level");
    showWhetherCollected();
  } else {
    logInfo(whereabouts(), ": artifact ", AtfName, " is not in this level");
    object().destroy();
  }
}

void Atf::showWhetherCollected() {
  MainEventsLog& hub = *MainEventsLog::Instance();
  // The found flag has its own key, the name plus "C": "A3" is looked up as "A3C", and anything
  // but 0 counts as found.
  if (store().readInt(AtfName + "C") != 0) {
    // An artifact found on an earlier visit must be disarmed here too, or onTriggerEnter would
    // take it again.
    setArmed(object(), false);
    ThoiImg->object().setActive(true);
    ColText->setActive(true);
    Par->setActive(false);
    AtfImg->color = FadeImgColor;
    ThoiImg->color = FadeThoiColor;
    if (hub.ReoWhenCollected) hub.HienAtfWarning();
  } else {
    ThoiImg->object().setActive(false);
    ColText->setActive(false);
    Par->setActive(true);
    hub.HienAtfWarning();
  }
}

void Atf::onTriggerEnter(Shape& other) {
  if (!isHero(other) || !isArmed(object())) return;
  setArmed(object(), false);
  // The flag has to be written before showWhetherCollected() runs, because that method reads it
  // back to choose the found look.
  store().writeInt(AtfName + "C", 1);
  store().save();
  showWhetherCollected();
  EffectController::Instance()->AnAtf(object().position().xy());
}

}  // namespace game
