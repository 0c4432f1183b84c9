// Rolls once per install which level hides each of the eight artifacts.
#include "level/atf_manager.h"

#include "core/saved_keys.h"
#include "platform/describe.h"
#include "platform/store.h"

namespace game {

namespace {
constexpr int kArtifacts = 8;
}

COMPONENT(AtfManager) { FIELDS(A1, A2, A3, A4, A5, A6, A7, A8); }

const std::vector<std::string>& AtfManager::candidates(int artifact) const {
  // Artifacts count from 1 and the array from 0, so artifact 1 is lists[0] and 8 is lists[7]; a
  // number outside 1 to 8 would read past the array.
  const std::vector<std::string>* lists[kArtifacts] = {&A1, &A2, &A3, &A4, &A5, &A6, &A7, &A8};
  return *lists[artifact - 1];
}

std::string AtfManager::problem() const {
  for (int n = 1; n <= kArtifacts; ++n)
    if (candidates(n).empty()) return joinText('A', n, ": the artifact needs at least one candidate level");
  return "";
}

void AtfManager::onStart() {
  // Artifact 1 stands for the whole roll: once its level is stored, later starts leave all eight
  // levels and found flags alone.
  if (saved::artifactLevel(1).exists()) return;
  for (int n = 1; n <= kArtifacts; ++n) {
    saved::artifactLevel(n).write(randomMember(candidates(n)));
    saved::artifactFound(n).write(0);
  }
  store().save();
}

}  // namespace game
