// The samurai's start, entrance, physics step, patrol, chase and styles, kick, slash and window recentring.
#include "bosses/boss_kit.h"
#include "core/effect_controller.h"
#include "core/health_bar.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/soldier_kit.h"
#include "enemies/skeletons/samurai.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Takes the samurai from his entrance through patrol, chase and attacks. onStep chooses patrol or
// chase from distance, territory, sight and the hero's disguise; the chase starts a style,
// animation events deliver the slash or set the kick moving, and the AttackCoolDown routine later
// frees him and picks the next style. The flags for attacking, showing, stunning and dazzling hold
// back movement, and runTimers clears the timed ones even while he sleeps. The step uses the hero
// and the inner borders unchecked, so it relies on onStart having found them.
ENUM(Samurai::bonus, "RoiSao", "RoiBonus", "KhongRoi");

COMPONENT(Samurai) {
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam, KickPos, meleePos,
           hbar);
  FIELDS(speed, speedFollow, hp, lostTarget, watchDistance, attackDistance, Ghost, KhienColl, maxTimeIlde,
         minTimeIdle, maxTimeWork, minTimeWork, layer, attackingTime, BvParticle, matThan, noBom, kickCooldown,
         kickFameOrigin, KickSpeed, ChemFx1, ChemFx2, ChemFxObj, BVPaticle, summoner, star, RoiType, SaoObj,
         BonusObj, ExplorRadius, head, neck, dashDamage, Body, BvTime);
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, canSeePlayer, attacking, MySpriteOriginalScale, player,
        target, dir, active, timeIdle, timeWork, timeMaster, working, stunningTime, matting, mattingTime, BVed,
        attackStyle, kickFame, kickCoolDownTime, timeToKickPlayer, kicking, matCheo, matcheohien, showing,
        showingTime, khoangCach, timeToS2, ChetNo, daLenKhien, timeBiChem, bvPar, parTG, timeDuocBV, tg1lan,
        getAu, audioS, thankinh, baoVeAnh);
  OPERATIONS(SetupTarget, ChemFx, Chem, Kick, LenKhienLuonVaNgay, Hit, HitFiDao, DashOver, Exp, MatHut, BatRa,
             DuaDauRaDay, DuaDauRaDay2, HitBack, BaoVeAnh, ThoiBaoVe, KeuXuatHien, HitStun, HitIdle, ThoiBV,
             RoiSaoObj, Explor);
}

COMPONENT(SamuraiAnimation) {
  REQUIRED(mainScript);
  OPERATIONS(ChemFx, Chem, Kick, LenKhien);
}

void SamuraiAnimation::ChemFx() { mainScript->ChemFx(); }
void SamuraiAnimation::Chem() { mainScript->Chem(); }
void SamuraiAnimation::Kick() { mainScript->Kick(); }
void SamuraiAnimation::LenKhien() { mainScript->LenKhienLuonVaNgay(); }

std::string Samurai::problem() const {
  // Both lists are indexed by style 0 to 2, so each needs three entries. The first fault found is
  // returned, and an empty string means there is none.
  for (const std::string& fault : {bosskit::tooShort("attackDistance", attackDistance.size(), 3),
                                   bosskit::tooShort("attackingTime", attackingTime.size(), 3)})
    if (!fault.empty()) return fault;
  return {};
}

// Each switch-on is an entrance, the one while the scene loads included: he stands, shielded, 1.3 s.
// A shield ending left from an earlier appearance would otherwise hold the new shield up for good.
void Samurai::onEnable() {
  showing = true;
  showingTime = now() + 1.3f;
  // At the first switch-on `player` may still be null because onStart sets it, so the hero is then
  // looked up through his own instance.
  if (player)
    target = player;
  else if (const Ref<ZekriMovementScript> hero = ZekriMovementScript::Instance())
    target = hero->object();
  cancelCalls("ThoiBV");
  tg1lan = false;
  BVed = true;
  // This deadline only begins the ending: endOwnShield then waits another 1.5 s before ThoiBV
  // clears `BVed`, so the entrance shield lasts about 2.8 s in all while `showing` ends after 1.3
  // s.
  timeDuocBV = now() + 1.3f;
  object().setTag("EnemyBV");
}

