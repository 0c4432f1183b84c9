// The artifact gallery: the eight artifacts, where each was found, and the mask one of them grants.
#pragma once

#include "core/game.h"
#include "platform/ui.h"

namespace game {

// Declares a panel, its items and a button that refer to one another: the panel lists its items,
// each item points back to the panel, and the panel reaches the button to show or hide it.
class ArtifactPanel;
class ArtifactPanelEquipBtn;

class ArtifactPanelItem : public Component {
 public:
  void onStart() override;

  void CheckCollect();
  void SetSangToi();
  void SetFound();
  void UpdateInfo();
  void Sellect();
  void SellectNoS();
  void Desellect();

  Ref<ArtifactPanel> AtfPanelManager;
  std::string AtfName;  // "A1" to "A8".
  Ref<UiPicture> AtfImage, AtfImageInfo, AtfSang;
  Ref<Object> InfoPanel;
  bool CanEquip = false;
  // A copy of the saved flag, refreshed by CheckCollect; the panel's button trusts it without
  // rereading the store.
  bool aCollected = false;
};

class ArtifactPanel : public Component {
 public:
  void onEnable() override;

  void DesellectAll();
  void ItemSellect(Ref<ArtifactPanelItem> item);
  void SetItemInfoInButton();

  Ref<Object> FoundAtf, NotFoundAtf;
  Ref<UiLabel> lvFoundText;
  std::vector<Ref<ArtifactPanelItem>> AtfList;
  // The item the equip button answers for; empty until a selection.
  Ref<ArtifactPanelItem> mainItem;
  Ref<ArtifactPanelEquipBtn> eqipBtn;
};

class ArtifactPanelEquipBtn : public Component {
 public:
  void onEnable() override { UpdateInfoBtn(); }

  void UpdateInfoBtn();
  void ClickThisBtn();

  std::string MaskName;
  Ref<UiPicture> BtnImg;
  Sprite equipSprite, unequipSprite;
  bool equiping = false;
};

}  // namespace game
