// The hub's counters, money bags, jar gold, skill-button fills, freeze meter and floating labels.
#include "core/effect_controller.h"
#include "core/hud_text.h"
#include "core/star_ui.h"
#include "core/theme_controller.h"
#include "platform/describe.h"
#include "platform/physics.h"
#include "tests/support/level_test.h"

namespace game {

// A jar of the gold lottery: it registers when it starts and counts the gold it is given.
class JarProbe : public Component {
 public:
  void onStart() override {
    // Hands the hub the object, not this component; the hub's list keeps an entry for it.
    if (registers) MainEventsLog::Instance()->BinhRegester(&object());
  }
  void CapTien(int gold) {
    given += gold;
    ++gifts;
  }
  // On unless the JSON turns it off, so a jar can also stand in a level without joining the
  // lottery.
  bool registers = true;
  int given = 0, gifts = 0;
};

COMPONENT(JarProbe) {
  FIELDS(registers);
  STATE(given, gifts);
  OPERATIONS(CapTien);
}

namespace {

using testing::HasSubstr;

class EconomyTest : public LevelTest {
 protected:
  void start(const std::string& hubFields = "", const std::string& objects = "") {
    openLevel(objects, hubFields);
    runFrames(1);
  }
  // As start, on to the end of the fade-in: the controls show, and a cold level's meter is full.
  void play(const std::string& hubFields = "") {
    openLevel("", hubFields);
    ASSERT_TRUE(runUntil([&] { return hub().played; }, 3)) << "the level never faded in";
  }

  // The next randomInt(low, high) gives `value`.
  void nextDrawIs(int low, int high, int value) {
    // Tries seeds until the first draw of a fresh sequence is the wanted value, then installs a
    // new sequence with that seed. Both bounds must match those of the code under test, and no
    // other draw may come in between. The upper bound is exclusive, as in 5 to 14 for (5, 15):
    // asking for a value outside the range would search without end.
    for (std::uint64_t seed = 0;; ++seed)
      if (RandomSequence(seed).nextInt(low, high) == value) {
        engine.random() = RandomSequence(seed);
        return;
      }
  }

  std::vector<Object*> moneyBags() {
    std::vector<Object*> bags;
    // Looks at top-level objects, where dropped bags land, and skips those on their way out.
    for (const auto& top : topObjects())
      if (top->tag() == "Money" && !top->beingDestroyed()) bags.push_back(top.get());
    return bags;
  }

