// The second boss's answers to hits, his shield and the witch's protection, his death; his arrow and bomb.
#include "bosses/boss2.h"
#include "bosses/boss_kit.h"
#include "bosses/boss_steps.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Holds the second boss's reactions to being hit, shielded, protected and killed, and the
// behaviour of the arrow and the bomb. Most reactions hand the boss's own state to shared kit
// functions; the rest decide when a reaction is refused and in what order state changes. The arrow
// looks ahead of itself each step, then either harms the hero or sticks at the end of the frame,
// while the bomb is a single timed call that ends in its own removal.
COMPONENT(Boss2MuiTenUp) {
  FIELDS(speed, CenterPos, layer);
  STATE(active, toe);
  OPERATIONS(Dinh);
}

COMPONENT(Boss2BomXanh) {
  FIELDS(ExplorRadius, timeExplor);
  OPERATIONS(Explor);
}

namespace {

EffectController& board() { return *EffectController::Instance(); }

}  // namespace

void Boss2::UpdateHP() { bosskit::updateHp(hp, maxHp, hpBar); }

void Boss2::Hit(Vec2 /*point*/) { bosskit::hitByStar(*this); }

void Boss2::DashOver() { bosskit::slashedByBlade(*this, 10); }

void Boss2::HitFiDao(Ref<Object> t) { bosskit::hitByKnife(*this, t); }

void Boss2::MatHut(Vec2 p) {
  // A second dazzle during the first is ignored, so it cannot lengthen it.
  if (EnemyDead || matting) return;
  if (!kit::dashInFront(p, object().position().x, facingRight())) return;
  kit::dazzle(matting, mattingTime, 1.5f, *anim, *BieuCam);
}

// Unlike the first boss, he turns to the hero in the middle of an attack as well.
void Boss2::turnToHero() {
  kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
  // The borders are moved around him before one of them is chosen as the target; chosen earlier,
  // the point would be judged by the old patrol window.
  SetupTarget(object());
  target = kit::innerPointToward(player->position().x, object().position().x, boderInL, boderInR);
  face(target);
}

void Boss2::HitBack() { turnToHero(); }

void Boss2::DuaDauRaDay() { DuaDauRaDay2(); }

void Boss2::DuaDauRaDay2() { PlayerScript->DauBonEmDay2(object(), Body, Body, facingRight()); }

void Boss2::HitStun(float t) { kit::stunFor(*this, t); }

void Boss2::HitIdle() {
  kit::enterStandPhase(working, timeMaster, 1, *anim);
  kit::turnToHeroSide(*this, true);
}

// If he dies during the half second, the flag and the animation are left as they are.
Routine Boss2::BTh() {
  co_await waitSeconds(0.5f);
  if (EnemyDead) co_return;
  vanging = false;
  anim->setBool("Vanging", false);
}

Routine Boss2::Explor() {
  co_await waitSeconds(0.1f);
  // The position is read after the wait, so the blast is centred where he is then, not where he
  // was when called.
  kit::blast(object().position().xy(), ExplorRadius);
}

void Boss2::LenKhienLuonVaNgay() { bosskit::raiseShield(*this, BVed, timeDuocBV, BvTime, thoiBVPending, BVPaticle); }

void Boss2::ThoiBV() {
  // The order decides which tag stays: protection from another enemy overrides the plain end of
  // the shield, and death overrides both, so a boss who is protected and dead ends as "Thit".
  bosskit::dropShield(BVed, thoiBVPending, object());
  if (baoVeAnh) object().setTag("EnemyBV");
  if (EnemyDead) object().setTag("Thit");
}

void Boss2::BaoVeAnh() { bosskit::takeProtection(baoVeAnh, object(), BvParticle, bvPar, parTG); }

void Boss2::ThoiBaoVe() { bosskit::dropProtection(baoVeAnh, BVed, EnemyDead, object(), bvPar, parTG); }

void Boss2::anthanhmau() {
  if (HpTransform) HpTransform->setActive(false);
}

void Boss2::iDied() {
  bosskit::finishBoss(*this, VoiceAudioSource, ClipChet);
  PlayerScript->ZekriKilledEnemy(object().position());
  anim->fire("Die");
  // Withdraws an attack trigger that has not been used yet, so that it cannot play after the
  // death.
  anim->unfire("Attack");
  kit::leaveCorpse(object(), rigidBody, box, circle);
}

// ---- The arrow --------------------------------------------------------------------------------------

void Boss2MuiTenUp::onStart() { object().destroy(8); }

void Boss2MuiTenUp::onStep() {
  if (!active) return;
  const Vec3 ahead = object().right();
  const Vec2 along = Vec2{ahead.x, ahead.y}.unit();
  const float travel = speed * frameTime();
  // The ray is as long as this step's movement, so a fast arrow cannot pass through a thin shape
  // between two steps: speed 30 over 0.02 s looks 0.6 ahead.
  if (const std::optional<Hit> hit = castRay(object().position().xy(), along, travel, layer)) {
    if (hit->tag() != "Player") {
      object().destroy(5);
      run(Dinh());
    } else if (const Ref<ZekriMovementScript> hero = ZekriMovementScript::Instance(); hero && !hero->BVed) {
      hit->object().send("ZekriBiTrapDam", hit->point);
      object().destroy(5);
    } else if (!toe) {
      toe = true;
      board().ToeLua(object().position().xy());
    }
  }
  // The arrow moves on after a hit too, which carries it into what it struck before Dinh looks
  // again.
  const Vec3 at = object().position();
  object().setPosition(at + Vec3(along * travel));
}

// Waits for the end of the frame, then casts a ray of length 1 to find what the arrow is in. With
// nothing there it flies on. Several steps may each have started this routine; the first to stick
// clears active and the others stop at the check.
Routine Boss2MuiTenUp::Dinh() {
  co_await frameEnd();
  if (!active) co_return;
  const Vec3 ahead = object().right();
  const Vec2 along = Vec2{ahead.x, ahead.y}.unit();
  const Vec2 from = CenterPos ? CenterPos->position().xy() : object().position().xy();
  const std::optional<Hit> hit = castRay(from, along, 1, layer);
  if (!hit) co_return;
  active = false;
  Object& stuckIn = hit->object();
  // As a child of what it hit, the arrow moves along with it. The push needs a body, which a fixed
  // shape may not have.
  object().setParent(stuckIn);
  if (const Ref<platform::Body> body = hit->shape->body()) body->push(along * 8000);
}

// ---- The poison bomb --------------------------------------------------------------------------------

void Boss2BomXanh::onStart() {
  // The call goes by name, so Explor has to stay among the component's OPERATIONS.
  callAfter("Explor", timeExplor);
  board().BoomXi();
}

void Boss2BomXanh::Explor() {
  bosskit::poisonBurst(object().position().xy(), ExplorRadius);
  object().destroy();
}

}  // namespace game
