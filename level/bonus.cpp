// The hero's pickup trigger: gold, shields, lives, diamonds and scrolls that come into it are taken.
#include "level/bonus.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

COMPONENT(Bonus) { REQUIRED(mainScript); }

void Bonus::onTriggerEnter(Shape& other) {
  Object& pickup = bodyObjectOf(other);
  if (pickup.beingDestroyed()) return;  // Its other shape has just been taken.
  const std::string& tag = pickup.tag();
  if (tag == "Money")
    credit("AnTien", pickup);
  else if (tag == "TienTo")
    credit("AnTienTo", pickup);
  else if (tag == "BV")
    credit("AnBV", pickup);
  else if (tag == "Soul")
    credit("AnMau", pickup);
  else if (tag == "DM")
    credit("AnDM", pickup);
  else if (tag == "Scroll")
    credit("AnScroll", pickup);
  else
    return;
  pickup.destroy();
}

// The hero's pickup forwarders play the effect and count it on the hub.
void Bonus::credit(const std::string& forwarder, Object& pickup) {
  Object& hero = mainScript->object();
  const Vec3 at = pickup.position();
  if (forwarder == "AnBV" ? hero.send(forwarder) : hero.send(forwarder, at)) return;

  // ---- Until the hero's pickup forwarders are in: the same effects and counters, reached directly ----
  Ref<MainEventsLog> hub = MainEventsLog::Instance();
  Ref<EffectController> effects = EffectController::Instance();
  if (!hub || !effects) return;
  if (forwarder == "AnTien" || forwarder == "AnTienTo") {
    effects->AnTien(at.xy());
    hub->AnTien(forwarder == "AnTien" ? 0 : 1, &hero);
  } else if (forwarder == "AnMau") {
    effects->AnMau(hero.position().xy());
    hub->AnMau();
  } else if (forwarder == "AnDM") {
    effects->AnDM(hero.position().xy());
    hub->AnDM(&hero);
  } else if (forwarder == "AnScroll") {
    effects->AnScroll(hero.position().xy());
    hub->AnScroll();
  }
  // ---- End ----
}

}  // namespace game
