// The flow showcase buttons and the stand-in finish line.
#include "core/flow_showcase.h"

#include "core/ad_creator.h"
#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace game {

// Drives the hub from buttons, in place of the hero, gates, boss and menu. A death runs as a
// routine over several seconds, guarded by the hero's isDieing flag, while the finish buttons set
// the caption and make one call to the hub. The finish line calls the same hub when the player's
// shape enters it.
COMPONENT(FlowShowcase) {
  REQUIRED(hub, caption);
  OPERATIONS(Die, GateFinish, PortalFinish, BossFinish, AddDiamonds, WatchVideo);
}

COMPONENT(FinishStandIn) { STATE(used); }

void FlowShowcase::Die() {
  ZekriMovementScript& hero = *hub->ZekriMovScript;
  // The routine holds this flag while the death plays, so pressing again does not start a second
  // one.
  if (hero.isDieing) return;
  run(dieAndComeBack());
}

Routine FlowShowcase::dieAndComeBack() {
  ZekriMovementScript& hero = *hub->ZekriMovScript;
  hero.isDieing = true;
  hub->PlayerDied("showcase");
  hub->RemoveControl();
  hero.StopMove();
  say(joinText("A death: ", hub->Life, " lives left, ", hub->chet, " deaths saved"));
  // Tested after PlayerDied. With no lives left, HetMang follows a second later, and this routine
  // neither moves the hero nor gives the controls back.
  if (hub->Life <= 0) {
    co_await waitSeconds(1);
    hub->HetMang();
    hero.isDieing = false;
    co_return;
  }
  // Counted from the death, the hero is back at the checkpoint at 2 s, may die again at 2.75 s and
  // has his controls at 3.75 s.
  co_await waitSeconds(2);
  hero.object().setPosition(hero.ActiveCheckpoint);
  hub->ComeBackCP();
  co_await waitSeconds(0.75f);
  hero.isDieing = false;
  co_await waitSeconds(1);
  hub->GetControl();
}

void FlowShowcase::GateFinish() {
  say("Finished at the exit gate: the board comes 3.5 s later");
  hub->Finish(0);
}

void FlowShowcase::PortalFinish() {
  say("Finished at a portal: the board comes 7 s later");
  hub->Finish(2);
}

void FlowShowcase::BossFinish() {
  say("The boss is dead: the controls go in 2 s, the board comes 5 s after that");
  hub->FinishBoss();
}

void FlowShowcase::AddDiamonds() {
  hub->dM += MainEventsLog::kDiamondRevivePrice;
  // dM was changed directly, so both labels are refreshed here.
  MainEventsLog::showCounter(hub->dM, *hub->DMText, *hub->DMText1);
  say(joinText(hub->dM, " diamonds"));
}

// As the boot scene does.
void FlowShowcase::onStart() { AdCreator::Instance()->InitAd(); }

void FlowShowcase::WatchVideo() {
  AdCreator& ads = *AdCreator::Instance();
  ads.CheckAd();
  if (!ads.GiftAdReady) return say("No video is ready yet");
  ads.ShowFullAD();
  say("A video: watched to its end, it adds 100 diamonds to the save file");
}

void FinishStandIn::onTriggerEnter(Shape& other) {
  if (used || other.object().tag() != "Player") return;
  // Set at once, so entering the line again cannot finish the level twice.
  used = true;
  MainEventsLog& hub = *MainEventsLog::Instance();
  ZekriMovementScript& hero = *hub.ZekriMovScript;
  hub.RemoveControl();
  // The buttons are set after RemoveControl, so that call cannot overwrite them: left is released
  // and right stays held.
  hero.Btn_Left_bool = false;
  hero.Btn_Right_bool = true;
  hub.Finish(0);
}

}  // namespace game
