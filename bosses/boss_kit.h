// The steps the bosses repeat, as free functions over the boss's own fields.
//
// Each boss keeps its own flat fields and its own step order; these leaves sit beside the enemy kit
// (enemies/common/enemy_kit.h), which the bosses also call for territory, facing and sight.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/sound_picks.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace game::bosskit {

// ---- Dormancy and waking ----------------------------------------------------------------------------

// The first step after waking: the bar shows and the tag becomes "Enemy". True on that step only.
bool wakeIfDue(bool BossActive, bool& active, Object& self, const Ref<Object>& HpTransform);
// Outside the arena: at or beyond an outer limit, or 30 or more above the boss.
bool heroOutsideArena(Vec2 hero, float outLx, float outRx, float selfY);

// ---- Hits -------------------------------------------------------------------------------------------

// The bar's fill; hit points below 0 become 0.
void updateHp(int& hp, float maxHp, const Ref<UiPicture>& bar);

// A thrown star on a woken, unshielded boss: 1 hit point, or 3 when a draw from 0 to 98 is at or
// below `crit`; a boss that cannot take that many is left at 0.
struct StarOutcome {
  bool critical = false, killed = false;
};
StarOutcome starHit(int& hp, int crit);

// The sword's and dash's throttle: true (and the time moved on) once 0.4 s have passed.
bool bladeDue(float& timeBiChem);

// ---- The shield -------------------------------------------------------------------------------------

// The own shield: on for `seconds`, tag "EnemyBV", its effect playing, the hero knocked down within 8.
// A pending shield end ("ThoiBV") is cancelled, so it cannot cut the new shield short.
void raiseShield(Component& boss, bool& BVed, float& timeDuocBV, float seconds, bool& thoiBVPending,
                 const Ref<Emitter>& effect);
// The shield's effect stops and "ThoiBV" is scheduled 1 s later, once: the latch holds until it ran.
void endShieldSoon(Component& boss, bool& thoiBVPending, const Ref<Emitter>& effect);
// "ThoiBV": the flag down and the tag "Enemy".
void dropShield(bool& BVed, bool& thoiBVPending, Object& self);

// Another enemy's protection: its own flag, the tag "EnemyBV" and an aura at the anchor; it lasts until
// "ThoiBaoVe", which stops and removes the aura. The boss is shielded while either flag is up.
void takeProtection(bool& protectedBy, Object& self, const Ref<Object>& anchor, Ref<Emitter>& bvPar,
                    Ref<Object>& parTG);
void dropProtection(bool& protectedBy, bool ownShield, bool dead, Object& self, Ref<Emitter>& bvPar,
                    Ref<Object>& parTG);

// ---- The voice --------------------------------------------------------------------------------------

// The attack cry: the appearance cry once `timekeuxh` has come, else an attack cry at most every 2 s.
void attackCry(const Ref<Speaker>& voice, const Sounds& ClipAtt, const Sounds& ClipXuatHien, float& keuTime,
               float& timekeuxh);
// The appearance cry; the next one is due 15 s later.
void appearanceCry(const Ref<Speaker>& voice, const Sounds& ClipXuatHien, float& keuTime, float& timekeuxh);

// ---- Death ------------------------------------------------------------------------------------------

// The boss finish: the death cry, the bar hidden 3 s later ("anthanhmau"), and the hub's FinishBoss.
void finishBoss(Component& boss, const Ref<Speaker>& voice, Sound ClipChet);

// ---- Authored lists ---------------------------------------------------------------------------------

// An error text naming the list when it holds fewer than `least` entries, else empty.
std::string tooShort(std::string_view field, std::size_t size, std::size_t least);
// An entry of a list read with a bounds check: the last one for an index past the end, 0 when empty.
float entry(const std::vector<float>& list, int index);

}  // namespace game::bosskit

namespace game::bosskit {

// One step of a lunge or a jump toward `point` (all three coordinates), while steps are left; the boss
// stays put for the step once it is past the outer limit it faces. False once the steps are used up.
bool lungeStep(Object& self, int& fame, Vec3 point, float speed, bool facingRight, float outLx, float outRx);

// A poison bomb bursting: "ZekriBiDinhDoc" to every shape tagged "Player" within the radius, then the
// green burst there.
void poisonBurst(Vec2 at, float radius);

}  // namespace game::bosskit
