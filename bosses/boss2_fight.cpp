// The second boss's start, physics step, patrol, chase, the choice of styles and jumps, and his shots.
#include <cmath>

#include "bosses/boss2.h"
#include "bosses/boss_kit.h"
#include "bosses/boss_steps.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Drives the second boss from his start through each physics step: asleep, patrol, chase or
// attack. The chase in DiXien starts whichever style attackStyle holds and raises attacking, which
// sends later steps to jumpStep instead. Clip events reach the shots, throws and jumps through the
// relay at the top, while the AttackCoolDown routine waits out the style's time, asks chooseNext
// for the next style and lowers attacking again. So attackStyle means the style under way while
// attacking is set, and the style still to start otherwise.
COMPONENT(Boss2) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam, KickPos, StartUp,
           TenRoiTrans, GunHeadL, GunHeadR, DirNemNo, DirNemNo2);
  FIELDS(speed, speedFollow, hp, watchDistance, attackDistance, maxTimeWork, minTimeWork, layer, attackingTime,
         BvParticle, BossActive, HpTransform, BVPaticle, hpBar, head, neck, Body, BvTime, VoiceAudioSource,
         ClipChet, ClipAtt, ClipXuatHien, NhayGanCooldown, NhayGanSpeed, NhayGanFameOrigin, NhayXaCooldown,
         NhayXaSpeed, NhayXaFameOrigin, banLenCooldown, nemBomCooldown, muiTenLenCao, CollRoiXuong,
         roiXuongCoolDown, MuaTenCoolDown, muaTen, LuuNo, lucLuuNo, nhayMask, ExplorRadius, muiTen, LuuNo2,
         lucLuuNo2);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, canSeePlayer, attacking, MySpriteOriginalScale, player,
        target, dir, active, timeWork, timeMaster, working, stunningTime, matting, mattingTime, BVed, attackStyle,
        maxHp, khoangCach, timeBiChem, bvPar, parTG, timeDuocBV, keuTime, timekeuxh, NhayGanFame,
        NhayGanCoolDownTime, NhayGaning, NhayXaFame, NhayXaCoolDownTime, NhayXaing, lanNhay, banLenCooldownTime,
        nemBomCooldownTime, nhayra, diri, vanging, thoiBVPending, baoVeAnh);
  // The relay calls the shots and jumps directly: its events of the same names must not reach him twice.
  OPERATIONS(ActiveBossNow, SetupTarget, Chem, LenKhienLuonVaNgay, ThoiBV, anthanhmau, Explor, BTh, Hit, DashOver,
             HitFiDao, MatHut, HitBack, DuaDauRaDay, DuaDauRaDay2, BatRa, BaoVeAnh, ThoiBaoVe, HitStun, HitIdle);
}

COMPONENT(Boss2Animation) {
  REQUIRED(mainScript);
  OPERATIONS(BanThuong, BanLen, NemBom, IaBom, NhayGan, NhayXa);
}

void Boss2Animation::BanThuong() { mainScript->Ban(); }
void Boss2Animation::BanLen() { mainScript->BanLen(); }
void Boss2Animation::NemBom() { mainScript->NemNo(); }
void Boss2Animation::IaBom() { mainScript->IaBom(); }
void Boss2Animation::NhayGan() { mainScript->KickGan(); }
void Boss2Animation::NhayXa() { mainScript->KickXa(); }

// Style 0's reach is read by the chase, and startAttack reads one duration for each of the styles
// 0 to 4, hence the lengths 1 and 5.
std::string Boss2::problem() const {
  for (const std::string& fault : {bosskit::tooShort("attackDistance", attackDistance.size(), 1),
                                   bosskit::tooShort("attackingTime", attackingTime.size(), 5)})
    if (!fault.empty()) return fault;
  // Both bombs may be left unset, but one that is set needs a Body, because throwBomb launches it
  // purely by setting a velocity.
  for (const auto& [name, bomb] : {std::pair{"LuuNo", &LuuNo}, std::pair{"LuuNo2", &LuuNo2}})
    if (*bomb && !(*bomb)->get<platform::Body>()) return joinText("\"", name, "\" must carry a Body");
  return {};
}

void Boss2::onStart() {
  if (!bosskit::startBoss(*this)) return;
  bosskit::beginPatrol(*this);
}

void Boss2::onStep() {
  // Every way out of the step passes through runTimers, even when he is asleep, dead, stunned or
  // dazzled and does nothing else.
  if (!BossActive) return runTimers();
  bosskit::wakeIfDue(BossActive, active, object(), HpTransform);
  if (EnemyDead || stunning || matting) return runTimers();

  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();
  // Tested before attacking, so a jump under way gets no lunge step while the hero is in this
  // state; DiTuan then finds attacking still set and keeps him standing.
  if (PlayerScript->isTransing) {
    forget();
    DiTuan();
  } else if (attacking) {
    jumpStep();
  } else {
    bosskit::watchOrChase(*this, heroAt, at.y);
  }
  runTimers();
}

