// The flying skull: it hovers at home, flies at the hero within its reach, poisons him on touch and
// flies home when he gets away.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace game {

class MainEventsLog;

// It flies by moving its own position each frame, at a speed drawn once at its start. It answers only
// the star and the sword; blasts and falling jars do nothing to it.
class LinhSkull : public Component {
 public:
  enum class AI_state { Idle, FlyToSpawn, FlyToPlayer, Kick_Attack, Falling, Die };

  static constexpr float kGiveUpBeyond = 0.5f;  // The chase ends this far beyond the reach.
  static constexpr float kNear = 0.1f;          // Home, or on the target.
  static constexpr float kTouchCoolDown = 1;

  void onStart() override;
  void onFrame() override;
  void onTriggerStay(Shape& other) override;

  void Hit(Vec2 point);
  void DashOver();
  void BatIdle() { FindEnemy(); }

  AI_state state = AI_state::Idle;
  int currentHealth = 0;
  float attackDistance = 0;  // The reach of the search.
  Ref<AnimationMachine> animator;
  float flySpeed = 0;  // Units a second; drawn from 0.75 to 1.25 times the authored value at the start.
  Vec3 spawnPosition;
  float attackerTime = 0;  // The touch's cool-down.
  Layers playerLayer;      // What the search finds.
  Ref<Object> target;
  Ref<MainEventsLog> mainEvent;

 private:
  friend struct LinhSkullDescription;

  void FlipUpdate();
  void FindEnemy();
  void FlyToPlayer();
  void FlyBackToSpawn();
  void iDied();
};

}  // namespace game
