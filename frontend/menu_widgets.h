// The small pieces the menu's screens are built from: the music toggle, the world art, two layout
// fixes for screen shapes, and widgets whose operations are bound to buttons and events.
#pragma once

#include "core/game.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace game {

class MainCanvas;

class MainPanelSellect : public Component {
 public:
  static constexpr float kMusicVolume = 0.5f;

  void onStart() override;
  void MusicOnOff();

  bool musicOn = false;
  Sprite mOn, mOff;
  Ref<UiPicture> musicOnOffImage;
  Ref<Speaker> MusicTheme;

 private:
  void show(bool on);
};

// Shows the art of the furthest world that is open.
class StoryCanvas : public Component {
 public:
  void onEnable() override;

  Ref<Object> map1, map2, map3, map4;
};

class PlayButtonRatioFix : public Component {
 public:
  // The inset on each side for a screen of that width over height.
  static float insetFor(float aspect);

  void onStart() override;

  Ref<UiRect> playButtonMain;
};

class IPadRatio : public Component {
 public:
  void onStart() override;
};

// Hides its object a while after it shows, and shows the next one a while after that.
class HideObj : public Component {
 public:
  void onEnable() override;
  void Hide();
  void ShowNext();

  float TimeToHide = 0, ShowDelayTime = 0;
  Ref<Object> NextObj;
};

class ShowAndHide : public Component {
 public:
  void ShowAndHideNow();
  void HideAndShowNow();

  std::vector<Ref<Object>> Show, Hide;
};

class ShowStarAndAtf : public Component {
 public:
  void onEnable() override;

  Ref<MainCanvas> mainCanvas;
  Ref<UiLabel> starText, atfText;
};

class TogglePanel : public Component {
 public:
  void HireAll();
  void ShowToggleStar();
  void ShowToggleSkillPoint();
  void ShowToggleATF();

  Ref<Object> toggleStar, toggleSkillPoint, toggleAtf;
};

class MainBtn : public Component {
 public:
  void HireAndShow();

  std::vector<Ref<Object>> ShowItem, HireItems;
};

class PlayAudioSource : public Component {
 public:
  void PlayAudio() {
    if (SoundSource) SoundSource->play();
  }

  Ref<Speaker> SoundSource;
};

// Sets each live object of the list active or not.
void setAllActive(const std::vector<Ref<Object>>& objects, bool active);

}  // namespace game
