// The director of the story scene: music that cross-fades between two sources, a shout, and the way
// into the first level.
#pragma once

#include "core/game.h"
#include "platform/sound.h"

namespace game {

class CotTruyenLeader : public Component {
 public:
  void onFrame() override;

  void ChuyenNhac(Sound clip);  // Cross-fades to the clip; changes alternate between the two sources.
  void TangAm();                // The first source fades in.
  void GiamAm();                // The second source fades in.
  void yehh();
  void VaoChoi();

  Ref<Speaker> AudioSource_Music_Main, AudioSource_Music_Phu, yah;
  bool Tanging = false, Giaming = false;
  float ChangeDuration = 1;
  bool MainPlaying = true;
  float maxVol = 1;
  float vol1 = 1, vol2 = 0;
  float timeFill = 0;  // The end of the running fade.
};

}  // namespace game
