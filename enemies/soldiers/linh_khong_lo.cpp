// The giant's start, rises, physics step, patrol, chase, thrust and slam; his relay and his zone.
#include "enemies/soldiers/linh_khong_lo.h"

#include "core/audio_enemy.h"
#include "core/audio_plus.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "core/particle_plus.h"
#include "enemies/common/dormant_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "enemies/common/soldier_steps.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Keeps a giant dormant until a trigger zone or his own start makes him rise, then runs his
// patrol, chase and two blows. Both rises wait timeToNgoi before they set awake, and until then
// onStep runs only the timers. Awake, he is steered by watchOrChase; DiXien starts an attack and
// its cooldown, while the animation's events deliver the blow through the relay. attStyle ties the
// parts together: it indexes attackDistance and attackingTime, and is drawn anew after each
// cooldown.
COMPONENT(LinhKhongLo) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam, hbar, dauBua);
  FIELDS(NgoiLuon, speed, speedFollow, hp, watchDistance, attackDistance, attackingTime, maxTimeIlde, minTimeIdle,
         maxTimeWork, minTimeWork, layer, BvParticle, matThan, noBom, ExplorRadius, head, neck, Body, timeToNgoi);
  STATE(PlayerScript, mainEvent, crit, attStyle, EnemyDead, stunning, vanging, canSeePlayer, attacking, awake, col2,
        MySpriteOriginalScale, player, target, dir, timeIdle, timeWork, timeMaster, working, stunningTime, matting,
        mattingTime, BVed, matCheo, matcheohien, khoangCach, ChetNo, timeBiChem, bvPar, parTG, getAu, audioS,
        keuTime, thankinh);
  OPERATIONS(Len, Hit, HitFiDao, DashOver, MatHut, BatRa, Exp, HitBack, HitStun, HitIdle, BaoVeAnh, ThoiBaoVe,
             DuaDauRaDay, DuaDauRaDay2, Xien, Bo);
}

COMPONENT(LinhKhongLoAnimation) {
  REQUIRED(mainScript);
  OPERATIONS(Xien, Bo);
}

COMPONENT(LinhKhongLoTrigger) {
  REQUIRED(linh);
  FIELDS(delay);
  STATE(active);
  OPERATIONS(Len);
}

void LinhKhongLoAnimation::Xien() { mainScript->Xien(); }
void LinhKhongLoAnimation::Bo() { mainScript->Bo(); }

void LinhKhongLoTrigger::onStart() {
  // A giant with NgoiLuon rises on his own, so the zone has no work. The flag is an authored
  // field, so it does not matter which of the two starts first.
  if (linh->NgoiLuon) object().destroy();
}

void LinhKhongLoTrigger::onTriggerEnter(Shape& other) {
  // active is set at the first entry, so a hero who leaves and returns during the delay does not
  // schedule a second rise.
  if (active || other.object().tag() != "Player") return;
  active = true;
  callAfter("Len", delay);
}

void LinhKhongLoTrigger::Len() {
  linh->Len();
  object().destroy(2);
}

std::string LinhKhongLo::problem() const {
  // Two entries are the minimum because Xien reads entry 1 whatever the style.
  if (attackDistance.size() < 2)
    return joinText("\"attackDistance\" needs at least 2 entries, not ", attackDistance.size());
  // attStyle indexes both lists. With 3 distances and 2 times, style 2 would read past the end of
  // the times.
  if (attackingTime.size() < attackDistance.size())
    return joinText("\"attackingTime\" needs as many entries as \"attackDistance\" (", attackDistance.size(),
                    "), not ", attackingTime.size());
  return {};
}

