// Particle emitters: bursts, loops, copies, and drawing their particles.
#include "platform/clock.h"
#include "platform/describe.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/scene.h"

namespace platform {
namespace {

// Simulates particles that live in world space, apart from the object that emitted them. Each
// frame onAnimate starts an emitter that was waiting, moves its particles, then lets the current
// round emit what its rate has built up; paint only reads the result. New particles come from emit
// alone, whether for a burst, a rate or an outside call, so the limit below holds for them all.
// Disabling an emitter ends its round and drops its particles, while stop lets the living ones run
// out.
constexpr int kMostParticles = 1000;  // Of one emitter.

// Emitters draw in turn from the sequence the engine keeps, so adding or reordering a draw changes
// the particles that follow it.
struct ParticleDice {
  RandomSequence sequence{Engine::current().settings().seed};

  float within(Emitter::Range range) { return sequence.nextFloat(range.least, range.most); }
  // Centred on 0: a width of 30 gives -15 to 15.
  float about(float width) { return within({-width / 2, width / 2}); }
};

}  // namespace

COMPONENT(Emitter) {
  EXTENDS(Drawn);
  FIELDS(playsAtOnce, loops, duration, burst, rate, sprite, color, lifetime, speed, size, spin, direction,
         spread, area, gravity, fades);
  STATE(playing_, timesPlayed_);
  OPERATIONS(play, stop, clear, emit);
}

void Codec<Emitter::Range>::read(const DataIn& in, Emitter::Range& value) {
  // A single number stands for both ends, so 3 reads as [3, 3].
  const Vec2 ends = in.isList() ? readAs<Vec2>(in) : Vec2{in.toFloat(), in.toFloat()};
  if (ends.x > ends.y) in.fail("expected [least, most]");
  value = {ends.x, ends.y};
}

void Codec<Emitter::Range>::write(DataOut out, const Emitter::Range& value) {
  out.putList({value.least, value.most});
}

std::string Emitter::problem() const {
  // continueRound divides the time by the duration, so 0 would leave no valid round time.
  if (duration <= 0) return "duration must be above 0";
  return burst < 0 || rate < 0 ? "burst and rate cannot be negative" : "";
}

void Emitter::play() {
  for (const Ref<Emitter>& emitter : object().allInChildren<Emitter>()) emitter->startPlaying();
}

void Emitter::stop() {
  for (const Ref<Emitter>& emitter : object().allInChildren<Emitter>())
    emitter->playing_ = emitter->waitsToPlay_ = false;
}

void Emitter::clear() {
  for (const Ref<Emitter>& emitter : object().allInChildren<Emitter>()) emitter->particles_.clear();
}

bool Emitter::alive() const {
  return std::ranges::any_of(object().allInChildren<Emitter>(), [](const Ref<Emitter>& emitter) {
    return emitter->isPlaying() || emitter->particleCount() > 0;
  });
}

void Emitter::emit(int count) {
  if (!usable()) return;
  auto& dice = Engine::current().facility<ParticleDice>();
  const Placement place = Placement::of(object());
  // Only the room left is used: with 990 particles, a count of 50 makes 10. A count of 0 or less
  // makes none.
  for (count = std::min(count, kMostParticles - particleCount()); count > 0; --count) {
    // The unit length is taken after placing, so the object's scale can turn the heading but not
    // change the speed.
    const Vec2 way = place.direction(headingOf(direction + dice.about(spread))).unit();
    particles_.push_back({.position = place * Vec2{dice.about(area.x), dice.about(area.y)},
                          .velocity = way * dice.within(speed),
                          .size = dice.within(size),
                          .spin = dice.within(spin),
                          .lifetime = dice.within(lifetime),
                          .color = color});
  }
}

void Emitter::startPlaying() {
  if (!usable()) return;
  playing_ = true;
  // An emitter told to play before its first frame must not start again in onAnimate and burst
  // twice.
  waitsToPlay_ = false;
  roundTime_ = owed_ = 0;
  ++timesPlayed_;
  emit(burst);
}

// It waits for the end of the frame, since whoever switched it on may yet move it.
void Emitter::onEnable() { waitsToPlay_ = playsAtOnce && !playing_; }

void Emitter::onDisable() {
  playing_ = waitsToPlay_ = false;
  particles_.clear();
}

void Emitter::onAnimate() {
  if (waitsToPlay_) startPlaying();
  if (!particles_.empty()) moveParticles(frameTime());
  if (playing_) continueRound(frameTime());
}

void Emitter::moveParticles(float seconds) {
  for (Particle& particle : particles_) {
    // Velocity changes first, so the new speed already counts for this step.
    particle.velocity.y -= gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Emitter::continueRound(float seconds) {
  // Fractions carry over: at rate 10, frames of 0.05 s owe 0.5, then 1, which emits one. Without
  // looping, only the time left in the round counts.
  owed_ = std::clamp<float>(owed_ + rate * (loops ? seconds : std::min(seconds, duration - roundTime_)), 0,
                            kMostParticles);
  emit(static_cast<int>(owed_));
  // What emit had no room for is dropped here too, not made up later.
  owed_ -= std::floor(owed_);
  roundTime_ += seconds;
  if (roundTime_ < duration) return;
  // With a duration of 2, a time of 2.1 goes on at 0.1. A frame longer than several rounds still
  // gives one burst.
  roundTime_ = std::fmod(roundTime_, duration);
  playing_ = loops;
  if (loops) emit(burst);
}

void Emitter::paint(Painter& painter) const {
  const Vec2 glide =
      object().drawOffset().xy();  // The painter adds it, but particles do not follow the object.
  const Vec2 shape = sprite ? sprite.size() : Vec2{1, 1};
  for (const Particle& particle : particles_) {
    Color tint = particle.color;
    // Full strength until half the lifetime, then down to 0: at three quarters it is 2 * (1 -
    // 0.75) = 0.5.
    if (fades) tint.a *= std::min(1.f, 2 * (1 - particle.age / particle.lifetime));
    painter.drawSprite(
        sprite, Placement::at(particle.position - glide, particle.spin * particle.age, shape * particle.size),
        tint);
  }
}

// The reference belongs to the copy, so it must not be used once the copy is destroyed.
Emitter& playCopy(Emitter& original, Vec3 position, float lifetime) {
  Object& copy = copyObject(original.object(), position);
  copy.destroy(lifetime);
  Emitter& emitter = *copy.get<Emitter>();
  emitter.play();
  return emitter;
}

}  // namespace platform