  // Labels are numbered from 1, while the ring's own index starts at 0.
  WorldText& label(const std::string& ring, int n) {
    return component<WorldText>(joinText("Hub/", ring, "/Label", n));
  }
  std::vector<bool> shown(std::initializer_list<const char*> paths) {
    std::vector<bool> on;
    for (const char* path : paths) on.push_back(object(path).active());
    return on;
  }
};

TEST_F(EconomyTest, TheBagRollDropsByTheKillAndTheChanceAtItsBoundaries) {
  const struct {
    const char* kill;
    // chetdash is the argument of the call, true for a blade; dashing is the hero's own flag. The
    // case "star during a dash" sets the flag and the perk without the argument, and still goes by
    // the star's chance.
    bool chetdash, dashing, dashPerk;
    float starChance, swordChance;
    int r;
    bool drops;
  } cases[] = {
      {"star, r one below the chance", false, false, false, 5, 0, 4, true},
      {"star, r at the chance", false, false, false, 5, 0, 5, false},
      {"star, the sword's chance does not count", false, false, true, 0, 25, 1, false},
      {"star during a dash", false, true, true, 5, 0, 5, false},
      {"sword, r one below the chance", true, false, false, 0, 10, 9, true},
      {"sword, r at the chance", true, false, false, 0, 10, 10, false},
      {"sword, the star's chance does not count", true, false, false, 15, 0, 1, false},
      {"dash at dash level 5, whatever r", true, true, true, 0, 0, 99, true},
      {"dash below dash level 5, whatever the chance", true, true, false, 0, 25, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kill);
    start();
    hub().tiLeDropFi = c.starChance;
    hub().tiLeDropChem = c.swordChance;
    hub().d5DropByDash = c.dashPerk;
    hero().DropingByDash = c.dashing;
    // A bag drops if the draw is below the chance: 4 against 5 drops, 5 against 5 does not. The
    // draw is fixed last, right before the call that uses it.
    nextDrawIs(1, 100, c.r);
    hub().RoiTuiTien({3, 4, 0}, c.chetdash);
    // Longer than the bag's delay of about 0.4 s, so a count of 0 means no bag and not a late one.
    runSeconds(0.5);
    EXPECT_EQ(moneyBags().size(), c.drops ? 1u : 0u);
  }
}

TEST_F(EconomyTest, ABagFallsOutHalfAUnitBelowTheEnemyAfterAMoment) {
  start();
  // Draws stay below 100, so this chance succeeds whatever comes and no seed is needed.
  hub().tiLeDropChem = 100;
  Speaker& sound = *hub().effController->tienRoiAudioSource;
  const int played = sound.timesPlayed;
  hub().RoiTuiTien({3, 4, 0}, true);
  // Together with the wait below this places the drop between 0.38 and 0.43 s after the kill.
  runSeconds(0.38);
  EXPECT_TRUE(moneyBags().empty());
  ASSERT_TRUE(runUntil([&] { return !moneyBags().empty(); }, 0.05));
  Object& bag = *moneyBags()[0];
  EXPECT_THAT(bag.position(), IsNear(Vec3(3, 3.5f, 0), 0.01));
  runFrames(1);
  EXPECT_GT(bag.get<Body>()->velocity().y, 10);
  EXPECT_EQ(sound.timesPlayed, played + 1);
}

TEST_F(EconomyTest, GoldComesFromTheBoundsAndTheGoldPerkDoublesIt) {
  const struct {
    int t;
    bool doubled;
    int drawn, gain;
  } cases[] = {{0, false, 5, 5},  {0, false, 14, 14}, {1, false, 10, 10}, {1, false, 19, 19},
               {1, true, 10, 20}, {1, true, 19, 38},  {0, true, 14, 28}};
  // The upper bounds are exclusive: a small bag gives 5 to 14, a large one 10 to 19. The cases
  // take both ends of each range.
  start(R"("minCoinNho": 5, "maxCoinNho": 15, "minCoinTo": 10, "maxCoinTo": 20)");
  int coin = hub().coin;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "t " << c.t << ", drawn " << c.drawn << ", doubled " << c.doubled);
    hub().G2 = c.doubled;
    // t picks the bounds: 0 for the small bag, 1 for the large. A seed searched with the wrong
    // pair would fix a different draw.
    c.t == 0 ? nextDrawIs(5, 15, c.drawn) : nextDrawIs(10, 20, c.drawn);
    hub().AnTien(c.t, &hero().object());
    EXPECT_EQ(hub().coin - coin, c.gain);
    // The total grows from case to case, so each gain is measured from the total before it.
    coin = hub().coin;
    EXPECT_EQ(hub().CoinText->text + '/' + hub().CoinText1->text, joinText(coin, '/', coin));
  }
}

TEST_F(EconomyTest, PopsShowTheChangeInTheCurrencysColourAndFlyUpFromThePickup) {
  // With an exclusive upper bound of 4 the draw can give just 3, which makes the result certain
  // without a seed.
  start(R"("minDM": 3, "maxDM": 4)");
  hub().G2 = true;
  hub().AnDM(&hero().object());
  EXPECT_EQ(hub().dM, 3) << "diamonds are never doubled";
  EXPECT_EQ(hub().DMText->text, "3");
  WorldText& pop = label("Pops", 1);
  EXPECT_EQ(pop.text, "+3");
  EXPECT_EQ(pop.color, hub().HUDOut->dmColor);
  const Vec3 from = hero().object().position();
  EXPECT_THAT(pop.object().position(), IsNear(from, 0.01));
  runSeconds(0.3);
  EXPECT_EQ(pop.sortOrder, 50);
  EXPECT_GT(pop.object().position().y, from.y + 1);
  runSeconds(1);
  EXPECT_FALSE(pop.object().active()) << "it hides itself";

  // The charge is not limited to what he has: 120 - 500 = -380, and the counter shows the minus.
  hub().coin = 120;
  hub().TruPhiSum(500);
  EXPECT_EQ(hub().coin, -380);
  EXPECT_EQ(hub().CoinText->text, "-380");
  EXPECT_EQ(label("Pops", 2).text, "-500");
  EXPECT_EQ(label("Pops", 2).color, hub().HUDOut->coinColor);
  HUDTextChild& child = *label("Pops", 3).object().get<HUDTextChild>();
  // A change of 0 carries no sign, unlike the "+3" and "-500" above.
  child.ShowOut(0, {}, &hero().object());
  EXPECT_EQ(label("Pops", 3).text, "0");
}

