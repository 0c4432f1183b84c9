// The bosses' animation relay: the events it forwards and the camera shakes.
#include "bosses/enemy_boss_event.h"

#include "core/effect_controller.h"
#include "platform/describe.h"

namespace game {

// Turns each animation event into a message to `boss` or a numbered camera shake,
// `AttackOneShotDie` doing both, and keeps no state besides that reference.
COMPONENT(EnemyBossEvent) {
  REQUIRED(boss);
  OPERATIONS(Dash, DashSmall, Attack, SpecialAttack, EnableCollider, DisableCollider, RungNhe, RungManh,
             RungSieuNhe, CeberusSetLua, CeberusGoiLua, SummonChong, SummonChongX5, SummonDanBell, SwapCollider,
             SwapBackCollider, SetLookTarget, ChoJump, SetEnemyTargetPos, SetBatTu, FireBullet, NgaNgua,
             NgaNguaSau, BatRa, AttackOneShotDie, SkillTuDash);
}

void EnemyBossEvent::forward(std::string_view message) { boss->sendExpectingReceiver(message); }

// With no effect controller in the scene the shake is dropped, and `AttackOneShotDie` still goes
// on to the boss.
void EnemyBossEvent::shake(int preset) {
  if (const Ref<EffectController> board = EffectController::Instance()) board->RungDat(preset);
}

}  // namespace game
