// The quest event hub.
#include "story/quest_controller.h"

#include "platform/describe.h"

namespace game {

// Turns quest notifications into event lists, with a log line before each when logEvents is set.
// It keeps no quest state: the ids and tags pass straight through to the listeners. Callers find
// the hub through Instance, which may be empty.
COMPONENT(QuestController) {
  FIELDS(onQuestStarted, onQuestCompleted, onQuestTurnedIn, onBranchChosen, logEvents);
  OPERATIONS(NotifyQuestStarted, NotifyQuestCompleted, NotifyQuestTurnedIn, NotifyBranchChosen);
}

// A later hub takes over from an earlier one.
void QuestController::onCreate() { instance = this; }

void QuestController::onDestroy() {
  // Only the current hub clears the reference, so an older one that goes late does not remove its
  // successor.
  if (instance.get() == this) instance = nullptr;
}

void QuestController::NotifyQuestStarted(const std::string& questId) {
  if (logEvents) logInfo("[QuestController] Quest ", questId, " started");
  onQuestStarted.fire(questId);
}

void QuestController::NotifyQuestCompleted(const std::string& questId) {
  if (logEvents) logInfo("[QuestController] Quest ", questId, " completed");
  onQuestCompleted.fire(questId);
}

void QuestController::NotifyQuestTurnedIn(const std::string& questId) {
  if (logEvents) logInfo("[QuestController] Quest ", questId, " turned in");
  onQuestTurnedIn.fire(questId);
}

void QuestController::NotifyBranchChosen(const std::string& questId, const std::string& branchTag) {
  if (logEvents) logInfo("[QuestController] Quest ", questId, " branch: ", branchTag);
  onBranchChosen.fire(questId, branchTag);
}

}  // namespace game
