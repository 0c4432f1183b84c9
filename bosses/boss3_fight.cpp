// The third and fourth bosses' start, physics step, patrol, chase and shield push, the attack pick and
// routine, the shot, the fire spray and the timed death; the third one's relay and the poison bomb.
#include <cmath>

#include "bosses/boss3.h"
#include "bosses/boss_kit.h"
#include "core/audio_plus.h"
#include "core/effect_controller.h"
#include "core/main_events_log.h"
#include "enemies/common/enemy_kit.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// The relay calls the shot and the spray of the third boss: its events of the same names must not
// reach him twice, so only the fourth, who has no relay, answers them by name.
#define HEAVY_BOSS_FIELDS                                                                                        \
  REQUIRED(boderInL, boderInR, boderOutL, boderOutR, startPoint, anim, MySpriteOBJ, BieuCam, GunHeadL, GunHeadR); \
  FIELDS(speed, speedFollow, hp, watchDistance, attackDistance, maxTimeWork, minTimeWork, layer, attackingTime,   \
         BvParticle, BossActive, ChemFx1, ChemFx2, ChemFxObj, BVPaticle, HpTransform, LenKhienCooldown,           \
         PhunLuaCooldown, DayKhienTime, dayKhienSpeed, boKhienDelay, hpBar, lua, khungChat, posnoi, cuoideuclip,   \
         head, neck, Body, BvTime, muiTen, luaphun, luaSat1, luaSat2, luadelay1, luadelay2, VoiceAudioSource,      \
         ClipChet, ClipAtt, ClipXuatHien);                                                                        \
  STATE(PlayerScript, mainEvent, EnemyDead, stunning, canSeePlayer, attacking, MySpriteOriginalScale, player,     \
        target, dir, active, timeWork, timeMaster, working, stunningTime, matting, mattingTime, BVed, attackStyle, \
        khoangCach, maxHP, timeStartAtt, LenKhienCooldownTime, PhunLuaCooldownTime, dayKhiening, timeBiChem,      \
        bvPar, parTG, timeDuocBV, keuTime, timekeuxh, thoiBVPending, baoVeAnh);                                   \
  OPERATIONS(ActiveBossNow, SetupTarget, LenKhienLuonVaNgay, HitStun, HitIdle, Chem, ChemFx, ThoiBV, luasatup1,  \
             luasatup2, chaymenobody, anthanhmau, HienKhungChat, OkXongViec, CuoiDeu, Hit, DashOver, HitFiDao,     \
             MatHut, BaoVeAnh, ThoiBaoVe, HitBack, DuaDauRaDay, DuaDauRaDay2, BatRa)

// Runs the two heavy bosses from one template: start checks, the physics step, patrol, chase,
// attacks and a death told in timed calls, followed by the third boss's relay and a poison bomb.
// An attack begins in DiXien, and the AttackCoolDown routine carries it to its end and picks the
// next style. The flags attacking and dayKhiening tell the step who is in charge: with attacking
// set he stands, and with only dayKhiening set the chase turns into the shield push. Clip events
// fire the shot and the spray while that routine waits.
COMPONENT(Boss3) { HEAVY_BOSS_FIELDS; }

COMPONENT(Boss4) {
  HEAVY_BOSS_FIELDS;
  OPERATIONS(Ban, PhunBom);
}

#undef HEAVY_BOSS_FIELDS

COMPONENT(Boss3Animation) {
  REQUIRED(mainScript);
  FIELDS(datda, audiodatda1, audiodatda2, audioPhunlua, phunluaclip);
  OPERATIONS(Ban, Phun, Ram, Chet, CayDuong, ThoiCay, RungLienTuc);
}

COMPONENT(Boss3Bom) {
  FIELDS(ExplorRadius, timeExplor);
  OPERATIONS(Explor);
}

// attackingTime needs four entries because startAttack reads one for each style 0 to 3; the chase
// itself reads only the first attackDistance.
template <int Number>
std::string HeavyBoss<Number>::problem() const {
  for (const std::string& fault : {bosskit::tooShort("attackDistance", attackDistance.size(), 1),
                                   bosskit::tooShort("attackingTime", attackingTime.size(), 4)})
    if (!fault.empty()) return fault;
  return {};
}

