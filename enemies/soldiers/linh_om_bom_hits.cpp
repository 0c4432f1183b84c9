// The bomb carrier's answers to hits, the witch's shield and the golden star; his death and his bomb.
#include <array>

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bomb_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/soldiers/linh_om_bom.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Settles each blow against the bomb carrier and times the bomb he lets go. Hit, HitFiDao,
// DashOver and Exp set EnemyDead before they call iDied, so a later blow finds him dead already.
// Exp also sets ChetNo, by which iDied tells a death by blast, which destroys him at once, from
// the others, which leave a corpse. The bomb is a component of its own that counts down from its
// start, blasts and then destroys itself.
COMPONENT(LinhOmBomQuaBom) {
  FIELDS(timeExplor);
  STATE(ExplorRadius);
  OPERATIONS(Explor);
}

namespace {

EffectController& board() { return *EffectController::Instance(); }

}  // namespace

// Explor is scheduled by its name, so the string has to follow the method if that is renamed.
void LinhOmBomQuaBom::onStart() { callAfter("Explor", timeExplor); }

// A shielded hero beside it is knocked down too.
void LinhOmBomQuaBom::Explor() {
  kit::blast(object().position().xy(), ExplorRadius, {kit::KnockDownRing::Kind::OutsideBlastOrShielded});
  object().destroy();
}

// A critical roll kills whatever hp is left. Otherwise hp 3 takes three stars: 3 to 2, 2 to 1, and
// the third finds hp below 2 and kills. A shielded carrier loses nothing but still turns through
// HitBack.
void LinhOmBom::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  if (BVed) return HitBack();
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  if (kit::criticalRoll(mainEvent->crit)) {
    // Read before iDied, which asks for the object's destruction, because the critical mark is
    // placed afterwards.
    const Vec3 at = object().position();
    EnemyDead = true;
    iDied();
    mainEvent->CritHUD(at);
    return;
  }
  if (hp < 2) {
    EnemyDead = true;
    return iDied();
  }
  --hp;
  HitBack();
}

void LinhOmBom::HitFiDao(Ref<Object> point) {
  if (EnemyDead) return;
  if (BVed) return HitBack();
  // With hp 8 the first golden star leaves 3 and the second gives -2, which kills. Unlike Hit, a
  // survivor is not turned towards the hero.
  hp -= 5;
  if (point) board().ToeMauFiDao(point);
  if (hp <= 0) {
    EnemyDead = true;
    iDied();
  }
}

// The sword kills him at once, whatever his hit points, and his bomb drops.
void LinhOmBom::DashOver() {
  if (EnemyDead || BVed) return;
  // The cool-down is reset only when the sword kills; a shielded or dead carrier returns above and
  // gives nothing back.
  ZekriMovementScript::Instance()->ResetDashCoolDown();
  EnemyDead = true;
  board().ToeMau(object().position().xy());
  iDied();
}

// The shield is not consulted, so a shielded carrier can be dazzled too. One already dazzled is
// skipped, so a second dash does not restart the dazzle.
void LinhOmBom::MatHut(Vec2 point) {
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(point, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, 1.0f, *anim, *BieuCam);
  if (lostTarget && PlayerScript->IsGrounded && PlayerScript->dashing) stopChasing();
}

// Only the CoKhien kind is flung. The throw runs in stages: his speed is zeroed now, VangRa flings
// him 0.05 s later, and BTh clears vanging 0.5 s after that. Both routines look at EnemyDead again
// after waiting, since he may be killed meanwhile.
void LinhOmBom::BatRa() {
  if (EnemyDead || BVed || loaiLinh != Linh::CoKhien) return;
  vanging = true;
  anim->fire("BatRa");
  anim->setBool("Vanging", true);
  if (rigidBody) rigidBody->setVelocity({});
  run(VangRa());
}

Routine LinhOmBom::VangRa() {
  co_await waitSeconds(0.05f);
  if (EnemyDead) co_return;
  if (rigidBody)
    kit::flingBack(*rigidBody, object().position().x, facingRight(), boderOutL->position().x,
                   boderOutR->position().x, 0, BatForce, kit::FlingLimit::None);
  run(BTh());
}

Routine LinhOmBom::BTh() {
  co_await waitSeconds(0.5f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

// The order of the tests matters: a body already blown up is left alone, an ordinary corpse is
// torn apart, a living shielded carrier is untouched, and anyone else dies. ChetNo must be set
// before iDied reads it.
void LinhOmBom::Exp() {
  if (EnemyDead && ChetNo) return;
  if (EnemyDead) return kit::gibCorpse(object(), {}, Body);
  if (BVed) return;
  EnemyDead = true;
  ChetNo = true;
  board().ToeMau(object().position().xy());
  iDied();
}

// Puts him back in the walk phase, sets the window up around himself, then takes the inner point
// on the hero's side as his target and faces it.
void LinhOmBom::HitBack() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhOmBom::HitStun(float t) {
  if (EnemyDead) return;
  stunning = true;
  // An end time, not a remaining time: a 2 s stun at 10 ends at 12. A later stun overwrites it,
  // even with an earlier end.
  stunningTime = now() + t;
  anim->setBool("Stunning", true);
  anim->fire("Stun");
}

// Same turn towards the hero as HitBack, but he enters the stand phase instead of the walk phase.
void LinhOmBom::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void LinhOmBom::BaoVeAnh() { kit::takeWitchShield(BVed, object(), BvParticle, bvPar, parTG); }

void LinhOmBom::ThoiBaoVe() { kit::dropWitchShield(BVed, EnemyDead, object(), bvPar, parTG); }

void LinhOmBom::DuaDauRaDay() {
  DuaDauRaDay2();
  XuyenTamTien();
}

void LinhOmBom::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, Body, facingRight()); }

void LinhOmBom::XuyenTamTien() {
  const std::array<Ref<Shape>, 2> own{box, circle};
  kit::pierce(own, object().position().xy(), *PlayerScript);
}

// No money and no death cry, whatever killed him.
void LinhOmBom::iDied() {
  const Vec3 at = object().position();
  // A blast leaves no corpse, so this branch skips the bomb drop and the Die animation.
  if (ChetNo) {
    board().ToeThit(Body ? Body->position().xy() : at.xy());
    PlayerScript->ZekriKilledEnemy(at);
    return object().destroy();
  }
  if (!noChua)
    if (const Ref<AudioEnemy> bank = AudioEnemy::Instance()) bank->OmBomChet();
  kit::dropBombIfHeld(noChua, quaBom, at, force);
  PlayerScript->ZekriKilledEnemy(at);
  anim->fire("Die");
  anim->unfire("Attack");
  kit::leaveCorpse(object(), rigidBody, box, circle);
  // The corpse stays for 5 seconds, during which Exp can still tear it apart.
  object().destroy(5);
}

}  // namespace game
