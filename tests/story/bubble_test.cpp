// Speech bubbles: hold times, the next button, the hero's hold, and a presenter without a bubble.
#include "tests/story/story_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// Plays short talks in speech bubbles and checks the text, place and ending as game time passes or
// the next button is clicked. SetUp() opens the story with a Talker and makes it the presenter's
// npc, which start() relies on for lines that are not the hero's. The sequences are written by the
// tests, and start() loads them by path.
class BubbleTest : public StoryTest {
 protected:
  void SetUp() override {
    openStory(R"({"name": "Talker", "position": [10, 1]})");
    bubbles().npc = &object("Talker");
  }
  bool start(const std::string& path) { return bubbles().StartDialogue(Shared<DialogueSequence>(path)); }
  void pressNext() { clickOn("BubbleTalk/Canvas/Next"); }
  // Two lines, the first held that long.
  std::string twoLines(float hold, float secondHold = -1) {
    // Both times go into the name, so talks with different holds get files of their own. A
    // negative time waits for the button, which is the default for the second line.
    return sequence(joinText("two", hold, '_', secondHold),
                    joinText(R"({"renderMode": "BubbleWorld", "lines": [{"text": "One", "holdSeconds": )", hold,
                             R"(}, {"text": "Two", "speaker": "Player", "holdSeconds": )", secondHold, "}]}"));
  }
};

TEST_F(BubbleTest, AHeldLineAdvancesAfterItsTimeInGameTimeAndANegativeOneWaitsForTheButton) {
  struct Case {
    float hold;
    double before, after;  // Still the first line, and already the second.
  };
  // A hold of 0 still shows its line at first and moves on within 0.03 seconds. For -1, an "after"
  // of -1 skips the second half, as the line has to outlast the 5 seconds.
  for (const Case& c : {Case{0, 0, 0.03}, Case{1, 0.9, 1.1}, Case{-1, 5, -1}}) {
    SCOPED_TRACE(c.hold);
    ASSERT_TRUE(start(twoLines(c.hold)));
    EXPECT_EQ(bubbleText(), "One");
    // The bubble hangs 2.2 above its speaker: 1 + 2.2 = 3.2.
    EXPECT_THAT(object("BubbleTalk/Bubble").position(), IsNear(Vec3{10, 3.2f, 0}, 0.01f));
    runSeconds(c.before);
    EXPECT_EQ(bubbleText(), "One");
    if (c.after > 0) {
      runSeconds(c.after - c.before);
      EXPECT_EQ(bubbleText(), "Two");
      // A line of the hero hangs over him.
      EXPECT_THAT(object("BubbleTalk/Bubble").position(), IsNear(hero().object().position() + Vec3{0, 2.2f, 0}, 0.01f));
      EXPECT_TRUE(component<SpriteView>("BubbleTalk/Bubble/Tail").flipX);
      EXPECT_EQ(component<UiLabel>("BubbleTalk/Canvas/Next").text, "Finish");
    }
    bubbles().EndDialogue();
  }

  // While time stands still, so does the hold.
  ASSERT_TRUE(start(twoLines(0.5f)));
  setTimeScale(0);
  // Two seconds is four times the hold, so a hold counted in real time would have run out here.
  runSeconds(2);
  EXPECT_EQ(bubbleText(), "One");
  setTimeScale(1);
  runSeconds(0.6);
  EXPECT_EQ(bubbleText(), "Two");
}

TEST_F(BubbleTest, TheButtonCancelsAHoldSoThatNoLineIsSkippedTwice) {
  const std::string path = sequence("three", R"({"renderMode": "BubbleWorld", "lines": [
      {"text": "One", "holdSeconds": 1}, {"text": "Two", "holdSeconds": 1}, {"text": "Three"}]})");
  ASSERT_TRUE(start(path));
  runSeconds(0.5);
  // Pressed at 0.5, so the second line holds until 1.5. The checks at 1.2 and 1.6 lie on either
  // side of that, whereas a hold left over from the first line would have skipped it at 1.0.
  pressNext();
  EXPECT_EQ(bubbleText(), "Two");
  runSeconds(0.7);  // The first line's hold would have run out by now.
  EXPECT_EQ(bubbleText(), "Two");
  runSeconds(0.4);
  EXPECT_EQ(bubbleText(), "Three");
}

