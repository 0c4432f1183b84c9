// The enemies' voices: which cry plays, on which speaker, and how often.
#include "core/audio_enemy.h"

#include "core/main_events_log.h"
#include "platform/describe.h"

namespace game {

// Chooses the speaker and clip for the enemies' cries and limits how often they sound. An enemy
// gets its speaker from GetAudioSource and passes it back with each cry. The clip pickers keep
// their last choices in the fields that onStart seeds, while timetotalk and timetodie are shared
// deadlines, so one enemy's cry can silence another's.
COMPONENT(AudioEnemy) {
  REQUIRED(LinhOmBomAudiosource, MonsterAudioSource, SamuraiAudioSource, XuongAudioSource);
  FIELDS(enemyAudioSource, enemyThanKinhAudioSource, ClipKeu1Tieng, ClipKeu1TiengSamurai, ClipSamuraiXuatHien,
         ClipOmBomChay, ClipAttackThanKinh, ClipAttackStrong, ClipAttackNormal, ClipAttackRanger,
         ClipAttackMonster, ClipAttackNemBom, ClipAttackSamuraiChem, ClipAttackSamuraiDa,
         ClipAttackSamuraiLenKhien, ClipChet, ClipChetThanKinh, ClipChetDash, ClipChetMonster,
         ClipChetSamurai, ClipChetXuongNo, ClipChetNemBom, ClipNoBom, ClipNoBomMonster);
  STATE(timetotalk, timetodie, randTg1, randTg2, randJTg1, randJTg2, ranab1, ranab2, ranat1, ranat2,
        randNormal, randBom, ranthuong, ranthankinh, randash);
}

namespace {

// The first call after the deadline passes, and moves the deadline on.
bool passThrottle(float& deadline, float gap) {
  // A refused call leaves the deadline alone, so a noisy crowd cannot keep pushing it back. With a
  // gap of 2, a cry at 10 blocks one at 11.5 and lets one at 12.1 through.
  if (now() <= deadline) return false;
  deadline = now() + gap;
  return true;
}

}  // namespace

std::string AudioEnemy::problem() const {
  if (!enemyAudioSource.empty() && !enemyThanKinhAudioSource.empty()) return {};
  return R"("enemyAudioSource" and "enemyThanKinhAudioSource" each need a speaker)";
}

// Each list must be seeded with the same history fields that its pick uses below.
void AudioEnemy::onStart() {
  seedHistory(enemyAudioSource, randTg1, randTg2);
  seedHistory(enemyThanKinhAudioSource, randJTg1, randJTg2);
  seedHistory(ClipAttackStrong, ranab1, ranab2);
  seedHistory(ClipAttackThanKinh, ranat1, ranat2);
  seedHistory(ClipAttackNemBom, randBom);
  seedHistory(ClipAttackNormal, randNormal);
  seedHistory(ClipChet, ranthuong);
  seedHistory(ClipChetDash, randash);
  seedHistory(ClipChetThanKinh, ranthankinh);
}

AudioEnemy::Voice AudioEnemy::GetAudioSource(bool tk) {
  return tk ? pickUnrepeated(enemyThanKinhAudioSource, randJTg1, randJTg2)
            : pickUnrepeated(enemyAudioSource, randTg1, randTg2);
}

void AudioEnemy::Keu1Tieng(Voice au, bool /*tk*/) {
  // Half the calls stay silent. This shout neither checks nor moves timetotalk.
  if (chance(50)) playRandom(*au, ClipKeu1Tieng);
}

void AudioEnemy::KeuAttStrong(Voice au, bool tk) {
  // Shares its deadline with KeuAttNormal, and the cry that passes sets the gap: after a strong
  // cry both wait 2 s, after a normal one 1 s.
  if (!passThrottle(timetotalk, 2)) return;
  playIfSet(*au, tk ? pickUnrepeated(ClipAttackThanKinh, ranat1, ranat2)
                    : pickUnrepeated(ClipAttackStrong, ranab1, ranab2));
}

void AudioEnemy::KeuAttNormal(Voice au, bool /*tk*/) {
  if (passThrottle(timetotalk, 1)) playIfSet(*au, pickUnrepeated(ClipAttackNormal, randNormal));
}

void AudioEnemy::SamuraiXuatHien(Voice au) {
  if (!ClipSamuraiXuatHien.empty()) playIfSet(*au, ClipSamuraiXuatHien.front());
}

void AudioEnemy::KeuGiayChet(Voice au, bool tk, bool chetdash) {
  // Deaths have their own deadline, so an attack cry cannot swallow them. It moves before the dash
  // roll, so even a dash death that stays silent holds back other death cries for half a second.
  if (!passThrottle(timetodie, 0.5f)) return;
  if (!chetdash)
    playIfSet(*au, tk ? pickUnrepeated(ClipChetThanKinh, ranthankinh) : pickUnrepeated(ClipChet, ranthuong));
  else if (chance(MainEventsLog::Instance()->DashChetRateKeu))
    playIfSet(*au, pickUnrepeated(ClipChetDash, randash));
}

}  // namespace game
