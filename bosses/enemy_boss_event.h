// The animation relay of the bosses built on the ground-enemy chain: each event goes on to the boss by
// a fixed name, or shakes the camera.
#pragma once

#include "core/game.h"

namespace game {

class EnemyBossEvent : public Component {
 public:
  Ref<Object> boss;  // Receives the messages; one that nobody there answers is logged.

  void Dash() { forward("Dash"); }
  void DashSmall() { forward("DashSmall"); }
  void Attack() { forward("Attack"); }
  void SpecialAttack() { forward("SpecialAttack"); }
  void EnableCollider() { forward("OnColliderDamage"); }
  void DisableCollider() { forward("OffColliderDamage"); }
  void RungNhe() { shake(3); }
  void RungManh() { shake(2); }
  void RungSieuNhe() { shake(7); }
  void CeberusSetLua() { forward("CeberusSetLua"); }
  void CeberusGoiLua() { forward("GoiLua"); }
  void SummonChong() { forward("SummonChong"); }
  void SummonChongX5() { forward("SummonChongX5"); }
  void SummonDanBell() { forward("SummonDanBell"); }
  void SwapCollider() { forward("SwapCollider"); }
  void SwapBackCollider() { forward("SwapBackCollider"); }
  void SetLookTarget() { forward("SetLookTarget"); }
  void ChoJump() { forward("Jump"); }
  void SetEnemyTargetPos() { forward("SetEnemyTargetPos"); }
  void SetBatTu() { forward("SetBatTu"); }
  void FireBullet() { forward("FireBullet"); }
  void NgaNgua() { forward("NgaNgua"); }
  void NgaNguaSau() { forward("NgaNguaSau"); }
  void BatRa() { forward("BatDay"); }
  void AttackOneShotDie() {
    shake(2);
    forward("AttackOneShotDie");
  }
  void SkillTuDash() { forward("SkillTuDash"); }

 private:
  void forward(std::string_view message);
  static void shake(int preset);
};

}  // namespace game
