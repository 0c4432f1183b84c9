// The perk roulette: time stops for it, the list is shuffled, the picks take effect and show on the pause
// screen.
#include <algorithm>

#include "core/ability_manager_ui.h"
#include "core/effect_controller.h"
#include "core/gameplay_ui.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// The roulette stops time while its boards are up, so these tests run frames to let its unscaled
// animation advance and read timeScale to see who holds time.
class RouletteTest : public LevelTest {
 protected:
  // A perk of the list as JSON.
  static std::string perk(const std::string& name, bool oneTime = false,
                          const std::string& icon = "perkLives") {
    // The same name serves as the key that chooses the effect and as the title on the slot, which
    // lets tests find a perk by what the slot shows.
    return joinText(R"({"abilityName": ")", name, R"(", "OneTime": )", oneTime ? "true" : "false",
                    R"(, "abilityIcon": ")", icon, R"(", "aName": ")", name, R"(", "description2": "About )",
                    name, R"("})");
  }
  // A level with the roulette, whose list is given unless it is empty, played to the end of the intro.
  void start(const std::string& perks = "", const std::string& more = "") {
    // An empty list leaves the field out altogether, so the template's own perks stay; the comma
    // goes in only when both parts are there.
    const std::string fields = joinText(perks.empty() ? "" : R"("abilityList": [)" + perks + "]",
                                        !perks.empty() && !more.empty() ? ", " : "", more);
    setTimeScale(1);  // As leaving a level does.
    openLevel(R"({"template": "hud/roulette", "components": {"AbilityManagerUI": {)" + fields + "}}}");
    // A failed ASSERT leaves this helper only, and the test that called it goes on.
    ASSERT_TRUE(runUntil([&] { return hub().played; }, 3)) << "the level never faded in";
    // The spin lasts about 0.8 s and advances although time is stopped by now.
    runSeconds(1);  // The spin.
  }
  // Both screens are looked up on each call, because every start opens a new level with new ones.
  AbilityManagerUI& roulette() { return *AbilityManagerUI::instance; }
  GameplayUI& screens() { return *GameplayUI::Instance(); }
  std::vector<std::string> namesOf(const std::vector<Ability>& list) {
    std::vector<std::string> names;
    for (const Ability& ability : list) names.push_back(ability.aName);
    return names;
  }
  // The perk icons on the pause screen, in the order they were made.
  std::vector<Object*> icons() {
    std::vector<Object*> found;
    // Icons are direct children of the pause board and are told from its buttons by name.
    for (const auto& child : object("Hub/Hud/PauseBoard").children())
      if (child->name() == "PerkIcon") found.push_back(child.get());
    return found;
  }
  // Spins until the perk of that name shows, and picks it.
  void pick(const std::string& name) {
    // A perk may be missing from the slots after a shuffle, so this spins again until it shows.
    // The slots must already be up; fifty tries keep a perk that is gone from looping forever.
    for (int spin = 0; spin < 50; ++spin) {
      const std::vector<std::string> shown = namesOf(roulette().abilityPickArray);
      // The position among the shown perks is the slot number that AbilityButton takes.
      if (const auto slot = std::ranges::find(shown, name); slot != shown.end())
        return roulette().AbilityButton(static_cast<int>(slot - shown.begin()));
      roulette().RandomAbility();
    }
    ADD_FAILURE() << name << " never showed";
  }
};

