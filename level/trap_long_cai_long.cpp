// The cage's clang.
#include "level/trap_long_cai_long.h"

#include "core/effect_controller.h"
#include "platform/describe.h"

namespace game {

// Plays the landing effect on the first contact and ignores later ones.
COMPONENT(TrapLongCaiLong) { STATE(sended); }

void TrapLongCaiLong::onContactBegin(const Contact&) {
  if (sended) return;
  if (const Ref<Object> board = findByTag("Effect"))
    if (const Ref<EffectController> effects = board->get<EffectController>()) effects->LongRoi();
  // Set even when no effect controller was found, so the search isn't repeated.
  sended = true;
}

}  // namespace game
