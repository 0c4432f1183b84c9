// Rolls once per install which level hides each of the eight artifacts.
#pragma once

#include "core/game.h"

namespace game {

class AtfManager : public Component {
 public:
  // The candidate level numbers of each artifact.
  std::vector<std::string> A1, A2, A3, A4, A5, A6, A7, A8;

  void onStart() override;
  std::string problem() const;

 private:
  const std::vector<std::string>& candidates(int artifact) const;
};

}  // namespace game