// All checks come before any state is set up, and a failed one switches the component off.
// PlayerScript then stays null if there is no hero, which is what Chem tests, since a clip can
// still call it.
template <int Number>
void HeavyBoss<Number>::onStart() {
  mainEvent = MainEventsLog::Instance();
  if (mainEvent) PlayerScript = mainEvent->ZekriMovScript;
  if (!PlayerScript) {
    logError(whereabouts(), ": no level hub with a hero (\"MainEventsLog\", \"ZekriMovScript\"); the boss stays off");
    return setEnabled(false);
  }
  // The inner borders may coincide but the outer ones may not: both inner at 5 is accepted as a
  // window of width 0, both outer at 5 is refused.
  if (boderInL->position().x > boderInR->position().x || boderOutL->position().x >= boderOutR->position().x) {
    logError(whereabouts(), ": \"boderInL\" must lie left of \"boderInR\" and \"boderOutL\" left of \"boderOutR\"; ",
             "the boss stays off");
    return setEnabled(false);
  }
  rigidBody = object().template get<platform::Body>();
  box = object().template get<BoxShape>();
  circle = object().template get<CircleShape>();

  player = PlayerScript->object();
  target = boderInL;
  // Kept before the first turn, because every later turn is given this authored scale.
  MySpriteOriginalScale = MySpriteOBJ->localScale();
  kit::turn(*MySpriteOBJ, MySpriteOriginalScale, dir, true);

  timeWork = randomFloat(minTimeWork, maxTimeWork);
  working = true;
  timeMaster = now() + timeWork;
  stunningTime = mattingTime = now();
  // Measured once, before SetupTarget first moves the borders, so the authored width is kept for
  // good: borders at 4 and 10 give 6.
  khoangCach = boderInR->position().x - boderInL->position().x;
  // hp as authored counts as full health, so it has to be read before any hit lowers it.
  maxHP = static_cast<float>(hp);

  DiTuan();
  anim->setBool("Idle", true);
  object().setTag("Metal");
}

template <int Number>
void HeavyBoss<Number>::onStep() {
  if (!BossActive) return runTimers();
  bosskit::wakeIfDue(BossActive, active, object(), HpTransform);
  if (EnemyDead || stunning || matting) return runTimers();

  const Vec3 at = object().position();
  const Vec2 heroAt = player->position().xy();
  if (PlayerScript->isTransing) {
    // A push already running goes on while the hero is in this state; otherwise the boss drops the
    // chase and patrols.
    if (dayKhiening) {
      dayKhienStep();
    } else {
      forget();
      DiTuan();
    }
  } else if (!attacking) {
    // Clears whatever speed the body has picked up, for instance from a collision, so that it does
    // not add to the walking below.
    if (rigidBody) rigidBody->setVelocity({});
    // Being outside the outer borders ends the chase whether or not he could still see the hero.
    if (bosskit::heroOutsideArena(heroAt, boderOutL->position().x, boderOutR->position().x, at.y)) {
      forget();
      DiTuan();
    } else if (canSeePlayer) {
      DiXien();
      if (kit::losesSight(kit::kLineCastAndWallCling, startPoint->position().xy(), *PlayerScript, layer))
        loseSight();
    } else {
      // The ray goes only the way he faces, so a hero behind him is not noticed. On the step that
      // finds the hero he still patrols; the chase begins with the next one.
      if (kit::rayMeetsHero(startPoint->position().xy(), dir, watchDistance, layer)) {
        canSeePlayer = true;
        anim->setBool("Follow", true);
      }
      DiTuan();
    }
  }
  runTimers();
}

// Ends each state once its time has passed. Protection from another enemy holds the shield up past
// its own time: the end is scheduled only after baoVeAnh is cleared.
template <int Number>
void HeavyBoss<Number>::runTimers() {
  if (stunning && now() > stunningTime) {
    stunning = false;
    anim->setBool("Stunning", false);
  }
  if (matting && now() > mattingTime) {
    matting = false;
    anim->setBool("Matting", false);
  }
  if (BVed && !baoVeAnh && now() > timeDuocBV) bosskit::endShieldSoon(*this, thoiBVPending, BVPaticle);
}

