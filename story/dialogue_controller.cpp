// The conversation panel: lines, the question, the reward and the end.
#include "story/dialogue_controller.h"

#include "platform/describe.h"
#include "story/quest_controller.h"

namespace game {

// Runs a conversation through a screen panel. StartSequence copies the lines and calls Next, which
// shows one line a call; at the last line the next button leads to ShowRewardOrEnd, which asks the
// question, opens the reward popup or ends the talk. An answer leads into its follow-up sequence
// or back to ShowRewardOrEnd. EndDialogue hides the panel, resets the question's state and fires
// onDialogueEnd last. onCreate has to run before a talk, since it finds the root and connects the
// buttons.
COMPONENT(DialogueController) {
  FIELDS(rootCanvas, panelRoot, npcPortrait, playerPortrait, npcNameText, playerNameText, dialogueText, nextButton,
         nextButtonLabel, rewardPopup, rewardPopupIcon, rewardPopupText, rewardOkButton, npcAudio, playerAudio,
         sequenceAudio, nextSfx, openPopupSfx, closePopupSfx, rewardSfx, backgroundImage, choicePanel,
         choiceButtonTemplate, questId, choicePromptTemplate, onDialogueStart, onDialogueEnd);
  STATE(runLines, index, active, dialogueRoot, spawnedChoices, spawnedPrompt, choicesShownOnce, choicesConsumed);
  OPERATIONS(StartDialogue, OnNextClicked, OnRewardOkClicked, Next, ShowRewardOrEnd, ShowChoices, EndDialogue,
             ClearChoicePanelChildren);
}

namespace {

void show(const Ref<Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

template <class Part>
void show(const Ref<Part>& part, bool shown) {
  if (part) part->object().setActive(shown);
}

void playOn(const Ref<Speaker>& source, const Sound& clip) {
  if (source && clip) source->playOnce(clip);
}

void stopIfPlaying(const Ref<Speaker>& source) {
  if (source && source->isPlaying()) source->stop();
}

// The first text label of a copied button or prompt, its own or a child's.
void label(Object& copy, const std::string& text) {
  if (Ref<UiLabel> found = copy.inChildren<UiLabel>()) found->text = text;
}

// The copies under the choice panel stand one under another, in the order they were made.
void stack(Object& copy, int place) {
  constexpr float kGap = 10;
  // The shift is counted in whole places: a copy 40 high at place 2 moves by 2 * (40 + 10) = 100,
  // and place 0 stays where the template put it.
  if (Ref<UiRect> rect = copy.get<UiRect>()) rect->offset.y -= static_cast<float>(place) * (rect->size.y + kGap);
}

}  // namespace

void DialogueController::onCreate() {
  // Without a parent the panel's own object is the root that gets hidden and shown.
  dialogueRoot = object().parent() ? object().parent() : &object();
  if (rootCanvas) rootCanvas->setEnabled(false);
  show(dialogueRoot, false);
  show(panelRoot, false);
  show(backgroundImage, false);
  show(rewardPopup, false);
  show(choicePanel, false);
  if (nextButton) {
    // Cleared first, so that one click gives one OnNextClicked, whatever was bound before.
    nextButton->clicked.clearListeners();
    nextButton->clicked.listen(*this, [this] { OnNextClicked(); });
  }
  if (rewardOkButton) {
    rewardOkButton->clicked.clearListeners();
    rewardOkButton->clicked.listen(*this, [this] { OnRewardOkClicked(); });
  }
  if (nextButtonLabel) nextButtonLabel->text = "Next";
}

bool DialogueController::StartDialogue(Shared<DialogueSequence> sequence) {
  return StartSequence(sequence ? &*sequence : nullptr);
}

// Undoes the hiding done by onCreate and EndDialogue. Parents are switched on too, since an object
// under a parent that is off would stay hidden.
void DialogueController::showPresenter() {
  ActivateHierarchy(&object());
  ActivateHierarchy(dialogueRoot);
  if (rootCanvas) {
    ActivateHierarchy(&rootCanvas->object());
    rootCanvas->setEnabled(true);
  }
  ActivateHierarchy(panelRoot);
}

// Both refusals come before any state changes, so a failed start leaves a running talk as it was.
bool DialogueController::StartSequence(const DialogueSequence* sequence) {
  if (!sequence) return false;
  const std::vector<DialogueLine>& lines = sequence->GetRuntimeLines();
  if (lines.empty()) return false;
  seq = sequence;
  // A copy, because EndDialogue clears the sequence's cached lines, to which the reference may
  // point.
  runLines = lines;

  showPresenter();
  // One before the first line: Next adds one before it reads.
  index = -1;
  active = true;
  choicesShownOnce = false;
  // The first sequence with answers stays the root until EndDialogue, through all follow-ups, and
  // only the root's question can be asked.
  if (!rootSeqWithChoices && !sequence->choices.empty()) {
    rootSeqWithChoices = sequence;
    choicesConsumed = false;
  }

  show(rewardPopup, false);
  ClearChoicePanelChildren();
  show(choicePanel, false);
  if (nextButtonLabel) nextButtonLabel->text = "Next";
  show(backgroundImage, true);

  // Listeners hear of the start when the panel is up but before the first line is shown.
  onDialogueStart.fire();
  Next();
  return true;
}

void DialogueController::Next() {
  if (!active) return;
  stopIfPlaying(npcAudio);
  stopIfPlaying(playerAudio);
  // With three lines the index runs 0, 1, 2; a further call makes it 3 and shows nothing. The
  // signed size keeps the comparison right while the index is -1.
  if (++index >= std::ssize(runLines)) return;
  const DialogueLine& line = runLines[static_cast<std::size_t>(index)];

  const bool npcLine = line.speaker == DialogueSpeaker::NPC;
  if (npcPortrait) {
    // A portrait shows only on its speaker's turn and only if the sequence has a sprite for it, so
    // no picture from an earlier conversation remains.
    npcPortrait->setEnabled(npcLine && seq->spriteNpc);
    if (npcLine && seq->spriteNpc) npcPortrait->sprite = seq->spriteNpc;
  }
  if (playerPortrait) {
    playerPortrait->setEnabled(!npcLine && seq->spritePlayer);
    if (!npcLine && seq->spritePlayer) playerPortrait->sprite = seq->spritePlayer;
  }
  if (npcNameText) npcNameText->text = npcLine ? "NPC" : "";
  if (playerNameText) playerNameText->text = npcLine ? "" : "Player";

  if (dialogueText) {
    dialogueText->object().setActive(true);
    dialogueText->text = line.text;
  }
  playOn(npcLine ? npcAudio : playerAudio, line.voice);

  if (nextButtonLabel) {
    // With three lines, index 2 is the last. It reads "Finish" only if the sequence has no
    // answers; a reward still to come does not change the label.
    const bool last = index == std::ssize(runLines) - 1;
    nextButtonLabel->text = last && seq->choices.empty() ? "Finish" : "Next";
  }
}

void DialogueController::OnNextClicked() {
  if (!active) return;
  playOn(sequenceAudio, nextSfx);
  // Index 1 of three lines moves on to the next line; index 2 leaves the lines for the question,
  // the reward or the end.
  if (index >= std::ssize(runLines) - 1)
    ShowRewardOrEnd();
  else
    Next();
}

void DialogueController::showLineElements(bool shown) {
  show(backgroundImage, shown);
  show(npcPortrait, shown);
  show(playerPortrait, shown);
  show(npcNameText, shown);
  show(playerNameText, shown);
  show(dialogueText, shown);
  show(nextButton, shown);
}

void DialogueController::ShowRewardOrEnd() {
  // The question comes before the reward. It needs the root sequence, answers not yet used, and
  // both the panel and the button template; otherwise control falls through to the reward.
  if (!choicesShownOnce && seq && seq == rootSeqWithChoices && !choicesConsumed && !seq->choices.empty() &&
      choicePanel && choiceButtonTemplate) {
    showPresenter();
    showLineElements(false);
    ShowChoices();
    return;
  }
  // A sprite or a name alone makes a reward, but without a popup to show it the talk simply ends.
  if (!seq || !seq->HasReward() || !rewardPopup) {
    EndDialogue();
    return;
  }
  playOn(sequenceAudio, rewardSfx);
  playOn(sequenceAudio, openPopupSfx);
  // This hides the next button too, which leaves the popup's own button to go on with.
  showLineElements(false);
  if (rewardPopupIcon) {
    rewardPopupIcon->setEnabled(static_cast<bool>(seq->spriteReward));
    if (seq->spriteReward) rewardPopupIcon->sprite = seq->spriteReward;
  }
  if (rewardPopupText) rewardPopupText->text = seq->rewardName;
  rewardPopup->setActive(true);
}

void DialogueController::ClearChoicePanelChildren() {
  if (!choicePanel) return;
  for (const auto& child : choicePanel->children()) child->destroy();
}

void DialogueController::ShowChoices() {
  ClearChoicePanelChildren();
  spawnedChoices.clear();
  spawnedPrompt.clear();
  if (!seq || !choicePanel) return;
  if (!seq->choiceQuestion.empty() && choicePromptTemplate) {
    Object& prompt = copyObjectUnder(*choicePromptTemplate, choicePanel);
    spawnedPrompt.emplace_back(prompt);
    label(prompt, seq->choiceQuestion);
  }
  // A prompt takes place 0, so the answers start at place 1; without one they start at 0.
  int place = static_cast<int>(spawnedPrompt.size());
  if (choiceButtonTemplate) {
    for (const DialogueChoice& choice : seq->choices) {
      Object& copy = copyObjectUnder(choiceButtonTemplate->object(), choicePanel);
      stack(copy, place++);
      Ref<UiButton> button = copy.get<UiButton>();
      spawnedChoices.push_back(button);
      label(copy, choice.text);
      // Listeners copied along with the template would otherwise fire beside this answer's own.
      button->clicked.clearListeners();
      button->clicked.listen(*this, [this, choice] { OnChoicePicked(choice); });
    }
  }
  choicePanel->setActive(true);
}

// The event fires last, when the panel is hidden and the question's state is reset, so a listener
// may start another conversation at once without this method undoing it.
void DialogueController::EndDialogue() {
  active = false;
  show(rewardPopup, false);
  show(choicePanel, false);
  if (rootCanvas) rootCanvas->setEnabled(false);
  show(dialogueRoot, false);
  show(panelRoot, false);
  show(backgroundImage, false);
  // Drops the drawn lines, so that the sequence draws afresh the next time it starts.
  if (seq) seq->ClearRuntimeCache();
  rootSeqWithChoices = nullptr;
  choicesConsumed = false;
  onDialogueEnd.fire();
}

void DialogueController::OnChoicePicked(const DialogueChoice& choice) {
  if (!questId.empty() && !choice.branchTag.empty())
    if (Ref<QuestController> hub = QuestController::Instance()) hub->NotifyBranchChosen(questId, choice.branchTag);

  // StartSequence resets choicesShownOnce but leaves choicesConsumed set while a root is held.
  // With no follow-up, these flags take ShowRewardOrEnd past the question to the reward or the
  // end.
  choicesConsumed = true;
  choicesShownOnce = true;
  show(choicePanel, false);
  for (const Ref<UiButton>& button : spawnedChoices)
    if (button) button->object().destroy();
  for (const Ref<Object>& prompt : spawnedPrompt)
    if (prompt) prompt->destroy();
  ClearChoicePanelChildren();
  spawnedChoices.clear();
  spawnedPrompt.clear();

  // ShowRewardOrEnd hid these for the question; a follow-up needs them back for its lines.
  showLineElements(true);
  if (const DialogueSequence* next = choice.nextSequence.get())
    StartSequence(next);
  else
    ShowRewardOrEnd();
}

void DialogueController::OnRewardOkClicked() {
  playOn(sequenceAudio, closePopupSfx);
  // Switched on again for the next talk: showPresenter does not turn on the portraits, names, text
  // or next button one by one.
  showLineElements(true);
  show(rewardPopup, false);
  EndDialogue();
}

}  // namespace game
