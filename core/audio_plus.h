// The gadgets' sounds, and the one-shot sound object.
#pragma once

#include "core/sound_picks.h"

namespace game {

// The gadgets' sounds. Pools of speakers take turns, so that sounds do not cut each other off.
class AudioPlus : public Component {
 public:
  static Ref<AudioPlus> Instance() { return cachedOrFound(main); }

  // Doors: kicked open, rising, arriving, slamming down, and the rumble's start and end.
  void DapCua() { DapCuaAudioSource->play(); }
  void CuaKeyLen(Vec2 p);
  void CuaKeyLenXong() { playIfSet(*CuaKeyAudioSource, CuaKeyLenXongClip); }
  void CuaAutoSap(Vec2 p);
  void SapNha() { SapNhaAudioSouurce->play(); }
  void SapXong() { SapNhaAudioSouurce->stop(); }
  // A falling rock, a ground shake from set 0 to 4, a stomp.
  void DaTut(Vec3 pos);
  void AudioDatRung(int i);
  void AudioDapDat();
  // Shots of ice, poison and fire.
  void BanDanBang(Vec3 spamPos) { playShot(DanBang_Clip, spamPos); }
  void BanDanDoc(Vec3 spamPos) { playShot(DanDoc_Clip, spamPos); }
  void BanDanLua(Vec3 spamPos) { playShot(DanLua_Clip, spamPos); }

  std::vector<Ref<Speaker>> RungAudioSource, UychAudioSource, DanSpamAudioSource;
  int Rs = 0, Us = 0, spamtg = 0;  // Whose turn it is in each pool.
  Ref<Speaker> DapCuaAudioSource, CuaKeyAudioSource, SapNhaAudioSouurce, DatutAudioSource;
  Sounds Rung01Clip, Rung02Clip, Rung03Clip, Rung04Clip, Rung05Clip, DapDatClip, DatutClip;
  Sound CuaKeyLenClip, CuaKeyLenXongClip, SapCuaClip, DanBang_Clip, DanDoc_Clip, DanLua_Clip;

  std::string problem() const;

 private:
  void playShot(Sound clip, Vec3 position);

  static inline Ref<AudioPlus> main;
};

// A sound object that removes itself after its clip.
class AudioTuDo : public Component {
 public:
  Ref<Speaker> audSource;

  // At creation, so that a fresh copy can be given its clip at once.
  void onCreate() override { audSource = object().get<Speaker>(); }
  Routine PlayAud(Sound auclip);
  // Sets clip and volume, without playing.
  void PlayAudioTuDo(Sound audClip, float vol);
};

}  // namespace game