// The pause after a working spell is always 1 s; while an attack is under way he stands.
template <int Number>
void HeavyBoss<Number>::DiTuan() {
  // timeMaster is when the present phase ends, walking or standing. While standing nothing else
  // happens until then.
  if (!working) {
    if (now() > timeMaster) kit::enterWalkPhase(working, timeMaster, timeWork, *anim);
    return;
  }
  // Reached when the hero's isTransing sends the step here in the middle of an attack.
  if (attacking) {
    if (!dayKhiening && now() > timeMaster) {
      timeMaster = now() + 1;
      anim->setBool("Idle", false);
    }
    return;
  }
  kit::stepTowardX(object(), target->position().x, speed);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
  if (now() > timeMaster) kit::enterStandPhase(working, timeMaster, 1, *anim);
}

// The push: the window follows the hero, so the boss sweeps through him to half its width beyond,
// turns at the border and sweeps back.
template <int Number>
void HeavyBoss<Number>::dayKhienStep() {
  // Must come first, since the lines after it walk to and choose between the borders it moves.
  // With a width of 6 and the hero at x = 10 the sweep runs between 7 and 13, and it shifts along
  // as he moves.
  SetupTarget(player);
  kit::stepTowardX(object(), target->position().x, dayKhienSpeed);
  target = kit::nextInnerPoint(target, boderInL, boderInR, object().position().x, facingRight());
  face(target);
}

template <int Number>
void HeavyBoss<Number>::DiXien() {
  // Has to come before the switch: during the push attackStyle is still 2 and attacking is down,
  // so without this line case 2 would start the attack again on every step.
  if (dayKhiening) return dayKhienStep();
  target = player;
  kit::stepTowardX(object(), player->position().x, speedFollow);
  face(target);
  switch (attackStyle) {
    case 1:
    case 2:
    case 3:
      startAttack(attackStyle);
      break;
    // Style 0 waits for the hero to come into reach, but not forever. With the last pick at 20 and
    // the hero still out of reach just after 24, a new pick is made; from style 0 it gives 1, 2 or
    // 3, none of which checks the distance, so the next chase step attacks.
    default:
      if ((player->position().xy() - object().position().xy()).length() <= bosskit::entry(attackDistance, 0))
        startAttack(0);
      else if (now() > timeStartAtt + 4)
        PickNormalAtt();
      break;
  }
  if (!working) {
    working = true;
    anim->setBool("Idle", false);
  }
  // Renewed on each chase step, so he returns to patrol with a full walking spell ahead of him.
  timeMaster = now() + timeWork;
}

// attacking goes up at once, so the next step cannot start the same style again; the style number
// is set before the trigger that uses it.
template <int Number>
void HeavyBoss<Number>::startAttack(int style) {
  attacking = true;
  attackStyle = style;
  anim->setInt("AttackStyle", style);
  anim->fire("Attack");
  anim->setBool("Attacking", true);
  run(AttackCoolDown(bosskit::entry(attackingTime, style)));
}

// The shield push goes before the spray, and both before the plain attacks. Cool-downs count from
// the pick: with LenKhienCooldown 10 and a pick at 30, the push is ready again after 40.
template <int Number>
void HeavyBoss<Number>::PickNormalAtt() {
  // Starts the 4 s that DiXien allows for getting within reach.
  timeStartAtt = now();
  if (now() > LenKhienCooldownTime + LenKhienCooldown) {
    attackStyle = 2;
    LenKhienCooldownTime = now();
  } else if (now() > PhunLuaCooldownTime + PhunLuaCooldown) {
    attackStyle = 3;
    PhunLuaCooldownTime = now();
  } else if (attackStyle == 0) {
    attackStyle = 1;
  } else {
    attackStyle = randomInt(0, 100) > 49 ? 0 : 1;
  }
}