void Samurai::onStart() {
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  // The hero is reached only through the hub, so this one test covers a missing hub as well as a
  // hub without a hero.
  if (!PlayerScript) {
    logError(whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the samurai stays off");
    return setEnabled(false);
  }
  if (!kit::windowInsideLimits(*boderInL, *boderInR, *boderOutL, *boderOutR)) {
    logError(whereabouts(), ": \"boderInL\" and \"boderInR\" must lie in that order between \"boderOutL\" and ",
             "\"boderOutR\"; the samurai stays off");
    return setEnabled(false);
  }
  rigidBody = object().get<platform::Body>();
  box = object().get<BoxShape>();
  circle = object().get<CircleShape>();
  player = PlayerScript->object();

  timeIdle = randomFloat(minTimeIdle, maxTimeIlde);
  timeWork = randomFloat(minTimeWork, maxTimeWork);
  working = true;

  MySpriteOriginalScale = MySpriteOBJ->localScale();
  kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, true);

  timeMaster = now() + timeWork;
  stunningTime = mattingTime = now();
  // SetupTarget rebuilds the patrol window from this width, so it is measured before anything
  // moves the borders. Inner borders at 4 and 10 give 6.
  khoangCach = boderInR->position().x - boderInL->position().x;

  target = summoner ? summoner : boderInL;
  face(target);

  // Hidden until a summoner switches him on; the start goes on.
  object().setActive(false);

  matCheo = kit::iconAt(mainEvent->MatCheo, *BieuCam);
  if (matCheo) matCheo->setActive(false);
  matcheohien = false;
}

void Samurai::onStep() {
  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();

  if (kit::farFromHero(at.x, heroAt.x)) {
    // `active` makes falling asleep and waking up happen once per change, not on each step. The
    // timers go on while he sleeps, so a stun or shield can still end far from the hero.
    if (active) {
      active = false;
      kit::fallAsleep(rigidBody, *anim);
    }
    return runTimers();
  }
  if (!active) {
    active = true;
    kit::wakeUp(rigidBody, *anim);
  }

  if (!EnemyDead && !stunning && !matting && !showing) {
    // `matThan` lets him see through the disguise; without it a disguised hero counts as unseen
    // even in the middle of a chase.
    const bool fooled = PlayerScript->isTransing && !matThan;
    if (!fooled && !attacking) {
      // Walking goes through stepTowardX, so velocity left in the body is cleared first and cannot
      // add to his pace. This is skipped during an attack.
      if (rigidBody) rigidBody->setVelocity({});
      if (kit::heroInTerritory(heroAt, boderOutL->position().x, boderOutR->position().x, at.y)) {
        if (canSeePlayer) {
          DiXien();
          // Sight is tested after the chase has moved him, so an attack may still start in the
          // very step in which he loses the hero.
          if (kit::losesSight(kit::kLineCastAndWallCling, startPoint->position().xy(), *PlayerScript, layer))
            loseSight();
        } else {
          // Seeing the hero only sets the flag here; he still patrols for this step and the chase
          // begins with the next.
          if (kit::rayMeetsHero(startPoint->position().xy(), dir, watchDistance, layer)) {
            canSeePlayer = true;
            anim->setBool("Follow", true);
          }
          DiTuan();
        }
      } else {
        forget();
        DiTuan();
      }
      if (matcheohien) showConfusion(false);
    } else if (!fooled) {
      // During an attack he neither patrols nor chases. Only a kick moves him, and only once its
      // animation event has set `kicking`.
      if (kicking) kickMove();
      if (matcheohien) showConfusion(false);
    } else {
      // The disguise fools him; a kick under way stands still meanwhile.
      forget();
      DiTuan();
      if (!matcheohien) showConfusion(true);
    }
  }
  runTimers();
}

