// The first boss's start, physics step, patrol, chase and styles, kick, blow and window recentring.
#include "bosses/boss1.h"

#include <cmath>

#include "bosses/boss_kit.h"
#include "bosses/boss_steps.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Runs the boss from step to step: he patrols, watches or chases the hero, or carries out an
// attack. DiXien picks a style and hands it to startAttack, whose routine AttackCoolDown ends the
// attack after that style's time; until then onStep starts no other. Kick and Chem, reached by
// name, do the harm in between. Facing is shared state: face sets `dir`, which both the reach test
// and the blow use, so he must be turned before either. Every path through onStep ends in
// runTimers, even when he is asleep, stunned or dead.
COMPONENT(Boss1) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam, KickPos, meleePos);
  FIELDS(speed, speedFollow, hp, lostTarget, watchDistance, attackDistance, maxTimeIlde, minTimeIdle, maxTimeWork,
         minTimeWork, layer, attackingTime, BatForce, BvParticle, kickFameOrigin, KickSpeed, ChemFx1, ChemFx2,
         ChemFxObj, BVPaticle, BossActive, HpTransform, bienDo, ExplorRadius, hpBar, head, neck, Body, BvTime,
         VoiceAudioSource, VkAudioSource, ClipChet, ClipAtt, ClipXuatHien, ClipKiemCamDat, ClipKiemXoay);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, canSeePlayer, attacking, MySpriteOriginalScale, player,
        target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime, BVed,
        attackStyle, kickFame, timeToKickPlayer, kicking, maxHp, khoangCach, att1Cooldown, ChetNo, timeBiChem,
        bvPar, parTG, timeDuocBV, keuTime, attS, timekeuxh, vanging, thoiBVPending, baoVeAnh);
  OPERATIONS(ActiveBossNow, SetupTarget, Chem, ChemFx, Kick, KiemCamDat, KiemXoay, LenKhienLuonVaNgay, ThoiBV,
             anthanhmau, VangRa, BTh, Explor, Hit, DashOver, HitFiDao, Exp, MatHut, HitBack, DuaDauRaDay,
             DuaDauRaDay2, BatRa, BaoVeAnh, ThoiBaoVe, HitStun, HitIdle);
}

COMPONENT(Boss1Animation) {
  REQUIRED(mainScript);
  OPERATIONS(kiemcam);
}

COMPONENT(BossDragon) {}

COMPONENT(ChatStory) {
  REQUIRED(orochi);
  OPERATIONS(Chien);
}

void Boss1Animation::kiemcam() { mainScript->KiemCamDat(); }

void ChatStory::Chien() { orochi->sendExpectingReceiver("ChienLuon"); }

// Both lists are indexed by attack style 0, 1 and 2, so each needs three entries. The first fault
// found is returned, and an empty string means there is none.
std::string Boss1::problem() const {
  for (const std::string& fault : {bosskit::tooShort("attackDistance", attackDistance.size(), 3),
                                   bosskit::tooShort("attackingTime", attackingTime.size(), 3)})
    if (!fault.empty()) return fault;
  return {};
}

void Boss1::onStart() {
  if (!bosskit::startBoss(*this)) return;
  timeIdle = randomFloat(minTimeIdle, maxTimeIlde);
  bosskit::beginPatrol(*this);
}

void Boss1::onStep() {
  if (!BossActive) return runTimers();
  bosskit::wakeIfDue(BossActive, active, object(), HpTransform);
  if (EnemyDead || stunning || matting) return runTimers();

  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();
  // Tested before `attacking`, so meanwhile an attack under way neither lunges nor knocks the hero
  // down, though AttackCoolDown still ends it in time.
  if (PlayerScript->isTransing) {
    forget();
    DiTuan();
  } else if (attacking) {
    kickStep();
  } else {
    bosskit::watchOrChase(*this, heroAt, at.y);
  }
  runTimers();
}

void Boss1::runTimers() { bosskit::runBossTimers(*this); }

void Boss1::DiTuan() {
  // `working` tells walking from standing, and timeMaster is the moment the present phase ends. An
  // attack holds him in place here even in a walking phase.
  if (!working || attacking) {
    if (now() > timeMaster) kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
    return;
  }
  kit::stepTowardX(object(), target->position().x, speed);
  // The position is read again after the step, so the next point is chosen from where he now is.
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
  if (now() > timeMaster) kit::enterStandPhase(working, timeMaster, timeIdle, *anim);
}

