// The conversation panel: random line sets and their cache, questions and follow-ups, branches, rewards.
#include "tests/story/story_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// Drives the conversation panel through whole talks and checks what it shows, which events it
// fires and when a sequence's random draw is forgotten. Each test writes its sequences as files,
// starts one by path, then goes on with the next button and the answers. The drawn lines are kept
// on the loaded sequence itself, in _runtimeBuilt and its cache, so they can outlive one talk and
// be seen by the next.
class DialogueTest : public StoryTest {
 protected:
  void SetUp() override { openStory(); }
  bool start(const std::string& path) { return panel().StartDialogue(Shared<DialogueSequence>(path)); }
  bool shown(const std::string& path) { return object(path).active(); }
  // Picks an answer of the question on show, as its button would.
  void pick(int answer) {
    // Fires the button's event directly, without a pointer, and at() throws if no such answer is
    // on offer. The frame afterwards lets the panel catch up before a test looks at it.
    panel().spawnedChoices.at(static_cast<std::size_t>(answer))->clicked.fire();
    runFrames(1);
  }
  // Five sets of one line each, so the text on show tells which set was drawn.
  std::string fiveSets() {
    std::string sets;
    for (const char* text : {"A", "B", "C", "D", "E"})
      sets += joinText(sets.empty() ? "" : ",", R"({"lines": [{"text": ")", text, R"("}]})");
    return "[" + sets + "]";
  }
};

TEST_F(DialogueTest, RandomSetsReplaceTheFixedLinesAndAnEmptyDrawStartsNothingAndIsNotKept) {
  struct Case {
    std::string name, randomSets;
    bool starts;
    std::string firstLine;
  };
  // A set without lines and a null set both count as an empty draw, which does not fall back to
  // the fixed line. An empty list of sets means there is nothing to draw, and the fixed line is
  // used.
  for (const Case& c : {Case{"empty", R"([{"name": "none", "lines": []}])", false, ""},
                        Case{"missing", "[null]", false, ""},
                        Case{"drawn", R"([{"lines": [{"text": "Drawn"}]}])", true, "Drawn"},
                        Case{"none", "[]", true, "Fixed"}}) {
    SCOPED_TRACE(c.name);
    const std::string path =
        sequence(c.name, R"({"lines": [{"text": "Fixed"}], "randomSets": )" + c.randomSets + "}");
    int started = 0;
    // The panel lives on through the loop, and the listener of the last round refers to a counter
    // that is already gone.
    panel().onDialogueStart.clearListeners();
    panel().onDialogueStart.listen(watch(), [&] { ++started; });
    EXPECT_EQ(start(path), c.starts);
    EXPECT_EQ(started, c.starts ? 1 : 0);
    EXPECT_EQ(shown("DialoguePanel/Panel"), c.starts);
    EXPECT_EQ(loaded(path)._runtimeBuilt, c.starts);  // An empty draw is drawn again next time.
    if (c.starts) {
      EXPECT_EQ(shownText(), c.firstLine);
    }
    panel().EndDialogue();
  }
}

TEST_F(DialogueTest, AConversationDrawsOnceAndTheNextOneDrawsAnew) {
  // An answer that asks again leads back into the same conversation.
  const std::string path = sequence("again", R"({"randomSets": )" + fiveSets() + R"(,
      "choices": [{"text": "Once more", "nextSequence": "dialogue/test/again"}]})");
  ASSERT_TRUE(start(path));
  const std::string drawn = shownText();
  pressNext();
  ASSERT_EQ(panel().spawnedChoices.size(), 1u);
  pick(0);
  // The answer leads back to the sequence that is still open, so its draw is used again.
  EXPECT_EQ(shownText(), drawn);  // The same lines: the cache holds for the conversation.
  // It is the last line, yet the label is not "Finish", because the sequence has answers.
  EXPECT_EQ(nextLabel(), "Next");
  pressNext();  // The question was answered: it is not asked again.
  EXPECT_FALSE(panel().active);
  // The end of the talk clears the draw, which is what lets the loop below see different sets.
  EXPECT_FALSE(loaded(path)._runtimeBuilt);

  std::set<std::string> draws;
  for (int talk = 0; talk < 12; ++talk) {
    ASSERT_TRUE(start(path));
    draws.insert(shownText());
    panel().EndDialogue();
  }
  // With even odds, twelve draws from five sets show fewer than three different ones about once in
  // 6000 runs. A draw that was kept would give just one.
  EXPECT_GE(draws.size(), 3u);
}

