// The upgrade trees: ten levels of one ability each, bought in order with gold.
#pragma once

#include "core/game.h"
#include "platform/ui.h"

namespace game {

// Declares the tree, its level nodes and the button that buys, which work in a circle: a node
// calls its tree, the tree arms the button, and the button sends its message to the target it was
// given. Levels count from 1 but the lists from 0, so level n uses entry n - 1.
class MainCanvas;
class UpgradeBtn;

class SkillTree : public Component {
 public:
  static constexpr int kLevels = 10;

  void onEnable() override;
  std::string problem() const;

  void DeselectAll();
  void ClearInfo();
  void UpdateTree();
  void UpdateSelectBtn();
  void SelectBtn(int lv);
  void Upgrade();
  void UpgradeHut();

  std::string skillName;  // The saved key of the tree's level.
  // Levels bought, as last read from the saved key; the saved value is the one that counts.
  int levelSkill = 0;
  Ref<MainCanvas> mainCanvas;
  Ref<UpgradeBtn> upgradeBtn;
  // Each needs kLevels entries, though an entry may be empty.
  std::vector<Ref<Object>> skillBtn, skillBar, skillInfo, skillPointImg;
  std::vector<Ref<UiLabel>> skillPointTxt;
  std::vector<int> skillCost;  // Of levels 1 to 10.
  Sprite upVang, upXam;
  Ref<UiPicture> upImg;
  Ref<Object> UpgradedTxt;

 private:
  int readLevel();
};

class SkillButton : public Component {
 public:
  void onStart() override { Refresh(); }

  void Refresh();
  void Select();
  void SelectNoS();
  void Deselect();

  int Level = 1;
  Ref<UiPicture> smallImg, smallImgXam, bigImg;
  Ref<Object> selectImg;
  Ref<SkillTree> skillTree;
};

class UpgradeBtn : public Component {
 public:
  void UpgradeThisTarget();
  void DuUp(Ref<Object> t) {
    target = t;
    canUpgrade = true;
  }
  void KhongDuUp(Ref<Object> t) {
    canUpgrade = false;
    target = t;
  }

  bool canUpgrade = false;
  Ref<Object> target;
};

}  // namespace game
