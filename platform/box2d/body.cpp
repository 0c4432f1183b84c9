// Bodies: their settings, forces and pose, and their Box2D twin before and after each step.
#include "platform/box2d/world.h"
#include "platform/clock.h"
#include "platform/describe.h"

namespace platform {

using box2d::tamed;

namespace {
constexpr float kLeastMass = 1e-4f, kMostMass = 1e6f;
}  // namespace

ENUM(Body::Kind, "Dynamic", "Kinematic", "Static");

COMPONENT(Body) {
  FIELDS(kind_, mass_, gravityScale_, drag_, spinDrag_, lockX_, lockRotation_, neverSleeps_, centreOfMass_);
  STATE(velocity_, spin_);
}

Body::Body() : twin_(std::make_unique<box2d::BodyTwin>(*this)) {}
Body::~Body() = default;

std::string Body::problem() const {
  if (object().all<Body>().size() > 1) return "an object can have only one Body";
  if (centreOfMass_ && !box2d::withinReach(*centreOfMass_)) return "\"centreOfMass\" is too far out";
  return box2d::firstOutOfRange({{"mass", mass_, kLeastMass, kMostMass},
                                 {"gravityScale", gravityScale_, -1e6f, 1e6f},
                                 {"drag", drag_, 0, 1e6f},
                                 {"spinDrag", spinDrag_, 0, 1e6f}});
}

template <class T>
void Body::tune(T& setting, T value) {
  if (std::exchange(setting, value) != value) twin_->noteTuning();
}

void Body::setKind(Kind kind) {
  if (kind == kind_) return;
  tune(kind_, kind);
  twin_->reviewShapes();
  if (kind == Kind::Dynamic) return;
  velocity_ = force_ = {};
  spin_ = torque_ = 0;
}

void Body::setMass(float mass) { tune(mass_, std::clamp(tamed(mass), kLeastMass, kMostMass)); }
void Body::setGravityScale(float scale) { tune(gravityScale_, tamed(scale)); }
void Body::setDrag(float drag) { tune(drag_, std::max(tamed(drag), 0.f)); }
void Body::setSpinDrag(float drag) { tune(spinDrag_, std::max(tamed(drag), 0.f)); }

void Body::setLockX(bool lock) {
  tune(lockX_, lock);
  setVelocity(velocity_);
}

void Body::setLockRotation(bool lock) {
  tune(lockRotation_, lock);
  setSpin(spin_);
}

// Setting what Box2D already has leaves nothing for the next step to do, so a door that stands still
// each step stays out of the steps.
void Body::setVelocity(Vec2 velocity) {
  if (kind_ == Kind::Static) return;
  const Vec2 wanted = tamed(Vec2{lockX_ ? 0 : velocity.x, velocity.y});
  if (twin_->holds(wanted, spin_)) return;
  velocity_ = wanted;
  twin_->stir();
}

void Body::setSpin(float spin) {
  if (kind_ == Kind::Static) return;
  const float wanted = lockRotation_ ? 0 : tamed(spin);
  if (twin_->holds(velocity_, wanted)) return;
  spin_ = wanted;
  twin_->stir();
}

// Not isOn(): a component created just before this one may already push it.
bool Body::takesForces() const {
  return kind_ == Kind::Dynamic && enabled() && !streamedOut() && object().active();
}

void Body::push(Vec2 force) {
  if (!takesForces()) return;
  force_ += tamed(force);
  twin_->stir();
}

void Body::pushAt(Vec2 force, Vec2 worldPoint) {
  push(force);
  twist((worldPoint - twin_->centreOfMass()).cross(force));
}

void Body::twist(float torque) {
  if (!takesForces()) return;
  torque_ += tamed(torque);
  twin_->stir();
}

void Body::onCreate() { twin_->create(); }
void Body::onEnable() { twin_->switchedOnOrOff(); }
void Body::onDestroy() { twin_->destroy(); }

void Body::onObjectChange(ObjectChange change) {
  if (change == ObjectChange::Parent) twin_->objectRehomed();
  if (change == ObjectChange::Pose || change == ObjectChange::Parent) twin_->objectMoved();
}

void Body::onDisable() {
  twin_->switchedOnOrOff();
  force_ = {};
  torque_ = 0;
  if (object().active()) return;
  velocity_ = {};
  spin_ = 0;
}

namespace box2d {

Body* BodyTwin::nearest(Object& object) {
  for (Object* at = &object; at; at = at->parent())
    if (Ref<Body> body = at->get<Body>(); body && !of(*body).gone_) return body.get();
  return nullptr;
}

void BodyTwin::create() {
  b2BodyDef definition;
  definition.enabled = false;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  simulated_ = world().simulation.CreateBody(&definition);
  reviewShapes();
}

void BodyTwin::destroy() {
  gone_ = true;
  leaveSteps();
  reviewShapes();
  while (!solids_.empty()) solids_.back()->leave();
  world().simulation.DestroyBody(std::exchange(simulated_, nullptr));
}

// prepare() enables the Box2D body, once it stands in the right place.
void BodyTwin::switchedOnOrOff() {
  reviewShapes();
  if (body_.isOn()) return stir();
  leaveSteps();
  simulated_->SetEnabled(false);
  agreed_.reset();
}

void BodyTwin::stir() {
  stirred_ = true;
  join();
}

void BodyTwin::join() {
  if (listed_ || gone_ || !body_.isOn()) return;
  listed_ = true;
  world().moving.push_back(this);
}

void BodyTwin::leaveSteps() {
  if (std::exchange(listed_, false)) std::erase(world().moving, this);
  stirred_ = gliding_ = false;
}

bool BodyTwin::holds(Vec2 velocity, float spin) const {
  return simulated_ && !mustTune_ && velocity == body_.velocity_ && spin == body_.spin_ &&
         velocity == fromBox(simulated_->GetLinearVelocity()) &&
         spin == toDegrees(simulated_->GetAngularVelocity());
}

bool BodyTwin::settle() {
  if (stirred_ || (simulated_->IsAwake() && simulated_->IsEnabled())) return false;
  listed_ = false;
  return true;
}

// Box2D wakes sleeping bodies that touch or are tied to an awake one, without telling anyone.
void BodyTwin::joinNeighbours() const {
  if (!simulated_->IsAwake()) return;
  auto joinIfAwake = [](b2Body& other) {
    if (BodyTwin* twin = in(other); twin && other.IsAwake()) twin->join();
  };
  for (b2ContactEdge* edge = simulated_->GetContactList(); edge; edge = edge->next) joinIfAwake(*edge->other);
  for (b2JointEdge* edge = simulated_->GetJointList(); edge; edge = edge->next) joinIfAwake(*edge->other);
}

void BodyTwin::reviewShapes() {
  body_.object().forTree([](Object& member) {
    for (const Ref<Shape>& shape : member.all<Shape>()) ShapeTwin::of(*shape).note(ShapeTwin::Rehomed);
  });
}

void BodyTwin::addSolid(ShapeTwin& shape) {
  solids_.push_back(&shape);
  noteTuning();
}

void BodyTwin::removeSolid(ShapeTwin& shape) {
  std::erase(solids_, &shape);
  noteTuning();
}

int BodyTwin::countDepth() const {
  int depth = 0;
  for (const Object* at = body_.object().parent(); at; at = at->parent()) ++depth;
  return depth;
}

void BodyTwin::prepare() {
  stirred_ = false;
  const bool wasPlaced = agreed_.has_value() && simulated_->IsEnabled();
  const bool moved = followObject(), tuned = std::exchange(mustTune_, false);
  if (tuned) tune();
  gliding_ = moved && !tuned && wasPlaced && agreed_ && glide();
  const bool teleported = moved && !gliding_;
  if (teleported || tuned) {
    // Placing it also makes Box2D look for new contacts before it solves, so none is missed for a step.
    simulated_->SetTransform(position_, angle_);
    simulated_->SetEnabled(agreed_.has_value() && !frozen_);
    layRail();
    world().wake(*simulated_);
  }
  if (gliding_) return;
  // Writing a velocity keeps a body awake, so only a new one is written.
  if (body_.velocity_ != fromBox(simulated_->GetLinearVelocity()))
    simulated_->SetLinearVelocity(toBox(body_.velocity_));
  if (body_.spin_ != toDegrees(simulated_->GetAngularVelocity()))
    simulated_->SetAngularVelocity(toRadians(body_.spin_));
  if (body_.force_ != Vec2{}) simulated_->ApplyForceToCenter(toBox(std::exchange(body_.force_, {})), true);
  if (body_.torque_ != 0) simulated_->ApplyTorque(std::exchange(body_.torque_, 0), true);
}

// Takes the pose from the object, if something else has moved it. Out of reach there is none.
bool BodyTwin::followObject() {
  const Placement place = Placement::of(body_.object());
  if (!withinReach(place)) {
    agreed_.reset();
    return simulated_->IsEnabled();
  }
  if (agreed_ == place) return false;
  agreed_ = place;
  position_ = toBox(place.origin);
  // The nearest way round, because hinges count whole turns. Where that is no turn at all, angle_ stays
  // as it is, bit for bit (but for -0).
  const float angle = angleOf(place);
  if (angle != angle_ || !std::isfinite(angle_) || (angle_ == 0 && std::signbit(angle_)))
    angle_ += std::remainder(angle - angle_, 2 * b2_pi);
  baseAngle_ = angle_;
  baseRotation_ = body_.object().rotation();
  return true;
}

// The same as the last while the object's up direction stays the same, as it does on most moves.
float BodyTwin::angleOf(const Placement& place) {
  if (!sameBits(place.yAxis, followedUp_)) {
    followedUp_ = place.yAxis;
    followedAngle_ = frameOf(place).q.GetAngle();
  }
  return followedAngle_;
}

// A kinematic body that the game has moved a little goes there by velocity in this step, on top of
// its own: Box2D then updates its broad phase in place, and friction carries what rides on it. A
// longer move than a step allows is a jump.
bool BodyTwin::glide() {
  if (body_.kind_ != Body::Kind::Kinematic) return false;
  const b2Vec2 velocity = 1 / kStepTime * (position_ - simulated_->GetPosition()) + toBox(body_.velocity_);
  const float spin = (angle_ - simulated_->GetAngle()) / kStepTime + toRadians(body_.spin_);
  if (kStepTime * velocity.Length() > 0.5f * b2_maxTranslation ||
      kStepTime * std::abs(spin) > 0.5f * b2_maxRotation)
    return false;
  simulated_->SetLinearVelocity(velocity);
  simulated_->SetAngularVelocity(spin);
  return true;
}

void BodyTwin::tune() {
  static constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
  simulated_->SetType(kTypes[static_cast<int>(body_.kind_)]);
  simulated_->SetGravityScale(body_.gravityScale_);
  simulated_->SetLinearDamping(body_.drag_);
  simulated_->SetAngularDamping(body_.spinDrag_);
  simulated_->SetFixedRotation(body_.lockRotation_);
  simulated_->SetSleepingAllowed(!body_.neverSleeps_);
  const b2MassData mass = massData();
  simulated_->SetMassData(&mass);
}

// The authored mass, spread evenly over the solid shapes.
b2MassData BodyTwin::massData() const {
  float area = 0, inertia = 0;
  b2Vec2 moment{0, 0};
  for (const ShapeTwin* shape : solids_)
    for (const Piece& piece : shape->pieces) {
      b2MassData part;
      piece.shape().ComputeMass(&part, 1);
      area += part.mass;
      moment += part.mass * part.center;
      inertia += part.I;
    }
  if (area < 1e-12f) return {body_.mass_, {0, 0}, body_.mass_};
  const b2Vec2 centre = body_.centreOfMass_ ? toBox(*body_.centreOfMass_) : 1 / area * moment;
  // Box2D wants the inertia about the origin: that about the centre, plus the centre's share.
  inertia += 2 * b2Dot(centre, area * centre - moment);
  // Box2D takes the centre's share off again, and aborts if rounding leaves nothing.
  const float least = centre.LengthSquared() * 1.0001f + 1e-3f;
  return {body_.mass_, centre, body_.mass_ * std::max(inertia / area, least)};
}

Vec2 BodyTwin::centreOfMass() const {
  world().catchUp();
  return fromBox(b2Mul(frameOf(Placement::of(body_.object())), massData().center));
}

// A wheel joint without a spring lets the body slide along an upright line, and turn.
void BodyTwin::layRail() {
  b2World& simulation = world().simulation;
  if (rail_) simulation.DestroyJoint(std::exchange(rail_, nullptr));
  if (!body_.lockX_ || body_.kind_ != Body::Kind::Dynamic) return;
  b2WheelJointDef rail;
  rail.Initialize(world().ground, simulated_, simulated_->GetWorldCenter(), {0, 1});
  rail_ = simulation.CreateJoint(&rail);
}

// Box2D spreads a state that is no longer finite to all that the body touches. Such a body is
// reported, put back where it last was, at rest, and left out of the simulation from then on.
bool BodyTwin::freezeIfBroken() {
  if (frozen_) return true;
  const b2Body& state = *simulated_;
  if (state.GetPosition().IsValid() && b2IsValid(state.GetAngle()) && state.GetLinearVelocity().IsValid() &&
      b2IsValid(state.GetAngularVelocity()))
    return false;
  frozen_ = true;
  logError(body_.whereabouts(), ": the Body's motion is no longer finite; it stops where it was");
  simulated_->SetLinearVelocity(b2Vec2_zero);
  simulated_->SetAngularVelocity(0);
  simulated_->SetTransform(position_, angle_);
  simulated_->SetEnabled(false);
  body_.velocity_ = {};
  body_.spin_ = 0;
  return true;
}

void BodyTwin::writeBack() {
  if (!agreed_ || freezeIfBroken()) return;
  // A gliding body is where the game put it, give or take rounding, and moved on by its own velocity.
  const bool glided = std::exchange(gliding_, false);
  if (glided) {
    simulated_->SetLinearVelocity(toBox(body_.velocity_));
    simulated_->SetAngularVelocity(toRadians(body_.spin_));
  }
  body_.velocity_ = fromBox(simulated_->GetLinearVelocity());
  body_.spin_ = toDegrees(simulated_->GetAngularVelocity());

  // A body above this one may just have moved the object. A dynamic body goes its own way regardless;
  // the others are carried along.
  Object& object = body_.object();
  const b2Vec2 moved = glided ? kStepTime * toBox(body_.velocity_) : simulated_->GetPosition() - position_;
  const float turned = glided ? kStepTime * toRadians(body_.spin_) : simulated_->GetAngle() - angle_;
  const bool dynamic = body_.kind_ == Body::Kind::Dynamic;
  if (moved == b2Vec2_zero && turned == 0 && (!dynamic || agreed_ == Placement::of(object))) return;
  const bool carried = !dynamic && followObject();
  position_ = carried || glided ? position_ + moved : simulated_->GetPosition();
  angle_ = carried || glided ? angle_ + turned : simulated_->GetAngle();
  if (carried) simulated_->SetTransform(position_, angle_);

  // Under a parent mirrored by its scale, a rotation shows the other way round.
  const Vec3 above = object.parent() ? object.parent()->scale() : Vec3{1, 1, 1};
  const float degrees = toDegrees(angle_ - baseAngle_) * (above.x * above.y < 0 ? -1.f : 1.f);
  writing_ = true;
  object.setPose({fromBox(position_), object.position().z},
                 (Rotation::aboutZ(degrees) * baseRotation_).unit());
  writing_ = false;
  agreed_ = Placement::of(object);
}

}  // namespace box2d
}  // namespace platform