TEST_F(DialogueTest, AFollowUpEndsWithoutItsOwnQuestionAndTheRootKeepsItsDraw) {
  const std::string follow = sequence("follow", R"({"lines": [{"text": "Follow one"}, {"text": "Follow two"}],
      "choiceQuestion": "Never asked", "choices": [{"text": "Never"}]})");
  // The answer names the follow-up by the path that sequence() returned, so the follow-up has to
  // be written first.
  const std::string root = sequence("root", R"({"randomSets": )" + fiveSets() + R"(,
      "choiceQuestion": "Well?", "choices": [{"text": "Go on", "nextSequence": ")" + follow + R"("}]})");
  int ended = 0;
  panel().onDialogueEnd.listen(watch(), [&] { ++ended; });

  ASSERT_TRUE(start(root));
  const std::string drawn = shownText();
  EXPECT_EQ(nextLabel(), "Next");  // The only line of a sequence with a question.
  pressNext();
  EXPECT_TRUE(shown("DialoguePanel/Choices"));
  EXPECT_FALSE(shown("DialoguePanel/Panel/Next"));
  EXPECT_EQ(component<UiLabel>("DialoguePanel/Choices/Prompt").text, "Well?");
  // Clicked on screen rather than through pick(), so this also covers the answer's place and its
  // button.
  clickOn("DialoguePanel/Choices/Choice");
  EXPECT_EQ(shownText(), "Follow one");
  EXPECT_TRUE(shown("DialoguePanel/Panel/Next"));
  pressNext();
  EXPECT_EQ(nextLabel(), "Next");  // It has answers, though they are never offered.
  pressNext();
  EXPECT_FALSE(panel().active);
  // Moving on to the follow-up is not an end: the event fires once for the whole talk.
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(shown("DialoguePanel/Choices"));

  // The talk ended in the follow-up, so the root's draw was not cleared and the same set shows
  // again. Compare the test above, where the talk ended in the sequence that had drawn.
  ASSERT_TRUE(start(root));  // Only the follow-up's cache was cleared.
  EXPECT_EQ(shownText(), drawn);
}

TEST_F(DialogueTest, AnAnswerReportsItsBranchOnlyWithATagAndAQuestId) {
  struct Case {
    std::string questId, tag;
    std::string reported;
  };
  for (const Case& c : {Case{"7", "brave", "7:brave"}, Case{"7", "", ""}, Case{"", "brave", ""}}) {
    SCOPED_TRACE(c.questId + "/" + c.tag);
    const std::string path = sequence("branch" + c.questId + c.tag, R"({"lines": [{"text": "Choose"}],
        "choices": [{"text": "This", "branchTag": ")" + c.tag + R"("}, {"text": "That"}]})");
    std::string reported;
    // The listener of the last round writes to a string of that round, so it has to go before
    // another branch is reported.
    QuestController::Instance()->onBranchChosen.clearListeners();
    QuestController::Instance()->onBranchChosen.listen(
        watch(), [&](const std::string& id, const std::string& tag) { reported = id + ":" + tag; });
    // The quest id is set on the panel and not in the sequence, and it has to be there before the
    // answer is picked.
    panel().questId = c.questId;
    ASSERT_TRUE(start(path));
    pressNext();
    pick(0);
    EXPECT_EQ(reported, c.reported);
    EXPECT_FALSE(panel().active);  // No follow-up and no reward: the end.
  }
  // The lines come back after an answer that ended the talk.
  ASSERT_TRUE(start(sequence("plain", R"({"lines": [{"text": "Hello", "speaker": "Player"}],
      "spritePlayer": "portraitHero"})")));
  EXPECT_TRUE(shown("DialoguePanel/Panel/Next"));
  EXPECT_TRUE(component<UiPicture>("DialoguePanel/Panel/PlayerPortrait").isOn());
  EXPECT_FALSE(component<UiPicture>("DialoguePanel/Panel/NpcPortrait").isOn());
  EXPECT_EQ(component<UiLabel>("DialoguePanel/Panel/PlayerName").text, "Player");
  EXPECT_EQ(nextLabel(), "Finish");
}

