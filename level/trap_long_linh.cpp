// The cage's spearman.
#include "level/trap_long_linh.h"

#include "core/effect_controller.h"
#include "hero/zekri_movement_script.h"
#include "level/trap_kit.h"
#include "platform/describe.h"

namespace game {

// Shouts shortly after the start and stabs when Xien is called. The hero and the effect board are
// both looked up by tag, and a missing one skips only its own part of the work.
COMPONENT(TrapLongLinh) {
  REQUIRED(dauGiao);
  STATE(PlayerScript);
  OPERATIONS(Shout, Xien);
}

namespace {
Ref<ZekriMovementScript> heroFoundByTag() {
  const Ref<Object> hero = traps::heroByTag();
  // Empty when nothing has the tag, and also when the tagged object lacks the script.
  return hero ? hero->get<ZekriMovementScript>() : Ref<ZekriMovementScript>();
}
Ref<EffectController> boardByTag() {
  const Ref<Object> board = findByTag("Effect");
  return board ? board->get<EffectController>() : Ref<EffectController>();
}
}  // namespace

void TrapLongLinh::onStart() {
  PlayerScript = heroFoundByTag();
  callAfter("Shout", kShoutAfter);
}

void TrapLongLinh::Shout() {
  if (const Ref<EffectController> board = boardByTag()) board->DamBayLong();
}

void TrapLongLinh::Xien() {
  if (const Ref<EffectController> board = boardByTag()) board->ToeMau(dauGiao->position().xy());
  // The hero may have been absent at the start, so a stab looks for him again; once found, he is
  // kept.
  if (!PlayerScript) PlayerScript = heroFoundByTag();
  if (PlayerScript) PlayerScript->ZekriBiXien();
}

}  // namespace game
