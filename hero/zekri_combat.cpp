// The attack button: slash, throw and the action target; the shield bounce; the golden star's aim; what
// enemies report when they die.
#include "core/audio_player.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "hero/throwing_star.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

constexpr float kSlashReach = 1.4f;  // Radius of the slash about `meleePos`.
constexpr float kComboGap = 1;       // A slash within this long of the last goes on with the combo.

bool isSwordTarget(const std::string& tag) {
  return tag == "Enemy" || tag == "LinhXuong" || tag == "MocDay" || tag == "EnemyBV";
}

}  // namespace

std::vector<Ref<Shape>> ZekriMovementScript::inSlashReach() const {
  return shapesInCircle(meleePos->position().xy(), kSlashReach);
}

bool ZekriMovementScript::inClearSight(const Object& target) const {
  return !castLine(object().position().xy(), target.position().xy(), chemLayer);
}

// First match wins: the action target, a slash at something in reach, a throw.
void ZekriMovementScript::Button_Attack_Press() {
  MainEventsLog& hub = *MainEventsLog_script;
  if (hub.acting) {
    if (!(Freezz || dashing || chemming || duing || Checking || Pushing || isHurt)) hub.ActiveThisTarget();
    return;
  }
  const bool maySlash =
      timeToChem <= now() && !(Freezz || Checking || Pushing || Swimming || Praying || Flying || dashing ||
                               chemming || duing || isHurt || WallTouch);
  if (maySlash && isEnemyFoward()) {
    timeToChem = now() + ChemCoolDown;
    hub.ChemCoolDownFill(ChemCoolDown);
    run(Chem());
    return;
  }
  Button_Fi_press();
}

// A throw is allowed while flying in wind and while clinging to a wall; a slash is not.
void ZekriMovementScript::Button_Fi_press() {
  if (!canFi || Freezz || dashing || chemming || duing || Checking || Pushing || Swimming || Praying ||
      isHurt)
    return;
  MainEventsLog_script->FiCoolDownFill(FiCoolDown);
  run(Fi());
  run(FCoolDown());
}

// Without the reach test, so the lunge and the hook keep what the last test found.
void ZekriMovementScript::Button_Chem_press() {
  if (timeToChem > now() || Checking || Pushing || Swimming || Praying || Flying || dashing || chemming ||
      duing)
    return;
  timeToChem = now() + ChemCoolDown;
  MainEventsLog_script->ChemCoolDownFill(ChemCoolDown);
  run(Chem());
}

// The last match in reach decides whether he lunges and whether a flying hook is the target.
bool ZekriMovementScript::isEnemyFoward() {
  bool found = false;
  for (const Ref<Shape>& shape : inSlashReach()) {
    if (!shape) continue;
    Object& thing = shape->object();
    const std::string& tag = thing.tag();
    if (tag == "DaCanDuong" || tag == "MocBay") {
      chemVangRa = false;
      isHaveMocBay = tag == "MocBay";
      if (isHaveMocBay) mocObj = thing;
      found = true;
    } else if (isSwordTarget(tag)) {
      isHaveMocBay = false;
      chemVangRa = !Sitting;
      found = true;
    }
  }
  return found;
}

Routine ZekriMovementScript::Chem() {
  Btn_Jump_bool = false;
  batRaed = false;
  att = now() > comboTime + kComboGap ? randomInt(0, 3) : (att + 1) % 3;
  comboTime = now();
  DJing = false;
  AnimatorController->setBool("DJ", false);
  AnimatorController->setBool("Chemming", true);
  AnimatorController->setInt("NumAtt", att);
  AnimatorController->fire("Chem");
  chemming = true;
  j2 = 2;
  body->setVelocity({});
  if (chemVangRa && !Freezz && !Sitting && !isHurt) body->push({facing() * chemForce, 0});
  audioPlayer->ChemPlay();
  co_await waitSeconds(0.1f);

  if (isHaveMocBay && mocObj) mocObj->send("Chem1Hit");
  // A slash shorter than 0.1 s ends at once.
  co_await waitSeconds(std::max(chemTime - 0.1f, 0.f));

  if (chemming) {
    setVelocityX(0);
    chemming = false;
  }
  AnimatorController->setBool("Chemming", false);
}

// In every step of a slash; the receivers throttle. A wall or a shield in the way spares the one behind.
void ZekriMovementScript::stepSlashHits() {
  for (const Ref<Shape>& shape : inSlashReach())
    if (shape && inClearSight(shape->object())) shape->object().send("DashOver");
}

