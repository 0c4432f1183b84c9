// The hero's throwing stars: the ordinary star, the golden finishing star and the pool they come from.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game {

class EffectController;

// An ordinary star. It is switched on at the hero's muzzle, flies straight, sends "Hit" to the first
// thing it meets and switches itself off. Switching it on again in flight only moves it.
class FiTieu : public Component {
 public:
  enum class DirFly { Left, Right };

  void onEnable() override;
  void onStart() override;
  void onStep() override;

  DirFly dirF = DirFly::Right;
  float maxSpeed = 10;
  Ref<Object> mainCam;  // The camera rig's object: the star goes off 25 units to either side of it.
  Vec2 dir;
  Layers layer;  // What it can hit.
  float timeToLife = 0;
  float maxLifeTime = 3;
  Ref<EffectController> effectScript;
  bool Xuyen = false;  // It passes through one enemy,
  Ref<Object> target;  // this one, on this flight.

 private:
  // False when the star goes off.
  bool strike(const Hit& hit);
};

// The golden star of a critical throw. It homes on the head or body point that the struck enemy handed
// to the hero, and finishes that enemy in one of three styles.
class FiTieuGolden : public Component {
 public:
  using DirFly = FiTieu::DirFly;

  void onEnable() override;
  void onStart() override;
  void onStep() override;

  void SetTarget(Ref<Object> ene, Ref<Object> target1, int kStyle);
  // Clears the targets of both golden stars and switches this one off.
  void An();

  DirFly dirF = DirFly::Right;
  float maxSpeed = 0;
  Ref<Object> mainCam;
  Vec2 dir;
  Layers layer;
  float timeToLife = 0;
  float maxLifeTime = 3;
  Ref<EffectController> effectScript;
  Ref<Object> target;          // The point it homes on; none without one.
  Ref<Object> targetEnemyObj;  // The enemy that handed it over.
  int killStyle = 0;           // 1: the sword's "DashOver" at the head; 2 body and 3 head: "HitFiDao".

 private:
  void strikeEnemy(Object& enemy, Vec2 p);
  void strikeOther(Object& thing, Vec2 p);
};

// Hands out the stars of each direction strictly in turn, whether or not the one handed out still flies.
class FiTieuPool : public Component {
 public:
  void onStart() override;

  // None when that direction has no stars.
  Ref<Object> GetFiL();
  Ref<Object> GetFiR();

  std::vector<Ref<Object>> FiL, FiR;  // The stars flying left and right.
  Ref<Object> CritFiL, CritFiR;       // The golden stars.
  int l = 0, r = 0;                   // The next of each.

  std::string problem() const;
};

}  // namespace game
