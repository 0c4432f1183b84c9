// The bomb-carrying skeleton's start, physics step, patrol, chase, blow and self-blast, and his relay.
#include "core/main_events_log.h"
#include "enemies/common/bomb_kit.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/bone_steps.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/skeletons/linh_xuong_om_bom.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Runs the bomb carrier's physics step: asleep far from the hero, otherwise on patrol, standing
// through a blow, or watching and chasing by the shared skeleton steps. His blow comes in through
// Chem, while the relay's TuNo leads to AttackNo, which sets off the blast around him. The flags
// for death, stun, bounce and dazzle suspend his decisions, and runTimers ends the stun and the
// dazzle.
ENUM(LinhXuongOmBom::Linh, "KhongKhien", "CoKhien");

COMPONENT(LinhXuongOmBom) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, quaBom);
  FIELDS(speed, speedFollow, hp, loaiLinh, lostTarget, watchDistance, attackDistance, KhienColl, quaBomPos,
         maxTimeIlde, minTimeIdle, maxTimeWork, minTimeWork, layer, attackingTime, BatForce, ChamThanTrai,
         ChamThanPhai, BvParticle, matThan, noBom, ExplorRadius, force, BieuCam, head);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime,
        BVed, khoangCach, ChetChem, noChua, bvPar, parTG, tagTruocBV);
  OPERATIONS(AttackNo, Hit, DashOver, Exp, MatHut, BatRa, BaoVeAnh, ThoiBaoVe, HitBack, HitStun, HitIdle, Chem);
}

COMPONENT(LinhXuongOmBomAnimation) {
  REQUIRED(linh);
  OPERATIONS(TuNo);
}

void LinhXuongOmBomAnimation::TuNo() { linh->AttackNo(); }

void LinhXuongOmBom::onStart() {
  if (!kit::startSkeleton(*this)) return;

  // Only reported: he stays enabled and fights on without a bomb that can be thrown.
  if (!quaBom->get<platform::Body>())
    logError(whereabouts(), ": \"quaBom\" has no body to throw; the bomb will drop where he dies");
  // Both objects are optional, hence the tests; they start hidden.
  if (ChamThanTrai) ChamThanTrai->setActive(false);
  if (ChamThanPhai) ChamThanPhai->setActive(false);
}

void LinhXuongOmBom::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  // The timers run in his sleep too, so a stun or dazzle does not wait for the hero to come back.
  if (kit::asleepFar(*this, at.x, heroAt.x)) return runTimers();

  // Leaves before the velocity is cleared, so whatever motion he has in these states is not
  // stopped here.
  if (EnemyDead || stunning || vanging || matting) return runTimers();
  if (rigidBody) rigidBody->setVelocity({});

  // A disguised hero is forgotten at once, even in the middle of a blow, unless matThan is set.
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

void LinhXuongOmBom::runTimers() {
  kit::stateRunsOut(stunning, stunningTime, *anim, "Stunning");
  kit::stateRunsOut(matting, mattingTime, *anim, "Matting");
}

void LinhXuongOmBom::DiTuan() { kit::bonePatrolStep(*this); }

void LinhXuongOmBom::DiXien() { kit::silentChaseStep(*this); }

Routine LinhXuongOmBom::AttackCoolDown() {
  // Counted from the start of the routine: with attackingTime 2, a routine started at 5.0 lets him
  // move again from about 7.0.
  co_await waitSeconds(attackingTime);
  attacking = false;
}

void LinhXuongOmBom::Chem() { kit::swordBlow(*this); }

// Everything within the radius hears "Exp", he too; no knock-down ring.
void LinhXuongOmBom::AttackNo() { kit::selfBlast(noChua, object().position().xy(), ExplorRadius); }

void LinhXuongOmBom::SetupTarget(Ref<Object> centre) {
  // Passing the stored width, not the present gap between the points, keeps repeated re-centring
  // from wearing the window down.
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach,
                      kit::kWideMargins);
}

bool LinhXuongOmBom::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhXuongOmBom::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhXuongOmBom::stopChasing() {
  // Called on each step of a disguise, so it leaves the animation alone when there is no chase to
  // end.
  if (!canSeePlayer) return;
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void LinhXuongOmBom::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
  // Centres the patrol on the place where he lost the hero, which stopChasing does not do.
  SetupTarget(object());
}

}  // namespace game