TEST_F(EconomyTest, TheRingOfLabelsIsReusedInTurn) {
  start();
  HUDText& crits = *hub().HUDCrit;
  ASSERT_EQ(crits.coinHUD.size(), 4u);
  // Five calls on four labels: the fifth, at x 4, takes label 1 again, while label 2 still shows
  // the second call, at x 1. The index then stands at 1, so the next call gets label 2.
  for (int n = 0; n < 5; ++n) crits.ShowHudPos({static_cast<float>(n), 0, 0});
  EXPECT_EQ(crits.c, 1);
  EXPECT_THAT(label("Criticals", 1).object().position(), IsNear(Vec3(4, 0, 0), 0.01));
  EXPECT_THAT(label("Criticals", 2).object().position(), IsNear(Vec3(1, 0, 0), 0.01));

  // The text appears 2 above the given point: y 1 becomes 3.
  hub().CritHUD({6, 1, 0});
  EXPECT_EQ(label("Criticals", 2).text, "Critical");
  EXPECT_EQ(label("Criticals", 2).color, crits.critColor);
  EXPECT_THAT(label("Criticals", 2).object().position(), IsNear(Vec3(6, 3, 0), 0.01));
  runSeconds(0.5);
  EXPECT_THAT(label("Criticals", 2).object().position(), IsNear(Vec3(6, 3, 0), 0.01)) << "it is not flung";
  hub().CritHUDX({-2, 0, 0});
  EXPECT_THAT(label("Criticals", 3).object().position(), IsNear(Vec3(-2, 2, 0), 0.01));
}

TEST_F(EconomyTest, LivesKeysScrollsAndTheArtifactMarker) {
  start();
  hub().AnMau();
  // Two texts of one digit each, "8" and "8", not eighty-eight; both displays must follow the
  // count.
  EXPECT_EQ(hub().Life_bar->text + hub().Life_bar1->text, "88");
  hub().An2Mau();
  EXPECT_EQ(hub().Life, 10);
  EXPECT_EQ(hub().Life_bar1->text, "10");

  Speaker& keySound = *hub().AudioSource_Key;
  Object& keyIcon = hub().KeyUi->object();
  hub().AnKey();
  hub().AnKey();
  EXPECT_TRUE(keyIcon.active());
  EXPECT_EQ(keySound.timesPlayed, 2);
  hub().XaKey();
  EXPECT_TRUE(keyIcon.active()) << "one key is left";
  hub().XaKey();
  EXPECT_EQ(hub().key, 0);
  EXPECT_FALSE(keyIcon.active());
  hub().NoKey();
  EXPECT_EQ(keySound.timesPlayed, 3);
  // Without a clip the refusal stays silent, and the count of plays must not move.
  hub().AudioClip_NoKey = {};
  hub().NoKey();
  EXPECT_EQ(keySound.timesPlayed, 3);

  const char* const stars[] = {"Hud/Counters/Stars/Star1", "Hud/Counters/Stars/Glow1",
                               "Hud/Counters/Stars/Star2", "Hud/Counters/Stars/Glow2",
                               "Hud/Counters/Stars/Star3", "Hud/Counters/Stars/Glow3"};
  // One digit per object, star and glow in turn, so a scroll lights two digits at once.
  auto starsOn = [&] {
    std::string on;
    for (const char* star : stars) on += object(std::string("Hub/") + star).active() ? '1' : '0';
    return on;
  };
  EXPECT_EQ(starsOn(), "000000");
  // Three scrolls fill the row. A fourth has no star left to light, but the hub still counts it.
  for (const char* after : {"110000", "111100", "111111", "111111"}) {
    hub().AnScroll();
    EXPECT_EQ(starsOn(), after) << hub().newScroll;
  }
  EXPECT_EQ(hub().newScroll, 4);

  // The marker needs A3; without it the call changes nothing.
  hub().HienAtfWarning();
  EXPECT_FALSE(hub().AtfWarning->active());
  hub().A3 = true;
  hub().HienAtfWarning();
  EXPECT_TRUE(hub().AtfWarning->active());
}

