// The hero's ragdolls: limbs on hinges, copied from templates when he dies.
#pragma once

#include "core/game.h"
#include "core/sound_picks.h"
#include "platform/physics.h"

namespace game {

// A ragdoll that a blast throws apart; it wears what the hero wears.
class Ragdoll1 : public Component {
 public:
  std::vector<Ref<Body>> objAddForce;  // The limbs a blast throws.
  float forceExp = 0;
  std::vector<Ref<Object>> defauldHat;
  Ref<Object> MaskOfMorvek, theMask;

  void onStart() override;
  void NoRagdoll(Vec3 noPos);
};

// On a lying ragdoll's trunk: a blast that reaches it turns the whole ragdoll into a blast ragdoll.
class Ragdoll2 : public Component {
 public:
  Ref<Object> main;  // The whole ragdoll.

  void Exp(Vec3 noP);
};

// A lying ragdoll that wears what the hero wears; `ivent` for one that is mirrored.
class Ragdoll3 : public Component {
 public:
  std::vector<Ref<Object>> defauldHat;
  Ref<Object> MaskOfMorvek, theMask;
  bool ivent = false;

  void onStart() override;
};

class HurtSound;

// A limb that tears off its hinge when it is flung fast enough, and bleeds where it was joined.
class BreakJoint : public Component {
 public:
  bool body = false;  // This part is the trunk, which has no hinge to tear.
  float velocityForBrake = 3000;        // Squared speed.
  float angularVelocityForBrake = 2500;  // Degrees a second.
  Ref<Object> blood;
  Ref<Hinge> joint;
  Ref<Body> rb;
  float distance = 0, range = 10, stop = 0;
  Ref<Object> target, enemyTransform;
  // The parts it stops colliding with once torn.
  Ref<Object> legToCollided, trunkToCollided, leftarmToCollided, rightarmToCollided, HelmetToCollided,
      PoliToCollided, BodyToCollided, ObjectToCollided, ObjectToCollided2;
  int counter = 0, counterblood = 0;

  void onCreate() override;
  void onStart() override;
  void onStep() override;
  void IgnoreCollision();
  std::string problem() const;

 private:
  void tear();
};

// Cries out when its limb strikes an obstacle hard or tears away.
class HurtSound : public Component {
 public:
  Sounds hurtSounds;
  float hitVelocityForHurtSound = 100;  // Squared speed.
  Ref<Speaker> audioSource;

  void onStart() override;
  void onContactBegin(const Contact& contact) override;
  void PlayHurt();
};

}  // namespace game
