// Sparks, dust, blood and snow. Particles are only looks: they touch nothing and use their own random
// numbers.
#pragma once

#include <vector>

#include "platform/drawing.h"

namespace platform {

// Particles live in the world, so moving an emitter leaves those already out where they are. An emitter
// that is switched off loses them and cannot play. Operations by name: play, stop, clear, emit.
class Emitter : public Drawn {
 public:
  // Each particle draws its own value. In data: [least, most], or one number.
  struct Range {
    float least = 0, most = 0;
  };

  bool playsAtOnce = false;  // Whenever it is switched on.
  bool loops = false;
  float duration = 1;  // Seconds of one round of playing.
  int burst = 0;       // Particles at the start of each round.
  float rate = 0;      // Particles a second during a round.

  Sprite sprite;  // Plain squares without one.
  Color color;    // Of the particles emitted from now on.
  Range lifetime{1, 1}, speed{1, 1}, size{0.2f, 0.2f};
  Range spin;            // Degrees a second.
  float direction = 90;  // Degrees from the object's own x axis, counter-clockwise.
  float spread = 360;    // The whole width of the fan about that direction.
  Vec2 area;             // Particles start anywhere in a box this big about the object.
  float gravity = 0;     // Downward, in units a second squared.
  bool fades = true;     // Over the second half of a particle's life.

  // These four take in the emitters on the object's children too.
  void play();   // Starts a new round, with its burst, even while playing.
  void stop();   // The particles already out fly on.
  void clear();  // Removes the particles.
  bool alive() const;

  void emit(int count);
  bool isPlaying() const { return playing_ || waitsToPlay_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void onEnable() override;
  void onDisable() override;
  void onAnimate() override;
  void paint(Painter& painter) const override;
  bool mayShowIn(const Rect&) const override { return !particles_.empty(); }
  std::string problem() const;

 private:
  friend struct EmitterDescription;

  struct Particle {
    Vec2 position, velocity;
    float size, spin, lifetime, age;
    Color color;
  };

  void startPlaying();
  void moveParticles(float seconds);
  void continueRound(float seconds);

  std::vector<Particle> particles_;
  bool playing_ = false, waitsToPlay_ = false;
  float roundTime_ = 0, owed_ = 0;
  int timesPlayed_ = 0;
};
PLATFORM_DECLARE_CODEC(Emitter::Range);

// Plays a copy of the emitter's object at that point, unturned, and destroys it after `lifetime` seconds.
Emitter& playCopy(Emitter& original, Vec3 position, float lifetime);

}  // namespace platform
