// Hinges, springs and welds, and their Box2D joints.
#include "platform/box2d/world.h"
#include "platform/describe.h"

namespace platform {

// Ties a body to another body or to a fixed point of the world, with one Box2D joint for each
// enabled component. Enabling puts the component's twin on the world's joint list and disabling
// takes it off; prepare() makes the Box2D joint once its bodies allow it and drops it when they no
// longer do. The rest length or angle, measured when the joint is first made, outlives such drops
// until startOver() clears it.
COMPONENT(Joint) { FIELDS(other_, anchor_, otherAnchor_, collide_); }

COMPONENT(Hinge) {
  EXTENDS(Joint);
  FIELDS(limits);
}

COMPONENT(Spring) {
  EXTENDS(Joint);
  FIELDS(length, frequency, damping);
}

COMPONENT(Weld) { EXTENDS(Joint); }

Joint::Joint() : twin_(std::make_unique<box2d::JointTwin>(*this)) {}
Joint::~Joint() = default;

std::string Joint::problem() const {
  const Ref<Body> own = object().get<Body>();
  if (!own) return "a joint needs a Body on its object";
  return other_ == own ? "\"other\" must be another Body" : "";
}

std::string Hinge::problem() const {
  // NaN fails these comparisons too, so it is refused.
  const bool fits = !limits || (-360 <= limits->x && limits->x <= limits->y && limits->y <= 360);
  return fits ? Joint::problem() : "\"limits\" must be [least, most], from -360 to 360";
}

std::string Spring::problem() const {
  const std::string range = box2d::firstOutOfRange({{"length", length.value_or(0), 0, box2d::kReach},
                                                    {"frequency", frequency, 0.01f, 1000},
                                                    {"damping", damping, 0, 1000}});
  return range.empty() ? Joint::problem() : range;
}

void Joint::connectTo(Ref<Body> other) {
  // A refused body leaves the old connection as it was.
  if (other && &other->object() == &object()) return logError(whereabouts(), ": it cannot hold its own body");
  other_ = other;
  twin_->startOver();
}

Vec2 Joint::anchorPoint() const { return object().toWorld(anchor_).xy(); }

void Joint::onCreate() { twin_->startOver(); }
void Joint::onEnable() { box2d::world().joints.push_back(twin_.get()); }

void Joint::onDisable() {
  std::erase(box2d::world().joints, twin_.get());
  // rest_ stays, so a joint switched on again pulls back to its first length or angle, not to the
  // present one.
  twin_->letGo();
}

namespace box2d {

void JointTwin::startOver() {
  letGo();
  // Noted now, so that a joint whose other body goes away later lets go instead of being pinned to
  // the world.
  toWorld_ = !joint_.other_;
  rest_.reset();
}

// Box2D wakes the two bodies as it destroys the joint.
void JointTwin::letGo() {
  if (!held_) return;
  // Read first, because the joint is freed by the next line.
  b2Body *a = held_->GetBodyA(), *b = held_->GetBodyB();
  world().simulation.DestroyJoint(std::exchange(held_, nullptr));
  for (b2Body* body : {a, b})
    if (BodyTwin* twin = BodyTwin::in(*body)) twin->join();
}

void JointTwin::prepare() {
  const Ref<Body> own = joint_.object().get<Body>(), other = joint_.other_;
  const bool bothOn = own && own->isOn() && (toWorld_ || (other && other->isOn()));
  // Box2D divides by zero over a spring between two bodies that it cannot move.
  auto dynamic = [](const Ref<Body>& body) { return body && body->kind() == Body::Kind::Dynamic; };
  if (!bothOn || (!dynamic(own) && !dynamic(other))) return letGo();
  // A joint already held is kept as it is. With an anchor out of reach none is made, and the next
  // call tries again.
  if (!held_ && withinReach(otherPoint()) && withinReach(joint_.anchorPoint()))
    create(other ? BodyTwin::of(*other).simulated() : *world().ground, BodyTwin::of(*own).simulated());
}

Vec2 JointTwin::otherPoint() const {
  const Ref<Body> other = joint_.other_;
  // The other anchor is local to the other object, or a world point when there is none.
  if (joint_.otherAnchor_)
    return other ? other->object().toWorld(*joint_.otherAnchor_).xy() : *joint_.otherAnchor_;
  return other && joint_.info().isA(classOf<Spring>()) ? other->object().position().xy()
                                                       : joint_.anchorPoint();
}

// From the authored masses: Box2D gives a body that is not dynamic yet no mass at all.
float JointTwin::swingingMass() const {
  const float own = joint_.object().get<Body>()->mass();
  const Ref<Body> other = joint_.other_;
  // Two dynamic bodies of 2 and 6 swing like one of 2 * 6 / 8 = 1.5.
  return other && other->kind() == Body::Kind::Dynamic ? own * other->mass() / (own + other->mass()) : own;
}

void JointTwin::create(b2Body& other, b2Body& own) {
  const Vec2 there = otherPoint(), here = joint_.anchorPoint();
  auto hold = [&](auto& definition) {
    definition.bodyA = &other;
    definition.bodyB = &own;
    // Taken from the Box2D poses, so both bodies must already stand where their objects are.
    definition.localAnchorA = other.GetLocalPoint(toBox(there));
    definition.localAnchorB = own.GetLocalPoint(toBox(here));
    definition.collideConnected = joint_.collide_;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    held_ = world().simulation.CreateJoint(&definition);
    // Creating a joint wakes nobody, and sleeping bodies would ignore it.
    other.SetAwake(true);
    own.SetAwake(true);
  };

  if (const auto* spring = dynamic_cast<const Spring*>(&joint_)) {
    if (!rest_) rest_ = (here - there).length();
    const float rate = 2 * b2_pi * spring->frequency;
    b2DistanceJointDef definition;
    definition.length = spring->length.value_or(*rest_);
    // With mass 1 and frequency 1, rate is about 6.28 and the stiffness 39.5; a damping of 1 is
    // then critical, at 12.6.
    definition.stiffness = swingingMass() * rate * rate;
    definition.damping = 2 * swingingMass() * spring->damping * rate;
    return hold(definition);
  }
  // Own minus other, as Box2D measures from body A to body B.
  if (!rest_) rest_ = own.GetAngle() - other.GetAngle();
  if (const auto* hinge = dynamic_cast<const Hinge*>(&joint_)) {
    // Mirroring reverses the turn: [-30, 90] becomes [30, -90], which min and max below reorder to
    // -90 and 30.
    const Vec2 limits =
        hinge->limits.value_or(Vec2{}) * (Placement::of(joint_.object()).area() < 0 ? -1.f : 1.f);
    b2RevoluteJointDef definition;
    definition.referenceAngle = *rest_;
    definition.enableLimit = hinge->limits.has_value();
    definition.lowerAngle = toRadians(std::min(limits.x, limits.y));
    definition.upperAngle = toRadians(std::max(limits.x, limits.y));
    return hold(definition);
  }
  b2WeldJointDef definition;
  definition.referenceAngle = *rest_;
  hold(definition);
}

}  // namespace box2d
}  // namespace platform
