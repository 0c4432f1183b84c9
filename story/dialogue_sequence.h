// Conversations as authored data: lines, random line sets, a question with answers, a reward.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/codec.h"
#include "platform/drawing.h"
#include "platform/sound.h"

namespace game {

enum class DialogueSpeaker { NPC, Player };
enum class DialogueRenderMode { CanvasUI, BubbleWorld };

struct DialogueLine {
  std::string text;
  DialogueSpeaker speaker = DialogueSpeaker::NPC;
  Sound voice;
  float holdSeconds = -1;  // Negative: the line waits for the next button. The panel never reads it.
};

struct DialogueSequence;

// A follow-up conversation, named by its path under assets/ like any data asset. A link back into a
// conversation that is still being read (an answer that asks the question again) is looked up when
// it is first followed; every other link is read with its sequence, so that its faults show at once.
class SequenceLink {
 public:
  SequenceLink() = default;
  explicit SequenceLink(const DialogueSequence* sequence) : sequence_(sequence) {}

  const DialogueSequence* get() const;
  explicit operator bool() const { return sequence_ || !path_.empty(); }
  const std::string& path() const { return path_; }

 private:
  friend struct platform::Codec<SequenceLink>;
  mutable const DialogueSequence* sequence_ = nullptr;
  std::string path_;
};

struct DialogueChoice {
  std::string text;       // The button's label.
  std::string branchTag;  // Reported to the quest hub; empty reports nothing.
  SequenceLink nextSequence;
};

struct DialogueLineSet {
  std::string name;  // For authors only.
  std::vector<DialogueLine> lines;
};

// One file a conversation under assets/dialogue/, shared by every presenter that shows it. The lines
// of the conversation under way are kept on it, so that a conversation draws its random set once.
struct DialogueSequence {
  DialogueRenderMode renderMode = DialogueRenderMode::CanvasUI;
  Sprite spriteNpc, spritePlayer, spriteReward;
  std::string rewardName;
  std::vector<DialogueLine> lines;
  std::vector<std::optional<DialogueLineSet>> randomSets;  // When there is one, they replace `lines`.
  std::string choiceQuestion;
  std::vector<DialogueChoice> choices;

  mutable std::vector<DialogueLine> _runtimeLines;
  mutable bool _runtimeBuilt = false;

  const std::vector<DialogueLine>& GetRuntimeLines() const;
  void ClearRuntimeCache() const;
  bool HasReward() const { return static_cast<bool>(spriteReward) || !rewardName.empty(); }
};

}  // namespace game

namespace platform {

template <>
struct Codec<game::SequenceLink> {
  static void read(const DataIn& in, game::SequenceLink& link);
  static void write(DataOut out, const game::SequenceLink& link);
};

// Keeps note of the conversations being read, for the links back into them.
template <>
struct Codec<game::DialogueSequence> {
  static void read(const DataIn& in, game::DialogueSequence& sequence);
  static void write(DataOut out, const game::DialogueSequence& sequence);
};

}  // namespace platform

namespace game {

// Switches the object on, and every parent above it that is off, from the top down.
void ActivateHierarchy(Ref<Object> object);

}  // namespace game
