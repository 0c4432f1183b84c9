// The screens of the earlier menu, kept beside the live one: a coin shop, world and numbered level
// buttons, a world chooser, a quit button with a rating prompt and a scroll counter. They keep keys of
// their own, and some shared keys on a scale of their own, so they run only in the scene "Legacy",
// on a save file of its own.
#pragma once

#include "core/game.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace game {

class ChoiseBtn;

// The earlier menu's own hub: its sounds, its switch that opens locked levels, and the messages its
// buttons send it.
class mainlv : public Component {
 public:
  void ClickLevelSellect() { playIfAlive(clickSound); }
  void ClickPlayButton() { playIfAlive(clickSound); }
  void ClickLevelSellectFalse() { playIfAlive(refuseSound); }
  void playRefuse() { playIfAlive(refuseSound); }
  void playClick() { playIfAlive(clickSound); }
  void playBuy() { playIfAlive(buySound); }

  bool gm = false;
  Ref<Speaker> refuseSound, clickSound, buySound;

 private:
  static void playIfAlive(const Ref<Speaker>& speaker) {
    if (speaker) speaker->play();
  }
};

// The earlier menu's play button: it hears which level was picked, and says when it was locked.
class OlderPlayButton : public Component {
 public:
  void LevelSellected(Ref<Object> button);
  void PlayLevelSellected();
  void LevelNotUnlock();

  Ref<UiLabel> caption;
  std::string picked;  // The picked button's level key.
};

class ItemScript : public Component {
 public:
  void onEnable() override;
  void Reset();
  void Sellect();

  Ref<ChoiseBtn> choiseButton;
  Ref<Object> quangSang, tPrice, tBuyed, tInUse;
  std::string itemName, specChar;
  int price = 0;
  std::string inUse;
  int coin = 0;
  Ref<UiLabel> priceText;
};

class ChoiseBtn : public Component {
 public:
  enum State { Worn = 0, Owned = 1, Buyable = 2, TooDear = 3 };

  void onEnable() override;
  void ItemSellected(std::string iName, int iPrice, Ref<Object> t, std::string iSpecChar);
  void ClickOk();

  std::vector<Ref<Object>> item;
  Ref<UiLabel> TextBtn, coinText;
  Color gold, red, gray;
  Ref<mainlv> main;
  int coin = 0;
  std::string itemName, inUse, specChar;
  Ref<Object> curr;
  int price = 0;
  int mua = Worn;
};

class LevelButton : public Component {
 public:
  void onStart() override;
  void onEnable() override { DeSellect(); }
  void DeSellect();
  void CheckFirstLevel();
  void Sellect();

  Ref<Object> playButton, quangSang, iconLock, mainScript;
  std::string lvname, s;
  bool canPlay = false;
  int lvValue = 0, lvScroll = 0;
  int clickNum = 1;
  bool Checked = false;
  Ref<mainlv> mailS;
};

class LevelChoiseCanvas : public Component {
 public:
  void onEnable() override;

  Ref<UiLabel> coinText, dmText;
  Ref<Object> playButton, ScrollX3, truc, rung, nui, boss;
  int coin = 0, dm = 0;
};

class LevelSelectButton : public Component {
 public:
  void onStart() override;
  void OnPress_IE();
  void OnRelease_IE();

  Color ColorON, ColorOFF;
  Ref<UiPicture> ButtonEnabledSprite, starRenderer;
  Ref<Object> show;
  Ref<Speaker> click;
  int level = 1;
  Ref<UiLabel> LevelText;
  Sprite star_0, star_1, star_2, star_3, lockSprite;
  std::string levelKey;
  int star = 0;
  bool tg = false;
};

class Quit : public Component {
 public:
  void onStart() override;
  void OnPress_IE();
  void OnRelease_IE();

  Color ColorON, ColorOFF;
  Ref<Object> bang;
  platform::Vec3 Vec3;  // Where the rating board is shown.
  Ref<UiPicture> ButtonEnabledSprite;
  Ref<Speaker> click;
  bool tg = false;
  int rate = 0, rated = 0, tx = 0;
};

class ScrollNumb : public Component {
 public:
  void ShowStar(int numb);

  Ref<UiPicture> scroll1, scroll2, scroll3;
  Color colorGray, colorBright;
};

// Parts of the earlier menu that do nothing.
class UpgrageCanvas : public Component {};
class TransFormer : public Component {};
class UnlockAll : public Component {};

}  // namespace game