// Outlasts the attack itself, since style 2 has two further waits. With an attacking time of 1,
// DayKhienTime 4 and boKhienDelay 0.5, he raises the shield from 0 to 1 s, pushes until 5 s,
// stands lowering it until 5.5 s and only then picks again.
template <int Number>
Routine HeavyBoss<Number>::AttackCoolDown(float t) {
  bosskit::attackCry(VoiceAudioSource, ClipAtt, ClipXuatHien, keuTime, timekeuxh);
  co_await waitSeconds(t);
  anim->setBool("Attacking", false);
  SetupTarget(object());
  if (attackStyle == 2) {
    dayKhiening = true;
    // Lowered so that onStep reaches DiXien, and through it the push; raised again below to hold
    // him still while the shield comes down.
    attacking = false;
    co_await waitSeconds(DayKhienTime);
    dayKhiening = false;
    attacking = true;
    anim->fire("BoKhien");
    co_await waitSeconds(boKhienDelay);
    attacking = false;
    PickNormalAtt();
  } else if (attackStyle == 3) {
    // Puts out what PhunBom lit: the spray and both fire zones end with the style's time, not with
    // a clip event.
    if (luaphun) luaphun->stop();
    if (luaSat1) luaSat1->setActive(false);
    if (luaSat2) luaSat2->setActive(false);
    PickNormalAtt();
    attacking = false;
  } else {
    PickNormalAtt();
    attacking = false;
  }
}

// The gun head on the side he faces gives the shot both its place and its rotation. Without an
// authored muiTen nothing is fired.
template <int Number>
void HeavyBoss<Number>::Ban() {
  const Ref<Object>& muzzle = dir.x < 0 ? GunHeadL : GunHeadR;
  if (!muiTen) return;
  Object& shot = copyObject(*muiTen, muzzle->position());
  shot.setLocalRotation(muzzle->localRotation());
}

// The zones' timed calls are never cancelled: a delay longer than the spray lights its zone after it.
template <int Number>
void HeavyBoss<Number>::PhunBom() {
  if (luaphun) luaphun->play();
  callAfter("luasatup1", luadelay1);
  callAfter("luasatup2", luadelay2);
}

// The zone stays lit until AttackCoolDown switches it off at the end of a spray.
template <int Number>
void HeavyBoss<Number>::luasatup1() {
  if (luaSat1) luaSat1->setActive(true);
}

template <int Number>
void HeavyBoss<Number>::luasatup2() {
  if (luaSat2) luaSat2->setActive(true);
}

template <int Number>
void HeavyBoss<Number>::Chem() {
  if (!PlayerScript) return;  // Switched off at the start: no hub or hero.
  if (EnemyDead) return;
  mainEvent->EnemyChemK();
  // The strike reaches 1 beyond the style's attackDistance: an entry of 2 strikes as far as 3. The
  // chase starts style 0 at the bare distance, so a hero who steps back a little is still hit.
  kit::strikeHero(startPoint->position().xy(), dir, bosskit::entry(attackDistance, attackStyle) + 1, layer);
}

template <int Number>
void HeavyBoss<Number>::ChemFx() {
  // The effects' holder is brought to him before playing, so they appear where he strikes now; the
  // side is taken from the sprite's facing.
  if (ChemFxObj) ChemFxObj->setPosition(object().position());
  const Ref<Emitter>& fx = facingRight() ? ChemFx1 : ChemFx2;
  if (fx) fx->play();
}

// The width passed on is the one measured in onStart, not the borders' present gap.
template <int Number>
void HeavyBoss<Number>::SetupTarget(Ref<Object> t) {
  kit::recentreWindow(*boderInL, *boderInR, *boderOutL, *boderOutR, t->position().x, khoangCach);
}

template <int Number>
bool HeavyBoss<Number>::facingRight() const {
  return kit::facesRight(*MySpriteOBJ);
}

template <int Number>
void HeavyBoss<Number>::face(const Ref<Object>& point) {
  kit::faceToward(*MySpriteOBJ, MySpriteOriginalScale, dir, object().position().x, point->position().x);
}

// Leaves the patrol borders alone and does nothing if he was not chasing, so the step can call it
// every time.
template <int Number>
void HeavyBoss<Number>::forget() {
  if (!canSeePlayer) return;
  canSeePlayer = false;
  anim->setBool("Follow", false);
}

// Also recentres the borders on him, so he patrols around the place where he lost the hero instead
// of walking back.
template <int Number>
void HeavyBoss<Number>::loseSight() {
  canSeePlayer = false;
  anim->setBool("Follow", false);
  SetupTarget(object());
}

