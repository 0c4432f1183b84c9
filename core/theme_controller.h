// The level's music: the track rotation, cross-fades between two sources, the snow levels' spring
// tracks, and the sound button that mutes the whole game.
#pragma once

#include "core/sound_picks.h"
#include "platform/ui.h"

namespace game {

class ThemeController : public Component {
 public:
  static Ref<ThemeController> Instance() { return cachedOrFound(main); }

  void onStart() override;
  void onFrame() override;
  std::string problem() const;

  // The main source fades in and the second out; and the other way round.
  void TangAm();
  void GiamAm();
  // Cross-fades to the clip; changes alternate between the two sources.
  void ChuyenNhac(Sound clip);
  void ThemeChangeClipRieng(Sound clip);
  // The next track of the rotation.
  void ThemeChange();
  void MusicOnOff();
  void SaveThemeToNext();

  Ref<Speaker> AudioSource_Music_Main, AudioSource_Music_Phu, AudioSource_Music_Lua;
  Sounds themeMusicClip;
  Sound BaoTuyetOutsiteClip, BaoTuyetInsiteClip;
  Ref<UiPicture> musicOnOffImage;
  Sprite mOn, mOff;
  float ChangeDuration = 0, maxVol = 0, BaoVol = 0, LuaVol = 0;

  bool musicOn = false;
  bool Tanging = false, Giaming = false;
  bool BaoTuyet = false;  // A snow level.
  bool MainPlaying = true;
  int theme = 0;
  bool chuyennhacroi = false;  // A trigger has changed the music in this level.
  float vol1 = 1, vol2 = 0;    // The shares of the main and the second source.
  float timeFill = 0;          // The end of the running fade.
  float ti = -1;               // Until then a further ThemeChange is ignored.

 private:
  void showButton(const Sprite& sprite);
  void fadeTimed();
  void fadeSnow();
  // The stored track index, or 0 when it is past the list.
  int storedTheme() const;
  void storeNextTheme();

  static inline Ref<ThemeController> main;
};

// Changes the music once, when the hero walks in.
class ThemeTrigger : public Component {
 public:
  enum class ThemeStyle { Clip, DoanDauJapan };

  void onTriggerEnter(Shape& other) override;

  ThemeStyle themeStyle = ThemeStyle::Clip;
  Sounds AudioClipR;
};

}  // namespace game