TEST_F(EconomyTest, TheJarLotteryGivesGoldUntilTheSumPassesTheCap) {
  // Builds a comma-separated list of jars named Jar0, Jar1 and so on.
  auto jars = [](int count, const std::string& fields = "") {
    std::string list;
    for (int n = 0; n < count; ++n)
      list +=
          joinText(n ? "," : "", R"({"name": "Jar)", n, R"(", "components": {"JarProbe": {)", fields, "}}}");
    return list;
  };
  // Reads the gold of the jars from first up to count, leaving count out.
  auto gifts = [&](int count, int first = 0) {
    std::vector<int> given;
    for (int n = first; n < count; ++n) given.push_back(component<JarProbe>(joinText("Jar", n)).given);
    return given;
  };

  start(R"("maxGold": 0)");
  hub().XuLiBinh();  // No jars: nothing to do.

  // With a cap of 0 any gift takes the sum past it, so one jar gets gold and the other 19 get
  // none. A gift is between 130 and 169.
  start(R"("maxGold": 0)", jars(20));
  EXPECT_EQ(hub().binhList.size(), 20u);
  runSeconds(1.1);
  std::vector<int> given = gifts(20);
  EXPECT_EQ(std::ranges::count_if(given, [](int gold) { return gold > 0; }), 1) << "the first one ends it";
  for (int gold : given) EXPECT_TRUE(gold == 0 || (gold >= 130 && gold <= 169)) << gold;

  // 300 gifts of at most 169 come to 50,700, far below this cap, so the lottery runs through its
  // passes to the end. At 71 % about 213 jars win; the bounds leave room for chance.
  start(R"("maxGold": 1000000)", jars(300));
  runSeconds(1.1);
  given = gifts(300);
  const auto lucky = std::ranges::count_if(given, [](int gold) { return gold > 0; });
  EXPECT_GT(lucky, 180);  // About 71 % after three passes.
  EXPECT_LT(lucky, 245);
  // A jar that has won is passed over in later passes.
  for (int n = 0; n < 300; ++n) EXPECT_LE(component<JarProbe>(joinText("Jar", n)).gifts, 1);

  // A jar broken before the lottery leaves an empty entry that is passed over.
  start(R"("maxGold": 1000000)", jars(30));
  // Destroyed after it registered and before the lottery runs. Its gold can no longer be read, so
  // the count below starts at Jar1.
  object("Jar0").destroy();
  runSeconds(1.1);
  EXPECT_EQ(hub().binhList.size(), 30u);
  EXPECT_GT(std::ranges::count_if(gifts(30, 1), [](int gold) { return gold > 0; }), 5);
}

