// The gadgets' sounds, played on pools of speakers that take turns.
#include "core/audio_plus.h"

#include "platform/describe.h"

namespace game {

// Plays the gadgets' sounds, some on one fixed speaker and some on a pool. A sound with a position
// first moves its speaker's object there, then plays. Each pool keeps its own turn counter, which
// takeTurn advances, and problem() reports an empty pool because takeTurn needs at least one
// speaker. The one-shot sound object gets its clip and volume from PlayAudioTuDo, and PlayAud then
// plays it and removes the object.
COMPONENT(AudioPlus) {
  REQUIRED(DapCuaAudioSource, CuaKeyAudioSource, SapNhaAudioSouurce, DatutAudioSource);
  FIELDS(RungAudioSource, UychAudioSource, DanSpamAudioSource, Rung01Clip, Rung02Clip, Rung03Clip, Rung04Clip,
         Rung05Clip, DapDatClip, DatutClip, CuaKeyLenClip, CuaKeyLenXongClip, SapCuaClip, DanBang_Clip,
         DanDoc_Clip, DanLua_Clip);
  STATE(Rs, Us, spamtg);
  OPERATIONS(DapCua, CuaKeyLen, CuaKeyLenXong, CuaAutoSap, SapNha, SapXong, DaTut, AudioDatRung, AudioDapDat,
             BanDanBang, BanDanDoc, BanDanLua);
}

COMPONENT(AudioTuDo) {
  STATE(audSource);
  OPERATIONS(PlayAud, PlayAudioTuDo);
}

namespace {

// Wraps at the end of the pool: with 3 speakers the turns run 0, 1, 2, 0. On an empty pool at()
// throws before the remainder could divide by zero.
Speaker& takeTurn(const std::vector<Ref<Speaker>>& pool, int& turn) {
  Speaker& speaker = *pool.at(turn);
  turn = (turn + 1) % static_cast<int>(pool.size());
  return speaker;
}

void playAt(Speaker& speaker, Sound clip, Vec3 position) {
  speaker.object().setPosition(position);
  playIfSet(speaker, clip);
}

}  // namespace

std::string AudioPlus::problem() const {
  if (!RungAudioSource.empty() && !UychAudioSource.empty() && !DanSpamAudioSource.empty()) return {};
  return R"("RungAudioSource", "UychAudioSource" and "DanSpamAudioSource" each need a speaker)";
}

void AudioPlus::CuaKeyLen(Vec2 p) { playAt(*CuaKeyAudioSource, CuaKeyLenClip, p); }

void AudioPlus::CuaAutoSap(Vec2 p) { playAt(*CuaKeyAudioSource, SapCuaClip, p); }

void AudioPlus::DaTut(Vec3 pos) { playAt(*DatutAudioSource, randomMember(DatutClip), pos); }

void AudioPlus::AudioDatRung(int i) {
  const Sounds* sets[] = {&Rung01Clip, &Rung02Clip, &Rung03Clip, &Rung04Clip, &Rung05Clip};
  // The turn is taken before i is checked, so an index outside 0 to 4 plays nothing but still
  // moves the pool on.
  Speaker& speaker = takeTurn(RungAudioSource, Rs);
  if (i >= 0 && i < std::ssize(sets)) playRandom(speaker, *sets[i]);
}

void AudioPlus::AudioDapDat() { playRandom(takeTurn(UychAudioSource, Us), DapDatClip); }

void AudioPlus::playShot(Sound clip, Vec3 position) {
  playAt(takeTurn(DanSpamAudioSource, spamtg), clip, position);
}

// Plays whatever clip audSource already holds; auclip only sets the wait. A clip of 1.5 s removes
// the object after 1.7 s.
Routine AudioTuDo::PlayAud(Sound auclip) {
  audSource->play();
  co_await waitSeconds(auclip.length() + 0.2f);
  object().destroy();
}

void AudioTuDo::PlayAudioTuDo(Sound audClip, float vol) {
  audSource->clip = audClip;
  audSource->volume = vol;
}

}  // namespace game