void Samurai::runTimers() {
  if (stunning && now() > stunningTime) {
    stunning = false;
    anim->setBool("Stunning", false);
  }
  if (matting && now() > mattingTime) {
    matting = false;
    anim->setBool("Matting", false);
  }
  if (showing && now() > showingTime) showing = false;
  // `BVed` stays true for the 1.5 s of the ending, so this call repeats on each step until then;
  // `tg1lan` lets only the first one count.
  if (BVed && now() > timeDuocBV) endOwnShield();
}

void Samurai::DiTuan() {
  // While he stands or attacks he does not move; only the phase clock is looked at, and once it
  // has run out a walk phase begins.
  if (!working || attacking) {
    if (now() > timeMaster) kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
    return;
  }
  // The summoner he faced at the start may be gone by now.
  if (!target) target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  kit::stepTowardX(object(), target->position().x, speed);
  // The target is chosen again after the step, so he turns in the same step in which he reaches a
  // border.
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
  if (now() > timeMaster) kit::enterStandPhase(working, timeMaster, timeIdle, *anim);
}

void Samurai::DiXien() {
  target = player;
  kit::stepTowardX(object(), player->position().x, speedFollow);
  face(target);

  // The attack starts from 0.5 short of the listed reach, while Chem strikes to 1 beyond it. With
  // a reach of 2, he begins at 1.5 and the blow carries to 3, so a hero who steps back a little is
  // still within it.
  const std::optional<platform::Hit> hit = castRay(startPoint->position().xy(), dir,
                                         bosskit::entry(attackDistance, attackStyle) - 0.5f, layer);
  const bool meetsHero = hit && hit->tag() == "Player";
  if (attackStyle == 0) {
    // The slash only inside its window; past it, the next attack is a kick.
    if (meetsHero && now() < timeToS2) {
      attacking = true;
      anim->setInt("AttackStyle", 0);
      anim->fire("Attack");
      run(AttackCoolDown(bosskit::entry(attackingTime, 0), 0));
    } else if ((meetsHero || !hit) && now() > timeToS2) {
      // The change to the kick also happens when the ray meets nothing. A ray stopped by something
      // other than the hero leaves the style alone.
      attackStyle = 1;
      timeToS2 = now() + kickCooldown;
    }
  } else if (attackStyle == 1) {
    if (meetsHero) {
      // The star is hidden for the length of the kick, and AttackCoolDown shows it again.
      if (star) star->setActive(false);
      kickFame = kickFameOrigin;
      startAttack(1);
    }
  } else {
    // The shield needs no hero within reach; it starts on the first chase step after the style has
    // been chosen.
    startAttack(2);
  }

  if (!working) {
    working = true;
    anim->setBool("Idle", false);
  }
  // The walk clock is pushed forward throughout the chase, so after losing the hero he has a full
  // `timeWork` of patrol before he stands.
  timeMaster = now() + timeWork;
}

void Samurai::startAttack(int style) {
  // `attacking` keeps onStep out of the chase until AttackCoolDown clears it, so no second attack
  // can start on top of this one.
  attacking = true;
  anim->setInt("AttackStyle", style);
  anim->fire("Attack");
  anim->setBool("Attacking", true);
  run(AttackCoolDown(bosskit::entry(attackingTime, style), style));
}

