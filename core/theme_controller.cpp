// The level's music and the sound button; the trigger that changes the music.
#include "core/theme_controller.h"

#include <algorithm>

#include "core/cross_fade.h"
#include "core/main_events_log.h"
#include "core/saved_keys.h"
#include "platform/describe.h"
#include "platform/physics.h"
#include "platform/store.h"

namespace game {

// Plays the level's music on two sources that take turns, while the master volume does the muting.
// onStart loads either the snow clips or the stored track. ChuyenNhac puts a new clip on the idle
// source and raises a fade flag through TangAm or GiamAm; onFrame then moves the volumes. The
// stored track index is advanced after the start or by ThemeChange, so that later levels continue
// the rotation.
ENUM(ThemeTrigger::ThemeStyle, "Clip", "DoanDauJapan");

COMPONENT(ThemeController) {
  REQUIRED(AudioSource_Music_Main, AudioSource_Music_Phu, AudioSource_Music_Lua);
  FIELDS(themeMusicClip, BaoTuyetOutsiteClip, BaoTuyetInsiteClip, musicOnOffImage, mOn, mOff, ChangeDuration,
         maxVol, BaoVol, LuaVol);
  STATE(musicOn, Tanging, Giaming, BaoTuyet, MainPlaying, theme, chuyennhacroi, vol1, vol2, timeFill, ti);
  OPERATIONS(TangAm, GiamAm, ChuyenNhac, ThemeChangeClipRieng, ThemeChange, MusicOnOff, SaveThemeToNext);
}

COMPONENT(ThemeTrigger) { FIELDS(themeStyle, AudioClipR); }

namespace {

bool snowLevel() {
  // A scene without a hub counts as an ordinary level.
  Ref<MainEventsLog> hub = MainEventsLog::Instance();
  return hub && hub->freezzLevel;
}

}  // namespace

std::string ThemeController::problem() const {
  // With no tracks, storedTheme would still give index 0 and storeNextTheme would take a remainder
  // by zero.
  if (themeMusicClip.empty()) return R"("themeMusicClip" needs at least one track)";
  return {};
}

void ThemeController::showButton(const Sprite& sprite) {
  if (musicOnOffImage) musicOnOffImage->sprite = sprite;
}

int ThemeController::storedTheme() const {
  const int stored = saved::theme.read();
  // A stored index can be outside this level's list: 5 with only 4 tracks starts again at track 0.
  return stored >= 0 && stored < static_cast<int>(themeMusicClip.size()) ? stored : 0;
}

void ThemeController::storeNextTheme() {
  theme = (theme + 1) % static_cast<int>(themeMusicClip.size());
  saved::theme.write(theme);
  store().save();
}

void ThemeController::onStart() {
  saved::ensureFirstRun(saved::musicOn);
  musicOn = saved::musicOn.read() == 1;
  setMasterVolume(musicOn ? 1 : 0);
  if (!musicOn) showButton(mOff);

  // The snow branch returns before the delayed SaveThemeToNext is set up, so a snow level leaves
  // the rotation where it was.
  if (snowLevel()) {
    BaoTuyet = true;
    AudioSource_Music_Main->clip = BaoTuyetOutsiteClip;
    AudioSource_Music_Phu->clip = BaoTuyetInsiteClip;
    if (musicOn) AudioSource_Music_Main->play();
    return;
  }
  theme = storedTheme();
  AudioSource_Music_Main->clip = themeMusicClip[theme];
  callAfter("SaveThemeToNext", 2);
  if (saved::musicOn.read() == 1) {
    setMasterVolume(1);
    musicOn = true;
    showButton(mOn);
    AudioSource_Music_Main->play();
  } else {
    setMasterVolume(0);
    musicOn = false;
    showButton(mOff);
    AudioSource_Music_Main->stop();
  }
}

void ThemeController::SaveThemeToNext() {
  // ThemeChange has already advanced the index when it sets this flag; a second advance here would
  // skip a track.
  if (!chuyennhacroi) storeNextTheme();
}

void ThemeController::TangAm() {
  // A repeated call must not restart the clip or push the end of the fade back. The clip has to be
  // on the source before this call, since it starts playing here.
  if (Tanging) return;
  AudioSource_Music_Main->play();
  Tanging = true;
  Giaming = false;
  timeFill = now() + ChangeDuration;
}

void ThemeController::GiamAm() {
  if (Giaming) return;
  AudioSource_Music_Phu->play();
  // The third source accompanies the second on snow levels; the fade back to the main source stops
  // both.
  if (BaoTuyet) AudioSource_Music_Lua->play();
  Tanging = false;
  Giaming = true;
  timeFill = now() + ChangeDuration;
}

void ThemeController::ChuyenNhac(Sound clip) {
  if (!clip) return;
  // MainPlaying tells which source carries the music, and the new clip goes to the other. The
  // first change therefore loads the second source and fades the main one out, and the next change
  // goes the opposite way.
  if (MainPlaying) {
    AudioSource_Music_Phu->clip = clip;
    GiamAm();
    MainPlaying = false;
  } else {
    AudioSource_Music_Main->clip = clip;
    TangAm();
    MainPlaying = true;
  }
}

void ThemeController::ThemeChangeClipRieng(Sound clip) {
  if (snowLevel()) return;
  ChuyenNhac(clip);
  chuyennhacroi = true;
}

void ThemeController::ThemeChange() {
  // Two triggers touched within a second count as one, so no track is skipped.
  if (now() <= ti) return;
  ti = now() + 1;
  if (snowLevel()) return;
  theme = storedTheme();
  ChuyenNhac(themeMusicClip[theme]);
  storeNextTheme();
  chuyennhacroi = true;
}

void ThemeController::MusicOnOff() {
  if (musicOn) {
    musicOn = false;
    showButton(mOff);
    setMasterVolume(0);
    saved::musicOn.write(0);
  } else {
    // The volume comes up before the click is played, or the click would be silent.
    setMasterVolume(1);
    musicOn = true;
    showButton(mOn);
    AudioSource_Music_Main->play();
    if (Ref<MainEventsLog> hub = MainEventsLog::Instance()) hub->Click_Sound_Play();
    saved::musicOn.write(1);
  }
  store().save();
}

void ThemeController::onFrame() {
  if (!musicOn) return;
  if (BaoTuyet)
    fadeSnow();
  else
    fadeTimed();
}

void ThemeController::fadeTimed() {
  // Taken before the step, because stepCrossFade is handed the flags and may change them by the
  // time the result is tested.
  const bool fadingIn = Tanging;
  if (stepCrossFade(*AudioSource_Music_Main, *AudioSource_Music_Phu, Tanging, Giaming, vol1, vol2, timeFill,
                    ChangeDuration, maxVol) &&
      fadingIn)
    AudioSource_Music_Lua->stop();
}

void ThemeController::fadeSnow() {
  Speaker& first = *AudioSource_Music_Main;
  Speaker& second = *AudioSource_Music_Phu;
  Speaker& fire = *AudioSource_Music_Lua;
  // A full fade takes 1 / 0.005 = 200 frames, about 3.3 s at 60 frames a second.
  constexpr float kStep = 0.005f;  // A frame's share, whatever the frame's length.
  if (Giaming) {
    vol1 = std::max(0.f, vol1 - kStep);
    // The two shares add up to 1, so a fade that is reversed halfway goes on from the volumes it
    // had reached.
    vol2 = 1 - vol1;
    first.volume = vol1 * BaoVol;
    second.volume = vol2 * BaoVol;
    fire.volume = vol2 * LuaVol;
    if (vol1 <= 0) {
      first.volume = 0;
      first.stop();
      Giaming = false;
    }
  } else if (Tanging) {
    vol2 = std::max(0.f, vol2 - kStep);
    vol1 = 1 - vol2;
    first.volume = vol1 * BaoVol;
    if (vol2 > 0) {
      second.volume = vol2 * BaoVol;
      fire.volume = vol2 * LuaVol;
    } else {
      second.volume = fire.volume = 0;
      Tanging = false;
      second.stop();
      fire.stop();
    }
  }
}

void ThemeTrigger::onTriggerEnter(Shape& other) {
  if (other.object().tag() != "Player") return;
  // With its shapes off, the trigger cannot be entered again before the object is gone.
  for (const Ref<Shape>& own : object().all<Shape>()) own->setEnabled(false);
  if (Ref<ThemeController> music = ThemeController::Instance()) {
    if (themeStyle == ThemeStyle::Clip)
      music->ThemeChangeClipRieng(randomMember(AudioClipR));
    else
      music->ThemeChange();
  }
  object().destroy();
}

}  // namespace game
