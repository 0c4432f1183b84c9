// Speech bubbles: the lines over the speakers' heads, held for their time or advanced by the button.
#include "story/world_dialogue_controller.h"

#include <algorithm>

#include "platform/describe.h"
#include "story/player_control.h"

namespace game {

// Plays a sequence of dialogue lines one by one in a bubble that follows the speaker.
// StartSequence copies the lines and calls Next, which shows one line and, if the line has a hold
// time, starts a timer routine. The button and that timer lead to the same place: Next, or
// EndDialogue when the last line is showing. Both paths share index, active and autoCR, so a
// pending timer is stopped before another step is taken.
COMPONENT(SpeechBubble) {
  FIELDS(bubbleBG, tail, text, offsetAboveHead, tailDistance, exactFollow, smoothFollow, followTarget);
  OPERATIONS(Hide, UpdatePositionImmediate);
}

COMPONENT(WorldDialogueController) {
  FIELDS(npc, player, autoFindPlayer, playerTag, sceneBubble, bubbleInstance, rootCanvas, nextButton,
         nextButtonLabel, finishText, npcAudio, playerAudio, sequenceAudio, nextSfx, rewardSfx, onDialogueStart,
         onLineShown, onDialogueEnd, stopPlayerWhenFirstNext);
  STATE(runLines, index, active, controlLockedThisTalk);
  OPERATIONS(StartDialogue, OnNextClicked, Next, EndDialogue, StopAuto, BindNPC, EnsureBubble, EnsurePlayer,
             StartSafeAutoAdvance);
}

void SpeechBubble::Show(Ref<Object> target, const std::string& msg, bool tailOnLeft) {
  followTarget = target;
  object().setActive(true);
  if (text) text->text = msg;
  if (tail) {
    tail->flipX = !tailOnLeft;
    Vec3 place = tail->object().localPosition();
    // With a tailDistance of 1 the tail sits at x -0.5 on the left, or at 0.5 and flipped on the
    // right.
    place.x = (tailOnLeft ? -tailDistance : tailDistance) * 0.5f;
    tail->object().setLocalPosition(place);
  }
  // Placed at once, so that a smoothly following bubble does not glide over from the last speaker.
  UpdatePositionImmediate();
}

void SpeechBubble::UpdatePositionImmediate() {
  if (followTarget) object().setPosition(followTarget->position() + offsetAboveHead);
}

void SpeechBubble::Hide() {
  object().setActive(false);
  followTarget = nullptr;
}

void SpeechBubble::onAfterFrame() {
  if (!followTarget) return;
  const Vec3 goal = followTarget->position() + offsetAboveHead;
  if (exactFollow) {
    object().setPosition(goal);
  } else {
    const Vec3 from = object().position();
    // The share of the way is capped at 1 so that a long frame cannot overshoot: at smoothFollow
    // 20, a frame of 0.02 s covers 0.4 of the way, while one of 0.1 s would give 2.
    object().setPosition(from + (goal - from) * std::clamp(frameTime() * smoothFollow, 0.f, 1.f));
  }
}

void WorldDialogueController::onCreate() {
  if (rootCanvas) rootCanvas->setEnabled(false);
  if (nextButton) {
    // Drops whatever else listened to the button, so one press makes one step.
    nextButton->clicked.clearListeners();
    nextButton->clicked.listen(*this, [this] { OnNextClicked(); });
  }
  if (nextButtonLabel) nextButtonLabel->text = "Next";
  EnsureBubble();
}

void WorldDialogueController::EnsureBubble() {
  // Next calls this for every line; once the bubble is adopted it returns here and does not hide
  // it again.
  if (bubbleInstance || !sceneBubble) return;
  bubbleInstance = sceneBubble;
  bubbleInstance->object().setActive(false);
}

void WorldDialogueController::EnsurePlayer() {
  if (!player && autoFindPlayer) player = findByTag(playerTag);
}

bool WorldDialogueController::StartDialogue(Shared<DialogueSequence> sequence) {
  return StartSequence(sequence ? &*sequence : nullptr);
}

// The sequence is kept as a bare pointer and used again in EndDialogue, so it must live until the
// talk is over.
bool WorldDialogueController::StartSequence(const DialogueSequence* sequence) {
  if (!sequence) return false;
  const std::vector<DialogueLine>& lines = sequence->GetRuntimeLines();
  if (lines.empty()) return false;
  seq = sequence;
  runLines = lines;

  // EndDialogue switches this object off, so each talk has to switch it on again.
  ActivateHierarchy(&object());
  if (rootCanvas) {
    ActivateHierarchy(&rootCanvas->object());
    rootCanvas->setEnabled(true);
  }
  // Next adds one before it reads, so the first line shown is number 0.
  index = -1;
  active = true;
  controlLockedThisTalk = false;
  EnsurePlayer();

  if (nextButtonLabel) nextButtonLabel->text = "Next";
  onDialogueStart.fire();
  Next();
  return true;
}

void WorldDialogueController::Next() {
  if (!active) return;
  ActivateHierarchy(&object());
  if (++index >= std::ssize(runLines)) return;
  const DialogueLine& line = runLines[static_cast<std::size_t>(index)];
  EnsureBubble();
  EnsurePlayer();

  const bool npcLine = line.speaker == DialogueSpeaker::NPC;
  Ref<Object> anchor = npcLine ? npc : player;
  // With no character to hang over, the bubble hangs over this object.
  if (!anchor) anchor = &object();
  if (bubbleInstance) {
    if (!bubbleInstance->object().switchedOn()) bubbleInstance->object().setActive(true);
    bubbleInstance->Show(anchor, line.text, npcLine);
  } else if (!std::exchange(toldOfNoBubble_, true)) {
    logWarning(whereabouts(), ": no \"sceneBubble\" to show the lines in; they pass unseen");
  }

  const Ref<Speaker>& voice = npcLine ? npcAudio : playerAudio;
  if (voice && line.voice) {
    voice->stop();
    voice->playOnce(line.voice);
  }
  if (nextButtonLabel) nextButtonLabel->text = isLastLine() ? finishText : "Next";
  onLineShown.fire();

  StopAuto();
  // A negative hold starts no timer: the line stays until Next or the button moves it on. A hold
  // of 0 still starts one.
  if (line.holdSeconds >= 0) StartSafeAutoAdvance(line.holdSeconds);
}

void WorldDialogueController::OnNextClicked() {
  if (!active) return;
  if (sequenceAudio && nextSfx) sequenceAudio->playOnce(nextSfx);
  // The lock is noted only when stopPlayer reports success, so EndDialogue gives back only the
  // control this talk took.
  if (stopPlayerWhenFirstNext && !controlLockedThisTalk && stopPlayer()) controlLockedThisTalk = true;
  // Without this the old line's timer could fire after the press and skip a line.
  StopAuto();
  if (isLastLine())
    EndDialogue();
  else
    Next();
}

void WorldDialogueController::StopAuto() {
  if (autoCR != RoutineId::None) stopRoutine(std::exchange(autoCR, RoutineId::None));
}

void WorldDialogueController::StartSafeAutoAdvance(float seconds) {
  ActivateHierarchy(&object());
  autoCR = run(CoAutoAdvance(seconds));
}

Routine WorldDialogueController::CoAutoAdvance(float seconds) {
  // At least 0.01 s, so a hold of 0 still passes through a wait instead of running on inside the
  // Next that started it.
  co_await waitSeconds(std::max(seconds, 0.01f));
  // Forgotten before going on, because Next and EndDialogue call StopAuto, which would otherwise
  // stop the very routine that is calling them.
  autoCR = RoutineId::None;
  if (!active) co_return;
  if (isLastLine())
    EndDialogue();
  else
    Next();
}

void WorldDialogueController::EndDialogue() {
  // Cleared first, so a late press or timer finds the talk over and does nothing.
  active = false;
  StopAuto();
  if (bubbleInstance) bubbleInstance->Hide();
  if (sequenceAudio && rewardSfx && seq && seq->HasReward()) sequenceAudio->playOnce(rewardSfx);
  if (rootCanvas) rootCanvas->setEnabled(false);
  if (controlLockedThisTalk && giveControlBack()) controlLockedThisTalk = false;
  if (seq) seq->ClearRuntimeCache();
  // Off before the end is told, so that a listener may start the next talk here at once.
  object().setActive(false);
  onDialogueEnd.fire();
}

}  // namespace game