TEST_F(RouletteTest, TheWorldStandsStillUntilTheFirstPickAndItsFreeSpinAreDone) {
  start();
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(object("Roulette/Board").active() && object("Roulette/Dim").active());
  const float stoppedAt = now();
  roulette().RandomAbility();
  AnimationMachine& spin = *roulette().abilityAnimator;
  runSeconds(0.2);
  // A quarter of the spin after 0.2 s means 0.8 s for all of it. On scaled time it would still
  // stand at 0.
  EXPECT_NEAR(spin.progress(), 0.25, 0.05) << "the roulette spins on unscaled time";
  runSeconds(1);
  // The comparison is exact: 1.2 s of frames must not move the game's clock at all.
  EXPECT_EQ(now(), stoppedAt);

  clickOn("Roulette/Board/Slot2");
  // The first pick of a level opens the free-spin board, and this flag is how the roulette knows
  // that it has been made.
  EXPECT_TRUE(roulette().isFirstAbitlyPick);
  EXPECT_TRUE(object("Roulette/FreeSpin").active());
  EXPECT_FALSE(object("Roulette/Board").active() || object("Roulette/Dim").active());
  EXPECT_EQ(timeScale(), 0) << "the free-spin board keeps time stopped";
  EXPECT_EQ(icons().size(), 1u);

  clickOn("Roulette/FreeSpin/Spin");
  EXPECT_TRUE(object("Roulette/Board").active() && !object("Roulette/FreeSpin").active());
  EXPECT_EQ(timeScale(), 0);
  clickOn("Roulette/Board/Slot1");
  // The second pick finds the first already made, so no new offer comes up and time is released.
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(object("Roulette/FreeSpin").active());
  EXPECT_EQ(icons().size(), 2u);
  runSeconds(0.2);
  // The clock goes on from where it stopped and does not catch up on the time spent choosing.
  EXPECT_NEAR(now(), stoppedAt + 0.2, 0.01);
}

TEST_F(RouletteTest, TurningDownTheFreeSpinLetsTimeRunAndACheckpointOffersAnother) {
  start();
  clickOn("Roulette/Board/Slot1");
  clickOn("Roulette/FreeSpin/Close");
  // Closing the offer has to release time, because no pick will follow to do it.
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(object("Roulette/FreeSpin").active());

  Speaker& chime = *hub().AudioSource_Ting;
  // A checkpoint brings up the offer board first and not the slots; time stops for it and the
  // chime sounds once.
  roulette().MeetCheckPointAbi();
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(object("Roulette/FreeSpin").active());
  EXPECT_EQ(chime.timesPlayed, 1);
  clickOn("Roulette/FreeSpin/Spin");
  runSeconds(1);
  clickOn("Roulette/Board/Slot3");
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(object("Roulette/FreeSpin").active()) << "only the level's first pick brings the free spin";
}

TEST_F(RouletteTest, ALevelWithoutTheOpeningRouletteGetsTheFreeSpinAfterItsFirstCheckpointPick) {
  openLevel(R"({"template": "hud/roulette"})");
  // One frame is too short for the fade-in, so the opening roulette has not come up and no pick
  // has been made.
  runFrames(1);
  roulette().MeetCheckPointAbi();
  roulette().WatchAdFreeAbilityButton();
  roulette().AbilityButton(0);
  // The offer hangs on the first pick, wherever it happens, and not on the opening roulette.
  EXPECT_TRUE(object("Roulette/FreeSpin").active());
  EXPECT_EQ(timeScale(), 0);
}

TEST_F(RouletteTest, TheShuffleIsAPermutationAndTheSlotsShowItsHead) {
  // Six perks for three slots leave some out of view, so that the slots have a head of the list to
  // show.
  start(perk("TangMang1") + ',' + perk("TangCrit2") + ',' + perk("Kiem5") + ',' + perk("NoHurt9") + ',' +
        perk("Penetrate11") + ',' + perk("MatTich14"));
  std::vector<std::string> sorted = namesOf(roulette().abilityList);
  std::ranges::sort(sorted);
  std::set<std::vector<std::string>> orders;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    // A fixed seed for each spin makes a failure repeatable.
    engine.random() = RandomSequence(seed);
    roulette().RandomAbility();
    std::vector<std::string> order = namesOf(roulette().abilityList);
    // The order has to be kept before it is sorted below, or all entries of the set would be
    // alike.
    orders.insert(order);
    EXPECT_EQ(namesOf(roulette().abilityPickArray), std::vector(order.begin(), order.begin() + 3));
    // Name, description and picture are each checked on a different slot, which also catches a
    // slot filled from the wrong perk.
    EXPECT_EQ(roulette().abilityPickArrayName[1]->text, order[1]);
    EXPECT_EQ(roulette().abilityPickArrayDes[2]->text, "About " + order[2]);
    EXPECT_EQ(roulette().mainSlotImageArray[0]->sprite, roulette().abilityList[0].abilityIcon);
    std::ranges::sort(order);
    // Once sorted, the list must equal the first one: a shuffle may neither lose a perk nor double
    // one.
    EXPECT_EQ(order, sorted) << "seed " << seed;
  }
  // Six perks have 720 orders, so a few repeats among 30 seeds are allowed, but a shuffle that
  // hardly moves fails.
  EXPECT_GT(orders.size(), 20u);
}