TEST_F(DialogueTest, TheRewardPopupShowsANameWithoutAnIconAndAnIconWithoutAName) {
  struct Case {
    std::string reward;
    bool popup, icon;
    std::string text;
  };
  for (const Case& c : {Case{R"("rewardName": "Ten gold")", true, false, "Ten gold"},
                        Case{R"("spriteReward": "rewardPouch")", true, true, ""},
                        Case{R"("rewardName": "")", false, false, ""}}) {
    SCOPED_TRACE(c.reward);
    // The name is built from the text's length and the icon: "reward8", "reward0i" and "reward0".
    // Without the "i" the last two cases would share one file.
    ASSERT_TRUE(start(sequence("reward" + std::to_string(c.text.size()) + (c.icon ? "i" : ""),
                               R"({"lines": [{"text": "Take it"}], )" + c.reward + "}")));
    pressNext();
    EXPECT_EQ(shown("DialoguePanel/Reward"), c.popup);
    // The popup keeps the talk open until Ok is clicked. With an empty name and no icon there is
    // no popup, and the last line ends the talk at once.
    EXPECT_EQ(panel().active, c.popup);
    // Without a popup there is no Ok button to click.
    if (!c.popup) continue;
    EXPECT_EQ(component<UiPicture>("DialoguePanel/Reward/Icon").isOn(), c.icon);
    EXPECT_EQ(component<UiLabel>("DialoguePanel/Reward/Text").text, c.text);
    EXPECT_FALSE(shown("DialoguePanel/Panel/Next"));
    clickOn("DialoguePanel/Reward/Ok");
    EXPECT_FALSE(panel().active);
    EXPECT_FALSE(shown("DialoguePanel/Reward"));
  }
}

TEST_F(DialogueTest, ABadConversationFileIsRefusedNamingTheFileAndTheField) {
  sequence("bad", R"({"lines": [{"text": "Hi", "speaker": "Dog"}]})");
  // The sequence is read when an object that refers to it is opened, so the errors have to lead
  // from the object's field to the file and on to the field inside it.
  EXPECT_FALSE(tryOpenObjects(R"({"name": "Giver", "components": {"QuestNPC": {"whenNotGiven": "dialogue/test/bad"}}})"));
  const std::string errors = takeErrors();
  EXPECT_THAT(errors, HasSubstr("dialogue/test/bad.json"));
  EXPECT_THAT(errors, HasSubstr("speaker"));
  EXPECT_THAT(errors, HasSubstr("whenNotGiven"));

  // This file is well formed, but its answer leads to a sequence that was not written. It has to
  // be refused on opening, not when a player picks the answer.
  sequence("dangling", R"({"lines": [{"text": "Hi"}], "choices": [{"text": "On", "nextSequence": "dialogue/test/nowhere"}]})");
  EXPECT_FALSE(tryOpenObjects(R"({"name": "Giver", "components": {"QuestNPC": {"whenNotGiven": "dialogue/test/dangling"}}})"));
  EXPECT_THAT(takeErrors(), HasSubstr("nextSequence"));
}

}  // namespace
}  // namespace game
