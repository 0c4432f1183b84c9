// The quest event hub of a scene: quest notifications become event lists bound in the scene.
#pragma once

#include "core/game.h"
#include "platform/event_list.h"

namespace game {

class QuestController : public Component {
 public:
  // The hub of the scene: the latest one created, until it goes.
  static Ref<QuestController> Instance() { return instance; }

  void onCreate() override;
  void onDestroy() override;

  void NotifyQuestStarted(const std::string& questId);
  void NotifyQuestCompleted(const std::string& questId);
  void NotifyQuestTurnedIn(const std::string& questId);
  void NotifyBranchChosen(const std::string& questId, const std::string& branchTag);

  EventList onQuestStarted, onQuestCompleted, onQuestTurnedIn;  // With the quest id.
  EventList onBranchChosen;                                     // With the quest id and the branch tag.
  bool logEvents = false;

 private:
  static inline Ref<QuestController> instance;
};

}  // namespace game
