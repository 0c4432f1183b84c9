// The ragdolls' blast push and headwear, and the limbs that tear and cry out.
#include "hero/ragdolls.h"

#include "hero/headwear.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Dresses ragdolls in the hero's headwear, pushes them away from a blast, and tears their limbs.
// Headwear is put on once, at the start. Each BreakJoint measures its distance to the object
// tagged "Ragdoll" at every step; in range and moving or spinning fast enough, the limb has its
// hinge switched off, drops blood and cries out through its HurtSound, if it has one.
COMPONENT(Ragdoll1) {
  FIELDS(objAddForce, forceExp, defauldHat);
  REQUIRED(MaskOfMorvek);
  STATE(theMask);
  OPERATIONS(NoRagdoll);
}

COMPONENT(Ragdoll2) {
  REQUIRED(main);
  OPERATIONS(Exp);
}

COMPONENT(Ragdoll3) {
  FIELDS(defauldHat, ivent);
  REQUIRED(MaskOfMorvek);
  STATE(theMask);
}

COMPONENT(BreakJoint) {
  FIELDS(body, velocityForBrake, angularVelocityForBrake, blood, range, stop, legToCollided, trunkToCollided,
         leftarmToCollided, rightarmToCollided, HelmetToCollided, PoliToCollided, BodyToCollided,
         ObjectToCollided, ObjectToCollided2);
  STATE(joint, rb, distance, target, enemyTransform, counter, counterblood);
  OPERATIONS(IgnoreCollision);
}

COMPONENT(HurtSound) {
  FIELDS(hurtSounds, hitVelocityForHurtSound);
  STATE(audioSource);
  OPERATIONS(PlayHurt);
}

namespace {

// The limit matters because tear runs again on every step in which the limb still meets the
// conditions.
constexpr int kMostBloodPerLimb = 30;

Ref<Object> heroMask() {
  const Ref<ZekriMovementScript> hero = ZekriMovementScript::Instance();
  return hero ? hero->theMask : Ref<Object>();
}

}  // namespace

void Ragdoll1::onStart() {
  theMask = heroMask();
  wearSavedHeadwear(defauldHat, *MaskOfMorvek, theMask);
}

void Ragdoll1::NoRagdoll(Vec3 noPos) {
  for (const Ref<Body>& limb : objAddForce) {
    if (!limb) continue;
    const Vec2 away = (limb->object().position() - noPos).xy();
    // Only the direction depends on where the limb is, not the strength: a limb 3 right of the
    // blast and 4 above it is pushed along (0.6, 0.8) times forceExp. One right at the blast has
    // no direction and gets no push.
    const Vec2 direction = away.length() > 0.00001f ? away.unit() : Vec2{};
    limb->push(direction * forceExp);
  }
}

void Ragdoll2::Exp(Vec3 /*noP*/) {
  // The hero is given this object's own place, not the blast's.
  ZekriMovementScript::Instance()->NoBanhRagdoll(object().position());
  main->destroy();
}

void Ragdoll3::onStart() {
  theMask = heroMask();
  const Ref<Object> mask = wearSavedHeadwear(defauldHat, *MaskOfMorvek, theMask);
  // The copy stands unturned in the world, so of its angles only the one about z can be other than 0.
  if (ivent && mask) mask->setRotation(Rotation::fromAngles({0, 180, -mask->rotation().angle()}));
}

// onStep uses the Body and tear uses the Hinge without testing them, so both are demanded here.
// Having `body` set marks the trunk, which needs no hinge.
std::string BreakJoint::problem() const {
  if (!object().get<Body>()) return "a limb needs a Body";
  if (!body && !object().get<Hinge>()) return "a limb that is not the trunk needs a Hinge";
  return {};
}

void BreakJoint::onCreate() { enemyTransform = object(); }

void BreakJoint::onStart() {
  counter = counterblood = 0;
  const std::vector<Ref<BoxShape>> boxes = object().all<BoxShape>();
  // Only the first box stays on.
  for (std::size_t i = 1; i < boxes.size(); ++i) boxes[i]->setEnabled(false);
  distance = 0;
  joint = object().get<Hinge>();
  rb = object().get<Body>();
}

void BreakJoint::onStep() {
  // With nothing tagged, the last target is kept; with none so far, the limb measures to itself,
  // gets 0 and goes no further.
  if (const Ref<Object> tagged = findByTag("Ragdoll"))
    target = tagged;
  else if (!target)
    target = object();
  distance = (object().position() - target->position()).length();
  if (distance == 0 || distance > range || distance <= stop) return;

  rb->setLockX(false);
  rb->setLockRotation(false);
  // The speed is compared squared: a velocityForBrake of 100 means faster than 10.
  if (rb->velocity().squaredLength() > velocityForBrake || rb->spin() > angularVelocityForBrake) tear();
}

void BreakJoint::tear() {
  rb->setKind(Body::Kind::Dynamic);
  callAfter("IgnoreCollision", 0.1f);
  // The trunk is only set loose; the hinge, blood and cry are for limbs.
  if (body) return;
  joint->setEnabled(false);
  if (blood && counterblood < kMostBloodPerLimb) {
    ++counterblood;
    copyObject(*blood, joint->anchorPoint()).destroy(1);
  }
  if (const Ref<HurtSound> cry = object().get<HurtSound>()) cry->PlayHurt();
}

void BreakJoint::IgnoreCollision() {
  const Ref<BoxShape> own = object().get<BoxShape>();
  if (!own) return;
  // Unset parts are skipped; the limb's box stops colliding with every shape of the others.
  for (const Ref<Object>& part : {legToCollided, trunkToCollided, leftarmToCollided, rightarmToCollided,
                                  HelmetToCollided, PoliToCollided, BodyToCollided, ObjectToCollided,
                                  ObjectToCollided2})
    if (part)
      for (const Ref<Shape>& shape : part->all<Shape>()) ignoreCollisions(*own, *shape);
}

void HurtSound::onStart() {
  // The speaker sits on the parent, so limbs under one parent share it, and PlayHurt, which waits
  // for it to fall silent, lets them cry one at a time.
  Object* holder = object().parent() ? object().parent() : &object();
  audioSource = holder->get<Speaker>();
  if (!audioSource) audioSource = holder->add<Speaker>();
}

void HurtSound::onContactBegin(const Contact& contact) {
  // Also compared squared: a limit of 25 needs an impact faster than 5.
  if (contact.object().tag() == "Obstacle" && contact.relativeVelocity.squaredLength() > hitVelocityForHurtSound)
    PlayHurt();
}

void HurtSound::PlayHurt() {
  if (!audioSource->isPlaying()) playRandom(*audioSource, hurtSounds);
}

}  // namespace game
