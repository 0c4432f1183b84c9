// The key door's animation events, relayed as sounds and a ground shake.
#include "level/cua_key_rung.h"

#include "core/audio_plus.h"
#include "core/effect_controller.h"
#include "platform/describe.h"

namespace game {

COMPONENT(CuaKeyRung) { OPERATIONS(StartRung, StopRung); }

void CuaKeyRung::StartRung() {
  AudioPlus::Instance()->CuaKeyLen(object().position().xy());
  EffectController::Instance()->RungDat(4);
}

void CuaKeyRung::StopRung() { AudioPlus::Instance()->CuaKeyLenXong(); }

}  // namespace game