void Boss2::runTimers() { bosskit::runBossTimers(*this); }

// Alternates walking and standing: working tells which phase he is in, and timeMaster is the time
// after which it ends.
void Boss2::DiTuan() {
  if (!working) {
    if (now() > timeMaster) kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
    return;
  }
  if (attacking) {
    if (now() > timeMaster) {
      timeMaster = now() + 1;
      anim->setBool("Idle", false);
    }
    return;
  }
  // The step comes first, so that the choice of the next border point and the facing both use the
  // position he has just reached.
  kit::stepTowardX(object(), target->position().x, speed);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
  if (now() > timeMaster) kit::enterStandPhase(working, timeMaster, 1, *anim);
}

float Boss2::distanceToHero() const { return (player->position().xy() - object().position().xy()).length(); }

// Styles 1 to 4 were picked when the last attack ended and start at once at whatever distance;
// only style 0 holds him in the chase until the hero is in reach.
void Boss2::DiXien() {
  target = player;
  kit::stepTowardX(object(), player->position().x, speedFollow);
  face(target);
  switch (attackStyle) {
    case 1:
    case 2:
      startAttack(attackStyle);
      break;
    case 4:
      // The frame count is refilled when the style starts, ahead of the clip event that calls
      // KickXa and sets the jump going; the near jump below works the same way with KickGan.
      NhayXaFame = NhayXaFameOrigin;
      startAttack(4);
      break;
    case 3:
      NhayGanFame = NhayGanFameOrigin;
      startAttack(3);
      break;
    default:
      if (distanceToHero() <= bosskit::entry(attackDistance, 0)) startAttack(0);
      break;
  }
  if (!working) {
    working = true;
    anim->setBool("Idle", false);
  }
  // Pushed forward on each chase step, so the walking spell cannot run out meanwhile. With
  // timeWork 3 and a chase that ends at 20, he patrols until 23 before he stands.
  timeMaster = now() + timeWork;
}

// Raising attacking here keeps the next step from starting the style a second time. The style
// number is set before the trigger, so the animation machine already has it when the attack fires.
void Boss2::startAttack(int style) {
  attacking = true;
  attackStyle = style;
  anim->setInt("AttackStyle", style);
  anim->fire("Attack");
  anim->setBool("Attacking", true);
  run(AttackCoolDown(bosskit::entry(attackingTime, style)));
}

// Style 1 goes before style 2, and 0 is the fallback. A cool-down runs from the pick, not from the
// shot: with banLenCooldown 5 and a pick at 10, style 1 is ready only after 15. If both are due, 1
// is taken and 2 stays due for the next pick.
void Boss2::PickNormalAtt() {
  if (now() > banLenCooldownTime + banLenCooldown) {
    attackStyle = 1;
    banLenCooldownTime = now();
  } else if (now() > nemBomCooldownTime + nemBomCooldown) {
    attackStyle = 2;
    nemBomCooldownTime = now();
  } else {
    attackStyle = 0;
  }
}

void Boss2::chooseNext(int ended, float D, int draw) {
  if (ended == 3) {
    NhayGaning = false;
    if (nhayra) {
      nhayra = false;
      lanNhay = 0;
      attackStyle = 4;
    } else if (lanNhay >= 2) {
      lanNhay = 0;
      PickNormalAtt();
    } else if (draw <= 59) {
      attackStyle = 3;
      NhayGanCoolDownTime = now();
      ++lanNhay;
    } else {
      lanNhay = 0;
      attackStyle = 0;
    }
  } else if (ended == 4) {
    NhayXaing = false;
    PickNormalAtt();
  } else if (now() > NhayXaCoolDownTime + NhayXaCooldown && D <= 6) {
    attackStyle = 4;
    NhayXaCoolDownTime = now();
  } else if (now() > NhayGanCoolDownTime + NhayGanCooldown && D <= 12) {
    attackStyle = 3;
    NhayGanCoolDownTime = now();
  } else {
    PickNormalAtt();
  }
}

Routine Boss2::AttackCoolDown(float t) {
  co_await waitSeconds(t);
  anim->setBool("Attacking", false);
  SetupTarget(object());
  // Distance is measured after the wait, so the choice follows where the hero stands now.
  // attackStyle still names the ended style when it is passed in, and chooseNext then overwrites
  // it.
  chooseNext(attackStyle, distanceToHero(), randomInt(0, 100));
  attacking = false;
}

