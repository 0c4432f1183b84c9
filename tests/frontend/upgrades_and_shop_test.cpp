// The upgrade trees, the costume shop and the artifact gallery, on the menu scene.
#include "frontend/artifact_gallery.h"
#include "frontend/costume_shop.h"
#include "frontend/main_canvas.h"
#include "frontend/skill_tree.h"
#include "platform/store.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Drives the upgrade trees, the costume shop and the gallery through their own handlers and
// compares the store, the menu's gold and the buttons afterwards. openMenu prepares the store and
// opens the menu, and must come before the other helpers. tree, costume and artifact each bring
// their page forward before returning a component, so calling one hides the pages of the others. A
// purchase goes through a shared button that acts on whatever was selected last.
class MenuScreensTest : public EngineTest {
 protected:
  // As after a first start: the boot's defaults, then the menu.
  void openMenu(const std::vector<std::pair<std::string, int>>& ints = {}) {
    open("Boot");
    runFrames(1);
    // Written after Boot, so its defaults cannot replace these values, and before Select, so the
    // menu starts with them.
    for (const auto& [key, value] : ints) store().writeInt(key, value);
    open("Select");
    runFrames(1);
  }
  void showPage(const std::string& page) {
    // Exactly the named page stays active; the comparison is by content, because one side is a
    // std::string.
    for (const char* other : {"MapPage", "Upgrades", "Shop", "Gallery"})
      object("Screen/Pages/" + std::string(other)).setActive(other == page);
    runFrames(1);
  }
  SkillTree& tree(const std::string& name) {
    showPage("Upgrades");
    for (const char* other : {"Attack", "Dash", "Health", "Form", "Resistance"})
      object("Screen/Pages/Upgrades/" + std::string(other)).setActive(other == name);
    runFrames(1);
    return component<SkillTree>("Screen/Pages/Upgrades/" + name);
  }
  UpgradeBtn& upgrade() { return component<UpgradeBtn>("Screen/Pages/Upgrades/Upgrade"); }
  // Returns the node's number counted from 1, while skillBtn counts from 0; 0 means that no node
  // is marked.
  int selectedNode(const SkillTree& skills) {
    for (int i = 0; i < 10; ++i)
      if (skills.skillBtn[i]->find("Selected")->switchedOn()) return i + 1;
    return 0;
  }
  int barsShown(const SkillTree& skills) {
    return static_cast<int>(std::ranges::count_if(skills.skillBar, [](const Ref<Object>& bar) { return bar->switchedOn(); }));
  }
  MainCanvas& menu() { return *MainCanvas::Instance(); }
  ItemBtn& costume(int n) {
    showPage("Shop");
    return component<ItemBtn>("Screen/Pages/Shop/T" + std::to_string(n));
  }
  DisguiseManager& shop() { return component<DisguiseManager>("Screen/Pages/Shop"); }
  ArtifactPanelItem& artifact(int n) {
    showPage("Gallery");
    return component<ArtifactPanelItem>("Screen/Pages/Gallery/A" + std::to_string(n));
  }
};

TEST_F(MenuScreensTest, ATreeSelectsItsNextLevelAndTheResistanceTreeStartsAtEight) {
  openMenu();
  // The key is removed after the boot has run, so the tree itself has to write the 0 that is
  // checked below.
  store().remove("_LvDash");
  SkillTree& dash = tree("Dash");
  EXPECT_TRUE(store().has("_LvDash"));
  EXPECT_EQ(store().readInt("_LvDash"), 0);
  EXPECT_EQ(selectedNode(dash), 1);
  EXPECT_EQ(barsShown(dash), 0);
  EXPECT_FALSE(upgrade().canUpgrade);  // No gold yet.
  EXPECT_TRUE(upgrade().object().switchedOn());

  SkillTree& resistance = tree("Resistance");
  EXPECT_EQ(barsShown(resistance), 8);
  // The selected node is one past the level reached: eight bars lit, node 9 next.
  EXPECT_EQ(selectedNode(resistance), 9);
}

TEST_F(MenuScreensTest, GoldEqualToThePriceBuysTheLevelAndBothAreSavedAtOnce) {
  openMenu({{"_Gold", 150}});
  SkillTree& attack = tree("Attack");
  EXPECT_TRUE(upgrade().canUpgrade);
  upgrade().UpgradeThisTarget();
  EXPECT_EQ(store().readInt("_LvAtt"), 1);
  EXPECT_EQ(store().readInt("_Gold"), 0);
  // The menu keeps its own copy of the gold, which must fall together with the stored one. The
  // price was 150, so both reach 0.
  EXPECT_EQ(menu().gold, 0);
  EXPECT_EQ(selectedNode(attack), 2);
  EXPECT_EQ(barsShown(attack), 1);
  EXPECT_FALSE(upgrade().canUpgrade);

  // A node beyond the next shows its price but offers no purchase.
  attack.skillBtn[5]->send("SelectNoS");
  EXPECT_FALSE(upgrade().object().switchedOn());
  EXPECT_TRUE(attack.skillPointImg[5]->switchedOn());
}

