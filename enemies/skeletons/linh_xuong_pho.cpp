// The axe skeleton's start, rise, physics step, patrol, chase, thrust and slam; his trigger and relay.
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/bone_steps.h"
#include "enemies/common/dormant_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/skeletons/linh_xuong_pho.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Drives an enemy that stays dormant until Len starts his rise, then patrols, chases and strikes
// from the physics step. Len runs NgoiLen, whose call to awaken after timeToNgoi lets onStep get
// past its first test. A chase step that finds the hero in reach sets attacking and fires the
// animation, whose events come back through the relay to Chem or Bo, while AttackCoolDown clears
// the flag on its own clock. attStyle ties these together, since it picks the ray, the recovery
// and the reach of the blow.
ENUM(LinhXuongPho::Linh, "KhongKhien", "CoKhien");

COMPONENT(LinhXuongPho) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, Body, dauBua);
  FIELDS(speed, speedFollow, hp, loaiLinh, lostTarget, watchDistance, attackDistance, KhienColl, maxTimeIlde,
         minTimeIdle, maxTimeWork, minTimeWork, layer, attackingTime, BatForce, BvParticle, matThan, noBom,
         KcachLen, timeToNgoi, bienDo, NeedHide, ExplorRadius, BieuCam, head);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime,
        BVed, attStyle, awake, col2, daNgoiLen, khoangCach, ChetChem, bvPar, parTG, tagTruocBV);
  OPERATIONS(Len, Hit, DashOver, Exp, MatHut, BatRa, BaoVeAnh, ThoiBaoVe, HitBack, HitStun, HitIdle, Chem, Bo);
}

COMPONENT(LinhXuongPhoTrigger) {
  REQUIRED(linh);
  STATE(active);
}

COMPONENT(LinhXuongPhoAninmation) {
  REQUIRED(mainScript);
  OPERATIONS(Xien, Bo);
}

COMPONENT(LinhXuongPhoCaiRiu) {}

void LinhXuongPhoTrigger::onTriggerEnter(Shape& other) {
  // The flag latches on the hero's first entry, so walking in again starts no second rise. Shapes
  // with another tag leave it unset.
  if (active || other.object().tag() != "Player") return;
  linh->Len();
  active = true;
}

void LinhXuongPhoAninmation::Xien() { mainScript->Chem(); }
void LinhXuongPhoAninmation::Bo() { mainScript->Bo(); }

// Both lists are indexed by attStyle, so each distance needs a time at the same index. Spare times
// do no harm: 2 distances with 3 times pass, 3 distances with 2 times do not.
std::string LinhXuongPho::problem() const {
  if (attackDistance.empty()) return "\"attackDistance\" needs at least 1 entry";
  if (attackingTime.size() < attackDistance.size())
    return joinText("\"attackingTime\" needs as many entries as \"attackDistance\" (", attackDistance.size(),
                    "), not ", attackingTime.size());
  return {};
}

void LinhXuongPho::onStart() {
  if (!kit::startSkeleton(*this)) return;

  kit::lieDormant(object(), rigidBody, col2);
}

void LinhXuongPho::faceHero() {
  target = player;
  face(target);
}

// One that stayed off at his start (no hero) does not rise.
void LinhXuongPho::Len() {
  if (!player) return;
  run(NgoiLen());
  daNgoiLen = true;
}

// Still dormant while the rise plays: kinematic, his shapes off, no fighting.
Routine LinhXuongPho::NgoiLen() {
  faceHero();
  kit::beginQuietRise(object(), *anim);
  co_await waitSeconds(timeToNgoi);
  kit::awaken(awake, rigidBody, col2);
  // He turns a second time because the hero may have crossed to his other side during the wait,
  // and the sight and attack rays are cast along dir.
  faceHero();
}

// No sleep band: dormant or risen, the hero's distance changes nothing.
void LinhXuongPho::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  // The timers run on this way out too, because they are what ends a stun or a dazzle. A bounce is
  // ended by BTh instead.
  if (!awake || EnemyDead || stunning || vanging || matting) return runTimers();
  // Placed below the early return so that a fling keeps its speed while vanging is set; the first
  // free step then stops him.
  if (rigidBody) rigidBody->setVelocity({});

  // Tested before attacking, so a blow in progress does not keep him standing in this case.
  if (PlayerScript->isTransing && !matThan) {
    stopChasing();
    DiTuan();
  } else if (attacking) {
    // He stands while the blow runs.
  } else {
    kit::boneWatchOrChase(*this, heroAt, at.y);
  }
  runTimers();
}

void LinhXuongPho::runTimers() {
  kit::stateRunsOut(stunning, stunningTime, *anim, "Stunning");
  kit::stateRunsOut(matting, mattingTime, *anim, "Matting");
}

void LinhXuongPho::DiTuan() { kit::bonePatrolStep(*this); }

void LinhXuongPho::DiXien() {
  target = player;
  kit::stepTowardX(object(), player->position().x, speedFollow);
  face(target);
  // The gap between ray and blow keeps a hero who backs off in reach: with an attackDistance of 3
  // the ray is 2.5 long and the blow 4.
  if (kit::rayMeetsHero(startPoint->position().xy(), dir, attackDistance[attStyle] - 0.5f, layer)) {
    attacking = true;
    anim->setInt("Style", randomInt(1, 100) > 50 ? 1 : 0);
    anim->setInt("AttStyle", attStyle);
    anim->fire("Attack");
    run(AttackCoolDown());
  }
  if (!working) {
    working = true;
    anim->setBool("Idle", false);
  }
  // Each chase step moves the deadline on, so it ends up timeWork after the last one: a last step
  // at 10 with a timeWork of 3 leaves 13.
  timeMaster = now() + timeWork;
}

Routine LinhXuongPho::AttackCoolDown() {
  co_await waitSeconds(attackingTime[attStyle]);
  // Drawn after the wait, which used the old style, and before attacking clears, so the next ray
  // already has the new style's length.
  attStyle = randomInt(0, static_cast<int>(attackDistance.size()));
  attacking = false;
}

// Bones that are still falling may reach the blows' events; the dead strike nobody. The style in force
// when the event fires sets the reach.
void LinhXuongPho::Chem() {
  if (EnemyDead) return;
  mainEvent->EnemyChemK();
  kit::strikeHero(startPoint->position().xy(), dir, attackDistance[attStyle] + 1, layer);
}

void LinhXuongPho::Bo() {
  if (EnemyDead) return;
  EffectController::Instance()->ToeDat(dauBua->position().xy());
  kit::strikeHero(startPoint->position().xy(), dir, attackDistance[attStyle] + 1, layer);
}

void LinhXuongPho::SetupTarget(Ref<Object> centre) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach,
                      kit::kWideMargins);
}

bool LinhXuongPho::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhXuongPho::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

// onStep may call this on every step, so the guard leaves the animation alone when no chase is on.
void LinhXuongPho::stopChasing() {
  if (!canSeePlayer) return;
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

// Unlike stopChasing, this also moves his patrol window to where he now stands.
void LinhXuongPho::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
  SetupTarget(object());
}

}  // namespace game
