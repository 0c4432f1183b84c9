// The relay from an object's animation events to the shared effects.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game {

// Turns the events of its object's animation into a sound, a camera shake, particles or a crushing blow.
class AudioParticleAndRung : public Component {
 public:
  enum class AudioStyle { None, Style1, Style2, Style3, Style4, Style5 };
  enum class PartycleStyle { None, Particle1, Particle2, Particle3, Particle4 };
  enum class PaticlePhut { None, ParticlePhut1, ParticlePhut2, ParticlePhut3, ParticlePhut4 };
  enum class RungStyle { None, Thup, RungNhe, RungManh, RungVua, RungNheDai, RungManhDai, RungVuaDai };

  AudioStyle styleAudio = AudioStyle::None;
  PartycleStyle ParStyle = PartycleStyle::None;
  PaticlePhut PhutStyle = PaticlePhut::None;
  RungStyle rungStyle = RungStyle::None;
  Ref<Object> target, targetPhut;  // Where the two kinds of particles play.
  Ref<BoxShape> targetChum;        // What a falling jar crushes.

  void PlayAudio();
  void PlayRung();
  void PlayPartycle();
  void PlayPhut();
  void VoChum();
  void PlayAll();
  void SapNhaChayMau();
  void SapXong();
};

}  // namespace game
