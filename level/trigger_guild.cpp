// A one-time swap of hidden and shown objects, remembered in the save file across plays.
#include "level/trigger_guild.h"

#include "platform/describe.h"
#include "platform/store.h"

namespace game {

COMPONENT(TriggerGuild) {
  FIELDS(saveString, AnOBJ, HienOBJ, AnSau, Delay);
  OPERATIONS(AnHien);
}

std::string TriggerGuild::problem() const { return saveString.empty() ? "saveString: no key is given" : ""; }

void TriggerGuild::onStart() {
  if (!store().has(saveString)) {
    store().writeInt(saveString, 0);
    store().save();
  }
  if (store().readInt(saveString) != 0) AnHien();
}

void TriggerGuild::onTriggerEnter(Shape& other) {
  if (!isHero(other) || !isArmed(object())) return;
  setArmed(object(), false);
  if (!AnSau) callAfter("AnHien", Delay);
  store().writeInt(saveString, 1);
  store().save();
}

void TriggerGuild::AnHien() {
  showAll(AnOBJ, false);
  showAll(HienOBJ, true);
  object().destroy();
}

}  // namespace game
