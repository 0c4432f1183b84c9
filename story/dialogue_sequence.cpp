// Reading conversations, their random line sets, and the run-time cache of their lines.
#include "story/dialogue_sequence.h"

#include <algorithm>

#include "platform/describe.h"

namespace game {

// Reads and writes conversations and supplies the lines for a talk. GetRuntimeLines draws a random
// set or takes the fixed lines, and keeps the result until ClearRuntimeCache. While a sequence is
// read, its file name stands on a shared stack; a link to a file on that stack keeps only its
// path, and SequenceLink::get loads it later. This stops conversations that link in a circle from
// loading each other without end.
ENUM(DialogueSpeaker, "NPC", "Player");
ENUM(DialogueRenderMode, "CanvasUI", "BubbleWorld");

RECORD(DialogueLine) { FIELDS(text, speaker, voice, holdSeconds); }
RECORD(DialogueChoice) { FIELDS(text, branchTag, nextSequence); }
RECORD(DialogueLineSet) { FIELDS(name, lines); }
RECORD(DialogueSequence) {
  FIELDS(renderMode, spriteNpc, spritePlayer, spriteReward, rewardName, lines, randomSets, choiceQuestion,
         choices);
}

// The conversation files being read, innermost last.
static std::vector<std::string>& filesBeingRead() {
  static std::vector<std::string> files;
  return files;
}

const std::vector<DialogueLine>& DialogueSequence::GetRuntimeLines() const {
  if (_runtimeBuilt && !_runtimeLines.empty()) return _runtimeLines;
  if (!randomSets.empty()) {
    const int drawn = randomInt(0, static_cast<int>(randomSets.size()));
    _runtimeLines.clear();
    // An entry with no set leaves the list empty, and StartSequence in the panel then refuses to
    // start.
    if (const auto& set = randomSets[static_cast<std::size_t>(drawn)]) _runtimeLines = set->lines;
  } else {
    _runtimeLines = lines;
  }
  // An empty draw is not kept: the next start draws again.
  _runtimeBuilt = !_runtimeLines.empty();
  return _runtimeLines;
}

void DialogueSequence::ClearRuntimeCache() const {
  _runtimeBuilt = false;
  _runtimeLines.clear();
}

const DialogueSequence* SequenceLink::get() const {
  // Looked up once at most: the pointer is kept for later calls. A link with neither pointer nor
  // path gives null.
  if (!sequence_ && !path_.empty()) sequence_ = &loadData<DialogueSequence>(path_);
  return sequence_;
}

void ActivateHierarchy(Ref<Object> object) {
  if (!object) return;
  std::vector<Object*> line;
  for (Object* at = object.get(); at; at = at->parent()) line.push_back(at);
  // The list runs from the object up to its root, so it is walked backwards: root, then panel,
  // then label.
  for (auto at = line.rbegin(); at != line.rend(); ++at)
    if (!(*at)->switchedOn()) (*at)->setActive(true);
}

}  // namespace game

namespace platform {

void Codec<game::SequenceLink>::read(const DataIn& in, game::SequenceLink& link) {
  link = {};
  if (in.isNull()) return;
  link.path_ = in.toText();
  // The stack holds file names, so the path needs its ending before the two can be compared.
  const std::string file = link.path_ + ".json";
  const auto& reading = game::filesBeingRead();
  if (std::find(reading.begin(), reading.end(), file) != reading.end()) {
    // It is checked by the read under way, and looked up once that is over.
    return;
  }
  link.sequence_ = in.blameFor([&] { return &loadData<game::DialogueSequence>(link.path_); });
}

void Codec<game::SequenceLink>::write(DataOut out, const game::SequenceLink& link) {
  if (!link.path().empty()) out.put(link.path());
}

void Codec<game::DialogueSequence>::read(const DataIn& in, game::DialogueSequence& sequence) {
  // The name must come off again on failure as well. Left behind, it would make later links to
  // this file pass for links back and skip their check.
  game::filesBeingRead().emplace_back(in.file());
  try {
    detail::readRecord(in, classOf<game::DialogueSequence>(), &sequence);
  } catch (...) {
    game::filesBeingRead().pop_back();
    throw;
  }
  game::filesBeingRead().pop_back();
}

void Codec<game::DialogueSequence>::write(DataOut out, const game::DialogueSequence& sequence) {
  detail::writeRecord(out, classOf<game::DialogueSequence>(), &sequence);
}

}  // namespace platform
