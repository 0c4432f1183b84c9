// Quest characters: the giver's and the receiver's moves, the saved state, the hero's hold, the cooldown,
// the scene-bound moves and the quest hub.
#include "platform/store.h"
#include "story/quest_npc.h"
#include "tests/story/story_test.h"

namespace game {
namespace {

using Status = QuestNPC::QuestStatus;
using testing::HasSubstr;

// The quest character is tested here through its stored state: a test writes the key, opens a
// scene in which the character reads it, talks or calls a move, then compares the key, the status
// and the events heard. openQuest gives each state a conversation whose text is the state's own
// name, so the shown text tells which one was picked. The listeners belong to the watch that
// openStory makes anew for each scene, so they are added after it and start with nothing heard.
// The last test needs no character and checks two quest hubs side by side.
class QuestTest : public StoryTest {
 protected:
  // A character at x 10, its five conversations one held line each, in bubbles unless said otherwise.
  void openQuest(const std::string& fields, const std::string& mode = "BubbleWorld") {
    std::string talks;
    for (const char* state : {"NotGiven", "GivenNotDone", "Done", "TurnedIn", "Failed"}) {
      // A test that passes "whenNotGiven" in its fields keeps its own conversation; a second entry
      // with the same key would clash with it.
      if (fields.find(joinText("\"when", state, '"')) != std::string::npos) continue;  // Given by the test.
      // The mode is part of the name, as in NotGivenBubbleWorld, so bubble and panel versions of
      // one state are separate files.
      const std::string path =
          sequence(joinText(state, mode), joinText(R"({"renderMode": ")", mode, R"(", "lines": [{"text": ")",
                                                   state, R"(", "holdSeconds": 0}]})"));
      talks += joinText(R"(, "when)", state, R"(": ")", path, '"');
    }
    openStory(R"({"name": "Npc", "layer": 2, "position": [10, 1], "components": {
        "BoxShape": {"size": [2, 3], "trigger": true},
        "QuestNPC": {"canvasController": "/DialoguePanel", "bubbleController": "/BubbleTalk", "QId": 7)" +
              talks + (fields.empty() ? "" : ", " + fields) + "}}}");
    // Words are joined in the order in which the events come, so "turnIn after" also proves that
    // onTurnIn was raised before onAfterTurnIn.
    for (auto [list, word] : {std::pair{&npc().onGive, "give"}, {&npc().onRemind, "remind"},
                              {&npc().onTurnIn, "turnIn"}, {&npc().onAfterTurnIn, "after"},
                              {&npc().onMarkedDone, "done"}, {&npc().onFailed, "failed"}})
      list->listen(watch(), [this, word = std::string(word)] { watch().note(word); });
  }
  QuestNPC& npc() { return component<QuestNPC>("Npc"); }
  // Call this before openQuest, since the character has taken its status from the key by the time
  // the scene is open. A negative value removes the key.
  void store(int value) {
    if (value < 0)
      platform::store().remove("_q_7");
    else
      platform::store().writeInt("_q_7", value);
  }
  // The character's talk, to its end.
  void talk() {
    npc().Interact();
    runSeconds(0.1);
  }
};

