// The hub's skill-button fills, its freeze meter and the skill buttons it hides and shows.
#include <algorithm>

#include "core/main_events_log.h"
#include "core/theme_controller.h"
#include "hero/zekri_movement_script.h"

namespace game {
namespace {

constexpr float kSpringWarmth = 3;  // A warm spring refills the meter three times as fast as it drains.

// Holds references to the hub's own fields for one button, so start and step share one piece of
// code for four buttons. It is built for a single call and not stored.
struct Fill {
  bool& on;
  float& deadline;
  float& duration;
  UiPicture& image;
};

// A start during a running fill replaces it, with a new deadline and a full picture.
void start(Fill fill, float t) {
  fill.on = true;
  fill.deadline = now() + t;
  fill.duration = t;
}

void step(Fill fill) {
  if (!fill.on) return;
  // The share of time left: with a t of 4, one second after the start gives 0.75. A t of 0 gives
  // no value above 0, so the fill ends at the first step.
  const float value = (fill.deadline - now()) / fill.duration;
  if (value > 0) {
    fill.image.fill = value;
  } else {
    fill.image.fill = 0;
    fill.on = false;
  }
}

}  // namespace

void MainEventsLog::onFrame() {
  if (freezzLevel) stepFreezeMeter();
  step({isDashFill, timeDashFill, dtime, *DashCoolDown});
  step({isFiFill, timeFiFill, ftime, *FiCoolDown});
  step({isTransFill, timeTransFill, ttime, *TransCoolDown});
  step({isTrans2Fill, timeTrans2Fill, t2time, *Trans2CoolDown});
}

void MainEventsLog::stepFreezeMeter() {
  if (!freezzing) {
    // Warming from 2 with a frame of 0.5 adds 1.5 and gives 3.5, capped at freezzTimeTo.
    freezzControl = std::min(freezzControl + kSpringWarmth * frameTime(), freezzTimeTo);
    freezzSlide->fill = std::clamp(freezzControl / freezzTimeTo, 0.0f, 1.0f);
  } else if (!freezzPause) {
    // While freezzPause is set the meter holds still, but warming above goes on regardless.
    freezzControl -= frameTime();
    freezzSlide->fill = std::clamp(freezzControl / freezzTimeTo, 0.0f, 1.0f);
  }
  // Called in each frame that leaves the meter at 0 or below, not just the first.
  if (freezzControl <= 0) ZekriMovScript->ZekriBiDongBang();
}

void MainEventsLog::DashCoolDownFill(float t) { start({isDashFill, timeDashFill, dtime, *DashCoolDown}, t); }
void MainEventsLog::ChemCoolDownFill(float t) { start({isFiFill, timeFiFill, ftime, *FiCoolDown}, t); }
// Both names drive the same picture and deadline, so the later call wins.
void MainEventsLog::FiCoolDownFill(float t) { ChemCoolDownFill(t); }
void MainEventsLog::TransCoolDownFill(float t) {
  start({isTransFill, timeTransFill, ttime, *TransCoolDown}, t);
}
void MainEventsLog::Trans2CoolDownFill(float t) {
  start({isTrans2Fill, timeTrans2Fill, t2time, *Trans2CoolDown}, t);
}

// These four set the picture directly; a fill still running overwrites the value in the next
// frame.
void MainEventsLog::UpdateValue1(float cool) { DashCoolDown->fill = cool; }
void MainEventsLog::UpdateValue2(float cool) { FiCoolDown->fill = cool; }
void MainEventsLog::UpdateValue3(float cool) { TransCoolDown->fill = cool; }
void MainEventsLog::UpdateValue4(float cool) { Trans2CoolDown->fill = cool; }

void MainEventsLog::BienHinh(bool xuoi) {
  PlaySkillsCanvas->setActive(!xuoi);
  Trans1CoolDown->object().setActive(xuoi);
}

void MainEventsLog::RemoveSkillsButton() { PlayAllSkills->setActive(false); }
void MainEventsLog::GetSkillsButton() { PlayAllSkills->setActive(true); }

void MainEventsLog::SuoiAmIn() {
  if (freezzLevel) freezzing = false;
}

void MainEventsLog::SuoiAmOut() {
  if (!freezzLevel) return;
  resumeFreezing();
  // The music call is skipped while the hero is dying, but freezing has already resumed by then.
  if (Ref<ThemeController> music = ThemeController::Instance(); music && !ZekriMovScript->isDieing)
    music->TangAm();
}

void MainEventsLog::resumeFreezing() {
  if (freezzLevel) freezzing = true;
}

void MainEventsLog::TiengLua() {
  if (Ref<ThemeController> music = ThemeController::Instance()) music->GiamAm();
}

// Refills the value alone; the slider follows when stepFreezeMeter next draws it.
void MainEventsLog::BDLanh() { freezzControl = freezzTimeTo; }

}  // namespace game
