// The bomb thrower's start, frame step, throw with its speed search, hits, death and cries; his relay.
#include "enemies/soldiers/linh_nem_bom.h"

#include "core/audio_enemy.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/bone_kit.h"
#include "enemies/common/enemy_kit.h"
#include "enemies/common/old_guard_kit.h"
#include "enemies/common/soldier_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/camera_rig.h"
#include "platform/describe.h"

namespace game {

// Stands in one place, decides each frame whether to throw, and lobs a copied bomb at the hero.
// `onStart` fixes the launch angle and the zone's far end and prepares the arc predictor.
// `onFrame` only fires the "Nem" trigger; the animation's event then goes through the relay to
// `LinhNemBom::Nem`, which searches the speed and launches. The speed therefore fits the hero's
// place at the release, not at the decision. A fatal hit sets `EnemyDead` before `iDied`, and that
// flag stops both the frame step and a late throw event.
COMPONENT(LinhNemBom) {
  REQUIRED(startPoint, outL, anim, quaBomTrai, quaBomPhai, BieuCam);
  FIELDS(hp, maufun, nhinTrai, nemDelay, nemLayer, gocban, noBom, ExplorRadius, head, neck);
  STATE(force, player, nemTime, tp, xMax, active, PlayerScript, mainEvent, EnemyDead, matCheo, matcheohien, ChetNo,
        chetdash, getAu, audioS, thankinh);
  OPERATIONS(Nem, NemBom, Hit, Hit2, HitFiDao, DashOver, Exp, DuaDauRaDay, DuaDauRaDay2);
}

COMPONENT(LinhNemBomAnimator) {
  REQUIRED(mainScript);
  OPERATIONS(Nem);
}

void LinhNemBomAnimator::Nem() { mainScript->Nem(); }

namespace {

constexpr float kAboveReach = 1;   // The hero must be lower than this above the thrower.
constexpr float kCameraBelow = 9;  // The camera may be at most this far below the launch point.
constexpr float kPoolTime = 10, kBodyTime = 20;

EffectController& board() { return *EffectController::Instance(); }

}  // namespace

void LinhNemBom::onStart() {
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  if (!PlayerScript) {
    logError(whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the thrower stays off");
    return setEnabled(false);
  }
  player = PlayerScript->object();
  tp = object().get<TrajectoryPredictor>();
  if (!tp) tp = object().add<TrajectoryPredictor>();
  tp->iterations = 75;
  tp->accuracy = 0.95f;
  tp->layers = nemLayer;  // The bomb passes through the hero: its arc comes down on the ground.
  // Read once, so moving `outL` later does not change the zone.
  xMax = outL->position().x;
  // The angle is mirrored for a left-facing thrower: `gocban` 30 becomes 150 degrees, which still
  // points upward but to the left.
  startPoint->setRotation(Rotation::aboutZ(nhinTrai ? 180 - gocban : gocban));
  anim->setBool("Loai2", randomInt(0, 100) < 50);
  matCheo = kit::iconAt(mainEvent->MatCheo, *BieuCam);
  if (matCheo) matCheo->setActive(false);
  matcheohien = false;
  if (noBom) kit::iconAt(mainEvent->NoBomIcon, *BieuCam);
}

// The mirror of the left-facing zone: the hero at least 1 in front of the launch point.
bool LinhNemBom::inZone(Vec2 hero) const {
  // With the launch point at 10 and `xMax` at 2, a left-facing thrower accepts a hero strictly
  // between 2 and 9; one at 9.5 is too close.
  const float a = startPoint->position().x;
  return nhinTrai ? hero.x > xMax && hero.x < a - kZoneMargin : hero.x < xMax && hero.x > a + kZoneMargin;
}

void LinhNemBom::onFrame() {
  if (EnemyDead) return;
  const Vec2 hero = player->position().xy();
  if (kit::farFromHero(object().position().x, hero.x)) {
    // `active` starts true, so a thrower who begins far from the hero is put to sleep on his first
    // frame. The flag limits sleeping and waking to the frame of the change.
    if (active) {
      active = false;
      kit::fallAsleep({}, *anim);
    }
    return;
  }
  if (!active) {
    active = true;
    kit::wakeUp({}, *anim);
  }
  // Returning here keeps him from throwing for as long as `isTransing` holds.
  if (PlayerScript->isTransing) {
    if (!matcheohien) showDisguiseIcon(true);
    return;
  }
  const Vec2 from = startPoint->position().xy();
  // Without a camera rig the test passes. With the launch point at y 5, the camera has to be above
  // -4.
  const bool cameraNear = !PlayerScript->proCam || PlayerScript->proCam->object().position().y > from.y - kCameraBelow;
  // The line cast comes last, so it runs only when the cheaper tests have passed.
  if (now() > nemTime + nemDelay && inZone(hero) && hero.y < object().position().y + kAboveReach && cameraNear &&
      !castLine(from, hero, nemLayer)) {
    anim->fire("Nem");
    // The delay counts from the start of the animation, not from the bomb's release.
    nemTime = now();
  }
  if (matcheohien) showDisguiseIcon(false);
}

float LinhNemBom::searchForce(float heroX) const {
  const Vec2 from = startPoint->position().xy(), ahead = startPoint->right().xy();
  const Vec2 gravity = worldGravity() / (nhinTrai ? kGravityDivisorLeft : kGravityDivisorRight);
  // Each trial speed is turned into the x where its arc lands. The trial uses the same start point
  // and right axis as the launch in `Nem`; if one changes, the other has to follow or the bomb
  // will miss the predicted spot.
  return kit::lobSpeed(from.x, xMax, heroX, nhinTrai, kMostForce, kForceStep,
                       [&](float speed) { return tp->predict(from, ahead * speed, gravity, 0).point.x; });
}

// A corpse's throw animation may still reach its event; the dead throw nothing.
void LinhNemBom::Nem() {
  // A thrower switched off in `onStart` has no `player` or `tp`, and the search below needs both.
  if (!enabled() || EnemyDead) return;
  KeuAtt();
  force = searchForce(player->position().x);
  Object& bomb = nhinTrai ? *quaBomTrai : *quaBomPhai;
  if (const Ref<Body> body = copyObject(bomb, startPoint->position()).get<Body>())
    body->setVelocity(startPoint->right().xy() * force);
}

void LinhNemBom::Hit(Vec2 /*point*/) {
  if (EnemyDead) return;
  // The threshold is the hub's, shared through `mainEvent`, and a critical kills whatever `hp` is
  // left.
  if (kit::criticalRoll(mainEvent->crit)) {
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
}

// Kills outright, with no roll and no look at `hp`.
void LinhNemBom::Hit2(Vec2 /*point*/) {
  if (EnemyDead) return;
  EnemyDead = true;
  iDied();
}

void LinhNemBom::HitFiDao(Ref<Object> point) {
  if (EnemyDead) return;
  // With `hp` 6 the first hit leaves 1 and the second kills.
  hp -= 5;
  if (point) board().ToeMauFiDao(point);
  if (hp <= 0) {
    EnemyDead = true;
    iDied();
  }
}

// One sword dash kills at any health. `chetdash` records this kind of death.
void LinhNemBom::DashOver() {
  if (EnemyDead) return;
  ZekriMovementScript::Instance()->ResetDashCoolDown();
  EnemyDead = true;
  kit::beheadOrBleed(object(), neck, head);
  chetdash = true;
  iDied();
}

void LinhNemBom::Exp() {
  if (EnemyDead) return;
  EnemyDead = true;
  ChetNo = true;
  board().ToeMau(object().position().xy());
  iDied();
}

void LinhNemBom::DuaDauRaDay() { DuaDauRaDay2(); }

void LinhNemBom::DuaDauRaDay2() { PlayerScript->DauBonEmDay(object(), head, head, !nhinTrai); }

void LinhNemBom::iDied() {
  const Vec3 at = object().position();
  // A death by blast returns before the `noBom` check, so he sets off no second blast.
  if (ChetNo) {
    KeuNoBom();
    board().ToeThit(at.xy());
    PlayerScript->ZekriKilledEnemy(at);
    return object().destroy();
  }
  KeuGiayChet();
  PlayerScript->ZekriKilledEnemy(at);
  anim->fire("Die");
  kit::stillRemains(object(), {});  // Colliders off; he stays where he stands.
  if (maufun) {
    maufun->setActive(true);
    maufun->destroy(kPoolTime);
  }
  // `Explor` needs the object for 0.1 s more; the body stays for `kBodyTime`, 20 s.
  if (noBom) run(Explor());
  object().destroy(kBodyTime);
}

Routine LinhNemBom::Explor() {
  co_await waitSeconds(0.1f);
  kit::blast(object().position().xy(), ExplorRadius);
}

void LinhNemBom::showDisguiseIcon(bool shown) {
  if (matCheo) matCheo->setActive(shown);
  // Set even when there is no icon, so `onFrame` does not repeat the call each frame.
  matcheohien = shown;
}

void LinhNemBom::GetAudioSource() { kit::takeVoice(audioS, getAu, thankinh, 100); }

void LinhNemBom::KeuAtt() {
  // Fetches the speaker before `audioS` is tested; with no speaker or no sound bank he throws
  // silently.
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuAttNemBom(audioS, thankinh);
}

void LinhNemBom::KeuGiayChet() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS)
    bank->KeuGiayChetNemBom(audioS, thankinh);
}

void LinhNemBom::KeuNoBom() {
  GetAudioSource();
  if (const Ref<AudioEnemy> bank = AudioEnemy::Instance(); bank && audioS) bank->KeuNoBom(audioS, thankinh);
}

}  // namespace game
