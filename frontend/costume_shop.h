// The costume shop: twelve costumes for gold or diamonds, one of them worn; and the pumpkin head.
#pragma once

#include "core/game.h"
#include "platform/ui.h"

namespace game {

class MainCanvas;
class DisguiseManager;

class ItemBtn : public Component {
 public:
  enum class Tien { Vang, KimCuong };

  void onStart() override;

  void CheckCollect();
  void SetChu();
  void GlowUp();
  void Deselect();
  void Select();
  void UpdateInfo();
  bool worn() const;

  std::string itemName;  // "T0" to "T11".
  Tien KieuTien = Tien::Vang;
  int price = 0;
  Ref<DisguiseManager> disguiseManager;
  Ref<Object> vangPrice, KcPrice, equipedImg, purchasedImg, VongEquipImg, GlowImg, GlowEquipImg;
  Ref<UiLabel> vangtxt, kctxt;
  bool iCollected = false;
  bool Muabangvang = false;
};

class DisguiseManager : public Component {
 public:
  void onStart() override { DeselectAll(); }

  void DeselectAll();
  void ItemSellect(Ref<ItemBtn> item);
  void BtnClick();

  Ref<MainCanvas> maincv;
  std::vector<Ref<ItemBtn>> items;
  Ref<UiPicture> Btn;
  Sprite purchaseImg, purchaseGrayImg, equipImg;
  Ref<ItemBtn> itemFocus;

 private:
  // The count the costume is paid from.
  int& purse(const ItemBtn& item);
};

class DauBiNgo : public Component {
 public:
  void onStart() override;

  Ref<Object> dauThuong, dauBiNgo;
};

}  // namespace game
