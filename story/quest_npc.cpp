// Quest characters: the talk for the quest's state, the change it makes, and the saved state.
#include "story/quest_npc.h"

#include "core/saved_keys.h"
#include "platform/describe.h"
#include "platform/physics.h"
#include "platform/store.h"
#include "story/dialogue_controller.h"
#include "story/player_control.h"
#include "story/world_dialogue_controller.h"

namespace game {

// Lets a quest character talk according to the saved state of its quest. Entering the trigger
// calls Interact, which reads the state, starts the matching conversation on the canvas or in a
// bubble, and prepares the next state with its events. OnDialogueEnded, called by either
// controller, fires those events, saves the state and gives the player control back if this talk
// took it. The saved value is what counts: currentStatus is refreshed from it at each talk.
ENUM(QuestNPC::QuestType, "Giver", "Receiver");
ENUM(QuestNPC::QuestStatus, "NotGiven", "GivenNotDone", "Done", "TurnedIn", "Failed");

COMPONENT(QuestNPC) {
  FIELDS(QId, QType, canvasController, bubbleController, whenNotGiven, whenGivenNotDone, whenDone, whenTurnedIn,
         whenFailed, turnInAtReceiver, markDoneWhenTalkToReceiver, allowRetryFromFailedAtGiver, playerTag,
         triggerCooldown, onGive, onRemind, onTurnIn, onAfterTurnIn, onMarkedDone, onFailed);
  STATE(currentStatus, hasTriggered, controlLockedThisTalk, hasPending, nextStatus, canTrigger, cooldownTimer);
  OPERATIONS(Interact, SetDone, SetFailed, ResetQuest);
}

using Status = QuestNPC::QuestStatus;

void QuestNPC::onCreate() {
  // Read from the store, so a quest goes on from where it was saved.
  currentStatus = GetStatus();
  if (canvasController)
    canvasListener_ = canvasController->onDialogueEnd.listen(*this, [this] { OnDialogueEnded(); });
  if (bubbleController)
    bubbleListener_ = bubbleController->onDialogueEnd.listen(*this, [this] { OnDialogueEnded(); });
}

void QuestNPC::onDestroy() {
  if (canvasController) canvasController->onDialogueEnd.removeListener(canvasListener_);
  if (bubbleController) bubbleController->onDialogueEnd.removeListener(bubbleListener_);
}

void QuestNPC::onFrame() {
  if (canTrigger) return;
  // With a cooldown of 2 and frames of 0.5 seconds, the fourth frame allows the next talk.
  cooldownTimer -= frameTime();
  if (cooldownTimer <= 0) canTrigger = true;
}

void QuestNPC::onTriggerEnter(Shape& other) {
  if (other.object().tag() != playerTag) return;
  // A player made of several shapes enters once for each. With two shapes the count goes 1, 2, 1,
  // 0, and hasTriggered clears only at 0, so one visit starts one talk at most.
  ++playerShapesInside_;
  if (hasTriggered || !canTrigger) return;
  hasTriggered = true;
  Interact();
}

void QuestNPC::onTriggerExit(Shape& other) {
  if (other.object().tag() != playerTag) return;
  // The floor at 0 keeps an exit without a counted entry from upsetting later visits.
  playerShapesInside_ = std::max(playerShapesInside_ - 1, 0);
  if (playerShapesInside_ == 0) hasTriggered = false;
}

std::string QuestNPC::Key() const { return saved::questState(QId).name; }

QuestNPC::QuestStatus QuestNPC::GetStatus() const {
  const int stored = saved::questState(QId).read();
  if (stored < 0 || stored > static_cast<int>(Status::Failed))
    logWarning("[QuestNPC] ", whereabouts(), ": the saved \"", Key(), "\" holds ", stored,
               ", which is no quest state; the quest stays as it is");
  // An unknown number passes through unchanged; it matches no case in PickSequence, so no
  // conversation starts.
  return static_cast<Status>(stored);
}

void QuestNPC::SetStatus(QuestStatus s) {
  saved::questState(QId).write(static_cast<int>(s));
  // Saved at once, so the change does not wait for a later save.
  store().save();
  currentStatus = s;
}

Shared<DialogueSequence> QuestNPC::PickSequence(QuestStatus st) const {
  switch (st) {
    case Status::NotGiven: return whenNotGiven;
    case Status::GivenNotDone: return whenGivenNotDone;
    case Status::Done: return whenDone;
    case Status::TurnedIn: return whenTurnedIn;
    case Status::Failed: return whenFailed;
  }
  return {};
}

void QuestNPC::Interact() {
  if (!canTrigger) return;
  const Status st = GetStatus();
  controlLockedThisTalk = false;
  currentStatus = st;
  const Shared<DialogueSequence> seq = PickSequence(st);
  const bool started = StartSequence(seq);
  PreparePendingChange(st);
  canTrigger = false;
  // The cooldown runs from the start of the talk, not from its end.
  cooldownTimer = triggerCooldown;
  // A conversation that draws no lines never ends by itself: settle it now.
  if (seq && !started) OnDialogueEnded();
}

bool QuestNPC::StartSequence(const Shared<DialogueSequence>& seq) {
  if (!seq) return false;
  if (seq->renderMode == DialogueRenderMode::BubbleWorld) {
    if (!bubbleController) return false;
    ActivateHierarchy(&bubbleController->object());
    bubbleController->npc = &object();
    return bubbleController->StartDialogue(seq);
  }
  if (!canvasController) return false;
  ActivateHierarchy(&canvasController->object());
  // Only canvas talks stop the player. If the start fails, control returns at once and the flag is
  // cleared, so that OnDialogueEnded does not return it a second time.
  TryStopPlayer();
  controlLockedThisTalk = true;
  canvasController->questId = std::to_string(QId);
  if (canvasController->StartDialogue(seq)) return true;
  TryGetControl();
  controlLockedThisTalk = false;
  return false;
}

// Starts from the plain case, a reminder that keeps the state, and replaces it where the talk
// moves the quest on. For a giver, NotGiven becomes GivenNotDone with onGive, and Done becomes
// TurnedIn with onTurnIn followed by onAfterTurnIn.
void QuestNPC::PreparePendingChange(QuestStatus st) {
  hasPending = true;
  nextStatus = st;
  pendingEvents = [this] { onRemind.fire(); };
  const auto turnIn = [this] {
    onTurnIn.fire();
    onAfterTurnIn.fire();
  };
  const auto give = [this] { onGive.fire(); };
  if (QType == QuestType::Giver) {
    if (st == Status::NotGiven) {
      nextStatus = Status::GivenNotDone;
      pendingEvents = give;
    } else if (st == Status::Done) {
      nextStatus = Status::TurnedIn;
      pendingEvents = turnIn;
    } else if (st == Status::Failed && allowRetryFromFailedAtGiver) {
      nextStatus = Status::GivenNotDone;
      pendingEvents = give;
    }
  } else if ((st == Status::GivenNotDone && markDoneWhenTalkToReceiver) || st == Status::Done) {
    // A receiver with both switches set takes GivenNotDone straight to TurnedIn, without saving
    // Done or firing onMarkedDone. With turnInAtReceiver off, a quest already Done stays Done.
    if (turnInAtReceiver) {
      nextStatus = Status::TurnedIn;
      pendingEvents = turnIn;
    } else if (st == Status::GivenNotDone) {
      nextStatus = Status::Done;  // Done by talking to the receiver; the giver turns it in.
    }
  }
}

void QuestNPC::OnDialogueEnded() {
  // Taken first, so that an event that starts another talk prepares a change of its own.
  const bool pending = std::exchange(hasPending, false);
  // Both flags are cleared as they are read, so an end with no change pending and no control taken
  // does nothing.
  const bool locked = std::exchange(controlLockedThisTalk, false);
  const Status next = nextStatus;
  const std::function<void()> events = std::exchange(pendingEvents, nullptr);
  if (pending) {
    // The events come before the save: a listener that reads the state still finds the old one.
    if (events) events();
    SetStatus(next);
  }
  // The wait runs on the hub, through which control is also returned; with no hub there is nothing
  // to give back.
  if (locked)
    if (Ref<MainEventsLog> hub = MainEventsLog::Instance()) hub->run(DelayedReturnControl(0.3f));
}

Routine QuestNPC::DelayedReturnControl(float t) {
  co_await waitSeconds(t);
  giveControlBack();
}

void QuestNPC::TryStopPlayer() { stopPlayer(); }

void QuestNPC::TryGetControl() { giveControlBack(); }

void QuestNPC::SetDone() {
  const Status st = GetStatus();
  // Done, TurnedIn and Failed are left alone, so a repeated call neither sets a quest back nor
  // fires onMarkedDone again.
  if (st != Status::NotGiven && st != Status::GivenNotDone) return;
  SetStatus(Status::Done);
  onMarkedDone.fire();
}

void QuestNPC::SetFailed() {
  // Unlike SetDone, this applies from any state, TurnedIn included. The state is saved before the
  // event fires.
  SetStatus(Status::Failed);
  onFailed.fire();
}

void QuestNPC::ResetQuest() {
  // Removes the saved entry instead of writing NotGiven, and fires none of the quest events.
  store().remove(Key());
  store().save();
  currentStatus = Status::NotGiven;
  logInfo("[QuestNPC] Reset quest ", QId);
}

}  // namespace game
