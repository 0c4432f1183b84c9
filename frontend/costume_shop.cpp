// The costume shop and the pumpkin head.
#include "frontend/costume_shop.h"

#include "core/saved_keys.h"
#include "frontend/main_canvas.h"
#include "platform/describe.h"
#include "platform/store.h"

namespace game {

// Sells costumes and records which one is worn. Selecting an item clears the others, rereads its
// ownership and hands it to the manager, which sets the shared button to buy, too dear or equip. A
// press on that button pays if needed, stores the costume as worn and selects the item again, so
// the pictures follow the store. Ownership is cached in each item, while the worn costume is read
// from the store each time.
ENUM(ItemBtn::Tien, "Vang", "KimCuong");

COMPONENT(ItemBtn) {
  FIELDS(itemName, KieuTien, price, disguiseManager, vangPrice, KcPrice, vangtxt, kctxt, equipedImg, purchasedImg,
         VongEquipImg, GlowImg, GlowEquipImg);
  STATE(iCollected, Muabangvang);
  OPERATIONS(CheckCollect, SetChu, GlowUp, Deselect, Select, UpdateInfo);
}
COMPONENT(DisguiseManager) {
  FIELDS(maincv, items, Btn, purchaseImg, purchaseGrayImg, equipImg);
  STATE(itemFocus);
  OPERATIONS(DeselectAll, BtnClick);
}
COMPONENT(DauBiNgo) { FIELDS(dauThuong, dauBiNgo); }

namespace {

void setActiveIfAlive(const Ref<Object>& object, bool active) {
  if (object) object->setActive(active);
}

// The owned flag has its own key, the item's name with "C" added: "T3" is kept under "T3C".
saved::IntKey ownedMark(const std::string& itemName) { return {itemName + "C"}; }

}  // namespace

void ItemBtn::onStart() {
  const saved::IntKey mark = ownedMark(itemName);
  if (!mark.exists()) {
    mark.write(0);
    store().save();
  }
  Muabangvang = KieuTien == Tien::Vang;
  CheckCollect();
  SetChu();
}

void ItemBtn::CheckCollect() { iCollected = ownedMark(itemName).read() != 0; }

bool ItemBtn::worn() const { return saved::costumeInUse.read() == itemName; }

void ItemBtn::SetChu() {
  if (iCollected) {
    setActiveIfAlive(vangPrice, false);
    setActiveIfAlive(KcPrice, false);
    // Read from the store on each redraw, so the costume worn before loses its mark once another
    // name is written.
    const bool on = worn();
    setActiveIfAlive(equipedImg, on);
    setActiveIfAlive(VongEquipImg, on);
    setActiveIfAlive(purchasedImg, !on);
    return;
  }
  setActiveIfAlive(vangPrice, Muabangvang);
  setActiveIfAlive(KcPrice, !Muabangvang);
  setActiveIfAlive(equipedImg, false);
  setActiveIfAlive(VongEquipImg, false);
  setActiveIfAlive(purchasedImg, false);
  if (const Ref<UiLabel>& label = Muabangvang ? vangtxt : kctxt) label->text = std::to_string(price);
}

void ItemBtn::GlowUp() {
  object().setLocalScale({0.95f, 0.9f, 1});
  const bool on = worn();
  setActiveIfAlive(GlowImg, !on);
  setActiveIfAlive(GlowEquipImg, on);
}

void ItemBtn::Deselect() {
  object().setLocalScale({0.9f, 0.85f, 1});
  setActiveIfAlive(GlowImg, false);
  setActiveIfAlive(GlowEquipImg, false);
  SetChu();
}

void ItemBtn::Select() {
  if (Ref<MainCanvas> menu = MainCanvas::Instance()) menu->Play_Au_Click();
  // This resets the selected item too, with its scale and glow, so GlowUp has to come last.
  if (disguiseManager) disguiseManager->DeselectAll();
  UpdateInfo();
  GlowUp();
}

void ItemBtn::UpdateInfo() {
  // ItemSellect decides from iCollected, so the flag is reread before the manager is told.
  CheckCollect();
  SetChu();
  if (disguiseManager) disguiseManager->ItemSellect(this);
}

void DisguiseManager::DeselectAll() {
  if (Btn) Btn->object().setActive(false);
  for (const Ref<ItemBtn>& item : items)
    if (item) item->Deselect();
}

// Returns a reference to the menu's own count, so a subtraction by the caller changes the live
// purse. Callers check maincv first.
int& DisguiseManager::purse(const ItemBtn& item) { return item.Muabangvang ? maincv->gold : maincv->dm; }

void DisguiseManager::ItemSellect(Ref<ItemBtn> item) {
  itemFocus = item;
  if (!item || !Btn || !maincv) return;
  if (item->iCollected && item->worn()) {
    Btn->object().setActive(false);
    return;
  }
  if (item->iCollected)
    Btn->sprite = equipImg;
  else
    Btn->sprite = purse(*item) < item->price ? purchaseGrayImg : purchaseImg;
  Btn->object().setActive(true);
}

void DisguiseManager::BtnClick() {
  if (!itemFocus || !maincv) return;
  ItemBtn& item = *itemFocus;
  if (item.iCollected && item.worn()) {
    if (Btn) Btn->object().setActive(false);
    return;
  }
  if (item.iCollected) {
    maincv->Play_Au_Select();
  } else {
    int& count = purse(item);
    if (count < item.price) {
      maincv->Play_Au_Click_Failse();
      return;
    }
    maincv->Play_Au_Buy();
    // With 800 gold and a price of 500, the menu's count drops to 300 here, and SaveProcess then
    // stores it.
    count -= item.price;
    maincv->SaveProcess();
    ownedMark(item.itemName).write(1);
  }
  saved::costumeInUse.write(item.itemName);
  store().save();
  // The new name is already stored, so this pass moves the worn mark to this item and hides the
  // button.
  item.Select();
}

void DauBiNgo::onStart() {
  const std::string worn = saved::costumeInUse.read();
  const bool pumpkin = worn == "bienhinh_bingo" || worn == "bienhinh_bingo2";
  setActiveIfAlive(dauBiNgo, pumpkin);
  setActiveIfAlive(dauThuong, !pumpkin);
}

}  // namespace game
