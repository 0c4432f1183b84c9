// The animation relay: named operations that play a style of sound, shake, particles or crushing.
#include "core/audio_particle_and_rung.h"

#include "core/audio_plus.h"
#include "core/effect_controller.h"
#include "core/particle_plus.h"
#include "platform/describe.h"

namespace game {

// Lets an object choose its effects by style fields and plays them through the shared sound,
// camera and particle components. PlayAudio, PlayRung, PlayPartycle and PlayPhut turn a style into
// a number for the matching component, VoChum strikes what lies in a box, and PlayAll runs all
// five. The numbers come from the enum order, so reordering the styles changes which effect plays.
ENUM(AudioParticleAndRung::AudioStyle, "None", "Style1", "Style2", "Style3", "Style4", "Style5");
ENUM(AudioParticleAndRung::PartycleStyle, "None", "Particle1", "Particle2", "Particle3", "Particle4");
ENUM(AudioParticleAndRung::PaticlePhut, "None", "ParticlePhut1", "ParticlePhut2", "ParticlePhut3",
     "ParticlePhut4");
ENUM(AudioParticleAndRung::RungStyle, "None", "Thup", "RungNhe", "RungManh", "RungVua", "RungNheDai",
     "RungManhDai", "RungVuaDai");

COMPONENT(AudioParticleAndRung) {
  FIELDS(styleAudio, ParStyle, target, PhutStyle, targetPhut, rungStyle, targetChum);
  OPERATIONS(PlayAudio, PlayRung, PlayPartycle, PlayPhut, VoChum, PlayAll, SapNhaChayMau, SapXong);
}

void AudioParticleAndRung::PlayAudio() {
  // The receiver counts from 0 and None takes the enum's 0, so Style1 is sent as 0 and Style5 as
  // 4.
  if (styleAudio != AudioStyle::None) AudioPlus::Instance()->AudioDatRung(static_cast<int>(styleAudio) - 1);
}

void AudioParticleAndRung::PlayRung() {
  if (rungStyle != RungStyle::None) EffectController::Instance()->RungDat(static_cast<int>(rungStyle) - 1);
}

void AudioParticleAndRung::PlayPartycle() {
  // Particles are sent without the shift: Particle1 goes out as 1.
  if (ParStyle != PartycleStyle::None && target)
    ParticlePlus::Instance()->PlayParRam(static_cast<int>(ParStyle), target->position().xy());
}

void AudioParticleAndRung::PlayPhut() {
  if (PhutStyle != PaticlePhut::None && targetPhut)
    ParticlePlus::Instance()->PlayParPhut(static_cast<int>(PhutStyle), targetPhut->position().xy());
}

void AudioParticleAndRung::VoChum() {
  if (!targetChum) return;
  // All bits are set, so no layer is left out of the search.
  constexpr Layers kEveryLayer{~0u};
  for (const Ref<Shape>& crushed :
       shapesInBox(targetChum->object().position().xy(), targetChum->size(), 0, kEveryLayer))
    crushed->object().send("Hit2");
}

// An effect whose style is None or whose target is unset skips itself, so an object may use just
// some of them.
void AudioParticleAndRung::PlayAll() {
  PlayAudio();
  PlayRung();
  PlayPartycle();
  PlayPhut();
  VoChum();
}

// This and SapXong depend on no style field, and PlayAll does not include them.
void AudioParticleAndRung::SapNhaChayMau() { AudioPlus::Instance()->SapNha(); }

void AudioParticleAndRung::SapXong() { AudioPlus::Instance()->SapXong(); }

}  // namespace game