// After a kick comes the slash, after a slash now and then a kick; the shield once, as soon as he is
// down to 10 hit points.
Routine Samurai::AttackCoolDown(float t, int style) {
  co_await waitSeconds(t);
  anim->setBool("Attacking", false);
  // This opens the next slash window: with a `kickCooldown` of 3, an attack ending at 20 s allows
  // a slash until 23 s, after which DiXien changes to the kick.
  timeToS2 = now() + kickCooldown;
  // The shield replaces the usual choice at 10 hit points but not at 11. The shield animation's
  // event sets `daLenKhien`, and from then on the usual style is taken.
  auto next = [this](int usual) { return !daLenKhien && hp <= 10 ? 2 : usual; };
  if (style == 1) {
    // `kicking` lasts 0.2 s longer than the attack time, so kickMove keeps running after the
    // "Attacking" flag has dropped.
    co_await waitSeconds(0.2f);
    attacking = kicking = false;
    if (star) star->setActive(true);
    attackStyle = next(0);
  } else if (style == 2) {
    attackStyle = 0;
    attacking = false;
  } else {
    // With a `kickCooldown` of 3 and a last mark at 16 s, a slash ending at 20 s is followed by a
    // kick and moves the mark to 20. One ending at 22 s is followed by another slash, since 22 is
    // not past 23.
    if (now() > kickCoolDownTime + kickCooldown) {
      attackStyle = next(1);
      kickCoolDownTime = now();
    } else {
      attackStyle = next(0);
    }
    attacking = false;
  }
}

void Samurai::Kick() {
  // The movement waits for this animation event, so he stands through the wind-up that startAttack
  // began.
  kicking = true;
  KeuDa();
}

void Samurai::kickMove() {
  // kickStep comes first in the condition so that it runs on each kicking step, with or without a
  // `Ghost`. An after-image is made only when `kickFame` is even and at least 2: 4 gives one, 3
  // and 0 do not.
  if (kit::kickStep(object(), kickFame, KickPos->position(), KickSpeed, dir.x > 0, boderOutL->position().x,
                    boderOutR->position().x) &&
      kickFame >= 2 && kickFame % 2 == 0 && Ghost) {
    Object& image = copyObject(*Ghost, object().position());
    image.setActive(true);
    // The copy is mirrored when he faces left and removes itself after a second.
    if (dir.x <= 0) {
      const Vec3 scale = image.localScale();
      image.setLocalScale({-scale.x, scale.y, scale.z});
    }
    image.destroy(1);
  }
  // The circle is tested on each kicking step, so without this pause one kick would knock the hero
  // down again and again. One second must pass between knockdowns.
  if (now() <= timeToKickPlayer + 1) return;
  for (const Ref<Shape>& shape : shapesInCircle(meleePos->position().xy(), 0.7f, layer)) {
    if (!shape || shape->object().tag() != "Player") continue;
    PlayerScript->NgaNguaManh(object().position());
    timeToKickPlayer = now();
    break;
  }
}

// The bones of a blow still in the air strike nobody once he is dead.
void Samurai::Chem() {
  if (EnemyDead) return;
  mainEvent->EnemyChemK();
  KeuChem();
  kit::strikeHero(startPoint->position().xy(), dir, bosskit::entry(attackDistance, attackStyle) + 1, layer);
}

void Samurai::ChemFx() {
  if (ChemFxObj) ChemFxObj->setPosition(object().position());
  const Ref<Emitter>& fx = dir.x < 0 ? ChemFx2 : ChemFx1;
  if (fx) fx->play();
}

void Samurai::SetupTarget(Ref<Object> t) {
  // Only the x of `t` is used, and the window keeps its original width. The callers in the
  // samurai's own code pass himself, which moves his patrol to where he stands.
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, t->position().x, khoangCach,
                      kit::kWideMargins);
}

bool Samurai::facingRight() const { return kit::facesRight(*MySpriteOBJ); }

void Samurai::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

void Samurai::forget() {
  // Unlike loseSight, this leaves the patrol window where it is, so he goes back to his former
  // beat.
  if (!canSeePlayer) return;
  canSeePlayer = false;
  anim->setBool("Follow", false);
}

void Samurai::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
  SetupTarget(object());
}

void Samurai::showConfusion(bool shown) {
  matcheohien = shown;
  if (matCheo) matCheo->setActive(shown);
}

}  // namespace game
