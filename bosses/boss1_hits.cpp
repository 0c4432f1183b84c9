// The first boss's answers to hits, his shield and the witch's protection, his voice and his death.
#include "bosses/boss1.h"
#include "bosses/boss_kit.h"
#include "bosses/boss_steps.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

// Answers whatever strikes the boss, mostly by handing his state to the shared bosskit and kit
// helpers. Two covers can overlap, his own shield (BVed) and another enemy's protection
// (baoVeAnh), and either may end first, so ThoiBV and ThoiBaoVe each put right the tag afterwards.
// ChetNo records that a blast killed him and must be set before iDied, which reads it to choose
// between bursting and leaving a corpse.
EffectController& board() { return *EffectController::Instance(); }

}  // namespace

void Boss1::UpdateHP() { bosskit::updateHp(hp, maxHp, hpBar); }

void Boss1::Hit(Vec2 /*point*/) { bosskit::hitByStar(*this); }

void Boss1::DashOver() { bosskit::slashedByBlade(*this, 5); }

void Boss1::HitFiDao(Ref<Object> t) { bosskit::hitByKnife(*this, t); }

// A blast kills him outright whatever his hp, unless he is shielded. If he is already dead from
// something else, it bursts the corpse and removes the object; if a blast killed him, only the bar
// is refreshed.
void Boss1::Exp() {
  if (!EnemyDead) {
    if (!shielded()) {
      EnemyDead = true;
      ChetNo = true;
      board().ToeMau(object().position().xy());
      hp -= 5;
      iDied();
    }
    return UpdateHP();
  }
  if (ChetNo) return UpdateHP();
  anthanhmau();  // Removed, he would miss his own timed hiding of the bar.
  board().ToeThit(Body ? Body->position().xy() : object().position().xy() - Vec2{0, 1});
  object().destroy();
}

void Boss1::MatHut(Vec2 p) {
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(p, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, 1.5f, *anim, *BieuCam);
  // Being dazzled does not by itself make him lose the hero: that also takes lostTarget and a hero
  // dashing on the ground.
  if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) {
    canSeePlayer = false;
    anim->setBool("Follow", false);
  }
}

void Boss1::turnToHero() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  // The window moves before the target is picked, because the inner points are part of it. During
  // an attack the window still moves, but target and facing stay.
  SetupTarget(object());
  if (attacking) return;
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void Boss1::HitBack() { turnToHero(); }

void Boss1::DuaDauRaDay() { DuaDauRaDay2(); }

void Boss1::DuaDauRaDay2() { PlayerScript->DauBonEmDay2(object(), Body, Body, facingRight()); }

void Boss1::HitStun(float t) { kit::stunFor(*this, t); }

void Boss1::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  kit::turnToHeroSide(*this, true);
}

Routine Boss1::VangRa() {
  co_await waitSeconds(0.05f);
  // He may have died during the wait, so this is checked after it; BTh does likewise.
  if (EnemyDead) co_return;
  if (rigidBody)
    kit::flingBack(*rigidBody, object().position().x, facingRight(), boderOutL->position().x,
                   boderOutR->position().x, bienDo, BatForce, kit::FlingLimit::FromRearLimit);
  run(BTh());
}

Routine Boss1::BTh() {
  co_await waitSeconds(0.5f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

Routine Boss1::Explor() {
  co_await waitSeconds(0.1f);
  // The position is read after the wait, so the blast is centred on where he is by then.
  kit::blast(object().position().xy(), ExplorRadius);
}

void Boss1::LenKhienLuonVaNgay() { bosskit::raiseShield(*this, BVed, timeDuocBV, BvTime, thoiBVPending, BVPaticle); }

void Boss1::ThoiBV() {
  bosskit::dropShield(BVed, thoiBVPending, object());
  if (baoVeAnh) object().setTag("EnemyBV");
  // Comes last so that a corpse ends up tagged "Thit" even while the other protection is on.
  if (EnemyDead && !ChetNo) object().setTag("Thit");
}

void Boss1::BaoVeAnh() { bosskit::takeProtection(baoVeAnh, object(), BvParticle, bvPar, parTG); }

void Boss1::ThoiBaoVe() {
  bosskit::dropProtection(baoVeAnh, BVed, EnemyDead, object(), bvPar, parTG);
  if (EnemyDead && ChetNo) object().setTag("Enemy");
}

void Boss1::KiemCamDat() { playSword(randomMember(ClipKiemCamDat)); }

void Boss1::KiemXoay() { playSword(ClipKiemXoay); }

void Boss1::playSword(Sound clip) {
  if (VkAudioSource.empty()) return;
  // Sounds take the speakers in turn: with three, 0, 1, 2, then 0 again. An index outside the list
  // starts over at 0, and an empty slot plays nothing but still uses its turn.
  if (attS < 0 || attS >= static_cast<int>(VkAudioSource.size())) attS = 0;
  if (const Ref<Speaker>& source = VkAudioSource[attS]) playIfSet(*source, clip);
  attS = (attS + 1) % static_cast<int>(VkAudioSource.size());
}

void Boss1::anthanhmau() {
  if (HpTransform) HpTransform->setActive(false);
}

void Boss1::iDied() {
  bosskit::finishBoss(*this, VoiceAudioSource, ClipChet);
  const Vec3 at = object().position();
  if (ChetNo) {
    board().ToeThit(Body ? Body->position().xy() : at.xy());
    PlayerScript->ZekriKilledEnemy(at);
    return;
  }
  PlayerScript->ZekriKilledEnemy(at);
  anim->fire("Die");
  // Withdraws an attack still waiting in the animation machine, so that it does not compete with
  // the death.
  anim->unfire("Attack");
  kit::leaveCorpse(object(), rigidBody, box, circle);
}

}  // namespace game
