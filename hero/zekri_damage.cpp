// How the hero is hurt and killed: every entry point with its guard, the shield and the one-hit
// block, the hurt, hold and knock-down states, the pickups he passes on, and his death.
#include "core/audio_player.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "hero/zekri_day_xich.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

// How high he is put away while dead: out of the level, but well inside what physics handles.
constexpr float kPutAwayHeight = 90000;

const char* causeOfBullet(int dan) {
  switch (dan) {
    // These are the cause names that `leaveCorpse` compares. "Trap" has no branch there and ends
    // in the plain ragdoll.
    case 0: return "Bang";
    case 1: return "Doc";
    case 2: return "Chay";
    default: return "Trap";
  }
}

}  // namespace

// ---- Deadly hits ----

void ZekriMovementScript::ZekriBiXien() {
  // `blockedByPerk` must stay last: it spends the charge when it answers true, so asked earlier it
  // would waste the charge on a hit that the shield or the dash stops anyway.
  if (isDieing || BVed || dashing || blockedByPerk()) return;
  isDieing = true;
  iDie("Xien");
}

void ZekriMovementScript::ZekriBiBan() {
  if (isDieing || BVed || dashing || blockedByPerk()) return;
  isDieing = true;
  iDie("Ban");
}

void ZekriMovementScript::ZekriTrungDanSpam(int dan) {
  // Dashing does not help against these bullets; the shield and the block do.
  if (isDieing || BVed || blockedByPerk()) return;
  isDieing = true;
  iDie(causeOfBullet(dan));
}

void ZekriMovementScript::ZekriBiXienChacChet() {
  // Neither the dash nor the one-hit block helps here, and the block's charge is left untouched.
  if (isDieing || BVed || isTransing) return;
  isDieing = true;
  iDie("Xien");
}

void ZekriMovementScript::ZekriBiDinhDoc() {
  // From here to the blast, the shield is the only thing that saves him.
  if (isDieing || BVed) return;
  isDieing = true;
  iDie("Doc");
}

void ZekriMovementScript::ZekriBiMuoiDot() {
  if (isDieing || BVed) return;
  isDieing = true;
  iDie("Doc");
}

void ZekriMovementScript::ZekriBiChay() {
  if (isDieing || BVed) return;
  isDieing = true;
  iDie("Chay");
}

void ZekriMovementScript::ZekriBiSetGiat() {
  if (isDieing || BVed) return;
  isDieing = true;
  iDie("Giat");
}

void ZekriMovementScript::ZekriBiDongBang() {
  if (isDieing || BVed) return;
  isDieing = true;
  iDie("Bang");
}

// The blast point is kept even when the blast is shrugged off: a later blast death throws from it.
void ZekriMovementScript::Exp(Vec3 noP) {
  noPos = noP;
  if (isDieing || BVed) return;
  effController->ToeMau(object().position().xy());
  isDieing = true;
  iDie("No");
}

void ZekriMovementScript::ZekriBiTrapDam() {
  // The shield is not asked, so a caller that wants it to count must test `BVed` itself, as
  // `touchHazard` does for "TrapTranhBv".
  if (isDieing) return;
  effController->ToeMau(object().position().xy());
  isDieing = true;
  iDie("Trap");
}

void ZekriMovementScript::ZekriDiesKillZone() {
  if (isDieing) return;
  isDieing = true;
  iDie("KillZone");
}

void ZekriMovementScript::ZekriDies() {
  if (isDieing) return;
  isDieing = true;
  iDie("");
}

// A blade, shot or bullet that gets past the other guards spends the block's charge instead of his life.
bool ZekriMovementScript::blockedByPerk() {
  // `N1Hit` says that he has the perk, `N1temp` that its charge is unspent. Only the charge is
  // cleared here, so `iDie` can see the perk and fill it again.
  if (!N1Hit || !N1temp) return false;
  N1temp = false;
  AnN1();
  return true;
}

// The tags of his own triggers that hurt him.
void ZekriMovementScript::touchHazard(Shape& other) {
  const std::string& tag = other.object().tag();
  if (tag == "TrapDoc" || tag == "Ong") {
    ZekriBiDinhDoc();
  } else if (tag == "TrapLua") {
    ZekriBiChay();
  } else if (tag == "TrapSet") {
    ZekriBiSetGiat();
  } else if (tag == "Hurt") {
    // `ZekriHurt` does not test for dying, so its callers here and in `TrapHurt` do.
    if (!isDieing) ZekriHurt();
  } else if (tag == "TrapTranhBv") {
    // Shielded, he only gets an effect at a random spot up to 1.2 away on each axis; transformed
    // or dashing, nothing happens; otherwise he dies.
    if (BVed)
      effController->ToeLua(object().position().xy() + Vec2{randomFloat(-1.2f, 1.2f), randomFloat(-1.2f, 1.2f)});
    else if (!isTransing && !dashing)
      ZekriBiTrapDam();
  } else if (tag == "Trap2") {
    ZekriBiTrapDam();
  }
}

