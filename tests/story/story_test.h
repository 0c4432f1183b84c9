// The fixture of the story tests: a level with the two presenters and the quest hub, and conversations
// written by the tests themselves.
#pragma once

#include "story/dialogue_controller.h"
#include "story/quest_controller.h"
#include "story/world_dialogue_controller.h"
#include "tests/support/level_test.h"

namespace game {

// Owns the listeners of a test, and keeps what they heard.
class ControlWatch : public Component {
 public:
  std::string heard;  // One word each.

  void note(const std::string& word) { heard += heard.empty() ? word : " " + word; }
};

class StoryTest : public LevelTest {
 protected:
  // A conversation at assets/dialogue/test/NAME.json; gives its path.
  std::string sequence(const std::string& name, const std::string& json) {
    const std::string path = "dialogue/test/" + name;
    engine.files().provide(path + ".json", json);
    return path;
  }
  const DialogueSequence& loaded(const std::string& path) { return loadData<DialogueSequence>(path); }

  // The level with both presenters and the quest hub, once the player has taken over.
  void openStory(const std::string& objects = "") {
    openLevel(R"({"template": "story/dialogue_panel"}, {"template": "story/bubble_talk"},
                 {"name": "Quests", "components": {"QuestController": {}}})" +
              (objects.empty() ? "" : "," + objects));
    watchHub();
    ASSERT_TRUE(runUntil([&] { return hub().played; }, 3)) << "the level never faded in";
    runSeconds(0.1);
  }
  // The hub has taken the controls away and stopped the hero.
  bool held() { return !hub().PlayCanvas->active(); }
  void watchHub() { watch_ = &hub().object().add<ControlWatch>(); }

  DialogueController& panel() { return component<DialogueController>("DialoguePanel"); }
  WorldDialogueController& bubbles() { return component<WorldDialogueController>("BubbleTalk"); }
  ControlWatch& watch() { return *watch_; }
  std::string shownText() { return component<UiLabel>("DialoguePanel/Panel/Text").text; }
  std::string nextLabel() { return component<UiLabel>("DialoguePanel/Panel/Next").text; }
  std::string bubbleText() { return component<WorldText>("BubbleTalk/Bubble/Text").text; }
  void pressNext() { clickOn("DialoguePanel/Panel/Next"); }

 private:
  Ref<ControlWatch> watch_;
};

}  // namespace game
