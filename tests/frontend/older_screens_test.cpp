// The earlier menu's screens, in their own scene.
#include "frontend/older_screens.h"
#include "platform/store.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Most tests here seed the store, open the Legacy scene and call a component's handlers directly,
// then check the store and what the screen shows. The store outlives a reopening of the scene,
// while components belong to the scene that was opened, so they are looked up again through the
// accessors. The shop has one shared choice button, and selecting an item points it at that item.
class OlderScreensTest : public EngineTest {
 protected:
  void openLegacy() {
    open("Legacy");
    runFrames(1);
  }
  ChoiseBtn& choice() { return component<ChoiseBtn>("Screen/Shop/Choise"); }
  ItemScript& item(const std::string& name) { return component<ItemScript>("Screen/Shop/" + name); }
};

// Each press runs on a freshly opened scene. The stored count goes 1, 2, and the third press
// writes 0 instead of 3 while also bringing up the board.
TEST_F(OlderScreensTest, TheRatingPromptComesAtTheThirdQuitAndStartsCountingAgain) {
  store().writeInt("Rate", 0);
  store().writeInt("Rated", 0);
  store().writeInt("Tanxuat", 1);
  store().writeInt("5", 2);
  std::vector<int> counts;
  std::vector<bool> boardShown;
  for (int press = 0; press < 3; ++press) {
    openLegacy();
    Quit& quit = component<Quit>("Screen/QuitButton");
    quit.OnPress_IE();
    quit.OnRelease_IE();
    counts.push_back(store().readInt("Rate"));
    // The board counts as shown when it sits at the local origin, not when it is switched on.
    boardShown.push_back(object("Screen/Rating").localPosition() == Vec3{0, 0, 0});
  }
  EXPECT_THAT(counts, testing::ElementsAre(1, 2, 0));
  EXPECT_THAT(boardShown, testing::ElementsAre(false, false, true));
  // Read once after the loop, so it does not tell which press asked to quit.
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(OlderScreensTest, TheCoinShopOffersUseOrBuyByWhatIsOwnedAndAffordable) {
  store().writeInt("Coin", 120);
  store().writeInt("Cloak", 1);
  store().writeText("TransInUse", "Gift");
  openLegacy();
  struct Case {
    const char* name;
    int state;
    const char* text;
  };
  for (const Case& c : {Case{"Hat", ChoiseBtn::Buyable, "BUY"}, Case{"Cloak", ChoiseBtn::Owned, "USE"},
                        Case{"Gift", ChoiseBtn::Worn, "USE"}}) {
    item(c.name).Sellect();
    EXPECT_EQ(choice().mua, c.state) << c.name;
    EXPECT_EQ(choice().TextBtn->text, c.text) << c.name;
  }
  // The loop ends on Gift, the worn item, so this is the color of the worn state.
  EXPECT_EQ(choice().TextBtn->color, choice().gray);

  item("Cloak").Sellect();
  choice().ClickOk();  // Wears it.
  EXPECT_EQ(store().readText("TransInUse"), "Cloak");
  EXPECT_EQ(choice().mua, ChoiseBtn::Worn);
  choice().ClickOk();  // Only the refusal.
  EXPECT_EQ(component<mainlv>("Legacy").refuseSound->timesPlayed, 1);

  item("Hat").Sellect();
  choice().ClickOk();  // Bought, not yet worn.
  // The Hat costs 100, so 120 coins leave 20.
  EXPECT_EQ(store().readInt("Coin"), 20);
  EXPECT_EQ(store().readInt("Hat"), 1);
  EXPECT_EQ(store().readText("TransInUse"), "Cloak");
  // The button changes from BUY to USE without the item being selected again.
  EXPECT_EQ(choice().TextBtn->text, "USE");
}

TEST_F(OlderScreensTest, ADearItemIsRedAndRefused) {
  store().writeInt("Coin", 50);
  openLegacy();
  item("Cloak").Sellect();
  EXPECT_EQ(choice().mua, ChoiseBtn::TooDear);
  EXPECT_EQ(choice().TextBtn->color, choice().red);
  choice().ClickOk();
  EXPECT_EQ(store().readInt("Coin"), 50);
  EXPECT_EQ(store().readInt("Cloak"), 0);
}

// On this scale 0 is locked and 1 is open without stars, whereas on the map a level at 0 is
// already open.
TEST_F(OlderScreensTest, NumberedButtonsCountOnTheirOwnScale) {
  openLegacy();
  LevelSelectButton& first = component<LevelSelectButton>("Screen/Numbered/Level1");
  LevelSelectButton& second = component<LevelSelectButton>("Screen/Numbered/Level2");
  EXPECT_EQ(store().readInt("1"), 1);
  EXPECT_EQ(first.starRenderer->sprite, first.star_0);
  EXPECT_EQ(store().readInt("2"), 0);
  EXPECT_EQ(second.starRenderer->sprite, second.lockSprite);
  second.OnPress_IE();
  EXPECT_FALSE(second.tg);
}

TEST_F(OlderScreensTest, WorldButtonsOpenOnlyTheFirstWorldAndAScrollCounterLightsItsShare) {
  openLegacy();
  LevelButton& bamboo = component<LevelButton>("Screen/Worlds/Truc1");
  LevelButton& forest = component<LevelButton>("Screen/Worlds/Rung1");
  EXPECT_TRUE(bamboo.canPlay);
  EXPECT_FALSE(forest.canPlay);
  EXPECT_TRUE(forest.iconLock->switchedOn());
  bamboo.Sellect();
  EXPECT_TRUE(bamboo.playButton->switchedOn());
  EXPECT_EQ(component<OlderPlayButton>("Screen/Worlds/OlderPlay").picked, "Truc1");
  forest.Sellect();
  // Selecting a locked world still takes the play button away from the world picked before.
  EXPECT_FALSE(bamboo.playButton->switchedOn());

  ScrollNumb& scrolls = component<ScrollNumb>("Screen/Scrolls");
  // Counts outside 0 to 3 are clamped: 5 lights three and -1 lights none. The values mostly fall,
  // so scrolls lit by one call must be dimmed by the next.
  for (const auto& [shown, bright] : std::vector<std::pair<int, int>>{{5, 3}, {2, 2}, {1, 1}, {0, 0}, {-1, 0}}) {
    scrolls.ShowStar(shown);
    const int lit = (scrolls.scroll1->color == scrolls.colorBright) + (scrolls.scroll2->color == scrolls.colorBright) +
                    (scrolls.scroll3->color == scrolls.colorBright);
    EXPECT_EQ(lit, bright) << shown;
  }
}

}  // namespace
}  // namespace game
