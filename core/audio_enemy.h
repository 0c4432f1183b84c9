// The enemies' voices, shared by every enemy of a level.
#pragma once

#include "core/sound_picks.h"

namespace game {

// The enemies' voices. An enemy takes a speaker once and hands it, as `au`, to every cry; `tk` says
// that it is crazed. The throttles hold for the whole level, so a crowd does not shout over itself.
class AudioEnemy : public Component {
 public:
  using Voice = Ref<Speaker>;

  static Ref<AudioEnemy> Instance() { return cachedOrFound(main); }

  void onStart() override;

  Voice GetAudioSource(bool tk);

  // Shouts and attacks.
  void Keu1Tieng(Voice au, bool tk);
  void KeuAttStrong(Voice au, bool tk);
  void KeuAttNormal(Voice au, bool tk);
  void KeuAttRanger(Voice au, bool /*tk*/) { playRandom(*au, ClipAttackRanger); }
  void KeuAttNemBom(Voice au, bool /*tk*/) { playIfSet(*au, pickUnrepeated(ClipAttackNemBom, randBom)); }
  void KeuAttMonster(Voice au, bool /*tk*/) { playRandom(*au, ClipAttackMonster); }
  void OmBomChay() { playRandom(*LinhOmBomAudiosource, ClipOmBomChay); }

  // The samurai.
  void SamuraiXuatHien(Voice au);
  void Keu1TiengSamurai(Voice au, bool /*tk*/) { playRandom(*au, ClipKeu1TiengSamurai); }
  void KeuAttSamuraiChem(Voice au, bool /*tk*/) { playRandom(*au, ClipAttackSamuraiChem); }
  void KeuAttSamuraiDa(Voice au, bool /*tk*/) { playRandom(*au, ClipAttackSamuraiDa); }
  void KeuAttSamuraiLenKhien(Voice au, bool /*tk*/) { playRandom(*au, ClipAttackSamuraiLenKhien); }
  void KeuGiayChetSamurai(Voice au, bool /*tk*/) { playRandom(*au, ClipChetSamurai); }

  // Deaths; "NoBom" is by a blast.
  void KeuGiayChet(Voice au, bool tk, bool chetdash);
  void KeuGiayChetNemBom(Voice au, bool /*tk*/) { playRandom(*au, ClipChetNemBom); }
  void KeuNoBom(Voice au, bool /*tk*/) { playRandom(*au, ClipNoBom); }
  void KeuGiayChetMonster(Voice au, bool /*tk*/) { playRandom(*au, ClipChetMonster); }
  void KeuNoBomMonster(Voice au, bool /*tk*/) { playRandom(*au, ClipNoBomMonster); }
  void KeuGiayChetXuong() { playRandom(*XuongAudioSource, ClipChetXuongNo); }
  void OmBomChet() {}  // The bomb carrier dies without a word.

  std::vector<Voice> enemyAudioSource, enemyThanKinhAudioSource;  // The ordinary and the crazed pool.
  Voice LinhOmBomAudiosource, MonsterAudioSource, SamuraiAudioSource, XuongAudioSource;

  Sounds ClipKeu1Tieng, ClipKeu1TiengSamurai, ClipSamuraiXuatHien, ClipOmBomChay;
  Sounds ClipAttackThanKinh, ClipAttackStrong, ClipAttackNormal, ClipAttackRanger, ClipAttackMonster;
  Sounds ClipAttackNemBom, ClipAttackSamuraiChem, ClipAttackSamuraiDa, ClipAttackSamuraiLenKhien;
  Sounds ClipChet, ClipChetThanKinh, ClipChetDash, ClipChetMonster, ClipChetSamurai, ClipChetXuongNo;
  Sounds ClipChetNemBom, ClipNoBom, ClipNoBomMonster;

  float timetotalk = 0, timetodie = 0;  // No attack cry, no death cry until then.
  // The last picks; onStart shows whose.
  int randTg1 = 0, randTg2 = 0, randJTg1 = 0, randJTg2 = 0, ranab1 = 0, ranab2 = 0, ranat1 = 0, ranat2 = 0;
  int randNormal = 0, randBom = 0, ranthuong = 0, ranthankinh = 0, randash = 0;

  std::string problem() const;

 private:
  static inline Ref<AudioEnemy> main;
};

}  // namespace game