TEST_F(QuestTest, EachTalkShowsTheStatesConversationThenStoresTheNextState) {
  // One row is one talk: the role, the key before it, the conversation shown, the key after it and
  // the events. A giver at 2 shows Done, stores 3 and raises turnIn, then after. The shown text
  // belongs to the state before the talk.
  struct Case {
    std::string role;
    int stored;  // -1: missing.
    std::string shown;
    int next;
    std::string events;
  };
  const std::string giver = R"("QType": "Giver")", receiver = R"("QType": "Receiver")";
  // With turnInAtReceiver a single talk takes the quest from 1 straight to 3, and no "done" is
  // heard on the way.
  const std::string atReceiver = receiver + R"(, "turnInAtReceiver": true)";
  const std::string notByTalk = receiver + R"(, "markDoneWhenTalkToReceiver": false)";
  // Without this field a failed quest stays at 4 and the giver only reminds; with it the talk
  // gives the quest again and stores 1.
  const std::string retry = giver + R"(, "allowRetryFromFailedAtGiver": true)";
  for (const Case& c : {Case{giver, -1, "NotGiven", 1, "give"},
                        Case{giver, 1, "GivenNotDone", 1, "remind"},
                        Case{giver, 2, "Done", 3, "turnIn after"},
                        Case{giver, 3, "TurnedIn", 3, "remind"},
                        Case{giver, 4, "Failed", 4, "remind"},
                        Case{retry, 4, "Failed", 1, "give"},
                        Case{receiver, -1, "NotGiven", 0, "remind"},  // Met first: writes 0 back.
                        Case{receiver, 1, "GivenNotDone", 2, "remind"},
                        Case{receiver, 2, "Done", 2, "remind"},
                        Case{atReceiver, 1, "GivenNotDone", 3, "turnIn after"},
                        Case{atReceiver, 2, "Done", 3, "turnIn after"},
                        Case{notByTalk, 1, "GivenNotDone", 1, "remind"},
                        Case{receiver, 4, "Failed", 4, "remind"}}) {
    SCOPED_TRACE(c.role + " at " + std::to_string(c.stored));
    store(c.stored);
    openQuest(c.role);
    // A missing key counts as 0, NotGiven.
    EXPECT_EQ(npc().currentStatus, static_cast<Status>(std::max(c.stored, 0)));
    npc().Interact();
    EXPECT_EQ(bubbleText(), c.shown);
    EXPECT_TRUE(watch().heard.empty());  // Nothing changes before the end of the talk.
    runSeconds(0.1);
    EXPECT_EQ(watch().heard, c.events);
    // Asked apart from the value, so that a receiver met first is seen to have really written its
    // 0.
    ASSERT_TRUE(platform::store().has("_q_7"));
    EXPECT_EQ(platform::store().readInt("_q_7"), c.next);
    EXPECT_EQ(npc().currentStatus, static_cast<Status>(c.next));
  }
}

TEST_F(QuestTest, TheGiverRemembersAcrossScenesAndTurnsInWhatTheReceiverMarkedDone) {
  store(-1);
  // Each openQuest makes a new character, so only the key carries the quest along: the giver
  // stores 1, the receiver 2, and the giver then finds Done and stores 3.
  openQuest(R"("QType": "Giver")");
  talk();
  openQuest(R"("QType": "Receiver")");
  talk();
  openQuest(R"("QType": "Giver")");
  EXPECT_EQ(npc().currentStatus, Status::Done);
  talk();
  EXPECT_EQ(watch().heard, "turnIn after");
  EXPECT_EQ(platform::store().readInt("_q_7"), 3);
}

TEST_F(QuestTest, APanelTalkHoldsTheHeroUntilAMomentAfterItsEndEvenIfTheCharacterIsHidden) {
  store(2);
  openQuest(R"("QType": "Giver")", "CanvasUI");
  // The listener hides the character in the middle of the turn-in, while the hero is still held.
  // The release must therefore not depend on the character staying active.
  npc().onTurnIn.listen(watch(), [this] { object("Npc").setActive(false); });  // As a binding may.
  npc().Interact();
  EXPECT_TRUE(held());
  EXPECT_EQ(panel().questId, "7");
  EXPECT_EQ(shownText(), "Done");
  pressNext();
  EXPECT_FALSE(panel().active);
  EXPECT_EQ(platform::store().readInt("_q_7"), 3);
  EXPECT_FALSE(object("Npc").active());
  // The hold outlasts the closed panel: still there after 0.25 s, gone after 0.35 s.
  runSeconds(0.25);
  EXPECT_TRUE(held());
  runSeconds(0.1);
  EXPECT_FALSE(held());
}

TEST_F(QuestTest, ATalkThatDrawsNoLinesGivesTheHeroBackAndSettlesAtOnce) {
  store(-1);
  // The only random set has no lines, so there is nothing to show and no end of a line to wait
  // for.
  openQuest(R"("QType": "Giver", "whenNotGiven": ")" +
            sequence("silent", R"({"randomSets": [{"lines": []}]})") + R"(")");
  // No frame runs after this call; the event, the key and the hero's release must all come from
  // within it.
  npc().Interact();
  EXPECT_FALSE(panel().active);
  EXPECT_FALSE(held());
  EXPECT_EQ(watch().heard, "give");
  EXPECT_EQ(platform::store().readInt("_q_7"), 1);
  EXPECT_FALSE(npc().hasPending);
}

