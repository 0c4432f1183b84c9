// The artifact gallery and its mask button.
#include "frontend/artifact_gallery.h"

#include "core/saved_keys.h"
#include "frontend/main_canvas.h"
#include "platform/describe.h"
#include "platform/store.h"

namespace game {

// Shows which artifacts are collected, keeps one selected, and switches the mask on and off.
// Selecting an item clears the others, enlarges it, rereads its saved state and updates the shared
// found labels and the equip button. The panel holds what the items share, and each item reaches
// it through AtfPanelManager. The button reads and writes the mask in use in the saved data, so
// the choice outlives the screen.
COMPONENT(ArtifactPanelItem) {
  FIELDS(AtfPanelManager, AtfName, AtfImage, AtfImageInfo, AtfSang, InfoPanel, CanEquip);
  STATE(aCollected);
  OPERATIONS(CheckCollect, SetSangToi, SetFound, UpdateInfo, Sellect, SellectNoS, Desellect);
}
COMPONENT(ArtifactPanel) {
  FIELDS(FoundAtf, NotFoundAtf, lvFoundText, AtfList, eqipBtn);
  STATE(mainItem);
  OPERATIONS(DesellectAll, ItemSellect, SetItemInfoInButton);
}
COMPONENT(ArtifactPanelEquipBtn) {
  FIELDS(MaskName, BtnImg, equipSprite, unequipSprite);
  STATE(equiping);
  OPERATIONS(UpdateInfoBtn, ClickThisBtn);
}

namespace {

void setActiveIfAlive(const Ref<Object>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

void ArtifactPanelItem::onStart() {
  CheckCollect();
  SetSangToi();
}

// The flag and the stage have separate keys: for "A1" the flag is under "A1C" and the stage under
// "A1".
void ArtifactPanelItem::CheckCollect() { aCollected = store().readInt(AtfName + "C") != 0; }

void ArtifactPanelItem::SetSangToi() {
  // An artifact not yet collected is drawn fully black but opaque, so only its outline shows.
  const Color look = aCollected ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
  if (AtfImage) AtfImage->color = look;
  if (AtfImageInfo) AtfImageInfo->color = look;
}

void ArtifactPanelItem::SetFound() {
  if (!AtfPanelManager) return;
  ArtifactPanel& gallery = *AtfPanelManager;
  setActiveIfAlive(gallery.FoundAtf, aCollected);
  setActiveIfAlive(gallery.NotFoundAtf, !aCollected);
  if (aCollected && gallery.lvFoundText) gallery.lvFoundText->text = "Found in stage " + store().readText(AtfName);
}

// CheckCollect goes first because the colours, the labels and the button all depend on aCollected.
void ArtifactPanelItem::UpdateInfo() {
  CheckCollect();
  SetSangToi();
  SetFound();
  if (!AtfPanelManager) return;
  // Must precede the next call, which reads mainItem to decide whether the button shows.
  AtfPanelManager->mainItem = this;
  AtfPanelManager->SetItemInfoInButton();
}

void ArtifactPanelItem::Sellect() {
  if (Ref<MainCanvas> menu = MainCanvas::Instance()) menu->Play_Au_Select();
  SellectNoS();
}

// Selects without the sound; the panel uses it on opening, when the player has pressed nothing.
void ArtifactPanelItem::SellectNoS() {
  // This also deselects the item itself and hides the shared labels, so it has to come before the
  // lines that enlarge and show.
  if (AtfPanelManager) AtfPanelManager->DesellectAll();
  object().setLocalScale({1.2f, 1.2f, 1});
  if (AtfSang) AtfSang->object().setActive(true);
  setActiveIfAlive(InfoPanel, true);
  UpdateInfo();
}

void ArtifactPanelItem::Desellect() {
  object().setLocalScale({1, 1, 1});
  if (AtfSang) AtfSang->object().setActive(false);
  setActiveIfAlive(InfoPanel, false);
  if (!AtfPanelManager) return;
  setActiveIfAlive(AtfPanelManager->FoundAtf, false);
  setActiveIfAlive(AtfPanelManager->NotFoundAtf, false);
}

void ArtifactPanel::onEnable() {
  DesellectAll();
  // Opening the gallery always starts from the first entry, not from the one last selected.
  if (!AtfList.empty() && AtfList.front()) AtfList.front()->SellectNoS();
}

void ArtifactPanel::DesellectAll() {
  for (const Ref<ArtifactPanelItem>& item : AtfList)
    if (item) item->Desellect();
}

void ArtifactPanel::ItemSellect(Ref<ArtifactPanelItem> item) {
  mainItem = item;
  SetItemInfoInButton();
}

void ArtifactPanel::SetItemInfoInButton() {
  // With no item chosen the button is left as it was, neither shown nor hidden.
  if (!eqipBtn || !mainItem) return;
  eqipBtn->object().setActive(mainItem->aCollected && mainItem->CanEquip);
}

void ArtifactPanelEquipBtn::UpdateInfoBtn() {
  equiping = saved::maskInUse.read() == MaskName;
  // The sprite shows what a press will do: a mask being worn gets the unequip picture.
  if (BtnImg) BtnImg->sprite = equiping ? unequipSprite : equipSprite;
}

void ArtifactPanelEquipBtn::ClickThisBtn() {
  // One saved value holds the mask, so putting this one on replaces another. The choice rests on
  // equiping, which UpdateInfoBtn refreshes on enabling and after each press.
  saved::maskInUse.write(equiping ? saved::kNoMask : MaskName);
  store().save();
  UpdateInfoBtn();
}

}  // namespace game