TEST_F(BubbleTest, OnlyThePressedNextButtonStopsTheHeroAndTheEndGivesHimBack) {
  bubbles().stopPlayerWhenFirstNext = true;
  int ended = 0;
  bubbles().onDialogueEnd.listen(watch(), [&] { ++ended; });

  ASSERT_TRUE(start(twoLines(0.2f, 0.2f)));  // All on hold times: he is never stopped.
  runSeconds(0.3);
  EXPECT_FALSE(held());
  runSeconds(0.2);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(bubbles().active);
  EXPECT_FALSE(object("BubbleTalk").switchedOn());
  EXPECT_FALSE(held());

  ASSERT_TRUE(start(sequence("long", R"({"renderMode": "BubbleWorld", "rewardName": "A gift",
      "choices": [{"text": "Never shown"}], "lines": [{"text": "One"}, {"text": "Two"}, {"text": "Three"}]})")));
  EXPECT_TRUE(object("BubbleTalk").active());
  // Starting a talk that waits for the button does not stop the hero yet; the first press does,
  // and he stays held until the last line is passed.
  EXPECT_FALSE(held());
  pressNext();
  EXPECT_TRUE(held());
  pressNext();
  EXPECT_TRUE(held());
  const int soundsBefore = component<Speaker>("BubbleTalk/Sounds").timesPlayed;
  pressNext();
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(held());
  EXPECT_EQ(component<Speaker>("BubbleTalk/Sounds").timesPlayed, soundsBefore + 2);  // Next, and the reward.
  EXPECT_FALSE(object("BubbleTalk/Bubble").active());
}

TEST_F(BubbleTest, AListenerToTheEndMayStartTheNextTalkAtOnce) {
  // The first talk ends by itself almost at once, while the second waits for the button and is
  // still open when checked.
  const std::string first = twoLines(0, 0), second = twoLines(-1);
  bubbles().onDialogueEnd.listen(watch(), [&] {
    if (watch().heard.empty()) {
      // Noted before starting, so that a further end finds the note and does not start yet another
      // talk.
      watch().note("again");
      start(second);
    }
  });
  ASSERT_TRUE(start(first));
  runSeconds(0.2);
  EXPECT_EQ(watch().heard, "again");
  EXPECT_TRUE(bubbles().active);
  // The first talk is still closing when the second starts inside its end event. Its clean-up must
  // not switch off what the second has just shown.
  EXPECT_TRUE(object("BubbleTalk").active());
  EXPECT_TRUE(object("BubbleTalk/Bubble").active());
  EXPECT_EQ(bubbleText(), "One");
}

TEST_F(BubbleTest, WithoutABubbleTheLinesPassUnseenAndTheTalkStillEnds) {
  openStory(R"({"name": "Bare", "components": {"WorldDialogueController": {}}})");
  auto& bare = component<WorldDialogueController>("Bare");
  int ended = 0;
  // This listens to the presenter without a bubble, not to the one bubbles() gives.
  bare.onDialogueEnd.listen(watch(), [&] { ++ended; });
  ASSERT_TRUE(bare.StartDialogue(Shared<DialogueSequence>(twoLines(0.1f, 0.1f))));
  runSeconds(0.5);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(bare.active);
  const std::string errors = takeErrors();
  EXPECT_THAT(errors, HasSubstr("sceneBubble"));
  // Two lines were passed, yet the first and last mention are the same one.
  EXPECT_EQ(errors.find("sceneBubble"), errors.rfind("sceneBubble"));  // Told once.
}

}  // namespace
}  // namespace game