TEST_F(RouletteTest, EachPerkTakesEffectOnTheHubOrTheHero) {
  // The effects are measured from a fresh save: 7 lives become 9, and a cooldown of 10 becomes 7.
  // NoHurt9 must leave the values it is checked against as they were.
  const struct {
    const char* perk;
    std::function<bool(MainEventsLog&, ZekriMovementScript&)> holds;
  } cases[] = {
      {"TangMang1", [](auto& hub, auto&) { return hub.Life == 9 && hub.Life_bar->text == "9"; }},
      {"TangCrit2", [](auto& hub, auto&) { return hub.crit == 20; }},
      {"DashCooldown3", [](auto&, auto& hero) { return hero.DashCoolDown == 7; }},
      {"TransCooldown4", [](auto&, auto& hero) { return hero.TransCoolDown == 7; }},
      {"Kiem5", [](auto&, auto& hero) { return hero.fidaoRate == 20; }},
      {"KhienTrans6", [](auto& hub, auto&) { return hub.A6; }},
      {"KhienDash7", [](auto& hub, auto&) { return hub.A10; }},
      {"DashBayGau8", [](auto&, auto& hero) { return hero.MaxSkillDash; }},
      {"NoHurt9",
       [](auto& hub, auto& hero) {
         return hub.Life == 7 && hub.crit == 0 && !hub.G2 && !hero.MaxSkillDash && hero.DashCoolDown == 10;
       }},
      {"NoBlock10", [](auto& hub, auto&) { return hub.a10MienBatRa; }},
      {"Penetrate11", [](auto& hub, auto&) { return hub.Xuyen1; }},
      {"DoubleGold12", [](auto& hub, auto&) { return hub.G2; }},
      {"MatTich14", [](auto&, auto& hero) { return hero.DashMatTich; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.perk);
    // The list holds the tested perk alone, so a change cannot come from another one.
    start(perk(c.perk));
    pick(c.perk);
    EXPECT_TRUE(c.holds(hub(), hero()));
    ASSERT_EQ(icons().size(), 1u);
    // Index 1 is the second picture of the icon, the one that carries the perk's sprite.
    EXPECT_EQ(icons()[0]->allInChildren<UiPicture>()[1]->sprite, Sprite("perkLives"));
  }
}

TEST_F(RouletteTest, AOneTimePerkNeverComesBack) {
  start(perk("Kiem5", true) + ',' + perk("TangMang1") + ',' + perk("NoHurt9") + ',' + perk("Block1Hit13"));
  pick("Kiem5");
  // The first pick opened the free-spin offer; it is turned down here so that the loop can bring
  // up the slots itself.
  roulette().CloseAdsAbility();
  EXPECT_THAT(namesOf(roulette().abilityList), testing::Not(testing::Contains("Kiem5")));
  for (int spin = 0; spin < 20; ++spin) {
    // A spin takes one pick, so the slots are brought up again before each.
    roulette().EnableSlotAbility();
    EXPECT_THAT(namesOf(roulette().abilityPickArray), testing::Not(testing::Contains("Kiem5")));
    pick("TangMang1");
  }
  // Four perks less the one-time one make three, although TangMang1 was taken twenty times.
  EXPECT_EQ(roulette().abilityList.size(), 3u) << "a perk that is not one-time stays";
}

TEST_F(RouletteTest, FewerPerksThanSlotsLeaveTheRestEmptyAndDead) {
  start(perk("TangCrit2", true) + ',' + perk("Penetrate11", true));
  // One digit for each slot, 1 when its icon shows: 110 means that the third is empty.
  auto slotsShown = [&] {
    std::string on;
    for (int n = 1; n <= 3; ++n)
      on += object(joinText("Roulette/Board/Slot", n, "/Icon")).active() ? '1' : '0';
    return on;
  };
  EXPECT_EQ(slotsShown(), "110");
  clickOn("Roulette/Board/Slot3");
  EXPECT_TRUE(object("Roulette/Board").active() && icons().empty()) << "an empty slot does nothing";

  clickOn("Roulette/Board/Slot1");
  // The second slot still holds a perk, so this press would take it if the spin were not already
  // used up.
  roulette().AbilityButton(1);  // A second press on the same spin.
  EXPECT_EQ(icons().size(), 1u);
  EXPECT_EQ(roulette().abilityList.size(), 1u);
  // Both sides are true or false, so differing means that exactly one perk took effect. Which one
  // depends on the shuffle.
  EXPECT_NE(hub().crit == 20, hub().Xuyen1) << "only one of the two perks";

  roulette().WatchAdFreeAbilityButton();
  EXPECT_EQ(slotsShown(), "100");
  clickOn("Roulette/Board/Slot1");
  EXPECT_TRUE(hub().crit == 20 && hub().Xuyen1);
  EXPECT_EQ(timeScale(), 1);

  // With every perk taken, a free spin has nothing to show and lets time run on.
  roulette().MeetCheckPointAbi();
  // The list is empty by now. The boards must close and time must run, or the level would hang
  // with nothing to click.
  clickOn("Roulette/FreeSpin/Spin");
  EXPECT_FALSE(object("Roulette/Board").active() || object("Roulette/Dim").active());
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(icons().size(), 2u);
}

TEST_F(RouletteTest, IconRowsAreCentredOrFilledFromTheLeft) {
  start();
  const float cell = screens().slotWidth;
  // A cell is the icon's 64 with a fifth added, 76.8 each way.
  EXPECT_EQ(cell, 64 * 1.2f);
  EXPECT_EQ(screens().slotHeight, 64 * 1.2f);
  const struct {
    int icons;
    // Rows hold five. Of seven icons the last two form a second row, one cell down, centred at
    // -0.5 and 0.5. Filled from the left, the same two stand at 0 and 1.
    std::vector<float> xs, ys;  // In cells, of every icon made.
  } centred[] = {
      {1, {0}, {0}},
      {2, {-0.5f, 0.5f}, {0, 0}},
      {3, {-1, 0, 1}, {0, 0, 0}},
      {5, {-2, -1, 0, 1, 2}, {0, 0, 0, 0, 0}},
      {6, {-2, -1, 0, 1, 2, 0}, {0, 0, 0, 0, 0, -1}},
      {7, {-2, -1, 0, 1, 2, -0.5f, 0.5f}, {0, 0, 0, 0, 0, -1, -1}},
  };
  for (const bool middle : {true, false})
    for (const auto& c : centred) {
      SCOPED_TRACE(testing::Message() << c.icons << " icons, centred " << middle);
      // Icons pile up on the pause board, so each case needs a new level.
      start();
      screens().isMiddle = middle;
      // Positions are counted from where the template itself stands, which need not be zero.
      const Vec3 home = loadTemplate("hud/perk_icon")->localPosition();
      // Icons come one at a time, so a centred row has to shift those already there: the first
      // stands at 0 when alone and at -0.5 once a second arrives.
      for (int n = 0; n < c.icons; ++n) screens().CreateSkillSlot(Sprite("perkDash"));
      ASSERT_EQ(icons().size(), static_cast<std::size_t>(c.icons));
      for (int n = 0; n < c.icons; ++n) {
        const float x = middle ? c.xs[n] : static_cast<float>(n % 5), y = c.ys[n];
        EXPECT_THAT(icons()[n]->localPosition(), IsNear(home + Vec3(x * cell, y * cell, 0), 0.01)) << n;
      }
    }
}

TEST_F(RouletteTest, ThePauseButtonShowsThePicksAndStopsTime) {
  start();
  clickOn("Roulette/Board/Slot1");
  // The free-spin offer has to be closed first, since it holds time stopped.
  clickOn("Roulette/FreeSpin/Close");
  screens().PauseMenuButton();
  EXPECT_TRUE(object("Hub/Hud/PauseBoard").active());
  EXPECT_EQ(timeScale(), 0);
  // The same button closes the board again and lets time run.
  screens().PauseMenuButton();
  EXPECT_FALSE(object("Hub/Hud/PauseBoard").active());
  EXPECT_EQ(timeScale(), 1);
}

// The hub's pause would give time back on resuming: it stays shut while the roulette holds time.
TEST_F(RouletteTest, TheLevelsPauseWaitsUntilTheRouletteLetsTimeRun) {
  start();
  tapKey(Key::Escape);
  runFrames(1);
  EXPECT_FALSE(hub().PauseCanvas->switchedOn()) << "the roulette is up";
  clickOn("Roulette/Board/Slot1");
  tapKey(Key::Escape);
  runFrames(1);
  EXPECT_FALSE(hub().PauseCanvas->switchedOn()) << "the free-spin board is up";
  // A refused pause must not touch the scale either; the offer still holds it at 0.
  EXPECT_EQ(timeScale(), 0);

  clickOn("Roulette/FreeSpin/Close");
  tapKey(Key::Escape);
  runFrames(1);
  EXPECT_TRUE(hub().PauseCanvas->switchedOn());
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(icons().size(), 1u) << "the pause board lists the perk taken";
  clickOn("Hub/Hud/PauseBoard/Resume");
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(RouletteTest, BadRouletteDataIsRefusedWithTheFieldNamed) {
  // This icon has one picture, while a perk's sprite goes into the second.
  engine.files().provide("templates/bare_icon.json", R"({"components": {"UiRect": {}, "UiPicture": {}}})");
  const struct {
    // Each row spoils one field of the template, and the error must name that field and the
    // object. A scaled spin is refused because it would stand still while the roulette holds time
    // at 0.
    const char *roulette, *error;
  } cases[] = {
      {R"("components": {"AbilityManagerUI": {"mainSlotImageArray": []}})",
       "\"mainSlotImageArray\" needs a picture for each slot"},
      {R"("components": {"AbilityManagerUI": {"abilityPickArrayDes": ["Board/Slot1/Description"]}})",
       "\"abilityPickArrayName\" and \"abilityPickArrayDes\" need a label for each slot"},
      {R"("components": {"AbilityManagerUI": {"abilityList": [{"abilityName": "Fly99"}]}})", "Fly99"},
      {R"("components": {"AbilityManagerUI": {"abilityList": []}})",
       "\"abilityList\" needs at least one perk"},
      {R"("overrides": {"Board": {"components": {"AnimationMachine": {"unscaled": false}}}})",
       "\"slotHolder\" needs an AnimationMachine that is \"unscaled\""},
      {R"("components": {"GameplayUI": {"skill_Slot": "template:bare_icon"}})",
       "\"skill_Slot\" needs a UiRect, and a second UiPicture"},
  };
  for (const auto& c : cases) {
    try {
      // The level must be refused while it opens, so the failure after this line is reached only
      // if nothing was thrown.
      openLevel(R"({"template": "hud/roulette", )" + std::string(c.roulette) + '}');
      ADD_FAILURE() << c.roulette;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::AllOf(HasSubstr("\"Roulette\""), HasSubstr(c.error)));
    }
  }
}

}  // namespace
}  // namespace game