// ---- Hurt, held, knocked down ----

void ZekriMovementScript::ZekriHurt() {
  if (BVed) return;
  if (isTransing) bienhinhnguoc();
  audioPlayer->playerDinhBayGau();
  becomeHurt();
}

void ZekriMovementScript::becomeHurt() {
  isHurt = true;
  PlayerSpeed = hurtSpeed;
  // A further hurt restarts the time and does not add to it: with a delay of 3 s, hurts at 10 s
  // and 11 s give 14, not 16.
  hurtTime = now() + hurtDelay;
  AnimatorController->setBool("Hurt", true);
}

void ZekriMovementScript::TrapHurt() {
  if (!isDieing) ZekriHurt();
}

void ZekriMovementScript::TrapHold(float holdTime) {
  if (isInWind) return;
  // `Freezz` shuts out the slash, the throw and the dash until `releaseTrap` clears it. `iDie`
  // clears it too, along with "Stun", so a death does not wait for the hold to run out.
  Freezz = true;
  body->setVelocity({});
  if (isTransing) bienhinhnguoc();
  audioPlayer->playerDinhBayGau();
  AnimatorController->setBool("Stun", true);
  run(releaseTrap(holdTime));
}

Routine ZekriMovementScript::releaseTrap(float holdTime) {
  co_await waitSeconds(holdTime);
  AnimatorController->setBool("Stun", false);
  Freezz = false;
}

void ZekriMovementScript::ZekriBiVo(Vec3 tarVo) {
  if (BVed || isTransing) return;
  // The knock-down has to come first, because `knockDown` refuses once `isHurt` is set and
  // `becomeHurt` sets it.
  NgaNgua(tarVo);
  becomeHurt();
}

void ZekriMovementScript::NgaNgua(Vec3 tarVo) { knockDown(tarVo, BatRaForce); }

void ZekriMovementScript::NgaNguaManh(Vec3 tarVo) { knockDown(tarVo, 2 * BatRaForce); }

void ZekriMovementScript::knockDown(Vec3 tarVo, float force) {
  if (!IsGrounded || ngaNgua || Checking || Pushing || Swimming || Praying || Flying || dashing || chemming ||
      duing || Sitting || Freezz || isHurt)
    return;
  ngaNgua = true;
  body->setVelocity({});
  // The arrow on his facing side is marked as held, whatever the player does; `takeHeldArrows` in
  // `getUp` replaces it with the real state.
  if (PlayerLooksRight)
    Btn_Right_bool = true;
  else
    Btn_Left_bool = true;

  // He is thrown away from `tarVo`; at an equal x he goes right. The animation depends on whether
  // that is against his facing: looking right and hit from the right, he is pushed left and
  // "NgaRaSau" fires; hit from the left, "NgaRaTruoc" does.
  const float push = tarVo.x > object().position().x ? -force : force;
  body->push({push, 0});
  AnimatorController->fire((push > 0) != PlayerLooksRight ? "NgaRaSau" : "NgaRaTruoc");
  AnimatorController->setBool("NgaNgua", true);
  // Blocks attacks, throws and the dash until `getUp` clears it.
  Checking = true;
  audioPlayer->NgaNguaAudioPlay();
  run(getUp());
}

Routine ZekriMovementScript::getUp() {
  co_await waitSeconds(tgbthuongNgaNgua);
  AnimatorController->setBool("NgaNgua", false);
  takeHeldArrows();
  Checking = false;
  // `iDie` clears `Checking` but not this flag, so after a death during the fall it is still this
  // routine that allows the next knock-down.
  ngaNgua = false;
}

// ---- The shield and the one-hit block ----

void ZekriMovementScript::AnBV() {
  effController->BV(timeBV);
  // Counted from now, so a second shield replaces what is left of the first: with `timeBV` at 10,
  // one taken at 0 s and another at 3 s last until 13, not 20. Moving `hurtTime` to now cuts a
  // running hurt short.
  tgbv = now() + timeBV;
  hurtTime = now();
}

void ZekriMovementScript::AnBv1Hit() {
  N1Hit = N1temp = true;
  HienN1();
}

void ZekriMovementScript::HienN1() {
  if (N1Ui) N1Ui->setActive(true);
}

void ZekriMovementScript::AnN1() {
  if (N1Ui) N1Ui->setActive(false);
}

// ---- Pickups ----

void ZekriMovementScript::AnTien(Vec3 p) {
  effController->AnTien(p.xy());
  MainEventsLog_script->AnTien(0, object());
}

void ZekriMovementScript::AnTienTo(Vec3 p) {
  effController->AnTien(p.xy());
  MainEventsLog_script->AnTien(1, object());
}

