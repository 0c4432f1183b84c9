// The effect board: where each effect plays, its copies, sounds and shakes.
#include "core/effect_controller.h"

#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Answers the level's calls for particles, sounds and camera shakes. Many calls end in show(),
// which plays one emitter at a point and one clip on a speaker, while bursts that must stay with a
// body are copies parented to it. Time stamps shared between calls limit slash blood and decide
// when a burst needs a copy, and timeToPlaySound lets a critical hit silence the blood sounds.
// onStart finds AudioS and the camera shake, so it must run before calls that use them.
COMPONENT(EffectController) {
  REQUIRED(MauFiteu, MauXanh, MauChemPhaiParticle, MauChemTraiParticle, MauPhunParticle, FiDaoLParticle,
           FiDaoRParticle, TiaLua, TiaLuaNhoL, TiaLuaNhoR, DatDa, ManhGo, ManhSu, ManhThungGo, KhoiTuyet,
           KhoiDen, TiaNuocParticle, ThitParticle, ThitDongParticle, XuongParticle, ManhXuongParticle,
           XuongXupPhaiParticle, XuongXupTraiParticle, XuongDauXupPhaiParticle, XuongDauXupTraiParticle,
           XuongToePhaiParticle, XuongToeTraiParticle, XuongDauToePhaiParticle, XuongDauToeTraiParticle,
           KiemCamPhaiParticle, KiemCamTraiParticle, KiemToePhaiParticle, KiemToeTraiParticle, BulletSmoke,
           BoomNoParticle, BoomNoNhoParticle, BomXanhParticle, TienVang, DMparticle, LightParticle,
           AnMauParticle, HoiSinhParticle);
  REQUIRED(vongBaoVe, audioSRieng, AudioSDM, AudioSCP, AudioSTrapGau, tienRoiAudioSource, AudioSThungGo,
           AudioSBanTen, atoet);
  FIELDS(MauFiteuClips, CritClips, MauXanhClips, DatDaClips, TiaLuaClips, ManhGoClips, ManhSuClips,
         KhoiDenClips, KhoiTuyetClips, TienVangClips, tienroiClip, CritXClips, HoiSinhClip, AnMauClip, BVClip,
         DMClip, scrollClip, boomNoClip, boomNoNhoClip, boomXanhClip, boomXiClip, enterCpClip, damBayGauClip,
         ToeNuocClip, ToeThitClip, ToeThitDongClip, NoXuongClip, LinhLongClip, LongRoiClip, XuongXupClip,
         XuongToeClip, ToeManhXuongClip, PowerUpClip);
  STATE(AudioS, shakeCam, timeToeMauChem, timeToeXuongChem, timeToPlaySound, timeToeSu, timeToeGo,
        timeToeThit);
  OPERATIONS(ToeMau, ToeMauChem, ToeMauFiDao, ToeMauXanh, Crit, CritX, ToeLua, ToeLuaNhoR, ToeLuaNhoL, ToeDat,
             ToeGo, ToeSu, ToeThungGo, ToeTuyet, ToeKhoiDen, ToeNuoc, ToeThit, ToeThitDong, ToeXuong,
             ToeManhXuong, XuongXupPhai, XuongXupTrai, XuongDauXupPhai, XuongDauXupTrai, XuongToePhai,
             XuongToeTrai, XuongDauToePhai, XuongDauToeTrai, KiemCam, KiemToe);
  OPERATIONS(FireInTheGun, BanTen, BoomNo, BoomNoNho, BoomXanhNo, BoomXi, AnTien, AnDM, AnScroll, AnAtf,
             AnMau, RoiTien, EnterCP, HoiSinh, SumonBat, BV, PlayerDie, DamBayGau, DamBayLong, LongRoi,
             PlaySoundAbi, PlaySoundAbiClick, PlaySoundAbiBoardAds, RungDat, RungLienTuc, StopRungLienTuc);
}

namespace {

const ZekriMovementScript& hero() { return *ZekriMovementScript::Instance(); }

// Compares positions, not where the hero looks. A hero at x 10 is left of a victim at 15; at equal
// x he counts as being on the right.
bool heroIsLeftOf(const Object& victim) { return hero().object().position().x < victim.position().x; }

}  // namespace

void EffectController::onStart() {
  AudioS = object().get<Speaker>();
  timeToPlaySound = now();
  // The shake sits on the object of the hero's camera, so the hero and his proCam must be there by
  // now.
  shakeCam = hero().proCam->object().get<CameraShake>();
}

void EffectController::show(Ref<Emitter> emitter, Vec2 p, Ref<Speaker> speaker, Sound clip) {
  playAt(*emitter, p);
  playIfSet(*speaker, clip);
}

// Silent while a critical hit holds timeToPlaySound ahead of the clock. Only the sound is held
// back, as the callers play their particles regardless.
void EffectController::playBloodSound(Speaker& speaker, const Sounds& clips) {
  if (now() >= timeToPlaySound) playRandom(speaker, clips);
}

void EffectController::ToeMau(Vec2 p) {
  playAt(*MauFiteu, p);
  playBloodSound(*AudioS, MauFiteuClips);
}