// ---- Death: the cry, the burning body at 1.5 s, the bar gone at 3 s, the speech frame at 5 s, the
// boss finish at 7 s and the laugh at 10 s ----------------------------------------------------------

template <int Number>
void HeavyBoss<Number>::iDied() {
  if (VoiceAudioSource) playIfSet(*VoiceAudioSource, ClipChet);
  callAfter("chaymenobody", 1.5f);
  callAfter("anthanhmau", 3);
  callAfter("HienKhungChat", 5);
  PlayerScript->ZekriKilledEnemy(object().position());
  anim->fire("Die");
  // An attack trigger still waiting would otherwise be able to play after the death.
  anim->unfire("Attack");
  kit::leaveCorpse(object(), rigidBody, box, circle);
}

template <int Number>
void HeavyBoss<Number>::chaymenobody() {
  if (lua) lua->play();
}

template <int Number>
void HeavyBoss<Number>::anthanhmau() {
  if (HpTransform) HpTransform->setActive(false);
}

template <int Number>
void HeavyBoss<Number>::HienKhungChat() {
  if (khungChat) {
    // Placed before it is shown, so it does not flash up at its old position.
    if (posnoi) khungChat->setPosition(posnoi->position());
    khungChat->setActive(true);
  }
  // Both delays count from this call at 5 s: 5 + 2 gives the finish at 7 s, and 5 + 5 the laugh at
  // 10 s. They stand outside the check above, so the level finishes even without a speech frame.
  callAfter("OkXongViec", 2);
  callAfter("CuoiDeu", 5);
}

template <int Number>
void HeavyBoss<Number>::OkXongViec() {
  if (const Ref<MainEventsLog> hub = MainEventsLog::Instance()) hub->FinishBoss();
}

template <int Number>
void HeavyBoss<Number>::CuoiDeu() {
  if (VoiceAudioSource) playIfSet(*VoiceAudioSource, cuoideuclip);
}

// ---- The third boss's relay ------------------------------------------------------------------------

void Boss3Animation::ThoiCay() {
  if (const Ref<EffectController> board = EffectController::Instance()) board->StopRungLienTuc();
  for (const Ref<Speaker>& source : {audiodatda1, audiodatda2})
    if (source) source->stop();
  if (datda) datda->stop();
}

// Starts the rumble by name half a second later, so RungLienTuc has to remain an operation of this
// component.
void Boss3Animation::CayDuong() { callAfter("RungLienTuc", 0.5f); }

void Boss3Animation::RungLienTuc() {
  if (const Ref<EffectController> board = EffectController::Instance()) board->RungLienTuc();
  for (const Ref<Speaker>& source : {audiodatda1, audiodatda2})
    if (source) source->play();
  if (datda) datda->play();
}

// The rumble of the push is silenced before the shot is heard, and the boss himself then makes the
// projectile.
void Boss3Animation::Ban() {
  ThoiCay();
  if (const Ref<AudioPlus> sounds = AudioPlus::Instance()) sounds->BanDanLua(object().position());
  mainScript->Ban();
}

void Boss3Animation::Phun() {
  if (audioPhunlua) playRandom(*audioPhunlua, phunluaclip);
  ThoiCay();
  mainScript->PhunBom();
}

void Boss3Animation::Ram() {
  if (const Ref<EffectController> board = EffectController::Instance()) board->RungDat(0);
  if (const Ref<AudioPlus> sounds = AudioPlus::Instance()) sounds->AudioDatRung(0);
}

void Boss3Animation::Chet() {
  // The continuous shake is stopped before the single shake of the fall starts; the other way
  // round, the stop would come after the new shake.
  ThoiCay();
  Ram();
}

// ---- The poison bomb --------------------------------------------------------------------------------

void Boss3Bom::onStart() { callAfter("Explor", timeExplor); }

void Boss3Bom::Explor() {
  // The burst needs the bomb's position, so it comes before the removal.
  bosskit::poisonBurst(object().position().xy(), ExplorRadius);
  object().destroy();
}

// The template's methods are defined in source files, not in the header, so the code for 3 and 4
// is generated here. These lines must follow the definitions above, because an explicit
// instantiation covers only members already defined; a further boss number would need its own
// line.
template class HeavyBoss<3>;
template class HeavyBoss<4>;

}  // namespace game