void ZekriMovementScript::AnMau(Vec3 /*p*/) {
  // The effect plays at his own position and the pickup's point goes unused, unlike in `AnTien`
  // and `AnTienTo`.
  effController->AnMau(object().position().xy());
  MainEventsLog_script->AnMau();
}

void ZekriMovementScript::AnDM(Vec3 /*p*/) {
  effController->AnDM(object().position().xy());
  MainEventsLog_script->AnDM(object());
}

void ZekriMovementScript::AnScroll(Vec3 /*p*/) {
  effController->AnScroll(object().position().xy());
  MainEventsLog_script->AnScroll();
}

// ---- The death ----

void ZekriMovementScript::iDie(const std::string& cause) {
  // The dash flag must be cleared before `keepLayer`, which would otherwise leave him on the
  // phasing layer.
  dashing = chemming = duing = false;
  keepLayer();
  isDieing = true;
  canFi = true;
  Freezz = false;

  // Saved before he is moved away, since the corpse and the camera target are placed by it.
  diePos = object().position();
  proCam->smoothnessX = horiOrigin;

  // Each death refills the charge of a perk he owns.
  if (N1Hit) {
    N1temp = true;
    HienN1();
  }

  for (const char* flag : {"Dashing", "Chemming", "Duing", "Checking", "Swim", "Praying", "NgaNgua", "Ngoi", "Stun"})
    AnimatorController->setBool(flag, false);
  // A trigger still pending would otherwise start its animation later, when the animator next
  // accepts it.
  for (const char* trigger : {"Fi", "Dash", "GoSwim", "GoPray", "GoFly", "DapCua", "Chem", "Du", "TiepDat", "DuDay",
                              "PhiMoc"})
    AnimatorController->unfire(trigger);

  if (dayXich) dayXich->Inactive();
  // Must run before `Swimming` and `Sitting` are cleared below and before he is moved: it chooses
  // the corpse by those flags and copies his rotation.
  leaveCorpse(cause, diePos);
  if (trainLine) trainLine->setActive(false);

  // A relative move: from a height of 5 he goes to 90005 with x unchanged. The camera target is
  // then set to the place of death, so it does not stay up there with him.
  object().moveBy({0, kPutAwayHeight, 0});
  camTarget->setPosition(diePos);

  MainEventsLog& hub = *MainEventsLog_script;
  hub.PlayerDied(cause);
  effController->PlayerDie();
  audioPlayer->PlayerDie(cause);

  Checking = Pushing = Swimming = Flying = Praying = Sitting = false;
  timeCheckingAdd = 0;
  // `iReborn` is due after 2.75 s, which leaves 1.25 s of these 4.
  tgbv = now() + 4;
  tgtrans = now();

  hub.RemoveControl();
  Btn_Left_bool = Btn_Right_bool = false;
  proCam->followsX = proCam->followsY = false;

  // With no life left only `iHetMang` follows. Otherwise `BackToCP` runs 0.75 s ahead of
  // `iReborn`. The calls are made by name, so renaming one of these methods means changing the
  // string too.
  if (hub.Life <= 0) {
    callAfter("iHetMang", 1);
  } else {
    callAfter("BackToCP", 2);
    callAfter("iReborn", 2.75f);
  }
}

void ZekriMovementScript::leaveCorpse(const std::string& cause, Vec3 p) {
  const Ref<Object> ragdollByFacing = PlayerLooksRight ? ragdoll1 : ragdoll2;
  const Vec2 at = p.xy();
  // Posture goes before cause, except for a blast: killed by "Xien" while swimming he gets
  // `BoiAction`, not `XienAction`, but "No" gives the blast ragdoll in water and on a seat as
  // well.
  if ((Swimming || Sitting) && cause == "No")
    copyBlastRagdoll(p, 3);
  else if (Swimming)
    caiXac->BoiAction(at);
  else if (Sitting)
    copyObject(*ragdollByFacing, p, object().rotation()).destroy(2.5f);
  else if (cause == "Doc")
    caiXac->DocAction(at);
  else if (cause == "Xien")
    caiXac->XienAction(at);
  else if (cause == "Ban")
    caiXac->BanAction(at);
  else if (cause == "Chay")
    caiXac->ChayAction(at);
  else if (cause == "Giat")
    caiXac->GiatAction(at);
  else if (cause == "Bang")
    caiXac->BangAction(at);
  else if (cause == "No")
    copyBlastRagdoll(p, 3);
  else
    copyObject(*ragdollByFacing, p, object().rotation()).destroy(2.5f);
}

void ZekriMovementScript::copyBlastRagdoll(Vec3 p, float lifetime) {
  Object& ragdoll = copyObject(*ragdollExp, p, object().rotation());
  // `noPos` is the point stored by the latest `Exp` call; the copy gets it to know where the blast
  // came from.
  ragdoll.send("NoRagdoll", noPos);
  ragdoll.destroy(lifetime);
}

}  // namespace game
