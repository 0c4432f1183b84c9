// The hero's animation events, forwarded to him and to his chain.
#include "hero/player_dash.h"

#include "hero/zekri_day_xich.h"
#include "hero/zekri_movement_script.h"
#include "platform/animation.h"
#include "platform/describe.h"

namespace game {

// Passes the events of the sprite's animations to the hero, and to the chain when there is one.
// Only ShowGhost does work of its own: it turns, starts and places the after-image picked by
// number.
COMPONENT(PlayerDash) {
  FIELDS(DGhost, dayXich);
  REQUIRED(playerScript);
  OPERATIONS(ToeDatCat, CheckShield, Step, ThuDay, tiengTiepDat, DapCuaAnimation, ShowGhost);
}

void PlayerDash::ToeDatCat() { playerScript->JumpParticles_floor->emit(10); }

void PlayerDash::CheckShield() { playerScript->CheckShield(); }

void PlayerDash::Step() { playerScript->FootStep(); }

void PlayerDash::ThuDay() {
  if (dayXich) dayXich->ThuDay();
}

void PlayerDash::tiengTiepDat() { playerScript->TiepDatAudio(); }

void PlayerDash::DapCuaAnimation() { ZekriMovementScript::Instance()->DapPhase2(); }

void PlayerDash::ShowGhost(int i) {
  // The number comes from the caller, so a wrong one or an empty entry is logged and skipped: with
  // four images, 0 to 3 are accepted.
  if (i < 0 || i >= std::ssize(DGhost) || !DGhost[i]) {
    logError(whereabouts(), ": \"DGhost\" has no after-image ", i);
    return;
  }
  Object& ghost = *DGhost[i];
  // An x scale of -1 mirrors the image when he looks left.
  ghost.setLocalScale({playerScript->PlayerLooksRight ? 1.f : -1.f, 1, 1});
  ghost.get<AnimationMachine>()->fire("Show");
  ghost.setPosition(object().position());
}

// ShowGhost uses the machine without a test, so an after-image lacking one is reported here. Empty
// entries pass, as ShowGhost handles them.
std::string PlayerDash::problem() const {
  for (std::size_t i = 0; i < DGhost.size(); ++i)
    if (DGhost[i] && !DGhost[i]->get<AnimationMachine>())
      return joinText("\"DGhost\" ", i, " (", DGhost[i]->name(), ") needs an AnimationMachine");
  return {};
}

}  // namespace game