void LinhKhongLo::onStart() {
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  if (!PlayerScript) {
    logError(whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the giant stays off");
    return setEnabled(false);
  }
  // With outer limits 0 and 10, inner points 3 and 7 pass, while -1 and 7 stop him. player is
  // still null at this return, so a later Len does nothing either.
  if (boderInL->position().x > boderInR->position().x ||
      boderInL->position().x < boderOutL->position().x || boderInR->position().x > boderOutR->position().x) {
    logError(whereabouts(), ": \"boderInL\" and \"boderInR\" must lie in that order between \"boderOutL\" and ",
             "\"boderOutR\"; the giant stays off");
    return setEnabled(false);
  }
  rigidBody = object().get<platform::Body>();
  box = object().get<BoxShape>();
  circle = object().get<CircleShape>();

  player = PlayerScript->object();
  crit = 0;
  target = boderInL;

  MySpriteOriginalScale = MySpriteOBJ->localScale();
  kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, true);

  // Both lengths are drawn once, and each later phase reuses them, so a giant keeps his own
  // rhythm.
  timeIdle = randomFloat(minTimeIdle, maxTimeIlde);
  timeWork = randomFloat(minTimeWork, maxTimeWork);
  working = true;
  timeMaster = now() + timeWork;
  stunningTime = mattingTime = now();

  if (NgoiLuon) run(LungLinhLaLenLuon());

  // Taken before SetupTarget first moves the inner points, so that recentring keeps the authored
  // width.
  khoangCach = boderInR->position().x - boderInL->position().x;

  kit::lieDormant(object(), rigidBody, col2);

  matCheo = kit::iconAt(mainEvent->MatCheo, *BieuCam);
  if (matCheo) matCheo->setActive(false);
  matcheohien = false;
  if (noBom) kit::iconAt(mainEvent->NoBomIcon, *BieuCam);
}

void LinhKhongLo::faceHero() {
  // target now holds the hero himself and not an inner point, until a patrol step chooses one.
  target = player;
  face(target);
}

// A giant that stayed off at his start (no hero) does not rise.
void LinhKhongLo::Len() {
  if (player) run(NgoiLen());
}

Routine LinhKhongLo::NgoiLen() {
  faceHero();
  anim->fire("Len");
  const Vec3 at = object().position();
  if (const Ref<ParticlePlus> dust = ParticlePlus::Instance()) dust->PlayParRam(2, {at.x, at.y - 1});
  if (const Ref<AudioPlus> sounds = AudioPlus::Instance()) sounds->AudioDatRung(1);
  if (const Ref<EffectController> board = EffectController::Instance()) board->RungDat(6);
  // The knockdown comes at the start of the rise, while he is still dormant; a hero more than 8
  // away is out of its reach.
  kit::knockDownHeroWithin(at.xy(), 8, layer);
  co_await waitSeconds(timeToNgoi);
  kit::awaken(awake, rigidBody, col2);
  // The hero may have changed sides during the wait, so he is faced once more.
  faceHero();
}

// The same wait and waking as NgoiLen, but with no dust, quake or knockdown from here.
Routine LinhKhongLo::LungLinhLaLenLuon() {
  faceHero();
  kit::beginQuietRise(object(), *anim);
  co_await waitSeconds(timeToNgoi);
  kit::awaken(awake, rigidBody, col2);
  faceHero();
}

void LinhKhongLo::onStep() {
  // Dormant, dead or helpless, he skips the walk, yet the timers below still run; otherwise a stun
  // would never end.
  if (awake && !EnemyDead && !stunning && !vanging && !matting) {
    const Vec3 at = object().position();
    const Vec2 heroAt = player->position().xy();
    if (rigidBody) rigidBody->setVelocity({});

    if (kit::fooledByDisguise(*this)) return runTimers();
    if (!attacking) kit::watchOrChase(*this, heroAt, at.y);
    if (matcheohien) showDisguiseIcon(false);
  }
  runTimers();
}

void LinhKhongLo::runTimers() {
  kit::stateRunsOut(stunning, stunningTime, *anim, "Stunning");
  kit::stateRunsOut(matting, mattingTime, *anim, "Matting");
}

