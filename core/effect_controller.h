// The effect board of a level.
#pragma once

#include "core/shared_emitters.h"
#include "core/sound_picks.h"
#include "hero/companions.h"
#include "platform/camera_rig.h"

namespace game {

// The effect board: every burst of particles in a level, with its sound and its camera shake.
// "Phai" is to the right, "Trai" to the left.
class EffectController : public Component {
 public:
  static Ref<EffectController> Instance() { return cachedOrFound(main); }

  void onStart() override;

  // Blood: a hit, a slash kill at the neck `p`, the golden star, green blood.
  void ToeMau(Vec2 p);
  void ToeMauChem(Ref<Object> p);
  void ToeMauFiDao(Ref<Object> p);
  void ToeMauXanh(Vec2 p);
  // The critical-hit sounds, which the blood sounds then leave alone for a moment.
  void Crit();
  void CritX();

  // Sparks, dirt, wood, porcelain, crates, snow, smoke, water.
  void ToeLua(Vec2 p) { show(TiaLua, p, AudioS, randomMember(TiaLuaClips)); }
  void ToeLuaNhoR(Vec2 p) { playAt(*TiaLuaNhoR, p); }
  void ToeLuaNhoL(Vec2 p) { playAt(*TiaLuaNhoL, p); }
  void ToeDat(Vec2 p) { show(DatDa, p, AudioS, randomMember(DatDaClips)); }
  void ToeGo(Vec2 p) { show(ManhGo, p, AudioS, randomMember(ManhGoClips)); }
  void ToeSu(Vec2 p);
  void ToeThungGo(Vec2 p);
  void ToeTuyet(Vec2 p) { show(KhoiTuyet, p, AudioS, randomMember(KhoiTuyetClips)); }
  void ToeKhoiDen(Vec2 p) { show(KhoiDen, p, AudioS, randomMember(KhoiDenClips)); }
  void ToeNuoc(Vec2 p) { show(TiaNuocParticle, p, audioSRieng, ToeNuocClip); }

  // Gore and bones. "Xup": collapsing; "Toe": shattered; "Dau": the skull.
  void ToeThit(Vec2 p) { showGore(ThitParticle, p, ToeThitClip); }
  void ToeThitDong(Vec2 p) { showGore(ThitDongParticle, p, ToeThitDongClip); }
  void ToeXuong(Vec2 p) { show(XuongParticle, p, AudioSCP, NoXuongClip); }
  void ToeManhXuong(Vec2 p) { show(ManhXuongParticle, p, audioSRieng, ToeManhXuongClip); }
  void XuongXupPhai(Vec2 p) { showGore(XuongXupPhaiParticle, p, XuongXupClip); }
  void XuongXupTrai(Vec2 p) { showGore(XuongXupTraiParticle, p, XuongXupClip); }
  void XuongDauXupPhai(Vec2 p) { showGore(XuongDauXupPhaiParticle, p); }
  void XuongDauXupTrai(Vec2 p) { showGore(XuongDauXupTraiParticle, p); }
  void XuongToePhai(Vec2 p) { showShatter(XuongToePhaiParticle, p); }
  void XuongToeTrai(Vec2 p) { showShatter(XuongToeTraiParticle, p); }
  void XuongDauToePhai(Vec2 p) { showGore(XuongDauToePhaiParticle, p); }
  void XuongDauToeTrai(Vec2 p) { showGore(XuongDauToeTraiParticle, p); }

  // The golden star sticking in a body, and bursting through it.
  void KiemCam(Ref<Object> parenCam);
  void KiemToe(Ref<Object> parenCam);

  // Shots and blasts: big, small, poison, and a lit fuse.
  void FireInTheGun(Vec2 pos, Vec2 dir);
  void BanTen() { AudioSBanTen->play(); }
  void BoomNo(Vec2 p);
  void BoomNoNho(Vec2 p);
  void BoomXanhNo(Vec2 p);
  void BoomXi() { playIfSet(*audioSRieng, boomXiClip); }

  // Pickups: gold, diamond, scroll, artifact, life, and a dropped money bag.
  void AnTien(Vec2 p) { show(TienVang, p, AudioS, randomMember(TienVangClips)); }
  void AnDM(Vec2 p) { show(DMparticle, p, AudioSDM, DMClip); }
  void AnScroll(Vec2 p) { show(LightParticle, p, AudioSDM, scrollClip); }
  void AnAtf(Vec2 p) { AnScroll(p); }
  void AnMau(Vec2 p) { show(AnMauParticle, p, audioSRieng, AnMauClip); }
  void RoiTien() { playRandom(*tienRoiAudioSource, tienroiClip); }

