// The hero's sounds and voice lines, with their chances and gaps.
#include "core/audio_player.h"

#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Plays the hero's movement sounds and decides when his voice joins in. The effects of a jump or
// slash sound on each call, while their voice lines must pass both a chance and the shared
// deadline timeToTalk. Dash-kill and checkpoint lines ignore that deadline but move it, which
// keeps the jump and slash voices quiet after them.
COMPONENT(AudioPlayer) {
  REQUIRED(AudioSource_Jump, AudioSource_Dash, AudioSource_Eff_Chem, AudioSource_baygau2, AudioSource_SitDown,
           AudioSource_Voice_Jump, AudioSource_Voice_Chem, AudioSource_FootStep, AudioSource_DashOk,
           AudioSource_Checkpoint, AudioSource_Death, AudioSource_NhayXuongNuoc, AudioSource_PhiMoc);
  FIELDS(AudioClip_Voice_Jump, AudioClip_Chem, AudioClip_DashOk, AudioClip_CheckpointVoice,
         AudioClip_FootStep, AudioClip_DinhBayGau, AudioClip_Death, AudioClip_DeathDoc, AudioClip_DeathChay,
         AudioClip_DeathKillZone, AudioClip_NgaNgua, AudioClip_NhayXuongNuoc, AudioClip_NhayLenNuoc,
         AudioClip_PhiMoc, AudioClip_MocDinh, AudioClip_Voice_TiepDat, TalkTimeDelay);
  STATE(timeToTalk, ra1, ra2, ran1, ran2, randok1, randok2, rand1, rand2);
  OPERATIONS(JumpPlay, DashPlay, ChemPlay, playerDashOk, ComebackCP, PlayerDie, NgaNguaAudioPlay,
             playerDinhBayGau, Step, playerNhayXuongNuoc, playerNhayNuocLen, PlayerPhiMoc, MocDinh,
             PlayerDuDay, PlayerDuDayXong, PlayerNgoiXuong);
}

void AudioPlayer::onStart() {
  seedHistory(AudioClip_CheckpointVoice, rand1, rand2);
  seedHistory(AudioClip_Voice_Jump, ra1, ra2);
  seedHistory(AudioClip_Chem, ran1, ran2);
  seedHistory(AudioClip_DashOk, randok1, randok2);
}

// Has no chance or gap of its own: JumpPlay adds them, while PlayerDuDay speaks on each call.
void AudioPlayer::playJumpVoice() {
  playIfSet(*AudioSource_Voice_Jump, pickUnrepeated(AudioClip_Voice_Jump, ra1, ra2));
}

void AudioPlayer::JumpPlay() {
  AudioSource_Jump->play();
  // The deadline moves only when he speaks, so a failed roll leaves the next jump free to try.
  // With the default delay, a line at 20 keeps jump and slash voices quiet through 28.
  if (now() > timeToTalk && chance(40)) {
    playJumpVoice();
    timeToTalk = now() + TalkTimeDelay;
  }
}

void AudioPlayer::ChemPlay() {
  if (now() > timeToTalk && chance(50)) {
    playIfSet(*AudioSource_Voice_Chem, pickUnrepeated(AudioClip_Chem, ran1, ran2));
    timeToTalk = now() + 3;
  }
  AudioSource_Eff_Chem->play();
}

void AudioPlayer::playerDashOk(int enemynumber) {
  const ZekriMovementScript& hero = *ZekriMovementScript::Instance();
  if (hero.isHurt || hero.isDieing) return;
  // Two or more kills always bring a line, a single one 30 times in 100, and none never.
  if (enemynumber >= 2 || (enemynumber == 1 && chance(30))) {
    playIfSet(*AudioSource_DashOk, pickUnrepeated(AudioClip_DashOk, randok1, randok2));
    // This replaces the deadline rather than extending it: a jump voice at 20 set 28, and a dash
    // line at 21 brings it back to 25.
    timeToTalk = now() + 4;
  }
}

void AudioPlayer::ComebackCP() {
  if (!chance(30)) return;
  // Cuts off the death sound only when a checkpoint line is about to follow it.
  AudioSource_Death->stop();
  playIfSet(*AudioSource_Checkpoint, pickUnrepeated(AudioClip_CheckpointVoice, rand1, rand2));
  timeToTalk = now() + 5;
}

// Silences his voice lines, the trap and the hook before the death sound. A cause other than the
// three named here gets the general death clips.
void AudioPlayer::PlayerDie(const std::string& s) {
  for (const Ref<Speaker>& voice : {AudioSource_Voice_Jump, AudioSource_DashOk, AudioSource_baygau2,
                                    AudioSource_Checkpoint, AudioSource_Voice_Chem, AudioSource_PhiMoc})
    voice->stop();
  playRandom(*AudioSource_Death, s == "KillZone" ? AudioClip_DeathKillZone
                                 : s == "Doc"    ? AudioClip_DeathDoc
                                 : s == "Chay"   ? AudioClip_DeathChay
                                                 : AudioClip_Death);
}

void AudioPlayer::playerDinhBayGau() {
  AudioSource_baygau2->play();
  // Borrows the dash-kill speaker, which PlayerDie stops, so a death cuts this cry short.
  playRandom(*AudioSource_DashOk, AudioClip_DinhBayGau);
}

void AudioPlayer::PlayerPhiMoc() {
  playIfSet(*AudioSource_PhiMoc, AudioClip_PhiMoc);
  // MocDinh is called by its name, so the string, the method and the OPERATIONS entry must change
  // together. It plays on the same speaker 0.2 s later.
  callAfter("MocDinh", 0.2f);
}

}  // namespace game
