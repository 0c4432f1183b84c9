// The shielded skeleton's start, physics step, patrol, chase, window recentring and blow.
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/bone_steps.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_steps.h"
#include "enemies/skeletons/linh_xuong_kg.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Drives the skeleton on each physics step: far from the hero he sleeps, otherwise he patrols,
// stands through a blow, or watches and chases. All paths out of onStep pass through runTimers, so
// a stun, dazzle or bounce still runs out while he does nothing else. Patrol and chase share the
// two inner points, which SetupTarget moves.
ENUM(LinhXuongKG::Linh, "KhongKhien", "CoKhien");

COMPONENT(LinhXuongKG) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam, Body);
  FIELDS(speed, speedFollow, hp, loaiLinh, lostTarget, watchDistance, attackDistance, KhienColl, maxTimeIlde,
         minTimeIdle, maxTimeWork, minTimeWork, layer, attackingTime, BatForce, BvParticle, matThan, noBom,
         bienDo, NeedHide, ExplorRadius, head);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, vanging, canSeePlayer, attacking, MySpriteOriginalScale,
        player, target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime,
        BVed, vangingTime, khoangCach, ChetChem, bvPar, parTG, tagTruocBV);
  OPERATIONS(Hit, DashOver, Exp, MatHut, BatRa, BaoVeAnh, ThoiBaoVe, HitBack, HitStun, HitIdle, Chem);
}

COMPONENT(LinhXuongKGAnimation) {
  REQUIRED(mainScript);
  OPERATIONS(Chem);
}

void LinhXuongKGAnimation::Chem() { mainScript->Chem(); }

void LinhXuongKG::onStart() {
  if (!kit::startSkeleton(*this)) return;
  vangingTime = now();
}

void LinhXuongKG::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  if (kit::asleepFar(*this, at.x, heroAt.x)) return runTimers();

  // Leaves before the velocity is cleared below; otherwise the fling of a bounce would be stopped
  // on the very next step.
  if (EnemyDead || stunning || vanging || matting) return runTimers();
  if (rigidBody) rigidBody->setVelocity({});

  // A disguised hero ends the chase at once, unless matThan lets him see through it. This comes
  // before the attacking test, so he walks off even in the middle of a blow.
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

void LinhXuongKG::runTimers() {
  kit::stateRunsOut(stunning, stunningTime, *anim, "Stunning");
  kit::stateRunsOut(matting, mattingTime, *anim, "Matting");
  if (vanging) {
    if (now() > vangingTime) {
      vanging = false;
      anim->setBool("Vanging", false);
    }
    // Runs on the step that ends the bounce too, so he starts walking from inside the limits. With
    // limits at -10 and 10 he is kept between -9.5 and 9.5.
    kit::clampInsideLimits(object(), boderOutL->position().x, boderOutR->position().x, 0.5f);
  }
}

void LinhXuongKG::DiTuan() { kit::bonePatrolStep(*this); }

void LinhXuongKG::DiXien() { kit::silentChaseStep(*this); }

// Until this clears attacking, onStep keeps him standing; with the default attackingTime that is 2
// s from the start of the routine.
Routine LinhXuongKG::AttackCoolDown() {
  co_await waitSeconds(attackingTime);
  attacking = false;
}

// Bones that are still falling may reach the blow's event; the dead strike nobody.
void LinhXuongKG::Chem() { kit::swordBlow(*this); }

void LinhXuongKG::SetupTarget(Ref<Object> centre) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, centre->position().x, khoangCach,
                      kit::kSqueezedMargins);
}

bool LinhXuongKG::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void LinhXuongKG::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void LinhXuongKG::stopChasing() {
  if (!canSeePlayer) return;
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

// Unlike stopChasing, this also moves the patrol window to where he stands, so he resumes his
// rounds there.
void LinhXuongKG::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
  SetupTarget(object());
}

}  // namespace game
