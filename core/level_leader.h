// The scene loader.
#pragma once

#include "core/game.h"

namespace game {

// The scene loader: one for the whole run, kept across scene loads.
class LevelLeader : public Component {
 public:
  static inline Ref<LevelLeader> Instance;

  void onStart() override;
};

}  // namespace game
