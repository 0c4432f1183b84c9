// Conversations in the level itself: a speech bubble over whoever speaks, and a small next button.
#pragma once

#include "platform/drawing.h"
#include "platform/event_list.h"
#include "platform/ui.h"
#include "story/dialogue_sequence.h"

namespace game {

// A bubble in the world that hangs over its target, its tail on the speaker's side.
class SpeechBubble : public Component {
 public:
  void onAfterFrame() override;

  void Show(Ref<Object> target, const std::string& msg, bool tailOnLeft);
  void Hide();
  void UpdatePositionImmediate();

  Ref<SpriteView> bubbleBG, tail;
  Ref<WorldText> text;
  Vec3 offsetAboveHead{0, 2.2f, 0};
  float tailDistance = 0;  // The tail sits this far apart from one side to the other.
  bool exactFollow = true;
  float smoothFollow = 20;  // How quickly it eases towards its place when it does not stick to it.
  Ref<Object> followTarget;
};

class WorldDialogueController : public Component {
 public:
  void onCreate() override;

  // False when the sequence is missing or has no lines: then nothing starts.
  bool StartDialogue(Shared<DialogueSequence> sequence);
  bool StartSequence(const DialogueSequence* sequence);
  void OnNextClicked();
  void Next();
  void EndDialogue();
  void StopAuto();
  void BindNPC(Ref<Object> npcTransform) { npc = npcTransform; }
  bool isLastLine() const { return !runLines.empty() && index == std::ssize(runLines) - 1; }
  void EnsureBubble();
  void EnsurePlayer();
  void StartSafeAutoAdvance(float seconds);
  Routine CoAutoAdvance(float seconds);

  Ref<Object> npc;  // The quest character sets itself here before each talk.
  Ref<Object> player;
  bool autoFindPlayer = true;
  std::string playerTag = "Player";
  Ref<SpeechBubble> sceneBubble;  // Adopted as the bubble itself, not copied.
  Ref<SpeechBubble> bubbleInstance;
  Ref<UiScreen> rootCanvas;
  Ref<UiButton> nextButton;
  Ref<UiLabel> nextButtonLabel;
  std::string finishText = "Finish";
  Ref<Speaker> npcAudio, playerAudio, sequenceAudio;
  Sound nextSfx, rewardSfx;
  EventList onDialogueStart, onLineShown, onDialogueEnd;
  bool stopPlayerWhenFirstNext = false;

  const DialogueSequence* seq = nullptr;
  std::vector<DialogueLine> runLines;
  int index = -1;
  bool active = false;
  RoutineId autoCR = RoutineId::None;
  bool controlLockedThisTalk = false;

 private:
  bool toldOfNoBubble_ = false;
};

}  // namespace game