// An animation event of the slash: an iron shield between him and an enemy throws him back.
void ZekriMovementScript::CheckShield() {
  const Vec2 here = object().position().xy();
  for (const Ref<Shape>& shape : inSlashReach()) {
    if (!shape) continue;
    const Object& thing = shape->object();
    if (inClearSight(thing) || (thing.tag() != "Enemy" && thing.tag() != "LinhXuong")) continue;
    const std::optional<Hit> hit = castRay(here, meleePos->position().xy() - here, 1, chemLayer);
    if (hit && hit->tag() == "KhienSat") {
      effController->ToeLua(hit->point);
      BatRa();
    }
  }
}

// Once a slash. At the top attack level the bounce is 2.5 times softer and does not lock him.
void ZekriMovementScript::BatRa() {
  if (batRaed) return;
  batRaed = true;
  const bool softened = MainEventsLog_script->a10MienBatRa;
  const float force = BatRaForce / (softened ? 2.5f : 1);
  body->setVelocity({});
  if (!softened) (PlayerLooksRight ? Btn_Right_bool : Btn_Left_bool) = true;
  body->push({-facing() * force, IsGrounded ? 0 : -force});
  if (!softened) {
    AnimatorController->fire("Block");
    Checking = true;
  }
  for (const Ref<Shape>& shape : inSlashReach())
    if (shape) shape->object().send("BatRa");
  if (!softened) run(Bthuong());
}

// The arrows really held take over again.
Routine ZekriMovementScript::Bthuong() {
  co_await waitSeconds(tgbthuong);
  takeHeldArrows();
  Checking = false;
}

Vec3 ZekriMovementScript::muzzle() const { return FiPos->position() - Vec3{0, Sitting ? 0.5f : 0, 0}; }

Routine ZekriMovementScript::Fi() {
  canFi = false;
  AnimatorController->setBool("Fing", !IsGrounded);
  AnimatorController->setBool("DJ", false);
  AnimatorController->fire("Fi");
  fidaoOK = false;

  // The critical pick: the enemy answers at once, so the golden star is aimed before it flies.
  if (now() > fiDaoTime) {
    const std::optional<Hit> hit = castRay(muzzle().xy(), {facing(), 0}, 20, fiDaoLayer);
    if (hit && (hit->tag() == "Enemy" || hit->tag() == "Thit") && fidaoRate > randomInt(0, 100)) {
      fidaoOK = true;
      hit->object().send("DuaDauRaDay");
      fiDaoTime = now() + fiDaoCoolDown;
    }
  }

  FiTieuPool& pool = *fiPool;
  Ref<Object> star;
  if (fidaoOK) {
    star = PlayerLooksRight ? pool.CritFiR : pool.CritFiL;
    AudioSource_FiDao->play();
    const Vec2 scabbard = baoKiem->position().xy();
    PlayerLooksRight ? effController->ToeLuaNhoR(scabbard) : effController->ToeLuaNhoL(scabbard);
  } else {
    star = PlayerLooksRight ? pool.GetFiR() : pool.GetFiL();
    AudioSource_Fi->play();
  }
  if (star) {
    star->setPosition(muzzle());
    star->setActive(true);
  }
  co_await waitSeconds(0.3f);

  AnimatorController->setBool("Fing", false);
}

Routine ZekriMovementScript::FCoolDown() {
  co_await waitSeconds(FiCoolDown);
  canFi = true;
}

// From behind he always strikes the head with the sword's blow; face to face the style never repeats.
void ZekriMovementScript::DauBonEmDay(Ref<Object> ene, Ref<Object> eh, Ref<Object> eb, bool EnemylockR) {
  eHead = eh;
  eBody = eb;
  FiTieuGolden& golden = PlayerLooksRight ? *FiGR : *FiGL;
  if (PlayerLooksRight == EnemylockR) {
    golden.SetTarget(ene, eh, 1);
    kstyle = preKstile = 1;
    return;
  }
  int style = preKstile;
  while (style == preKstile) {
    const int draw = randomInt(1, 100);
    style = draw <= 30 ? 1 : draw <= 70 ? 2 : 3;
  }
  kstyle = preKstile = style;
  golden.SetTarget(ene, style == 2 ? eBody : eHead, style);
}

// Bosses and the big enemies always take the golden star in the body.
void ZekriMovementScript::DauBonEmDay2(Ref<Object> ene, Ref<Object> eh, Ref<Object> eb, bool /*EnemylockR*/) {
  eHead = eh;
  eBody = eb;
  (PlayerLooksRight ? *FiGR : *FiGL).SetTarget(ene, eb, 2);
}

void ZekriMovementScript::CritEnemy() { effController->Crit(); }

void ZekriMovementScript::CritEnemyX() { effController->CritX(); }

void ZekriMovementScript::FootStep() { audioPlayer->Step(); }

void ZekriMovementScript::ZekriKilledEnemy(Vec3 /*p*/) { MainEventsLog_script->EnemyDeath(); }

void ZekriMovementScript::ZekriKilledEnemyNoRw(Vec3 /*p*/) { MainEventsLog_script->EnemyDeath(); }

}  // namespace game
