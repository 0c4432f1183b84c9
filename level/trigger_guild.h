// A one-time swap of hidden and shown objects, remembered in the save file across plays.
#pragma once

#include "level/trigger_kit.h"

namespace game {

class TriggerGuild : public Component {
 public:
  std::string saveString;  // Its key in the save file.
  std::vector<Ref<Object>> AnOBJ, HienOBJ;
  bool AnSau = false;  // Swaps only when the level starts again.
  float Delay = 0;

  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  void AnHien();
  std::string problem() const;
};

}  // namespace game
