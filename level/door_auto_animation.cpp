// The walk-through gate's animation events, relayed as sounds and a ground shake.
#include "level/door_auto_animation.h"

#include "core/audio_plus.h"
#include "core/effect_controller.h"
#include "platform/describe.h"

namespace game {

COMPONENT(DoorAutoAnimation) { OPERATIONS(MoCua, MoXong, DongSap); }

void DoorAutoAnimation::MoCua() { AudioPlus::Instance()->CuaKeyLen(object().position().xy()); }

void DoorAutoAnimation::MoXong() { AudioPlus::Instance()->CuaKeyLenXong(); }

void DoorAutoAnimation::DongSap() { EffectController::Instance()->RungDat(4); }

}  // namespace game
