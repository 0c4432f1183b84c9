// A tutorial hint: it stops time, may be closed after some real seconds, and is shown once per install.
#pragma once

#include "level/trigger_kit.h"

namespace game {

class GuideTrigger : public Component {
 public:
  std::string G;  // Its seen-flag's key in the save file.
  std::vector<Ref<Object>> ShowObj, HideObj;
  Ref<Object> pauseButton;  // Hidden during the hint.
  Ref<Object> mainBtn;      // The control the hint introduces.
  float timeFreeze = 0;     // Real seconds before it may be closed.
  bool action = false, imdone = false, canresume = false;
  float timeToResume = 0;  // Unscaled time from which it may be closed.

  void onStart() override;
  void onTriggerEnter(Shape& other) override;
  void onFrame() override;
  void Resume();
  std::string problem() const;
};

}  // namespace game