  // Checkpoints, the shield, traps and the perk roulette.
  void EnterCP() { AudioSCP->play(enterCpClip); }
  void HoiSinh(Vec2 p) { show(HoiSinhParticle, p, audioSRieng, HoiSinhClip); }
  void SumonBat(Vec2 p) { playAt(*LightParticle, p); }
  void BV(float t);
  void PlayerDie() { vongBaoVe->playerDie(); }
  void DamBayGau() { playIfSet(*AudioSTrapGau, damBayGauClip); }
  void DamBayLong() { playIfSet(*AudioSDM, LinhLongClip); }
  void LongRoi() { playIfSet(*AudioSTrapGau, LongRoiClip); }
  void PlaySoundAbi() { playIfSet(*audioSRieng, PowerUpClip); }
  void PlaySoundAbiClick();
  void PlaySoundAbiBoardAds();

  // Camera shakes. Presets: 0 thud, 1 light, 2 strong, 3 medium, 4 to 6 the long light, strong and medium
  // ones, 7 very light.
  void RungDat(int n);
  void RungLienTuc() { shakeCam->startConstant(0); }
  void StopRungLienTuc() { shakeCam->stopConstant(0.3f); }

  Ref<Emitter> MauFiteu, MauXanh, MauChemPhaiParticle, MauChemTraiParticle, MauPhunParticle;
  Ref<Emitter> FiDaoLParticle, FiDaoRParticle;
  Ref<Emitter> TiaLua, TiaLuaNhoL, TiaLuaNhoR, DatDa, ManhGo, ManhSu, ManhThungGo, KhoiTuyet, KhoiDen;
  Ref<Emitter> TiaNuocParticle, ThitParticle, ThitDongParticle, XuongParticle, ManhXuongParticle;
  Ref<Emitter> XuongXupPhaiParticle, XuongXupTraiParticle, XuongDauXupPhaiParticle, XuongDauXupTraiParticle;
  Ref<Emitter> XuongToePhaiParticle, XuongToeTraiParticle, XuongDauToePhaiParticle, XuongDauToeTraiParticle;
  Ref<Emitter> KiemCamPhaiParticle, KiemCamTraiParticle, KiemToePhaiParticle, KiemToeTraiParticle;
  Ref<Emitter> BulletSmoke, BoomNoParticle, BoomNoNhoParticle, BomXanhParticle;
  Ref<Emitter> TienVang, DMparticle, LightParticle, AnMauParticle, HoiSinhParticle;
  Ref<VongBaoVe> vongBaoVe;

  Sounds MauFiteuClips, CritClips, MauXanhClips, DatDaClips, TiaLuaClips, ManhGoClips, ManhSuClips;
  Sounds KhoiDenClips, KhoiTuyetClips, TienVangClips, tienroiClip;
  Sound CritXClips, HoiSinhClip, AnMauClip, BVClip, DMClip, scrollClip, boomNoClip, boomNoNhoClip;
  Sound boomXanhClip, boomXiClip, enterCpClip, damBayGauClip, ToeNuocClip, ToeThitClip, ToeThitDongClip;
  Sound NoXuongClip, LinhLongClip, LongRoiClip, XuongXupClip, XuongToeClip, ToeManhXuongClip, PowerUpClip;

  Ref<Speaker> AudioS, audioSRieng, AudioSDM, AudioSCP, AudioSTrapGau, tienRoiAudioSource;
  Ref<Speaker> AudioSThungGo, AudioSBanTen, atoet;  // These hold their own clip.
  Ref<CameraShake> shakeCam;

  // Enemies read these to choose how they die: the last slash blood, the last skeleton shattered.
  float timeToeMauChem = 0, timeToeXuongChem = 0;

 private:
  friend struct EffectControllerDescription;

  static void show(Ref<Emitter> emitter, Vec2 p, Ref<Speaker> speaker, Sound clip);
  void showGore(Ref<Emitter> emitter, Vec2 p, Sound clip = {});
  void showShatter(Ref<Emitter> emitter, Vec2 p);
  void playBloodSound(Speaker& speaker, const Sounds& clips);
  void playCritSound(Sound clip);

  float timeToPlaySound = 0;  // Blood is silent until then.
  float timeToeSu = 0, timeToeGo = 0, timeToeThit = 0;

  static inline Ref<EffectController> main;
};

}  // namespace game
