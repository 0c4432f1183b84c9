// The hero's sounds.
#pragma once

#include "core/sound_picks.h"

namespace game {

// The hero's sounds. His voice has chances and quiet gaps, so that he does not talk at every move.
class AudioPlayer : public Component {
 public:
  static Ref<AudioPlayer> Instance() { return cachedOrFound(main); }

  void onStart() override;

  void JumpPlay();
  void DashPlay() { AudioSource_Dash->play(); }
  void ChemPlay();
  void playerDashOk(int enemynumber);
  void ComebackCP();
  void PlayerDie(const std::string& s);
  void NgaNguaAudioPlay() { playIfSet(*AudioSource_Death, AudioClip_NgaNgua); }
  void playerDinhBayGau();
  void Step() { playRandom(*AudioSource_FootStep, AudioClip_FootStep); }
  void playerNhayXuongNuoc() { playIfSet(*AudioSource_NhayXuongNuoc, AudioClip_NhayXuongNuoc); }
  void playerNhayNuocLen() { playIfSet(*AudioSource_NhayXuongNuoc, AudioClip_NhayLenNuoc); }
  void PlayerPhiMoc();
  void MocDinh() { playIfSet(*AudioSource_PhiMoc, AudioClip_MocDinh); }
  void PlayerDuDay() { playJumpVoice(); }
  void PlayerDuDayXong() { playIfSet(*AudioSource_Checkpoint, AudioClip_Voice_TiepDat); }
  void PlayerNgoiXuong() { AudioSource_SitDown->play(); }

  // These hold their own clip.
  Ref<Speaker> AudioSource_Jump, AudioSource_Dash, AudioSource_Eff_Chem, AudioSource_baygau2,
      AudioSource_SitDown;
  Ref<Speaker> AudioSource_Voice_Jump, AudioSource_Voice_Chem, AudioSource_FootStep, AudioSource_DashOk;
  Ref<Speaker> AudioSource_Checkpoint, AudioSource_Death, AudioSource_NhayXuongNuoc, AudioSource_PhiMoc;

  Sounds AudioClip_Voice_Jump, AudioClip_Chem, AudioClip_DashOk, AudioClip_CheckpointVoice;
  Sounds AudioClip_FootStep, AudioClip_DinhBayGau;
  Sounds AudioClip_Death, AudioClip_DeathDoc, AudioClip_DeathChay, AudioClip_DeathKillZone;
  Sound AudioClip_NgaNgua, AudioClip_NhayXuongNuoc, AudioClip_NhayLenNuoc;
  Sound AudioClip_PhiMoc, AudioClip_MocDinh, AudioClip_Voice_TiepDat;

  float timeToTalk = 0;     // The jump and slash voices keep quiet until then.
  float TalkTimeDelay = 8;  // The gap after a jump voice.
  // The last two picks of the jump, slash, dash-kill and checkpoint voices.
  int ra1 = 0, ra2 = 0, ran1 = 0, ran2 = 0, randok1 = 0, randok2 = 0, rand1 = 0, rand2 = 0;

 private:
  void playJumpVoice();

  static inline Ref<AudioPlayer> main;
};

}  // namespace game
