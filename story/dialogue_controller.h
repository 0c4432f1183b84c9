// The screen panel that shows a conversation: portraits, names, the line, the next button, a question
// with answer buttons, and a reward popup.
#pragma once

#include "platform/event_list.h"
#include "platform/ui.h"
#include "story/dialogue_sequence.h"

namespace game {

class DialogueController : public Component {
 public:
  void onCreate() override;

  // False when the sequence is missing or has no lines: then nothing starts.
  bool StartDialogue(Shared<DialogueSequence> sequence);
  bool StartSequence(const DialogueSequence* sequence);
  void OnNextClicked();
  void OnRewardOkClicked();
  void OnChoicePicked(const DialogueChoice& choice);
  void Next();
  void ShowRewardOrEnd();
  void ShowChoices();
  void EndDialogue();
  void ClearChoicePanelChildren();

  Ref<UiScreen> rootCanvas;
  Ref<Object> panelRoot;
  Ref<UiPicture> npcPortrait, playerPortrait;
  Ref<UiLabel> npcNameText, playerNameText, dialogueText;
  Ref<UiButton> nextButton;
  Ref<UiLabel> nextButtonLabel;
  Ref<Object> rewardPopup;
  Ref<UiPicture> rewardPopupIcon;
  Ref<UiLabel> rewardPopupText;
  Ref<UiButton> rewardOkButton;
  Ref<Speaker> npcAudio, playerAudio, sequenceAudio;
  Sound nextSfx, openPopupSfx, closePopupSfx, rewardSfx;
  Ref<UiPicture> backgroundImage;
  Ref<Object> choicePanel;
  Ref<UiButton> choiceButtonTemplate;
  std::string questId;  // Reported with a chosen branch; the quest character sets it before each talk.
  Ref<Object> choicePromptTemplate;
  EventList onDialogueStart, onDialogueEnd;

  const DialogueSequence* seq = nullptr;
  std::vector<DialogueLine> runLines;
  int index = -1;
  bool active = false;
  Ref<Object> dialogueRoot;
  std::vector<Ref<UiButton>> spawnedChoices;
  std::vector<Ref<Object>> spawnedPrompt;
  bool choicesShownOnce = false;
  const DialogueSequence* rootSeqWithChoices = nullptr;
  bool choicesConsumed = false;

 private:
  void showLineElements(bool shown);
  void showPresenter();
};

}  // namespace game
