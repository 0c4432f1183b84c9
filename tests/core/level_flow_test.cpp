// The level's flow: the fade-in, pause, leaving through the loader, deaths, revives and finishes.
#include "core/finish_anim.h"
#include "core/level_leader.h"
#include "platform/store.h"
#include "tests/support/level_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tests drive a whole level by frames, clicks and direct calls on the hub. hub() has to be
// asked again after a scene change, since each level brings its own.
class LevelFlowTest : public LevelTest {
 protected:
  // Runs frames, noting each scene that is current at the end of one, until `done` or the limit.
  std::vector<std::string> scenesUntil(const std::function<bool()>& done, double limit = 2) {
    // The scene current at the call is the first entry, so a restart reads as level, loader,
    // level. A scene is noted again when it returns, but not while it merely stays.
    std::vector<std::string> seen{sceneName()};
    // The limit counts frames run and not game time, so the loop ends even when time is stopped.
    // Reaching it is no failure here; the caller sees it in the list.
    for (double spent = 0; spent < limit && !done(); spent += frameSeconds) {
      runFrames(1);
      if (seen.back() != sceneName()) seen.push_back(sceneName());
    }
    return seen;
  }

  // The next hub has faded in.
  std::function<bool()> nextLevelPlayed() {
    // The present hub is captured when the function is made, so make it before the scene changes.
    // The old hub has already played and would end the wait at once if it were not told apart.
    return [this, old = MainEventsLog::Instance()] {
      // The hub is looked up anew each frame, and there may be none while the loader's scene is
      // current.
      const Ref<MainEventsLog> now = MainEventsLog::Instance();
      return now && now != old && now->played;
    };
  }

  bool shown(const Ref<Object>& board) { return board->switchedOn(); }
  bool controlsShown() { return shown(hub().PlayCanvas); }
  int saved(const char* key) { return store().readInt(key); }

  // The hero has lost his last life; the board comes 0.7 s after HetMang.
  void outOfLives() {
    // Life is set by hand and PlayerDied is not called, so this adds nothing to the death count.
    hub().Life = 0;
    hub().HetMang();
    runSeconds(0.8);
  }
};

TEST_F(LevelFlowTest, TheBlackScreenFadesAndHandsTheLevelToThePlayer) {
  openLevel();
  runFrames(2);
  EXPECT_TRUE(shown(hub().BlackScene));
  EXPECT_FALSE(controlsShown());
  EXPECT_FALSE(hub().played);
  // The fade takes one second, and the limit leaves a tenth to spare. Other tests run 1.2 s after
  // openLevel for the same reason.
  ASSERT_TRUE(runUntil([&] { return hub().played; }, 1.1));
  EXPECT_NEAR(now(), 1, 0.05);
  EXPECT_FALSE(shown(hub().BlackScene));
  EXPECT_TRUE(controlsShown());

  // Levels without the opening pick end their fade with a value; 0 leaves it running.
  openLevel();
  hub().FadeInDonelv1(0);
  EXPECT_FALSE(hub().played);
  hub().FadeInDonelv1(1);
  EXPECT_TRUE(hub().played && controlsShown());
}

TEST_F(LevelFlowTest, EscapePausesAndTheBoardsButtonsResume) {
  playLevel();
  tapKey(Key::Escape);
  // A tapped key is seen by the hub only when a frame runs.
  runFrames(1);
  EXPECT_TRUE(shown(hub().PauseCanvas));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_FALSE(controlsShown());

  clickOn("Hub/Hud/PauseBoard/Settings");
  EXPECT_FALSE(shown(hub().PauseCanvas));
  EXPECT_TRUE(shown(hub().SettingCanvas));
  // Pause must also refuse while its settings board is open, or both boards would be up together.
  tapKey(Key::Escape);
  runFrames(1);
  EXPECT_FALSE(shown(hub().PauseCanvas)) << "no second pause from the settings board";
  clickOn("Hub/Hud/SettingsBoard/Back");
  EXPECT_TRUE(shown(hub().PauseCanvas));

  clickOn("Hub/Hud/PauseBoard/Resume");
  EXPECT_FALSE(shown(hub().PauseCanvas));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(controlsShown());
  EXPECT_GT(hub().AudioSource_Click->timesPlayed, 0);
}

