// The bird flock: landing, taking off and roaming.
#include "platform/flock.h"

#include "platform/animation.h"
#include "platform/clock.h"
#include "platform/describe.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace platform {
namespace {

// Keeps a flock of copied birds, each flying to its landing spot or roaming between random goals.
// Every frame onAnimate() first matches the number of birds to the count, then moves each one and
// shows the result on its object. A bird's index ties it to the spot of the same index, and being
// scared takes the spots from all of them at once.
constexpr int kMostBirds = 200;
constexpr float kTurnSeconds = 0.4f;  // In which a bird gets most of the way to a new heading.
constexpr float kGoalReach = 1;

}  // namespace

COMPONENT(BirdFlock) {
  REQUIRED(bird);
  FIELDS(spots, count, width, height, speed);
  STATE(scared_);
  OPERATIONS(scareAll, landAll);
}

std::string BirdFlock::problem() const {
  if (count < 0 || count > kMostBirds) return joinText("\"count\" runs from 0 to ", kMostBirds);
  if (speed <= 0) return "\"speed\" must be above 0";
  if (bird->inChildren<BirdFlock>()) return "the \"bird\" must not hold a flock itself";
  return {};
}

void BirdFlock::scareAll() { scared_ = true; }
void BirdFlock::landAll() { scared_ = false; }

int BirdFlock::sittingCount() const {
  return static_cast<int>(std::ranges::count(birds_, true, &Bird::sitting));
}

Object* BirdFlock::spotFor(std::size_t index) const {
  // Null sends the bird roaming: when the flock is scared, when there are fewer spots than birds,
  // or when the spot's reference is empty.
  return !scared_ && index < spots.size() ? spots[index].get() : nullptr;
}

Vec2 BirdFlock::randomGoal() { return {random_.nextFloat(-0.5f, 0.5f), random_.nextFloat(-0.5f, 0.5f)}; }

Vec2 BirdFlock::inArea(Vec2 shares) const {
  // Goals are kept as shares, so they move and stretch with the area: a share of 0.5 in a width of
  // 10 lies 5 right of the centre.
  return object().position().xy() + Vec2{shares.x * width, shares.y * height};
}

void BirdFlock::matchCount() {
  // The count may change while the game runs, so it is clamped here as well.
  const auto wanted = static_cast<std::size_t>(std::clamp(count, 0, kMostBirds));
  for (; birds_.size() > wanted; birds_.pop_back())
    if (birds_.back().object) birds_.back().object->destroy();
  while (birds_.size() < wanted) {
    Object& copy = copyObjectUnder(*bird, object());
    copy.setActive(true);
    // The size before the push is the new bird's index, and so picks its spot.
    const Object* spot = spotFor(birds_.size());
    birds_.push_back({.object = copy,
                      .animation = copy.inChildren<AnimationMachine>(),
                      .position = spot ? spot->position().xy() : inArea(randomGoal()),
                      .goal = randomGoal()});
  }
}

void BirdFlock::roam(Bird& flier) {
  const Vec2 toGoal = inArea(flier.goal) - flier.position;
  if (toGoal.length() < kGoalReach) flier.goal = randomGoal();
  // A frame of 0.02 seconds turns the velocity 5% of the way to the new heading, which rounds off
  // the turns.
  flier.velocity = blend(flier.velocity, toGoal.unit() * speed, frameTime() / kTurnSeconds);
  flier.position += flier.velocity * frameTime();
  flier.sitting = false;
}

void BirdFlock::land(Bird& flier, Vec2 spot) const {
  const Vec2 toSpot = spot - flier.position;
  // Landing happens once the spot is within this frame's travel, 0.1 units at speed 5 and 0.02
  // seconds, so the bird cannot overshoot. Once sitting it stays on the spot even if that moves,
  // until roam() clears the flag.
  flier.sitting = flier.sitting || toSpot.length() <= speed * frameTime();
  flier.velocity = flier.sitting ? Vec2() : toSpot.unit() * speed;
  flier.position = flier.sitting ? spot : flier.position + flier.velocity * frameTime();
}

void BirdFlock::show(const Bird& flier) const {
  flier.object->setPosition({flier.position, object().position().z});
  if (Vec3 scale = flier.object->localScale(); flier.velocity.x != 0) {
    // Only the sign changes, so the size is kept. A bird with no sideways speed, such as a sitting
    // one, keeps its facing.
    scale.x = std::copysign(scale.x, flier.velocity.x);
    flier.object->setLocalScale(scale);
  }
  if (flier.animation) flier.animation->setBool("Flying", !flier.sitting);
}

void BirdFlock::onAnimate() {
  matchCount();
  for (std::size_t i = 0; i < birds_.size(); ++i) {
    Bird& flier = birds_[i];
    if (const Object* spot = spotFor(i))
      land(flier, spot->position().xy());
    else
      roam(flier);
    // A bird whose object is gone keeps its place in the list, so the others keep their spots.
    if (flier.object) show(flier);
  }
}

}  // namespace platform