// The flags are raised by KickGan and KickXa and stay up until chooseNext clears them at the end
// of the style. The outer borders are read afresh each step because SetupTarget moves them.
void Boss2::jumpStep() {
  const float outLx = boderOutL->position().x, outRx = boderOutR->position().x;
  if (NhayGaning)
    bosskit::lungeStep(object(), NhayGanFame, KickPos->position(), NhayGanSpeed, facingRight(), outLx, outRx);
  if (NhayXaing)
    bosskit::lungeStep(object(), NhayXaFame, KickPos->position(), NhayXaSpeed, facingRight(), outLx, outRx);
}

void Boss2::KickGan() {
  NhayGaning = true;
  diri = Vec2{-dir.x, 0};
  // Looks 4.5 behind him. A wall there does not stop this jump; it only makes chooseNext follow it
  // with style 4.
  if (castRay(startPoint->position().xy(), diri, 4.5f, nhayMask)) nhayra = true;
}

void Boss2::KickXa() {
  bosskit::attackCry(VoiceAudioSource, ClipAtt, ClipXuatHien, keuTime, timekeuxh);
  diri = Vec2{-dir.x, 0};
  // With a wall within 9 behind him the sprite is turned round before the jump begins, since
  // jumpStep takes the direction of the lunge from the sprite's facing.
  if (castRay(startPoint->position().xy(), diri, 9, nhayMask))
    kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, !facingRight());
  NhayXaing = true;
}

void Boss2::Ban() {
  bosskit::attackCry(VoiceAudioSource, ClipAtt, ClipXuatHien, keuTime, timekeuxh);
  EffectController::Instance()->BanTen();
  if (!muiTen) return;
  const Ref<Object>& muzzle = dir.x < 0 ? GunHeadL : GunHeadR;
  copyObject(*muiTen, muzzle->position()).setRotation(muzzle->localRotation());
}

void Boss2::BanLen() {
  bosskit::attackCry(VoiceAudioSource, ClipAtt, ClipXuatHien, keuTime, timekeuxh);
  EffectController::Instance()->BanTen();
  if (muiTenLenCao) copyObject(*muiTenLenCao, StartUp->position()).setRotation(StartUp->localRotation());
  run(RoiXuong());
}

// The hero's x is read once, after the first wait, and fixes where everything lands. With waits of
// 1 and 0.5 and the hero at x = 12 after 1 s, the rain falls at 12 after 1.5 s even if he has run
// on to 15. Heights stay as authored; only x changes.
Routine Boss2::RoiXuong() {
  co_await waitSeconds(roiXuongCoolDown);
  const Vec3 point = TenRoiTrans->position();
  TenRoiTrans->setPosition({player->position().x, point.y, point.z});
  if (muiTenLenCao) copyObject(*muiTenLenCao, TenRoiTrans->position()).setRotation(TenRoiTrans->localRotation());
  co_await waitSeconds(MuaTenCoolDown);
  if (muaTen) {
    const Vec3 rainAt = muaTen->object().position();
    muaTen->object().setPosition({TenRoiTrans->position().x, rainAt.y, rainAt.z});
    muaTen->play();
  }
  if (CollRoiXuong) copyObject(*CollRoiXuong, TenRoiTrans->position()).setRotation(TenRoiTrans->localRotation());
}

// Facing left the launch vector is reversed whole, not mirrored in x: the lob goes down and back.
void Boss2::throwBomb(const Ref<Object>& bomb, const Ref<Object>& aim, float force) {
  if (!bomb) return;
  Object& copy = copyObject(*bomb, startPoint->position());
  const Vec3 axis = aim->right();
  // Made a unit vector so that force alone sets the speed: an axis of (0.6, 0.8) with force 10
  // gives (6, 8) facing right and (-6, -8) facing left.
  const Vec2 velocity = Vec2{axis.x, axis.y}.unit() * force;
  if (const Ref<platform::Body> body = copy.get<platform::Body>()) body->setVelocity(dir.x > 0 ? velocity : -velocity);
}

void Boss2::NemNo() { throwBomb(LuuNo, DirNemNo, lucLuuNo); }

void Boss2::IaBom() { throwBomb(LuuNo2, DirNemNo2, lucLuuNo2); }

void Boss2::Chem() {
  if (EnemyDead) return;
  mainEvent->EnemyChemK();
  kit::strikeHero(startPoint->position().xy(), dir, bosskit::entry(attackDistance, attackStyle) + 1, layer);
}

void Boss2::SetupTarget(Ref<Object> t) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, t->position().x, khoangCach);
}

bool Boss2::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void Boss2::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

// Unlike loseSight, this does nothing when he is not chasing and leaves the patrol borders where
// they are; loseSight recentres them on the spot where he lost the hero.
void Boss2::forget() {
  if (!canSeePlayer) return;
  anim->setBool("Follow", false);
  canSeePlayer = false;
}

void Boss2::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
  SetupTarget(object());
}

}  // namespace game
