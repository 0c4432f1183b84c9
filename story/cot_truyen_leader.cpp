// The story scene's director.
#include "story/cot_truyen_leader.h"

#include "core/cross_fade.h"
#include "platform/describe.h"

namespace game {

// Alternates the music between two speakers. ChuyenNhac puts the new clip on the speaker whose
// turn it is, and TangAm or GiamAm starts that speaker, sets the direction and notes when the fade
// ends. Each frame then hands both speakers and the fade state to stepCrossFade.
COMPONENT(CotTruyenLeader) {
  REQUIRED(AudioSource_Music_Main, AudioSource_Music_Phu, yah);
  FIELDS(ChangeDuration, maxVol);
  STATE(Tanging, Giaming, MainPlaying, vol1, vol2, timeFill);
  OPERATIONS(ChuyenNhac, TangAm, GiamAm, yehh, VaoChoi);
}

void CotTruyenLeader::ChuyenNhac(Sound clip) {
  logInfo("day");
  if (MainPlaying) {
    // The clip is set first, because GiamAm starts this speaker.
    AudioSource_Music_Phu->clip = clip;
    GiamAm();
    MainPlaying = false;
  } else {
    AudioSource_Music_Main->clip = clip;
    TangAm();
    MainPlaying = true;
  }
}

void CotTruyenLeader::TangAm() {
  if (Tanging) return;
  AudioSource_Music_Main->play();
  Tanging = true;
  Giaming = false;
  // At time 12 with a ChangeDuration of 1, the fade ends at 13.
  timeFill = now() + ChangeDuration;
}

void CotTruyenLeader::GiamAm() {
  if (Giaming) return;
  AudioSource_Music_Phu->play();
  Tanging = false;
  Giaming = true;
  timeFill = now() + ChangeDuration;
}

void CotTruyenLeader::onFrame() {
  stepCrossFade(*AudioSource_Music_Main, *AudioSource_Music_Phu, Tanging, Giaming, vol1, vol2, timeFill,
                ChangeDuration, maxVol);
}

void CotTruyenLeader::yehh() { yah->play(); }

void CotTruyenLeader::VaoChoi() { loadScene("b1"); }

}  // namespace game
