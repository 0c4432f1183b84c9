// The dummies and switches of the "combat" scene.
#include "hero/combat_showcase.h"

#include "core/main_events_log.h"
#include "hero/throwing_star.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Runs the dummies and switches for trying out the hero's fighting. Each message a dummy gets goes
// through note, which counts it and redraws the label; those that wound also go through blow,
// which may turn the dummy into a body and schedule GetUp. The switches flip values on the hero or
// on MainEventsLog and then redraw the caption, so the scene needs both of them.
COMPONENT(CombatDummy) {
  FIELDS(hp, blowGap, answersCritical, big, facesRight, head, body, label);
  STATE(received, latest, blows, nextBlow, standingTag);
  OPERATIONS(Hit, Hit2, HitFiDao, DashOver, MatHut, BatRa, DashDown, Chem1Hit, ActiveNow, DuaDauRaDay, GetUp);
}

COMPONENT(CombatShowcase) {
  FIELDS(dashCoolDown);
  REQUIRED(caption);
  OPERATIONS(TogglePierce, ToggleSoftBounce, ToggleDashShield, ToggleControlStyle);
}

namespace {

constexpr std::size_t kLinesShown = 3;

ZekriMovementScript& hero() { return *ZekriMovementScript::Instance(); }

}  // namespace

void CombatDummy::onStart() {
  // Kept because blow replaces the tag with "Thit" and GetUp has to put the old one back.
  standingTag = object().tag();
  if (label) label->text = object().tag().empty() ? "(no tag)" : object().tag();
}

void CombatDummy::note(const std::string& message) {
  // The " x" ends the name, so that "Hit" is not taken for the start of "Hit2 x1".
  const std::string line = joinText(message, " x");
  // Only a repeat of the newest message reuses its line. Hit, Hit, Hit2, Hit gives "Hit x2", "Hit2
  // x1", "Hit x3": the count runs on over all the times it came, and a fourth line pushes out the
  // oldest.
  if (latest.empty() || latest.back().rfind(line, 0) != 0) {
    latest.emplace_back();
    if (latest.size() > kLinesShown) latest.erase(latest.begin());
  }
  latest.back() = joinText(line, ++received[message]);
  if (!label) return;
  std::string text = object().tag().empty() ? "(no tag)" : object().tag();
  for (const std::string& line : latest) text += "\n" + line;
  label->text = text;
}

// A body takes no more blows; it gets up after a while.
void CombatDummy::blow(bool bySword) {
  if (hp <= 0 || object().tag() == "Thit" || now() < nextBlow) return;
  nextBlow = now() + blowGap;
  // With hp 3 the first two counted blows end here and the third brings it down.
  if (++blows < hp) return;
  ZekriMovementScript& zekri = hero();
  if (bySword && zekri.dashing) zekri.ResetDashCoolDown();
  zekri.ZekriKilledEnemy(object().position());
  // This tag is what makes blow ignore further hits until GetUp.
  object().setTag("Thit");
  callAfter("GetUp", 3);
}

void CombatDummy::GetUp() {
  // Without this the first blow after rising would bring it down again.
  blows = 0;
  object().setTag(standingTag);
  note("GetUp");
}

void CombatDummy::Hit(Vec2 /*p*/) {
  note("Hit");
  blow(false);
}

void CombatDummy::Hit2() { note("Hit2"); }

void CombatDummy::HitFiDao(Ref<Object> /*point*/) {
  note("HitFiDao");
  blow(false);
}

void CombatDummy::DashOver() {
  note("DashOver");
  blow(true);
}

void CombatDummy::MatHut(Vec2 /*from*/) { note("MatHut"); }

void CombatDummy::BatRa() { note("BatRa"); }

void CombatDummy::DashDown() { note("DashDown"); }

void CombatDummy::Chem1Hit() { note("Chem1Hit"); }

void CombatDummy::ActiveNow() { note("ActiveNow"); }

void CombatDummy::DuaDauRaDay() {
  note("DuaDauRaDay");
  if (!answersCritical) return;
  if (big)
    hero().DauBonEmDay2(object(), head, body, facesRight);
  else
    hero().DauBonEmDay(object(), head, body, facesRight);
}

void CombatShowcase::onStart() {
  hero().DashCoolDown = dashCoolDown;
  show();
}

// A star takes the perk when it is thrown and keeps it, as the perk cannot be lost in a level; here it
// can, so the stars lose it too.
void CombatShowcase::TogglePierce() {
  MainEventsLog& hub = *MainEventsLog::Instance();
  hub.Xuyen1 = !hub.Xuyen1;
  const FiTieuPool& pool = *hero().fiPool;
  for (const auto* stars : {&pool.FiL, &pool.FiR})
    for (const Ref<Object>& star : *stars)
      if (star) star->get<FiTieu>()->Xuyen = hub.Xuyen1;
  show();
}

void CombatShowcase::ToggleSoftBounce() {
  MainEventsLog& hub = *MainEventsLog::Instance();
  hub.a10MienBatRa = !hub.a10MienBatRa;
  show();
}

void CombatShowcase::ToggleDashShield() {
  MainEventsLog& hub = *MainEventsLog::Instance();
  hub.A10 = !hub.A10;
  show();
}

void CombatShowcase::ToggleControlStyle() {
  ZekriMovementScript& zekri = hero();
  using Style = ZekriMovementScript::ControlStyle;
  zekri.ctrlStyle = zekri.ctrlStyle == Style::KieuMoi ? Style::KieuCu : Style::KieuMoi;
  // The animator holds the style as a switch of its own, so the two have to change together.
  zekri.AnimatorController->setBool("NewControl", zekri.ctrlStyle == Style::KieuMoi);
  show();
}

// Reads the current values instead of being told what changed, so any switch can call it, and
// onStart uses it for the first caption.
void CombatShowcase::show() {
  const MainEventsLog& hub = *MainEventsLog::Instance();
  const auto onOff = [](bool on) { return on ? "on" : "off"; };
  caption->text = joinText(
      "dash: ", hero().ctrlStyle == ZekriMovementScript::ControlStyle::KieuMoi ? "new style" : "old style",
      "    pierce: ", onOff(hub.Xuyen1), "    soft bounce: ", onOff(hub.a10MienBatRa),
      "    dash shield: ", onOff(hub.A10));
}

}  // namespace game