// The bounds belong to the nearer style: exactly 6 gives 0 and exactly 2 gives 2. At distance 7
// with the cool-down ending at 12, a clock of 10 gives 0 and a clock of 13 gives 1.
int Boss1::styleFor(float d, float clock, float att1Cooldown) {
  if (d > 6) return clock > att1Cooldown ? 1 : 0;
  if (d > 2) return 0;
  return 2;
}

void Boss1::DiXien() {
  target = player;
  kit::stepTowardX(object(), player->position().x, speedFollow);
  face(target);

  const int style = styleFor(std::abs(player->position().x - object().position().x), now(), att1Cooldown);
  // The attack starts half a unit inside the style's reach, while Chem strikes one unit beyond it:
  // with a reach of 3, he starts at 2.5 and the blow carries to 4.
  const bool reaches = kit::rayMeetsHero(startPoint->position().xy(), dir,
                                         bosskit::entry(attackDistance, style) - 0.5f, layer).has_value();
  if (style == 0 && reaches) {
    kickFame = kickFameOrigin;
    startAttack(0);
  } else if (style == 1 && reaches) {
    kickFame = kickFameOrigin;
    // Counted from the start of the attack: one begun at 20 rules out the next far attack until
    // the clock is past 24.
    att1Cooldown = now() + 4;
    startAttack(1);
  } else if (style == 2) {
    startAttack(2);
    // Called by name, so this text must match the entry in OPERATIONS.
    callAfter("KiemXoay", 0.5f);
  }
  if (!working) {
    working = true;
    anim->setBool("Idle", false);
  }
  // Pushed forward on each chasing step, so when the chase ends he still has a walking phase of
  // timeWork ahead of him.
  timeMaster = now() + timeWork;
}

void Boss1::startAttack(int style) {
  attacking = true;
  attackStyle = style;
  anim->setInt("AttackStyle", style);
  anim->fire("Attack");
  anim->setBool("Attacking", true);
  run(AttackCoolDown(bosskit::entry(attackingTime, style)));
}

Routine Boss1::AttackCoolDown(float t) {
  bosskit::attackCry(VoiceAudioSource, ClipAtt, ClipXuatHien, keuTime, timekeuxh);
  co_await waitSeconds(t);
  anim->setBool("Attacking", false);
  attacking = false;
  // Cleared along with the attack; otherwise the next one would lunge from its first step, before
  // Kick is called.
  kicking = false;
}

void Boss1::kickStep() {
  if (!kicking) return;
  bosskit::lungeStep(object(), kickFame, KickPos->position(), KickSpeed, facingRight(), boderOutL->position().x,
                     boderOutR->position().x);
  // The lunge above goes on regardless; only the knock-down is limited. After one at 10, the next
  // can come once the clock is past 11.
  if (now() <= timeToKickPlayer + 1) return;
  for (const Ref<Shape>& shape : shapesInCircle(meleePos->position().xy(), 0.7f, layer)) {
    if (!shape || shape->object().tag() != "Player") continue;
    PlayerScript->NgaNguaManh(object().position());
    timeToKickPlayer = now();
    // One knock-down is enough, even if several of the hero's shapes lie in the circle.
    break;
  }
}

void Boss1::Chem() {
  if (EnemyDead) return;
  mainEvent->EnemyChemK();
  kit::strikeHero(startPoint->position().xy(), dir, bosskit::entry(attackDistance, attackStyle) + 1, layer);
}

void Boss1::ChemFx() {
  if (ChemFxObj) ChemFxObj->setPosition(object().position());
  const Ref<Emitter>& fx = facingRight() ? ChemFx1 : ChemFx2;
  if (fx) fx->play();
}

void Boss1::SetupTarget(Ref<Object> t) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, t->position().x, khoangCach);
}

bool Boss1::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void Boss1::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

// Acts only on the change from seeing to not seeing, and leaves the patrol window where it was;
// loseSight also recentres it on him.
void Boss1::forget() {
  if (!canSeePlayer) return;
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void Boss1::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
  SetupTarget(object());
}

}  // namespace game