void LinhKhongLo::DiTuan() {
  // A standing giant only waits for timeMaster. With timeWork 4 and timeIdle 2, he walks for 4 s,
  // stands for 2 s and walks again.
  if (!working || attacking) {
    if (now() > timeMaster) kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
    return;
  }
  if (!target) target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  kit::stepTowardX(object(), target->position().x, speed);
  // After a rise or a chase the step above still heads for the hero; from here on the target is
  // chosen from the position just reached.
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
  if (now() > timeMaster) kit::enterStandPhase(working, timeMaster, timeIdle, *anim);
}

void LinhKhongLo::DiXien() {
  KeuAtt();
  target = player;
  kit::stepTowardX(object(), player->position().x, speedFollow);
  face(target);
  // The attack starts 0.5 inside the reach of its style, while the blow goes 1 beyond entry 1.
  // With distances 2 and 3, style 0 starts at 1.5 and its blow reaches 4.
  if (kit::rayMeetsHero(startPoint->position().xy(), dir, attackDistance[attStyle] - 0.5f, layer)) {
    attacking = true;
    // Style is a separate draw that goes only to the animator; reach and cooldown depend on
    // attStyle alone.
    anim->setInt("Style", randomInt(1, 100) > 50 ? 1 : 0);
    anim->setInt("AttStyle", attStyle);
    anim->fire("Attack");
    run(AttackCoolDown());
  }
  if (!working) {
    working = true;
    anim->setBool("Idle", false);
  }
  // Pushed on at each chase step, so after losing the hero he walks a full timeWork before he
  // rests.
  timeMaster = now() + timeWork;
}

Routine LinhKhongLo::AttackCoolDown() {
  co_await waitSeconds(attackingTime[attStyle]);
  attacking = false;
  // Drawn only after the wait, so the ray, the animation and the cooldown of one attack share a
  // style. The upper bound must stay exclusive, or the index could equal the list's size.
  attStyle = randomInt(0, static_cast<int>(attackDistance.size()));
}

// Both blows reach by entry 1, whatever the style. A corpse's animation strikes nobody.
void LinhKhongLo::Xien() {
  if (EnemyDead) return;
  kit::strikeHero(startPoint->position().xy(), dir, attackDistance[1] + 1, layer);
}

void LinhKhongLo::Bo() {
  if (EnemyDead) return;
  // The thrust is cast before and again after the knockdown, all within one event.
  Xien();
  const Vec2 hammer = dauBua->position().xy();
  if (const Ref<ParticlePlus> dust = ParticlePlus::Instance()) dust->PlayParRam(3, {hammer.x, hammer.y - 1});
  if (const Ref<AudioPlus> sounds = AudioPlus::Instance()) sounds->AudioDatRung(2);
  if (const Ref<EffectController> board = EffectController::Instance()) board->RungDat(6);
  // Measured from the hammer, not from the giant, so the circle of 6 lies where the blow lands.
  kit::knockDownHeroWithin(hammer, 6, layer);
  Xien();
}

void LinhKhongLo::SetupTarget(Ref<Object> centre) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach);
}

void LinhKhongLo::KeuAtt() {
  // DiXien asks at each chase step; keuTime spaces the cries 3 s apart.
  if (!kit::cryDue(keuTime, 3)) return;
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuAttMonster(audioS, thankinh);
}

void LinhKhongLo::GetAudioSource() {
  if (audioS || getAu) return;
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance()) audioS = bank->MonsterAudioSource;
  // Set even when no bank was found, so the lookup is tried once and he then stays silent.
  getAu = true;
}

bool LinhKhongLo::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhKhongLo::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhKhongLo::stopChasing() {
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void LinhKhongLo::loseSight() {
  stopChasing();
  // The patrol window settles around the place where he lost the hero, with its width unchanged.
  SetupTarget(object());
}

void LinhKhongLo::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  matcheohien = shown;
}

}  // namespace game
