// A character who gives a quest or receives it. The quest's state is saved, so it outlasts the level.
#pragma once

#include <functional>

#include "platform/event_list.h"
#include "story/dialogue_sequence.h"

namespace game {

class DialogueController;
class WorldDialogueController;

class QuestNPC : public Component {
 public:
  enum class QuestType { Giver, Receiver };
  enum class QuestStatus { NotGiven, GivenNotDone, Done, TurnedIn, Failed };
  static constexpr const char* keyPrefix = "_q_";

  void onCreate() override;
  void onDestroy() override;
  void onFrame() override;
  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;

  void Interact();
  std::string Key() const;
  QuestStatus GetStatus() const;
  void SetStatus(QuestStatus s);
  Shared<DialogueSequence> PickSequence(QuestStatus st) const;
  // False when no conversation started.
  bool StartSequence(const Shared<DialogueSequence>& seq);
  void PreparePendingChange(QuestStatus st);
  void OnDialogueEnded();
  void TryStopPlayer();
  void TryGetControl();
  // Runs on the hub, which outlives the characters: a binding may hide this one at the end of a talk.
  static Routine DelayedReturnControl(float t);

  void SetDone();
  void SetFailed();
  void ResetQuest();

  QuestStatus currentStatus = QuestStatus::NotGiven;
  int QId = 1;
  QuestType QType = QuestType::Giver;
  Ref<DialogueController> canvasController;
  Ref<WorldDialogueController> bubbleController;
  Shared<DialogueSequence> whenNotGiven, whenGivenNotDone, whenDone, whenTurnedIn, whenFailed;
  bool turnInAtReceiver = false;
  bool markDoneWhenTalkToReceiver = true;
  bool allowRetryFromFailedAtGiver = false;
  std::string playerTag = "Player";
  float triggerCooldown = 10;
  EventList onGive, onRemind, onTurnIn, onAfterTurnIn, onMarkedDone, onFailed;

  bool hasTriggered = false;
  bool controlLockedThisTalk = false;
  bool hasPending = false;
  QuestStatus nextStatus = QuestStatus::NotGiven;
  std::function<void()> pendingEvents;
  bool canTrigger = true;
  float cooldownTimer = 0;

 private:
  EventList::ListenerId canvasListener_ = EventList::ListenerId::None;
  EventList::ListenerId bubbleListener_ = EventList::ListenerId::None;
  int playerShapesInside_ = 0;  // The hero may touch the trigger with more than one shape.
};

}  // namespace game
