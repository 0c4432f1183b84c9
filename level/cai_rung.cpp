// A marker that shakes the screen and rumbles when a heavy trap passes it, if that is on screen.
#include "level/cai_rung.h"

#include "core/audio_plus.h"
#include "core/effect_controller.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

namespace {
constexpr float kFeltAlongX = 16, kFeltAlongY = 9;  // About the camera: what is on screen.
}

ENUM(CaiRung::Style, "Thup", "RungNhe", "RungManh", "RungVua", "RungNheDai", "RungManhDai", "RungVuaDai",
     "None");
ENUM(CaiRung::AudioStyle, "None", "Style1", "Style2", "Style3", "Style4", "Style5", "Uych");

COMPONENT(CaiRung) { FIELDS(style, styleAudio); }

void CaiRung::onTriggerEnter(Shape& other) {
  if (other.object().tag() != "Trap") return;
  const Vec3 camera = ZekriMovementScript::Instance()->proCam->object().position();
  const Vec3 trap = other.object().position();
  if (std::abs(trap.x - camera.x) > kFeltAlongX || std::abs(trap.y - camera.y) > kFeltAlongY) return;

  if (style != Style::None) EffectController::Instance()->RungDat(static_cast<int>(style));
  if (styleAudio == AudioStyle::Uych)
    AudioPlus::Instance()->AudioDapDat();
  else if (styleAudio != AudioStyle::None)
    AudioPlus::Instance()->AudioDatRung(static_cast<int>(styleAudio) - 1);
}

}  // namespace game