void EffectController::ToeMauXanh(Vec2 p) {
  playAt(*MauXanh, p);
  playBloodSound(*AudioS, MauXanhClips);
}

// The limit is shared by all victims, not kept for each: after a burst at 10.0 s, calls up to and
// including 10.5 s show nothing and make no sound.
void EffectController::ToeMauChem(Ref<Object> p) {
  if (now() <= timeToeMauChem + 0.5f) return;
  playAt(hero().PlayerLooksRight ? *MauChemPhaiParticle : *MauChemTraiParticle, p->position());
  // The spray is a copy parented to the victim, so it moves with the body while the shared emitter
  // stays free for the next one.
  playCopy(*MauPhunParticle, p->position(), 7).object().setParent(p);
  // Stamped only when blood was shown, so refused calls do not lengthen the wait.
  timeToeMauChem = now();
  playBloodSound(*AudioSDM, MauFiteuClips);
}

// Unlike ToeMauChem this has no time limit and leaves timeToeMauChem alone, so enemies reading
// that stamp do not take a star for a slash.
void EffectController::ToeMauFiDao(Ref<Object> p) {
  playAt(hero().PlayerLooksRight ? *FiDaoRParticle : *FiDaoLParticle, p->position());
  playBloodSound(*AudioSDM, MauFiteuClips);
}

// A critical hit at 10.0 s mutes blood until 10.1 s, even when the clip is unset. It must come
// before the blood of the same hit, or that sound has already started.
void EffectController::playCritSound(Sound clip) {
  playIfSet(*AudioS, clip);
  timeToPlaySound = now() + 0.1f;
}

void EffectController::Crit() { playCritSound(randomMember(CritClips)); }

void EffectController::CritX() { playCritSound(CritXClips); }

// Porcelain and crates each have their own stamp, so a burst of one does not count as a recent
// burst of the other.
void EffectController::ToeSu(Vec2 p) {
  playOrCopy(*ManhSu, p, timeToeSu, 0.02f, 2);
  playRandom(*AudioS, ManhSuClips);
}

void EffectController::ToeThungGo(Vec2 p) {
  playOrCopy(*ManhThungGo, p, timeToeGo, 0.02f, 2);
  AudioSThungGo->play();
}

// The whole group shares one stamp: after the first of them in a frame, the others are copies.
void EffectController::showGore(Ref<Emitter> emitter, Vec2 p, Sound clip) {
  playOrCopy(*emitter, p, timeToeThit, 0, 5);
  playIfSet(*AudioSCP, clip);
}

// Leaves the time of the shattering for enemies to read. The skull's bursts call showGore directly
// and do not touch that stamp.
void EffectController::showShatter(Ref<Emitter> emitter, Vec2 p) {
  showGore(emitter, p, XuongToeClip);
  timeToeXuongChem = now();
}

void EffectController::KiemCam(Ref<Object> parenCam) {
  Emitter& blade = heroIsLeftOf(*parenCam) ? *KiemCamPhaiParticle : *KiemCamTraiParticle;
  playCopy(blade, parenCam->position(), 5).object().setParent(parenCam);
}

// The copy is not parented, unlike the one in KiemCam, so the burst does not follow the body.
void EffectController::KiemToe(Ref<Object> parenCam) {
  playCopy(heroIsLeftOf(*parenCam) ? *KiemToePhaiParticle : *KiemToeTraiParticle, parenCam->position(), 3);
}

void EffectController::FireInTheGun(Vec2 pos, Vec2 dir) {
  // Left means a dir of almost exactly (-1, 0), so a unit vector is expected. Any other direction
  // puts the smoke on the right: from x 100 it appears at 93 for left and at 107 otherwise.
  const bool toTheLeft = (dir - Vec2{-1, 0}).squaredLength() < 1e-10f;
  playAt(*BulletSmoke, pos + Vec2{toTheLeft ? -7.f : 7.f, 0});
}

void EffectController::BoomNo(Vec2 p) {
  show(BoomNoParticle, p, audioSRieng, boomNoClip);
  RungDat(2);
}

void EffectController::BoomNoNho(Vec2 p) {
  show(BoomNoNhoParticle, p, audioSRieng, boomNoNhoClip);
  RungDat(1);
}

void EffectController::BoomXanhNo(Vec2 p) {
  show(BomXanhParticle, p, audioSRieng, boomXanhClip);
  // atoet holds its own clip and sounds on top of the blast's. This blast asks for no shake,
  // unlike the other two.
  atoet->play();
}

void EffectController::BV(float t) {
  vongBaoVe->BV(t);
  playIfSet(*audioSRieng, BVClip);
}

void EffectController::PlaySoundAbiClick() { MainEventsLog::Instance()->Click_Sound_Play(); }

void EffectController::PlaySoundAbiBoardAds() { MainEventsLog::Instance()->TingTingDM(); }

void EffectController::RungDat(int n) {
  // A number the camera has no preset for is ignored.
  if (shakeCam->hasPreset(n)) shakeCam->play(n);
}

}  // namespace game
