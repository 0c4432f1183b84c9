// The level map: three strips of twenty level buttons, each strip with its enter button.
#pragma once

#include "core/game.h"
#include "platform/ui.h"

namespace game {

class MainCanvas;
class MapManager;

class LevelBtn : public Component {
 public:
  void onCreate() override;
  void onEnable() override;
  void onStart() override;

  void Click();
  void VaoChoi();
  void Deselected();

  std::string LevelName;  // "1" to "60": the level's key, and its scene's name after "b".
  Ref<MapManager> manager;
  Ref<Object> VangSang, ImgStar, Lock, atfOff, atfOn;
  Ref<UiLabel> lvlNumb;
  Ref<UiPicture> Stars;
  bool BossLevel = false;
  bool Clicking = false;
  int sao = 0;
  std::vector<std::string> Alist = std::vector<std::string>(9);  // Artifacts 1 to 8: the level holding it.
  bool Gm = false;

 private:
  void showArtifactMarks();
};

class EnterBtn : public Component {
 public:
  void Enter();
  void ConfirmLv(std::string s) { lvName = std::move(s); }

  std::string lvName;
  Ref<Object> LoadingPanel;
  bool loading = false;  // Set by the first press: any later one is ignored.
};

class MapManager : public Component {
 public:
  static constexpr float kSlideSeconds = 1;

  void onEnable() override;
  std::string problem() const;

  void DiChuyenSlide(int i);
  void SlideLevel(float x);
  void LevelSelected(std::string lvName);
  void LockLevelSelected();

  Ref<MainCanvas> mainCanvas;
  std::vector<Ref<LevelBtn>> level;
  Sprite star0, star1, star2, star3;
  Ref<EnterBtn> enterBtn;
  Ref<Object> LoadingPanel;
  Ref<UiRect> content;
  Ref<UiLabel> starText, atfText;
  int lvMin = 0, lvMax = 0;
  int maxedLevel = 0;  // Open levels of the world, less one.
  std::vector<float> target;
  float target1 = 0, fr = 0;

 private:
  void deselectAll();
};

// Loads a level scene straight from the menu, unless it does not exist: then it says so, plays the
// refusal click, and the menu stays. False when refused.
bool enterLevelScene(const std::string& scene, const Ref<Object>& loadingPanel);

}  // namespace game
