// The boot scene: the first-run defaults, the listener volume, the boot music, and Play.
#pragma once

#include "core/game.h"
#include "platform/sound.h"

namespace game {

class FirstScene : public Component {
 public:
  static constexpr const char* kMenuScene = "Select";

  void onStart() override;

  // Bound to the end of the title's intro; Play does nothing before it.
  void Ready() { ready = true; }
  void Play();

  Ref<Speaker> click, themeMusic;
  bool ready = false;
};

}  // namespace game
