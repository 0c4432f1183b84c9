// The upgrade trees, their level nodes and the upgrade button.
#include "frontend/skill_tree.h"

#include "core/saved_keys.h"
#include "frontend/main_canvas.h"
#include "frontend/menu_widgets.h"
#include "platform/describe.h"
#include "platform/store.h"

namespace game {

// Keeps one ability's level under a saved key and shows it on ten nodes. Opening the tree redraws
// everything and preselects the next level to buy. Selecting a node leads to SkillTree::SelectBtn,
// which arms the upgrade button with this tree as its target; pressing that button sends "Upgrade"
// back to the tree, which checks again, takes the gold, saves and redraws. Nodes read levelSkill
// straight from the tree, so it has to be up to date before they are refreshed.
COMPONENT(SkillTree) {
  FIELDS(skillName, mainCanvas, upgradeBtn, skillBtn, skillBar, skillInfo, skillPointImg, skillPointTxt, skillCost,
         upVang, upXam, upImg, UpgradedTxt);
  STATE(levelSkill);
  OPERATIONS(DeselectAll, ClearInfo, UpdateTree, UpdateSelectBtn, SelectBtn, Upgrade, UpgradeHut);
}
COMPONENT(SkillButton) {
  FIELDS(Level, smallImg, smallImgXam, bigImg, selectImg, skillTree);
  OPERATIONS(Refresh, Select, SelectNoS, Deselect);
}
COMPONENT(UpgradeBtn) {
  FIELDS(target);
  STATE(canUpgrade);
  OPERATIONS(UpgradeThisTarget, DuUp, KhongDuUp);
}

// The other methods index these lists by level without checking their size, so a wrong length has
// to be reported here. Empty entries pass, as each use tests for them.
std::string SkillTree::problem() const {
  for (const auto* list : {&skillBtn, &skillBar, &skillInfo, &skillPointImg})
    if (list->size() != kLevels) return R"("skillBtn", "skillBar", "skillInfo" and "skillPointImg" need 10 entries each)";
  if (skillPointTxt.size() != kLevels || skillCost.size() != kLevels)
    return R"("skillPointTxt" and "skillCost" need 10 entries each)";
  if (skillName.empty()) return R"("skillName" names no saved key)";
  return {};
}

int SkillTree::readLevel() {
  levelSkill = saved::readUpgradeLevel(saved::IntKey{skillName});
  return levelSkill;
}

void SkillTree::onEnable() {
  const saved::IntKey key{skillName};
  if (!key.exists()) {
    key.write(0);
    store().save();
  }
  for (int i = 0; i < kLevels; ++i)
    if (skillPointTxt[i]) skillPointTxt[i]->text = std::to_string(skillCost[i]);
  if (UpgradedTxt) UpgradedTxt->setActive(false);
  DeselectAll();
  ClearInfo();
  UpdateTree();
  UpdateSelectBtn();
}

void SkillTree::DeselectAll() {
  for (const Ref<Object>& node : skillBtn)
    if (node) node->sendExpectingReceiver("Deselect");
}

// The level is read first because Refresh compares each node with levelSkill. The upgrade button
// is hidden here and comes back only when SelectBtn finds that the chosen level is the next one.
void SkillTree::ClearInfo() {
  readLevel();
  setAllActive(skillInfo, false);
  setAllActive(skillPointImg, false);
  for (const Ref<Object>& node : skillBtn)
    if (node) node->sendExpectingReceiver("Refresh");
  if (upgradeBtn) upgradeBtn->object().setActive(false);
}

void SkillTree::UpdateTree() {
  readLevel();
  // At level 3 the bars 0 to 2 show and the other seven hide.
  for (int i = 0; i < kLevels; ++i)
    if (skillBar[i]) skillBar[i]->setActive(i < levelSkill);
}

// The level owned is also the index of the next node: at level 3, skillBtn[3] stands for level 4.
// A full tree selects nothing, so the button stays hidden after ClearInfo. SelectNoS is used so
// that redrawing makes no sound.
void SkillTree::UpdateSelectBtn() {
  if (readLevel() < kLevels && skillBtn[levelSkill]) skillBtn[levelSkill]->sendExpectingReceiver("SelectNoS");
}

void SkillTree::SelectBtn(int lv) {
  if (lv < 1 || lv > kLevels) return;
  ClearInfo();
  if (skillInfo[lv - 1]) skillInfo[lv - 1]->setActive(true);
  readLevel();
  if (skillPointImg[lv - 1]) skillPointImg[lv - 1]->setActive(levelSkill < lv);
  if (UpgradedTxt) UpgradedTxt->setActive(levelSkill >= lv);
  // Levels are bought in order: with level 3 owned, selecting 4 goes on to show the button, while
  // 2 or 5 show only their own details.
  if (lv != levelSkill + 1 || !upgradeBtn || !mainCanvas) return;
  upgradeBtn->object().setActive(true);
  const bool affordable = mainCanvas->gold >= skillCost[lv - 1];
  if (upImg) upImg->sprite = affordable ? upVang : upXam;
  // A price out of reach still shows the button, in its other look; the flag then makes a press
  // play the refusal and buy nothing.
  upgradeBtn->canUpgrade = affordable;
  upgradeBtn->target = &object();
}

void SkillTree::Upgrade() {
  // The button was set when the level was selected; gold or the level may have changed since.
  if (readLevel() >= kLevels || !mainCanvas || mainCanvas->gold < skillCost[levelSkill]) {
    UpgradeHut();
    return;
  }
  // The price is taken before the level goes up, because the list counts from 0: going from level
  // 3 to 4 costs skillCost[3].
  const int price = skillCost[levelSkill];
  ++levelSkill;
  mainCanvas->gold -= price;
  saved::IntKey{skillName}.write(levelSkill);
  store().save();
  mainCanvas->SaveProcess();
  DeselectAll();
  ClearInfo();
  UpdateTree();
  // Selects the following level, which arms the button again with that level's price.
  UpdateSelectBtn();
}

void SkillTree::UpgradeHut() { logInfo(whereabouts(), ": not bought"); }

void SkillButton::Refresh() {
  if (!skillTree) return;
  const bool bought = skillTree->levelSkill >= Level;
  if (smallImg) smallImg->object().setActive(bought);
  if (smallImgXam) smallImgXam->object().setActive(!bought);
  if (bigImg) {
    const Ref<UiPicture>& look = bought ? smallImg : smallImgXam;
    if (look) {
      bigImg->sprite = look->sprite;
      bigImg->color = look->color;
    }
  }
}

void SkillButton::Select() {
  if (Ref<MainCanvas> menu = MainCanvas::Instance()) menu->Play_Au_Select();
  SelectNoS();
}

void SkillButton::SelectNoS() {
  if (!skillTree) return;
  // Every mark is cleared before this node's own is shown, so that one node at a time looks
  // selected.
  skillTree->DeselectAll();
  if (selectImg) selectImg->setActive(true);
  skillTree->SelectBtn(Level);
}

void SkillButton::Deselect() {
  if (selectImg) selectImg->setActive(false);
}

void UpgradeBtn::UpgradeThisTarget() {
  Ref<MainCanvas> menu = MainCanvas::Instance();
  if (!target) return;
  if (canUpgrade) {
    if (menu) menu->Play_Au_Buy();
    target->sendExpectingReceiver("Upgrade");
  } else {
    if (menu) menu->Play_Au_Click_Failse();
    target->send("UpgradeHut");
  }
}

}  // namespace game
