// The bomb carrier's start, physics step, patrol, chase and self-blast, and his animation relay.
#include "enemies/soldiers/linh_om_bom.h"

#include "core/audio_enemy.h"
#include "core/main_events_log.h"
#include "enemies/common/bomb_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "enemies/common/soldier_steps.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Patrols between two inner borders, chases the hero and blows himself up. Each physics step first
// rules out the states in which he may not act, then hands over to the shared soldier steps. When
// the ray in `DiXien` meets the hero it fires "Attack" and sets `attacking`, which holds off
// further walking until `AttackCoolDown` clears it. The blast comes from the animation, whose
// event reaches `AttackNo` through the relay.
ENUM(LinhOmBom::Linh, "KhongKhien", "CoKhien");

COMPONENT(LinhOmBom) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam, quaBom);
  FIELDS(speed, speedFollow, hp, loaiLinh, lostTarget, watchDistance, attackDistance, maxTimeIlde, minTimeIdle,
         maxTimeWork, minTimeWork, layer, attackingTime, BatForce, ChamThanTrai, ChamThanPhai, BvParticle, matThan,
         ExplorRadius, head, Body, force);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime,
        BVed, matCheo, matcheohien, khoangCach, keuTime, ChetNo, bvPar, parTG, noChua);
  OPERATIONS(AttackNo, Hit, HitFiDao, DashOver, MatHut, BatRa, Exp, HitBack, HitStun, HitIdle, BaoVeAnh,
             ThoiBaoVe, DuaDauRaDay, DuaDauRaDay2, BTh);
}

COMPONENT(LinhOmBomAnimation) {
  REQUIRED(linh);
  OPERATIONS(TuNo);
}

void LinhOmBomAnimation::TuNo() { linh->AttackNo(); }

void LinhOmBom::onStart() {
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  if (!PlayerScript) {
    logError(whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the carrier stays off");
    return setEnabled(false);
  }
  // Equal positions are accepted. Outer borders at 0 and 10 with inner ones at 2 and 8 pass; an
  // inner left border at -1 switches him off.
  if (boderInL->position().x > boderInR->position().x ||
      boderInL->position().x < boderOutL->position().x || boderInR->position().x > boderOutR->position().x) {
    logError(whereabouts(), ": \"boderInL\" and \"boderInR\" must lie in that order between \"boderOutL\" and ",
             "\"boderOutR\"; the carrier stays off");
    return setEnabled(false);
  }
  rigidBody = object().get<platform::Body>();
  box = object().get<BoxShape>();
  circle = object().get<CircleShape>();

  player = PlayerScript->object();
  target = boderInL;

  MySpriteOriginalScale = MySpriteOBJ->localScale();
  kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, true);

  timeIdle = randomFloat(minTimeIdle, maxTimeIlde);
  timeWork = randomFloat(minTimeWork, maxTimeWork);
  working = true;
  // He starts in a walking phase, and `timeMaster` is the moment it ends: a `timeWork` of 3 drawn
  // at time 10 lets him walk until 13 has passed.
  timeMaster = now() + timeWork;
  stunningTime = mattingTime = now();

  // The patrol width is kept because `SetupTarget` moves the borders later; inner borders at 2 and
  // 8 give 6.
  khoangCach = boderInR->position().x - boderInL->position().x;

  matCheo = kit::iconAt(mainEvent->MatCheo, *BieuCam);
  if (matCheo) matCheo->setActive(false);
  matcheohien = false;
  hideMarks();

  // Only logged: unlike the checks above, this one leaves him running.
  if (!quaBom->get<platform::Body>())
    logError(whereabouts(), ": \"quaBom\" has no body to throw; the bomb will drop where he dies");
}

void LinhOmBom::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  if (kit::asleepFar(*this, at.x, heroAt.x)) return runTimers();

  // The timers run on the early returns too, because they are what ends `stunning` and `matting`;
  // without them he would stay stuck in either state.
  if (EnemyDead || stunning || vanging || matting) return runTimers();
  // Clears leftover motion so that it does not add to the walk. It comes after the `vanging`
  // check, so the velocity of a carrier in that state is left alone.
  if (rigidBody) rigidBody->setVelocity({});

  if (kit::fooledByDisguise(*this)) return runTimers();

  if (!attacking) kit::watchOrChase(*this, heroAt, at.y);

  if (matcheohien) showDisguiseIcon(false);
  runTimers();
}

void LinhOmBom::runTimers() {
  kit::stateRunsOut(stunning, stunningTime, *anim, "Stunning");
  if (kit::stateRunsOut(matting, mattingTime, *anim, "Matting")) hideMarks();
}

// Alternates walking and standing, with `timeMaster` as the end of the current phase. A standing
// carrier does nothing until that moment passes.
void LinhOmBom::DiTuan() {
  if (!working || attacking) {
    if (now() > timeMaster) kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
    return;
  }
  if (!target) target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  kit::stepTowardX(object(), target->position().x, speed);
  // Chosen again after the step, so a border reached in this step turns him at once.
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
  if (now() > timeMaster) kit::enterStandPhase(working, timeMaster, timeIdle, *anim);
}

void LinhOmBom::DiXien() {
  if (kit::cryDue(keuTime, 4))
    if (const Ref<AudioEnemy> bank = AudioEnemy::Instance()) bank->OmBomChay();
  target = player;
  kit::stepTowardX(object(), player->position().x, speedFollow);
  // Facing comes before the ray, which is cast along the `dir` that `face` hands to the kit.
  face(target);
  // An `attackDistance` of 3 gives a ray of 2.5.
  if (kit::rayMeetsHero(startPoint->position().xy(), dir, attackDistance - 0.5f, layer)) {
    attacking = true;
    anim->fire("Attack");
    run(AttackCoolDown());
  }
  if (!working) {
    working = true;
    anim->setBool("Idle", false);
  }
  // Renewed on each chase step, so a chase that ends at time 20 with `timeWork` 3 leaves him
  // walking until 23 has passed.
  timeMaster = now() + timeWork;
}

Routine LinhOmBom::AttackCoolDown() {
  // Counted from the start of the attack, whatever the animation is doing by then.
  co_await waitSeconds(attackingTime);
  attacking = false;
}

// Everything within the radius hears "Exp", he too; a hero just outside it but within the hub's contact
// radius is knocked down.
void LinhOmBom::AttackNo() {
  kit::selfBlast(noChua, object().position().xy(), ExplorRadius, {kit::KnockDownRing::Kind::OutsideBlast});
}

void LinhOmBom::SetupTarget(Ref<Object> centre) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach);
}

bool LinhOmBom::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhOmBom::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

// Ends the chase but leaves the patrol borders alone; `loseSight` also moves them around the place
// where he stands.
void LinhOmBom::stopChasing() {
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void LinhOmBom::loseSight() {
  stopChasing();
  SetupTarget(object());
}

void LinhOmBom::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  // Follows the request even without an icon, so `onStep` hides it once and not on every step.
  matcheohien = shown;
}

void LinhOmBom::hideMarks() {
  // Both marks are optional.
  if (ChamThanTrai) ChamThanTrai->setActive(false);
  if (ChamThanPhai) ChamThanPhai->setActive(false);
}

}  // namespace game