// With level 9 stored, the tree opens on node 10, the last one. The button is set while the gold
// is 5000, which lets the test change the gold behind its back.
TEST_F(MenuScreensTest, APurchaseIsRefusedWhenTheGoldFellOrTheTreeIsFull) {
  openMenu({{"_Gold", 5000}, {"_LvHP", 9}});
  SkillTree& health = tree("Health");
  EXPECT_TRUE(upgrade().canUpgrade);
  menu().gold = 10;  // Spent elsewhere after the button was set.
  // canUpgrade was true when the button was set, so the purchase has to compare the gold again at
  // the press.
  upgrade().UpgradeThisTarget();
  EXPECT_EQ(store().readInt("_LvHP"), 9);
  EXPECT_EQ(menu().gold, 10);

  menu().gold = 5000;
  // Selecting the node again sets the button anew from the restored gold.
  health.SelectBtn(10);
  upgrade().UpgradeThisTarget();
  EXPECT_EQ(store().readInt("_LvHP"), 10);
  // At level ten there is no next node, so none is marked and the button goes away.
  EXPECT_EQ(selectedNode(health), 0);
  EXPECT_FALSE(upgrade().object().switchedOn());
  health.Upgrade();  // Nothing above ten.
  EXPECT_EQ(store().readInt("_LvHP"), 10);
  // Only the tenth level was paid for, 1500 out of 5000; the extra Upgrade call took nothing.
  EXPECT_EQ(store().readInt("_Gold"), 5000 - 1500);
}

TEST_F(MenuScreensTest, AFreshShopOwnsAndWearsOnlyTheFirstCostume) {
  openMenu();
  ItemBtn& first = costume(0);
  EXPECT_TRUE(first.iCollected);
  EXPECT_TRUE(first.equipedImg->switchedOn() && first.VongEquipImg->switchedOn());
  EXPECT_FALSE(first.vangPrice->switchedOn());
  for (int n = 1; n < 12; ++n) EXPECT_FALSE(costume(n).iCollected) << n;
  first.Select();
  // The worn costume leaves nothing to do, so selecting it hides the button.
  EXPECT_FALSE(shop().Btn->object().switchedOn());
}

TEST_F(MenuScreensTest, ExactlyEnoughDiamondsBuyAndWearACostume) {
  openMenu({{"_DM", 80}, {"_Gold", 100}});
  ItemBtn& gem = costume(2);  // 80 diamonds.
  ASSERT_EQ(gem.KieuTien, ItemBtn::Tien::KimCuong);
  gem.Select();
  EXPECT_EQ(shop().Btn->sprite, shop().purchaseImg);
  // One click both buys and wears here, unlike the older coin shop, where a bought item still has
  // to be put on.
  shop().BtnClick();
  EXPECT_EQ(store().readInt("_DM"), 0);
  EXPECT_EQ(store().readInt("T2C"), 1);
  EXPECT_EQ(store().readText("TransInUse"), "T2");
  // The price is in diamonds, so the gold must stay untouched.
  EXPECT_EQ(store().readInt("_Gold"), 100);
  EXPECT_FALSE(shop().Btn->object().switchedOn());
  EXPECT_FALSE(costume(0).equipedImg->switchedOn());
  EXPECT_TRUE(costume(0).purchasedImg->switchedOn());

  // Wearing the first one again costs nothing.
  costume(0).Select();
  EXPECT_EQ(shop().Btn->sprite, shop().equipImg);
  shop().BtnClick();
  EXPECT_EQ(store().readText("TransInUse"), "T0");
}

// At 299 gold the costume is one short of its price. The 9999 diamonds must not stand in for it,
// and the click has to leave everything as it was.
TEST_F(MenuScreensTest, AGoldCostumeIsGreyWhenGoldIsShortWhateverTheDiamonds) {
  openMenu({{"_DM", 9999}, {"_Gold", 299}});
  ItemBtn& gold = costume(1);  // 300 gold.
  gold.Select();
  EXPECT_EQ(shop().Btn->sprite, shop().purchaseGrayImg);
  shop().BtnClick();
  EXPECT_EQ(store().readInt("T1C"), 0);
  EXPECT_EQ(store().readInt("_Gold"), 299);
  EXPECT_EQ(store().readText("TransInUse"), "T0");
}

TEST_F(MenuScreensTest, TheGalleryDrawsUnfoundArtifactsBlackAndTogglesAFoundMask) {
  // The stage texts are stored before the boot runs, and the gallery still reads 7 and 12 from
  // them later.
  store().writeText("A5", "7");
  store().writeText("A1", "12");  // Already rolled.
  openMenu({{"A5C", 1}, {"A1C", 1}});
  ArtifactPanel& gallery = component<ArtifactPanel>("Screen/Pages/Gallery");
  ArtifactPanelItem& lost = artifact(2);
  lost.Sellect();
  EXPECT_EQ(lost.AtfImage->color, (Color{0, 0, 0, 1}));
  EXPECT_TRUE(gallery.NotFoundAtf->switchedOn());
  EXPECT_FALSE(gallery.eqipBtn->object().switchedOn());

  ArtifactPanelItem& plain = artifact(1);
  plain.Sellect();
  EXPECT_EQ(gallery.lvFoundText->text, "Found in stage 12");
  // Artifact 1 is found but is not a mask, so it shows its stage and offers no equip button.
  EXPECT_FALSE(gallery.eqipBtn->object().switchedOn());

  ArtifactPanelItem& mask = artifact(5);
  mask.Sellect();
  EXPECT_EQ(mask.AtfImage->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(gallery.lvFoundText->text, "Found in stage 7");
  ASSERT_TRUE(gallery.eqipBtn->object().switchedOn());
  runFrames(1);
  ArtifactPanelEquipBtn& equip = *gallery.eqipBtn;
  equip.ClickThisBtn();
  EXPECT_EQ(store().readText("MaskInUse"), equip.MaskName);
  EXPECT_EQ(equip.BtnImg->sprite, equip.unequipSprite);
  equip.ClickThisBtn();
  // Taking the mask off stores the name M0 instead of removing the key.
  EXPECT_EQ(store().readText("MaskInUse"), "M0");
  EXPECT_EQ(equip.BtnImg->sprite, equip.equipSprite);
}

}  // namespace
}  // namespace game