TEST_F(EconomyTest, TheFillsDrainOverTheirCooldown) {
  start();
  struct Button {
    void (MainEventsLog::*start)(float);
    UiPicture* image;
  };
  // ChemCoolDownFill and FiCoolDownFill drive the same picture, so the loop needs the first of
  // them to have run out before the second starts.
  const Button buttons[] = {{&MainEventsLog::DashCoolDownFill, &*hub().DashCoolDown},
                            {&MainEventsLog::ChemCoolDownFill, &*hub().FiCoolDown},
                            {&MainEventsLog::FiCoolDownFill, &*hub().FiCoolDown},
                            {&MainEventsLog::TransCoolDownFill, &*hub().TransCoolDown},
                            {&MainEventsLog::Trans2CoolDownFill, &*hub().Trans2CoolDown}};
  for (const Button& button : buttons) {
    (hub().*button.start)(2);
    runSeconds(1);
    EXPECT_NEAR(button.image->fill, 0.5f, 0.02f);
    // 2.05 s in all, just past the cool-down of 2; the fill must be exactly 0, not slightly below.
    runSeconds(1.05);
    EXPECT_EQ(button.image->fill, 0);
    button.image->fill = 0.7f;
    runFrames(1);
    EXPECT_EQ(button.image->fill, 0.7f) << "a fill that ran out is left alone";
  }

  // Matched by position with the pictures below: the calls set 0.25, 0.5, 0.75 and 1 at once, with
  // no frame in between.
  void (MainEventsLog::*updates[])(float) = {&MainEventsLog::UpdateValue1, &MainEventsLog::UpdateValue2,
                                             &MainEventsLog::UpdateValue3, &MainEventsLog::UpdateValue4};
  const UiPicture* images[] = {&*hub().DashCoolDown, &*hub().FiCoolDown, &*hub().TransCoolDown,
                               &*hub().Trans2CoolDown};
  for (int n = 0; n < 4; ++n) {
    (hub().*updates[n])(0.25f * static_cast<float>(n + 1));
    EXPECT_EQ(images[n]->fill, 0.25f * static_cast<float>(n + 1));
  }
}

TEST_F(EconomyTest, TheFormSwapsTheSkillButtonsForItsMeter) {
  // Waits for the fade-in, because the controls are hidden until it ends.
  play();
  auto skillsAndMeter = [&] {
    return shown({"Hub/Hud/Play/AllSkills/Skills", "Hub/Hud/Play/AllSkills/Transform/Meter"});
  };
  EXPECT_EQ(skillsAndMeter(), std::vector<bool>({true, false}));
  hub().BienHinh(true);
  EXPECT_EQ(skillsAndMeter(), std::vector<bool>({false, true}));
  hub().BienHinh(false);
  EXPECT_EQ(skillsAndMeter(), std::vector<bool>({true, false}));
  hub().RemoveSkillsButton();
  EXPECT_FALSE(hub().PlayAllSkills->active());
  hub().GetSkillsButton();
  EXPECT_TRUE(hub().PlayAllSkills->active());
}

TEST_F(EconomyTest, TheFreezeMeterPausesUnderTheShieldRefillsInASpringAndEmpties) {
  play(R"("freezzLevel": true, "freezzTimeTo": 10)");
  // A reference to the hub's own field, so the assignments below change the live meter.
  float& meter = hub().freezzControl;
  UiPicture& slider = *hub().freezzSlide;
  runSeconds(1);
  EXPECT_NEAR(meter, 9, 0.05);
  EXPECT_NEAR(slider.fill, 0.9f, 0.01f);

  // The shield's end as a point in time. It outlasts the 1 s under test by 0.1, and the short run
  // after the check lets it expire, so that it plays no part in what follows.
  hero().tgbv = now() + 1.1f;
  runSeconds(1);
  EXPECT_NEAR(meter, 9, 0.05) << "the shield stops the cold";
  runSeconds(0.2);

  meter = 4.2f;
  hub().SuoiAmIn();
  // 4.2 + 3 × 1 = 7.2. Two more seconds would bring 13.2, so the exact 10 after them shows the
  // cap.
  runSeconds(1);
  EXPECT_NEAR(meter, 7.2, 0.1) << "three times as fast as it drains";
  runSeconds(2);
  EXPECT_EQ(meter, 10);
  EXPECT_EQ(slider.fill, 1);
  hub().SuoiAmOut();
  runSeconds(1);
  EXPECT_NEAR(meter, 9, 0.05);

  // 0.5 less 1 s of cold falls below zero. The meter may do that, but the picture's fill may not.
  meter = 0.5f;
  runSeconds(1);
  EXPECT_LE(meter, 0);
  EXPECT_EQ(slider.fill, 0) << "the slider stays within 0 and 1";
  hub().BDLanh();
  EXPECT_EQ(meter, 10);

  hub().freezzLevel = false;  // A finish stops the meter.
  runSeconds(1);
  EXPECT_EQ(meter, 10);
  hub().SuoiAmIn();
  EXPECT_TRUE(hub().freezzing) << "springs mean nothing on other levels";
}

