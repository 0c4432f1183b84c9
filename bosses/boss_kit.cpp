// The bosses' shared leaves: waking, the bar, the star roll, the shield, the voice and the finish.
#include "bosses/boss_kit.h"

#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"

namespace game::bosskit {

// Holds the small steps that boss classes call with their own fields passed by reference, so the
// state stays in the boss and nothing is kept here between calls. Timers are stored as absolute
// times and compared with now(), while delayed steps go through callAfter under a handler's name.
// The shield functions depend on each other through the thoiBVPending latch: raising clears it,
// ending sets it, and dropping clears it again.
bool wakeIfDue(bool BossActive, bool& active, Object& self, const Ref<Object>& HpTransform) {
  if (!BossActive || active) return false;
  active = true;
  if (HpTransform) HpTransform->setActive(true);
  self.setTag("Enemy");
  return true;
}

bool heroOutsideArena(Vec2 hero, float outLx, float outRx, float selfY) {
  return !kit::heroInTerritory(hero, outLx, outRx, selfY);
}

void updateHp(int& hp, float maxHp, const Ref<UiPicture>& bar) {
  if (hp < 0) hp = 0;
  // A maximum of 0 gives an empty bar instead of a division by zero; 15 of 60 fills a quarter.
  if (bar) bar->fill = maxHp > 0 ? static_cast<float>(hp) / maxHp : 0;
}

StarOutcome starHit(int& hp, int crit) {
  StarOutcome outcome;
  outcome.critical = kit::criticalRoll(crit);
  const int loss = outcome.critical ? 3 : 1;
  // Survival needs at least 1 point left over: a critical star takes 4 down to 1, but kills at 3.
  if (hp >= loss + 1) {
    hp -= loss;
  } else {
    hp = 0;
    outcome.killed = true;
  }
  return outcome;
}

bool bladeDue(float& timeBiChem) { return kit::swordDamageDue(timeBiChem, 0.4f); }

void raiseShield(Component& boss, bool& BVed, float& timeDuocBV, float seconds, bool& thoiBVPending,
                 const Ref<Emitter>& effect) {
  boss.cancelCalls("ThoiBV");
  // The cancelled call can no longer clear this latch; left set, it would make endShieldSoon
  // return early and the new shield would never be dropped.
  thoiBVPending = false;
  BVed = true;
  timeDuocBV = now() + seconds;
  Object& self = boss.object();
  self.setTag("EnemyBV");
  if (effect) {
    effect->object().setActive(true);
    effect->play();
  }
  const Vec2 at = self.position().xy();
  for (const Ref<Shape>& shape : shapesInCircle(at, 8))
    if (shape && shape->object().tag() == "Player")
      if (const Ref<ZekriMovementScript> hero = ZekriMovementScript::Instance()) hero->NgaNguaManh(Vec3(at));
}

void endShieldSoon(Component& boss, bool& thoiBVPending, const Ref<Emitter>& effect) {
  if (effect) effect->stop();
  // Callers may ask on every step while the time is up; BVed stays set until "ThoiBV" runs, so the
  // boss is still shielded during that last second.
  if (thoiBVPending) return;
  thoiBVPending = true;
  boss.callAfter("ThoiBV", 1);
}

void dropShield(bool& BVed, bool& thoiBVPending, Object& self) {
  thoiBVPending = false;
  BVed = false;
  self.setTag("Enemy");
}

void takeProtection(bool& protectedBy, Object& self, const Ref<Object>& anchor, Ref<Emitter>& bvPar,
                    Ref<Object>& parTG) {
  // A second protector changes nothing, so the references to the first aura are not overwritten
  // and it can still be removed.
  if (protectedBy) return;
  bool shieldFlag = false;
  kit::takeWitchShield(shieldFlag, self, anchor, bvPar, parTG);
  protectedBy = true;
}

void dropProtection(bool& protectedBy, bool ownShield, bool dead, Object& self, Ref<Emitter>& bvPar,
                    Ref<Object>& parTG) {
  if (!protectedBy) return;
  protectedBy = false;
  bool shieldFlag = true;
  kit::dropWitchShield(shieldFlag, dead, self, bvPar, parTG);
  bvPar = {};
  parTG = {};
  // Comes after dropWitchShield so that this tag is the one that stays while his own shield is up.
  if (ownShield && !dead) self.setTag("EnemyBV");
}

void appearanceCry(const Ref<Speaker>& voice, const Sounds& ClipXuatHien, float& keuTime, float& timekeuxh) {
  if (voice) playRandom(*voice, ClipXuatHien);
  // Both times move even without a voice. A cry at 100 holds attack cries back through 103 and
  // makes the next appearance cry due at 115.
  keuTime = now() + 3;
  timekeuxh = now() + 15;
}

void attackCry(const Ref<Speaker>& voice, const Sounds& ClipAtt, const Sounds& ClipXuatHien, float& keuTime,
               float& timekeuxh) {
  if (now() >= timekeuxh) return appearanceCry(voice, ClipXuatHien, keuTime, timekeuxh);
  if (now() <= keuTime) return;
  if (voice) playRandom(*voice, ClipAtt);
  keuTime = now() + 2;
}

void finishBoss(Component& boss, const Ref<Speaker>& voice, Sound ClipChet) {
  if (voice) playIfSet(*voice, ClipChet);
  boss.callAfter("anthanhmau", 3);
  if (const Ref<MainEventsLog> hub = MainEventsLog::Instance()) hub->FinishBoss();
}

std::string tooShort(std::string_view field, std::size_t size, std::size_t least) {
  if (size >= least) return {};
  return joinText("\"", field, "\" needs ", least, " entries, not ", size);
}

float entry(const std::vector<float>& list, int index) {
  if (list.empty()) return 0;
  // Must precede the cast, where -1 would become a huge index and pick the last entry instead of
  // the first.
  if (index < 0) index = 0;
  return list[std::min<std::size_t>(static_cast<std::size_t>(index), list.size() - 1)];
}

}  // namespace game::bosskit

namespace game::bosskit {

bool lungeStep(Object& self, int& fame, Vec3 point, float speed, bool facingRight, float outLx, float outRx) {
  if (fame <= 0) return false;
  // The step is spent even when the outer limit holds him still, so a lunge blocked at the edge
  // still runs out. With 1 left, this call returns true and the next false.
  --fame;
  const float x = self.position().x;
  if (facingRight ? x <= outRx : x >= outLx) kit::stepToward(self, point, speed);
  return true;
}

void poisonBurst(Vec2 at, float radius) {
  for (const Ref<Shape>& shape : shapesInCircle(at, radius))
    if (shape && shape->object().tag() == "Player") shape->object().send("ZekriBiDinhDoc");
  if (const Ref<EffectController> board = EffectController::Instance()) board->BoomXanhNo(at);
}

}  // namespace game::bosskit