TEST_F(LevelFlowTest, PauseIsRefusedUnlessTheLevelIsBeingPlayed) {
  // Each row takes a level in play and brings about a single state in which Pause has to do
  // nothing.
  const struct {
    const char* what;
    std::function<void(MainEventsLog&)> setUp;
  } cases[] = {
      {"fading in", [](MainEventsLog& hub) { hub.played = false; }},
      {"the roulette stops time", [](MainEventsLog&) { setTimeScale(0); }},
      {"a tutorial pause", [](MainEventsLog& hub) { hub.pausing = true; }},
      {"the revive board", [](MainEventsLog& hub) { hub.HoiSinhCanvas->setActive(true); }},
      {"the game-over board", [](MainEventsLog& hub) { hub.GameOverCanvas->setActive(true); }},
      {"a finish", [](MainEventsLog& hub) { hub.Finish(0); }},
      {"a boss finish", [](MainEventsLog& hub) { hub.BossPhase2(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    playLevel();
    c.setUp(hub());
    // The scale is read after the setup because the roulette row has already made it 0; a refusal
    // must leave whatever it finds.
    const float scale = timeScale();
    hub().Pause();
    EXPECT_FALSE(shown(hub().PauseCanvas));
    EXPECT_EQ(timeScale(), scale);
    // The roulette row leaves time stopped, and the next level could not fade in without this.
    setTimeScale(1);
  }
}

TEST_F(LevelFlowTest, ResumeGivesBackTheTimeAndControlThatPauseFound) {
  playLevel();
  // Half speed tells a restored scale from one simply set to 1.
  setTimeScale(0.5f);
  hub().RemoveControl();  // As a death does.
  hub().Pause();
  ASSERT_TRUE(shown(hub().PauseCanvas));
  hub().Resume();
  EXPECT_EQ(timeScale(), 0.5f);
  // Control was already gone when Pause came, so Resume must not hand it back.
  EXPECT_FALSE(controlsShown());

  hub().Resume();  // Not paused: nothing to give back.
  EXPECT_EQ(timeScale(), 0.5f);
}

TEST_F(LevelFlowTest, ARestartAndANextLevelPassThroughTheLoaderScene) {
  // A level's number becomes a scene name with a b in front: 7 is looked for as scenes/b7.json.
  engine.files().provide("scenes/b7.json", R"({"objects": [{"name": "Seventh"}]})");
  openLevel("", R"("currentLevel": "6", "nextLevel": "7")");
  runSeconds(1.2);
  const std::string level = sceneName();
  // Pausing first stops time, so the scale of 1 checked below must come from Restart.
  hub().Pause();
  hub().Restart();
  EXPECT_TRUE(shown(hub().LoadingPanel));
  EXPECT_EQ(timeScale(), 1);
  // Waiting for the new hub to play proves more than a scene change: the level faded in, which it
  // could not do with time stopped.
  EXPECT_THAT(scenesUntil(nextLevelPlayed()), ElementsAre(level, "LevelLeader", level));
  EXPECT_EQ(timeScale(), 1);

  hub().NextLevel();
  // This wait goes by the scene's name, because b7 holds one bare object and no hub that could
  // ever play.
  EXPECT_THAT(scenesUntil([] { return sceneName() == "b7"; }), ElementsAre(level, "LevelLeader", "b7"));
  EXPECT_EQ(LevelLeader::Instance->LevelToLoad, "b7");
}

TEST_F(LevelFlowTest, LeavingForAMissingSceneIsRefusedAndTheLevelGoesOn) {
  playLevel();
  hub().nextLevel = "99";
  // The level is paused so that a refusal can be seen to leave the board up and time stopped.
  hub().Pause();
  hub().NextLevel();
  EXPECT_THAT(takeErrors(), AllOf(HasSubstr("\"b99\""), HasSubstr("scenes/b99.json")));
  // A few frames give a scene change that was wrongly begun the chance to show.
  runFrames(3);
  EXPECT_THAT(sceneName(), testing::StartsWith("inline"));
  EXPECT_FALSE(shown(hub().LoadingPanel));
  EXPECT_TRUE(shown(hub().PauseCanvas));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(hub().AudioSource_Click_Failse->timesPlayed, 1);
}

TEST_F(LevelFlowTest, ATargetThatCannotBeReadSendsTheLoaderBackWhereItCameFrom) {
  // This file exists, so leaving is allowed, unlike for b99 above. It fails only when the loader
  // opens it, by which time the old level is gone and has to be loaded again.
  engine.files().provide("scenes/b2.json",
                         R"({"objects": [{"name": "Broken", "components": {"Nope": {}}}]})");
  openLevel("", R"("nextLevel": "2")");
  runSeconds(1.2);
  const std::string level = sceneName();
  hub().NextLevel();
  // The way back needs a longer limit, as the level must be opened and faded in once more after
  // the failed try.
  EXPECT_THAT(scenesUntil(nextLevelPlayed(), 3), ElementsAre(level, "LevelLeader", level));
  EXPECT_THAT(takeErrors(), AllOf(HasSubstr("b2.json"), HasSubstr("could not be opened")));
}

TEST_F(LevelFlowTest, ALoaderArrivingInANewSceneGivesWayToTheOneThatCameAlong) {
  playLevel();
  const Ref<LevelLeader> first = LevelLeader::Instance;
  // The value marks the first loader's state: the survivor must be the old one and must still know
  // its target.
  first->LevelToLoad = "b5";
  openObjects(R"({"name": "Authored", "template": "core/loader"})");
  runFrames(2);
  EXPECT_THAT(findAllByType<LevelLeader>(), ElementsAre(first));
  EXPECT_EQ(LevelLeader::Instance->LevelToLoad, "b5");
}

TEST_F(LevelFlowTest, TheActionButtonStandsInForTheAttackButton) {
  playLevel(block("Door", {10, 0, 1, 3}));
  hub().ActiveInKey(object("Door"));
  EXPECT_TRUE(hub().acting);
  EXPECT_FALSE(hub().buttonActack->switchedOn());
  EXPECT_TRUE(hub().buttonActionKey->switchedOn());
  hub().ActiveThisTarget();
  // A missing answer is reported as an error and does not end the game.
  EXPECT_THAT(takeErrors(), HasSubstr("ActiveNow"));  // A door answers it; this block does not.

  hub().ActiveOut();
  EXPECT_FALSE(hub().acting);
  EXPECT_TRUE(hub().buttonActack->switchedOn());
  EXPECT_FALSE(hub().buttonAction->switchedOn() || hub().buttonActionKey->switchedOn());
  object("Door").destroy();
  // The frame lets the destroy take effect, so the next press meets a target that is really gone.
  runFrames(1);
  hub().ActiveThisTarget();
  EXPECT_THAT(takeErrors(), HasSubstr("no target"));
}

TEST_F(LevelFlowTest, ADeathCostsALifeButNeverGoesBelowNoneAndIsAlwaysSaved) {
  // The count is written before the level opens, because the hub reads it at its start; three
  // deaths then bring it from 4 to 7.
  store().writeInt("_Chet", 4);
  playLevel();
  // Coins and diamonds are changed on the hub alone, so finding them in the store shows that the
  // death saved them.
  hub().coin = 35;
  hub().dM = 12;
  // A dash cooldown is left half run; dying has to end it and empty its picture.
  hub().isDashFill = true;
  hub().DashCoolDown->fill = 0.6f;
  // The last row dies with no life left: the count stays at 0, yet the death is still added and
  // saved.
  for (const auto& [lives, left, text] : {std::tuple{3, 2, "2"}, {1, 0, "0"}, {0, 0, "0"}}) {
    SCOPED_TRACE(lives);
    hub().Life = lives;
    const int deaths = hub().chet;
    hub().PlayerDied("Xien");
    EXPECT_EQ(hub().Life, left);
    EXPECT_EQ(hub().Life_bar->text + hub().Life_bar1->text, std::string(text) + text);
    EXPECT_EQ(hub().chet, deaths + 1);
    EXPECT_EQ(saved("_Chet"), deaths + 1);
  }
  EXPECT_EQ(saved("_Chet"), 7);
  EXPECT_EQ(saved("_Gold"), 35);
  EXPECT_EQ(saved("_DM"), 12);
  EXPECT_FALSE(hub().isDashFill);
  EXPECT_EQ(hub().DashCoolDown->fill, 0);
  EXPECT_TRUE(shown(hub().PlaySkillsCanvas));
}

TEST_F(LevelFlowTest, TheFreeReviveComesOnceTheDiamondOneAtAPriceThenTheGameIsOver) {
  playLevel();
  hub().chet = 9;
  outOfLives();
  ASSERT_TRUE(shown(hub().HoiSinhCanvas));
  EXPECT_EQ(hub().mangchet->text, "9");
  EXPECT_TRUE(shown(hub().freeReviveButton));
  clickOn("Hub/Hud/ReviveBoard/Free");
  EXPECT_FALSE(shown(hub().HoiSinhCanvas));
  EXPECT_EQ(hub().Life, 2);
  EXPECT_EQ(hub().LanHs, 1);

  outOfLives();
  ASSERT_TRUE(shown(hub().HoiSinhCanvas));
  EXPECT_FALSE(shown(hub().freeReviveButton));
  // The button is hidden, but the method can still be called, so it has to refuse by itself.
  hub().liveFree();
  // 99 is one short of the price; this refusal and the one before it each sound the failure click,
  // which makes two.
  hub().dM = 99;
  hub().liveDm();
  EXPECT_EQ(hub().AudioSource_Click_Failse->timesPlayed, 2);
  EXPECT_TRUE(shown(hub().HoiSinhCanvas));
  EXPECT_EQ(hub().LanHs, 1);
  EXPECT_EQ(hub().Life, 0);

  // Exactly 100 is enough and leaves 0, which must reach the store and the label as well.
  hub().dM = 100;
  clickOn("Hub/Hud/ReviveBoard/Diamonds");
  EXPECT_EQ(hub().dM, 0);
  EXPECT_EQ(saved("_DM"), 0);
  EXPECT_EQ(hub().DMText->text, "0");
  EXPECT_EQ(hub().Life, 2);
  // LanHs was 1 after the free revive and is 0 after the paid one; at 0 the next loss of all lives
  // skips the revive board.
  EXPECT_EQ(hub().LanHs, 0);

  outOfLives();
  EXPECT_FALSE(shown(hub().HoiSinhCanvas));
  EXPECT_TRUE(shown(hub().GameOverCanvas));
}

TEST_F(LevelFlowTest, NoThanksLeadsToTheGameOverBoardAndABossLevelOffersNoRevive) {
  playLevel();
  outOfLives();
  clickOn("Hub/Hud/ReviveBoard/NoThanks");
  EXPECT_FALSE(shown(hub().HoiSinhCanvas));
  EXPECT_TRUE(shown(hub().GameOverCanvas));

  openLevel("", R"("lvBoss": true)");
  runSeconds(1.2);
  // On a boss level the first loss of all lives already leads straight to the game-over board.
  outOfLives();
  EXPECT_FALSE(shown(hub().HoiSinhCanvas));
  EXPECT_TRUE(shown(hub().GameOverCanvas));
}

TEST_F(LevelFlowTest, AFinishSavesTheBetterStarsOpensTheNextLevelAndRunsOnce) {
  const struct {
    const char *saved, *nextLevelBefore;
    // The scrolls found are the stars earned. With 3 saved and 2 found, 3 stays; a next level at
    // -1 goes to 0, while one at 2 is left alone. Finishing opens the next level even without a
    // scroll, as in the last row.
    int scrolls, starsAfter, nextAfter;
  } cases[] = {
      {"", nullptr, 2, 2, 0},  // Nothing saved: the next level opens, the stars are kept.
      {"3", "-1", 2, 3, 0},    // The better count stays; a locked next level opens.
      {"1", "2", 3, 3, 2},     // A starred next level keeps its stars.
      {"0", "-5", 0, 0, 0},    // No stars: none written.
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(joinText(c.saved, " ", c.scrolls));
    for (const auto& entry : Store::Entries(store().entries())) store().remove(entry.first);
    // The first character tells whether there is a value: a row without one leaves the key
    // unwritten, and stoi would throw on it.
    if (*c.saved) store().writeInt("4", std::stoi(c.saved));
    if (c.nextLevelBefore) store().writeInt("5", std::stoi(c.nextLevelBefore));
    openLevel("", R"("currentLevel": "4", "nextLevel": "5")");
    runSeconds(1.2);
    hub().newScroll = c.scrolls;
    hub().coin = 80;
    hub().Finish(0);
    EXPECT_EQ(saved("4"), c.starsAfter);
    EXPECT_EQ(store().has("4"), *c.saved || c.scrolls > 0);
    EXPECT_EQ(saved("5"), c.nextAfter);
    EXPECT_EQ(saved("_Gold"), 80);
  }

  // He walks on past the gate and touches a portal: nothing more is saved or shown.
  hub().coin = 999;
  // The level of the last row is already finished, so this second call must change neither the
  // saved gold nor the kind of finish.
  hub().Finish(2);
  EXPECT_EQ(saved("_Gold"), 80);
  EXPECT_EQ(hub().kieucong, 0);
}

TEST_F(LevelFlowTest, TheFinishBoardComesAfterTheBlackScreenWithItsStars) {
  // Kinds 0 and 1 go black after 2.5 s and kind 2 after 6; the board follows one second later in
  // each case. Kind 0 alone plays Show.
  for (const auto& [kind, black, board, state] :
       {std::tuple{0, 2.5, 3.5, "Show"}, {1, 2.5, 3.5, "ShowOther"}, {2, 6.0, 7.0, "ShowOther"}}) {
    SCOPED_TRACE(kind);
    openLevel("", R"("currentLevel": "8")");
    runSeconds(1.2);
    hub().newScroll = 2;
    // Times are measured from here, since the level's clock already holds the 1.2 s of the fade.
    const double start = now();
    hub().Finish(kind);
    ASSERT_TRUE(runUntil([&] { return shown(hub().BlackScene); }, 8));
    EXPECT_NEAR(now() - start, black, 0.03);
    ASSERT_TRUE(runUntil([&] { return shown(hub().FinishCavas); }, 8));
    EXPECT_NEAR(now() - start, board, 0.03);
    // The board has just been switched on, and its animation needs a frame or two to enter its
    // state.
    runFrames(2);
    EXPECT_EQ(hub().FinishCavas->get<AnimationMachine>()->stateName(), state);
    EXPECT_EQ(hub().lvText->text, "8");
    // Two scrolls turn the second star gold and must leave the third as it was.
    EXPECT_EQ(hub().star2->sprite, hub().goldStar);
    EXPECT_NE(hub().star3->sprite, hub().goldStar);
  }
}

TEST_F(LevelFlowTest, TheFinishBoardsCountersTickOnlyWhenTheyRise) {
  playLevel();
  FinishAnim& counters = component<FinishAnim>("Hub/Hud/FinishBoard");
  const Speaker& tick = *counters.numberSound;
  hub().FinishBoard();
  runFrames(1);
  EXPECT_EQ(counters.lifet->text, "");
  runSeconds(1.5);  // The board's animation ticks once for each star place.
  // These three ticks are the base for the totals below.
  EXPECT_EQ(tick.timesPlayed, 3);
  EXPECT_EQ(counters.tg3, 3);

  const struct {
    int n;
    const char* text;
    int ticks;
  } lives[] = {{2, "2/3", 4}, {2, "2/3", 4}, {1, "1/3", 4}, {3, "3/3", 5}};
  for (const auto& c : lives) {
    counters.UpdateLifeDisplay(c.n);
    EXPECT_EQ(counters.lifet->text, c.text);
    EXPECT_EQ(tick.timesPlayed, c.ticks) << c.n;
  }
  counters.UpdateKillDisplay(1);
  // A first kill is a rise too, so the total goes from 5 to 6, though the kill label is not
  // written.
  EXPECT_EQ(tick.timesPlayed, 6);
  EXPECT_EQ(counters.killt->text, "");
}

TEST_F(LevelFlowTest, WalkingIntoTheFinishLineEndsTheLevel) {
  playLevel(R"({"name": "FinishLine", "position": [-30, 1.5],
                "components": {"BoxShape": {"size": [2, 3], "trigger": true}, "FinishStandIn": {}}})");
  // The key stays down through the finish, so the level has to take control away from a hero who
  // is still walking.
  keyDown(Key::Right);
  ASSERT_TRUE(runUntil([&] { return hub().levelFinished; }, 3));
  EXPECT_FALSE(controlsShown());
  keyUp(Key::Right);
  // Four seconds leave room for the 3.5 s that the board of kinds 0 and 1 takes.
  EXPECT_TRUE(runUntil([&] { return shown(hub().FinishCavas); }, 4));
}

TEST_F(LevelFlowTest, ABossFinishShowsTheBoardOnlyIfTheHeroOutlivesItsSecondPhase) {
  // With one life the death during the wait is the last, and no finish may follow. With three, two
  // are left and the hero gets through.
  const struct {
    int lives;
    bool boardShown;
  } cases[] = {{1, false}, {3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lives);
    openLevel("", R"("lvBoss": true, "freezzLevel": true, "freezzTimeTo": 30)");
    runSeconds(1.2);
    hub().Life = c.lives;
    hub().FinishBoss();
    runSeconds(1);
    // One second in, the second phase has not begun, so this death still costs a life in both
    // rows.
    hub().PlayerDied("Xien");  // Before the second phase: the ordinary death.
    EXPECT_EQ(hub().Life, c.lives - 1);
    // By now 2.1 s have passed and the second phase has had its turn: a hero who lives is safe and
    // the cold is off, while for a dead one neither changes.
    runSeconds(1.1);
    EXPECT_FALSE(controlsShown());
    EXPECT_EQ(hub().heroSafe, c.boardShown);
    EXPECT_EQ(hub().freezzLevel, !c.boardShown);

    const int deaths = saved("_Chet");
    hub().PlayerDied("Xien");  // After it he can no longer die.
    if (c.boardShown) {
      EXPECT_EQ(hub().Life, c.lives - 1);
      EXPECT_EQ(saved("_Chet"), deaths);
      // A respawn begun by the earlier death may end only now, and it must not put a finished
      // level back into the player's hands.
      hub().GetControl();  // A respawn's return of control.
      EXPECT_FALSE(controlsShown());
    }
    runSeconds(5);
    EXPECT_EQ(shown(hub().FinishCavas), c.boardShown);
    EXPECT_EQ(shown(hub().BlackScene), c.boardShown);
  }
}

}  // namespace
}  // namespace game