TEST_F(EconomyTest, TheSpringTurnsTheMusicDownAndLeavingItTurnsItBackUp) {
  start(R"("freezzLevel": true, "freezzTimeTo": 10)", R"({"template": "core/music"})");
  ThemeController& music = *ThemeController::Instance();
  hub().TiengLua();
  // Two flags tell the direction of the fade, down or up; the checks make sure that one replaces
  // the other.
  EXPECT_TRUE(music.Giaming && !music.Tanging);
  hub().SuoiAmIn();
  hub().SuoiAmOut();
  EXPECT_TRUE(music.Tanging && !music.Giaming);

  hub().TiengLua();
  hero().isDieing = true;
  hub().SuoiAmOut();
  EXPECT_TRUE(music.Giaming) << "a dying hero leaves the music as it is";
  EXPECT_TRUE(hub().freezzing);
}

TEST_F(EconomyTest, StabSoundsShareAThrottleAndSlashSoundsHaveNone) {
  start();
  Speaker& stab = *hub().AudioSource_EnemyXien;
  runSeconds(0.1);
  // The stab draws from 0 to 99 and plays below 90: 89 is the last value heard, 90 the first that
  // is not.
  nextDrawIs(0, 100, 89);
  hub().EnemyXienKK();
  EXPECT_EQ(stab.timesPlayed, 1);
  // A draw of 0 would play, so the silence comes from the throttle, which EnemyXienKK started and
  // EnemyXienKG shares.
  nextDrawIs(0, 100, 0);
  hub().EnemyXienKG();
  EXPECT_EQ(stab.timesPlayed, 1);
  runSeconds(3.1);
  nextDrawIs(0, 100, 90);
  hub().EnemyXienKG();
  EXPECT_EQ(stab.timesPlayed, 1) << "one time in ten it keeps quiet";
  // Called at once, within any throttle the quiet call might have set. Its draw follows the 90 in
  // the same seeded sequence, so the outcome is the same on each run.
  hub().EnemyXienKG();
  EXPECT_EQ(stab.timesPlayed, 2) << "and the quiet one moved no throttle";

  Speaker& slash = *hub().AudioSource_EnemyChem;
  for (int n = 0; n < 3; ++n) hub().EnemyChemK();
  EXPECT_EQ(slash.timesPlayed, 3);

  hub().SetGiat({12, 3, 0});
  EXPECT_THAT(hub().AudioSource_SetGiat->object().position(), IsNear(Vec3(12, 3, 0), 0.01));
  EXPECT_EQ(hub().AudioSource_SetGiat->timesPlayed, 1);
}

TEST_F(EconomyTest, BadHubDataIsRefusedWithTheFieldNamed) {
  const struct {
    const char *fields, *error;
  } cases[] = {
      {R"("AudioClip_Set": [])", "\"AudioClip_Set\" needs at least one clip"},
      {R"("AudioClip_EnemyChemK": [])", "AudioClip_EnemyChemK"},
      {R"("minDM": 4, "maxDM": 4)", "minDM, maxDM"},
      {R"("minCoinTo": 9, "maxCoinTo": 3)", "minCoinTo, maxCoinTo"},
      {R"("freezzLevel": true, "freezzTimeTo": 0)", "freezzTimeTo"},
      {R"("HUDOut": null)", "HUDOut"},
  };
  for (const auto& c : cases) {
    // openLevel reports bad data by throwing, so reaching the line after it is the failure. The
    // message must name the file, the object and the field. Equal bounds, 4 and 4, are refused
    // too, since they leave no value to draw.
    try {
      openLevel("", c.fields);
      ADD_FAILURE() << c.fields;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::AllOf(HasSubstr(".json"), HasSubstr("\"Hub\""), HasSubstr(c.error)));
    }
  }

  engine.files().provide("templates/bad_ring.json",
                         R"({"name": "Ring", "components": {"HUDText": {"coinHUD": []}}})");
  // This loader returns false and logs the reason instead of throwing, so the text is read from
  // the error log.
  EXPECT_FALSE(tryOpenObjects(R"({"template": "bad_ring"})"));
  EXPECT_THAT(takeErrors(), HasSubstr("\"coinHUD\" needs at least one label"));
}

}  // namespace
}  // namespace game