TEST_F(QuestTest, TheHeroMustLeaveAndComeBackAfterTheCooldownToTalkAgain) {
  store(1);
  openQuest(R"("QType": "Giver", "triggerCooldown": 2)");
  placeHero({10, 1.2f});
  runFrames(3);
  EXPECT_EQ(watch().heard, "remind");
  // placeHero first lifts the hero to y 500 for two frames, so he really leaves the trigger and
  // each placing at x 10 is a new entry.
  placeHero({-20, 1.2f});
  placeHero({10, 1.2f});  // Within the cooldown.
  runSeconds(0.5);
  EXPECT_EQ(watch().heard, "remind");
  // Now 2.5 s have passed since the second entry. The end of the cooldown alone starts no talk; a
  // fresh entry is needed.
  runSeconds(2);  // Past the cooldown, but he never left.
  EXPECT_EQ(watch().heard, "remind");
  placeHero({-20, 1.2f});
  placeHero({10, 1.2f});
  runFrames(3);
  EXPECT_EQ(watch().heard, "remind remind");
}

TEST_F(QuestTest, SceneBoundMovesMarkDoneOnlyARunningQuestFailAnyAndResetDeletesTheKey) {
  struct Case {
    int stored, afterDone;
    std::string events;
  };
  // SetDone moves a missing key as well as 1 to 2 and raises "done". From 2, 3 and 4 it changes
  // nothing and stays silent.
  for (const Case& c : {Case{-1, 2, "done"}, Case{1, 2, "done"}, Case{2, 2, ""}, Case{3, 3, ""}, Case{4, 4, ""}}) {
    SCOPED_TRACE(c.stored);
    store(c.stored);
    openQuest(R"("QType": "Giver")");
    npc().SetDone();
    EXPECT_EQ(platform::store().readInt("_q_7"), c.afterDone);
    EXPECT_EQ(watch().heard, c.events);
  }
  // This goes on from the last row, where the key is 4: the event is raised even though the quest
  // had already failed.
  npc().SetFailed();
  EXPECT_EQ(platform::store().readInt("_q_7"), 4);
  EXPECT_EQ(watch().heard, "failed");
  npc().ResetQuest();
  EXPECT_FALSE(platform::store().has("_q_7"));
  EXPECT_EQ(npc().currentStatus, Status::NotGiven);

  store(9);  // No quest state: told; no talk, and the change waits for the end of another.
  openQuest(R"("QType": "Giver")");
  talk();
  EXPECT_FALSE(bubbles().active);
  EXPECT_TRUE(npc().hasPending);
  EXPECT_EQ(watch().heard, "");
  EXPECT_EQ(platform::store().readInt("_q_7"), 9);
  EXPECT_THAT(takeErrors(), HasSubstr("\"_q_7\" holds 9"));
}

TEST_F(QuestTest, ASecondHubTakesOverAndKeepsItWhenTheFirstGoes) {
  std::vector<std::string> lines;
  // This takes the place of the fixture's own sink and refers to the local `lines`, so it has to
  // be removed before the test returns.
  setLogSink([&](Severity, const std::string& line) { lines.push_back(line); });
  // openStory would add a quest hub of its own, so the scene is made of these two alone.
  openObjects(R"({"name": "First", "components": {"QuestController": {}}},
                 {"name": "Second", "components": {"QuestController": {"logEvents": true}}})");
  auto& first = component<QuestController>("First");
  auto& second = component<QuestController>("Second");
  EXPECT_EQ(QuestController::Instance().get(), &second);
  std::string raised;
  first.onQuestStarted.listen(first, [&](const std::string& id) { raised += "first:" + id; });
  // The hub that was taken over still raises its own events. It logs nothing, as only the second
  // has logEvents set.
  first.NotifyQuestStarted("3");
  EXPECT_EQ(raised, "first:3");
  EXPECT_TRUE(lines.empty());
  second.NotifyBranchChosen("3", "left");
  second.NotifyQuestTurnedIn("3");
  EXPECT_THAT(lines, testing::ElementsAre("[QuestController] Quest 3 branch: left",
                                          "[QuestController] Quest 3 turned in"));
  // The first hub's end must not clear an Instance that already points to the second.
  object("First").destroy();
  runFrames(1);
  EXPECT_EQ(QuestController::Instance().get(), &second);
  setLogSink({});
}

}  // namespace
}  // namespace game
