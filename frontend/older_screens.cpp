// The earlier menu's screens.
#include "frontend/older_screens.h"

#include "platform/application.h"
#include "platform/describe.h"
#include "platform/store.h"

namespace game {

// Runs the earlier menu's shop, level choice and quit button on plain store keys. Shop items and
// level buttons pass their choice to a shared button, partly by messages sent by operation name,
// and that button acts on it when pressed. After a purchase or a change of costume the shop
// selects the item again, so its pictures are redrawn from the store. The level buttons take one
// click to choose and another to play, while the press-and-release buttons act on release.
COMPONENT(mainlv) {
  FIELDS(gm, refuseSound, clickSound, buySound);
  OPERATIONS(ClickLevelSellect, ClickPlayButton, ClickLevelSellectFalse);
}
COMPONENT(OlderPlayButton) {
  FIELDS(caption);
  STATE(picked);
  OPERATIONS(LevelSellected, PlayLevelSellected, LevelNotUnlock);
}
COMPONENT(ItemScript) {
  FIELDS(choiseButton, quangSang, tPrice, tBuyed, tInUse, itemName, price, specChar);
  STATE(inUse, coin, priceText);
  OPERATIONS(Reset, Sellect);
}
COMPONENT(ChoiseBtn) {
  FIELDS(item, TextBtn, coinText, gold, red, gray, main);
  STATE(coin, itemName, inUse, specChar, curr, price, mua);
  OPERATIONS(ItemSellected, ClickOk);
}
COMPONENT(LevelButton) {
  FIELDS(playButton, quangSang, iconLock, mainScript);
  STATE(lvname, s, canPlay, lvValue, lvScroll, clickNum, Checked, mailS);
  OPERATIONS(DeSellect, CheckFirstLevel, Sellect);
}
COMPONENT(LevelChoiseCanvas) {
  FIELDS(coinText, dmText, playButton, ScrollX3, truc, rung, nui, boss);
  STATE(coin, dm);
}
COMPONENT(LevelSelectButton) {
  FIELDS(ColorON, ColorOFF, ButtonEnabledSprite, show, click, level, LevelText, starRenderer, star_0, star_1, star_2,
         star_3, lockSprite);
  STATE(levelKey, star, tg);
  OPERATIONS(OnPress_IE, OnRelease_IE);
}
COMPONENT(Quit) {
  FIELDS(ColorON, ColorOFF, bang, Vec3, ButtonEnabledSprite, click);
  STATE(tg, rate, rated, tx);
  OPERATIONS(OnPress_IE, OnRelease_IE);
}
COMPONENT(ScrollNumb) {
  FIELDS(scroll1, scroll2, scroll3, colorGray, colorBright);
  OPERATIONS(ShowStar);
}
COMPONENT(UpgrageCanvas) {}
COMPONENT(TransFormer) {}
COMPONENT(UnlockAll) {}

namespace {

void setActiveIfAlive(const Ref<Object>& object, bool active) {
  if (object) object->setActive(active);
}

void tint(const Ref<UiPicture>& picture, Color color) {
  if (picture) picture->color = color;
}

void play(const Ref<Speaker>& speaker) {
  if (speaker) speaker->play();
}

// Writes 0 first when the key is missing.
int readOrStart(const std::string& key) {
  // Telling a missing key from a stored 0 keeps the write and the save to the first use.
  if (!store().has(key)) {
    store().writeInt(key, 0);
    store().save();
  }
  return store().readInt(key);
}

}  // namespace

void OlderPlayButton::LevelSellected(Ref<Object> button) {
  // The level is known by its object's name: a button named "Truc1" gives the caption "Play
  // Truc1".
  picked = button ? button->name() : "";
  if (caption) caption->text = "Play " + picked;
}

// The earlier menu's worlds have no scenes of their own: the choice is only shown.
void OlderPlayButton::PlayLevelSellected() { logInfo(whereabouts(), ": would play ", picked); }

void OlderPlayButton::LevelNotUnlock() {
  // Forgets the earlier choice, so a locked level does not leave the previous name behind.
  picked.clear();
  if (caption) caption->text = "Locked";
}

void ItemScript::onEnable() {
  // An item with a specChar counts as owned without being bought, so its price label is not filled
  // in.
  if (specChar.empty() && tPrice) {
    priceText = tPrice->inChildren<UiLabel>();
    if (priceText) priceText->text = std::to_string(price);
  }
  Reset();
}

void ItemScript::Reset() {
  setActiveIfAlive(quangSang, false);
  inUse = store().readText("TransInUse");
  coin = store().readInt("Coin");
  // Tested before ownership, because a bought item in use would match both. Each branch sets all
  // three marks, so whatever was shown before is cleared.
  if (inUse == itemName) {
    setActiveIfAlive(tPrice, false);
    setActiveIfAlive(tBuyed, false);
    setActiveIfAlive(tInUse, true);
  } else if (store().readInt(itemName) == 1 || !specChar.empty()) {
    setActiveIfAlive(tPrice, false);
    setActiveIfAlive(tInUse, false);
    setActiveIfAlive(tBuyed, true);
  } else {
    setActiveIfAlive(tPrice, true);
    setActiveIfAlive(tBuyed, false);
    setActiveIfAlive(tInUse, false);
  }
}

void ItemScript::Sellect() {
  if (!choiseButton) return;
  choiseButton->object().setActive(true);
  // ItemSellected sends Reset to the listed items, which puts out their highlight. This item's
  // highlight is therefore lit after the call.
  choiseButton->ItemSellected(itemName, price, &object(), specChar);
  setActiveIfAlive(quangSang, true);
}

void ChoiseBtn::onEnable() {
  coin = store().readInt("Coin");
  if (coinText) coinText->text = std::to_string(coin);
}

void ChoiseBtn::ItemSellected(std::string iName, int iPrice, Ref<Object> t, std::string iSpecChar) {
  // Puts the items back to their stored look before the new choice is taken over.
  for (const Ref<Object>& each : item)
    if (each) each->sendExpectingReceiver("Reset");
  itemName = std::move(iName);
  price = iPrice;
  curr = t;
  specChar = std::move(iSpecChar);
  inUse = store().readText("TransInUse");
  // Records the state even when there is no label, since ClickOk acts on mua and not on the text
  // shown.
  auto show = [&](int state, const char* text, Color color) {
    mua = state;
    if (!TextBtn) return;
    TextBtn->text = text;
    TextBtn->color = color;
  };
  // The order decides the state: an item in use is also owned, and an owned one must not be
  // offered for sale. Price matters last, and a price equal to the coins can be paid.
  if (inUse == itemName)
    show(Worn, "USE", gray);
  else if (store().readInt(itemName) == 1 || !specChar.empty())
    show(Owned, "USE", gold);
  else if (price > coin)
    show(TooDear, "BUY", red);
  else
    show(Buyable, "BUY", gold);
}

void ChoiseBtn::ClickOk() {
  switch (mua) {
    case Worn:
    case TooDear:
      if (main) main->playRefuse();
      break;
    case Owned:
      if (main) main->playClick();
      store().writeText("TransInUse", itemName);
      store().save();
      break;
    case Buyable:
      if (main) main->playBuy();
      // With 500 coins and a price of 300, 200 are left. The purchase does not put the item on:
      // the reselection below turns the state to Owned, and a second press wears it.
      coin -= price;
      store().writeInt("Coin", coin);
      store().writeInt(itemName, 1);
      store().save();
      if (coinText) coinText->text = std::to_string(coin);
      break;
  }
  // Goes back through the item's Sellect and so into ItemSellected, which works out mua again from
  // the values just stored. Without it, another press would repeat the old action, such as paying
  // a second time.
  if (curr) curr->sendExpectingReceiver("Sellect");
}

void LevelButton::onStart() {
  lvname = object().name();
  s = lvname + "Scroll";
  if (!store().has(lvname)) {
    // The first level of the first world is the one that starts open; any other starts at 0, which
    // is locked.
    if (lvname == "Truc1") {
      store().writeInt(lvname, 1);
    } else {
      store().writeInt(lvname, 0);
      store().writeInt(s, 0);
    }
    store().save();
  }
  lvValue = store().readInt(lvname);
  lvScroll = store().readInt(s);
  if (mainScript) mailS = mainScript->get<mainlv>();
  // Checked may have been set before this runs, so it is honoured here and the stored value does
  // not reopen the button.
  canPlay = !Checked && lvValue == 1;
  setActiveIfAlive(iconLock, !canPlay);
}

void LevelButton::DeSellect() {
  setActiveIfAlive(quangSang, false);
  // Back to the first step: the next click chooses the level again instead of playing it.
  clickNum = 1;
}

void LevelButton::CheckFirstLevel() {
  Checked = true;
  canPlay = false;
  // Locks the button for this session without touching the stored value.
  setActiveIfAlive(iconLock, true);
}

void LevelButton::Sellect() {
  // With gm set on the mainlv component, locked levels can be chosen and played too.
  const bool gm = mailS && mailS->gm;
  if (gm || canPlay) {
    // At 1 the click chooses the level and shows the play button. At 2 it asks that button to
    // play, until DeSellect puts the count back to 1.
    if (clickNum == 1) {
      setActiveIfAlive(playButton, true);
      if (playButton) playButton->sendExpectingReceiver("LevelSellected", Value{Ref<Object>(&object())});
      setActiveIfAlive(quangSang, true);
      clickNum = 2;
      if (mainScript) mainScript->send("ClickLevelSellect");
    } else {
      if (mainScript) mainScript->send("ClickPlayButton");
      if (playButton) playButton->sendExpectingReceiver("PlayLevelSellected");
    }
    return;
  }
  if (mainScript) mainScript->send("ClickLevelSellectFalse");
  // Sent before the button is hidden, so its old choice is dropped first.
  if (playButton) playButton->send("LevelNotUnlock");
  setActiveIfAlive(playButton, false);
}

void LevelChoiseCanvas::onEnable() {
  coin = readOrStart("Coin");
  dm = readOrStart("DM");
  if (coinText) coinText->text = std::to_string(coin);
  if (dmText) dmText->text = std::to_string(dm);
  setActiveIfAlive(playButton, false);
  setActiveIfAlive(ScrollX3, false);
  // Looks for the furthest open world first and falls back to the first one when no later key
  // holds 1.
  const Ref<Object>* shown = store().readInt("Boss1") == 1  ? &boss
                             : store().readInt("Nui1") == 1 ? &nui
                             : store().readInt("Rung1") == 1 ? &rung
                                                              : &truc;
  // Compares addresses, not contents, so exactly one of the four counts as shown even if two
  // fields refer to the same object.
  for (const Ref<Object>* art : {&truc, &rung, &nui, &boss}) setActiveIfAlive(*art, art == shown);
}

void LevelSelectButton::onStart() {
  if (LevelText) LevelText->text = std::to_string(level);
  levelKey = std::to_string(level);
  if (store().has(levelKey)) {
    star = store().readInt(levelKey);
    // The stored number is one above the stars: 0 is locked, 1 is open without stars, and 4 is
    // three stars. Any other value leaves the picture as it is.
    const Sprite* look = star == 0   ? &lockSprite
                         : star == 1 ? &star_0
                         : star == 2 ? &star_1
                         : star == 3 ? &star_2
                         : star == 4 ? &star_3
                                     : nullptr;
    if (look && starRenderer) starRenderer->sprite = *look;
    return;
  }
  // Here an open level without stars is 1, unlike the newer map, where it is 0 and -1 is locked.
  star = level == 1 ? 1 : 0;
  store().writeInt(levelKey, star);
  store().save();
  if (starRenderer) starRenderer->sprite = level == 1 ? star_0 : lockSprite;
}

void LevelSelectButton::OnPress_IE() {
  tint(ButtonEnabledSprite, ColorON);
  play(click);
  // A locked level still tints and clicks, but tg stays unset, so the release loads nothing.
  if (star > 0) tg = true;
}

void LevelSelectButton::OnRelease_IE() {
  tint(ButtonEnabledSprite, ColorOFF);
  if (!tg) return;
  setActiveIfAlive(show, true);
  // The scene is named by the bare number, so level 7 loads "7".
  loadScene(levelKey);
}

void Quit::onStart() {
  if (!store().has("Rate")) {
    rate = rated = 0;
    tx = 1;
    // Written without a save, as the earlier menu did.
    store().writeInt("Rate", 0);
    store().writeInt("Rated", 0);
    // The threshold that OnRelease_IE compares with the number of counted exits.
    store().writeInt("Tanxuat", 1);
    return;
  }
  rate = store().readInt("Rate");
  rated = store().readInt("Rated");
  tx = store().readInt("Tanxuat");
}

void Quit::OnPress_IE() {
  tg = true;
  tint(ButtonEnabledSprite, ColorON);
  play(click);
}

void Quit::OnRelease_IE() {
  tint(ButtonEnabledSprite, ColorOFF);
  if (!tg) return;
  // The prompt is considered while rated is 0 and level "5" has a stored value above 0; otherwise
  // the release quits at once.
  if (rated == 0 && store().has("5") && store().readInt("5") > 0) {
    // With tx at 1 and rate at 0, the first two exits raise rate to 1 and then 2 and quit. The
    // third finds 1 < 2, sets rate to 0 and brings up bang instead of quitting. The count is
    // stored, so it carries over between runs.
    if (tx < rate) {
      rate = 0;
      store().writeInt("Rate", 0);
      store().save();
      if (bang) bang->setLocalPosition(Vec3);
      return;
    }
    ++rate;
    store().writeInt("Rate", rate);
    store().save();
  }
  quitApplication();
}

void ScrollNumb::ShowStar(int numb) {
  const Ref<UiPicture>* scrolls[] = {&scroll1, &scroll2, &scroll3};
  // Lights the first numb scrolls: 2 brightens scroll1 and scroll2 and grays scroll3. Zero or less
  // grays all three, and more than 3 brightens them all.
  for (int i = 0; i < 3; ++i) tint(*scrolls[i], i < numb ? colorBright : colorGray);
}

}  // namespace game
