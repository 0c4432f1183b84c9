// The perk roulette: stopping time, spinning the slots, and taking the picked perk.
#include "core/ability_manager_ui.h"

#include <algorithm>

#include "core/effect_controller.h"
#include "core/gameplay_ui.h"
#include "core/main_events_log.h"
#include "hero/zekri_movement_script.h"
#include "platform/describe.h"

namespace game {

// Offers a random row of perks while time is stopped and applies the one picked. EnableSlotAbility
// leads through TurnOnSlot to RandomAbility, which shuffles abilityList and copies its front into
// the slots; AbilityButton then takes the pick and closes the row. The first pick opens the free
// spin panel with time still stopped, and later picks let time run again. The list must keep its
// order between the spin and the pick, since both use the same index.
ENUM(AbilitySupport, "TangMang1", "TangCrit2", "DashCooldown3", "TransCooldown4", "Kiem5", "KhienTrans6",
     "KhienDash7", "DashBayGau8", "NoHurt9", "NoBlock10", "Penetrate11", "DoubleGold12", "Block1Hit13",
     "MatTich14");

RECORD(Ability) { FIELDS(abilityName, OneTime, abilityIcon, aName, description2); }

COMPONENT(AbilityManagerUI) {
  FIELDS(abilityList);
  REQUIRED(slotHolder, mainSlotImageArray, abilityPickArrayName, abilityPickArrayDes, freeSpinCanvas);
  STATE(abilityAnimator, abilityPickArray, isFirstAbitlyPick, filledSlots);
  OPERATIONS(EnableSlotAbility, TurnOnSlot, RandomAbility, TurnOffSlot, AbilityButton, MeetCheckPointAbi,
             WatchAdFreeAbilityButton, CloseAdsAbility);
}

namespace {

// The star rate is a percentage: 20 in 100 is one star in five.
constexpr int kCritPerk = 20, kFasterCooldown = 7, kGoldenStarRate = 20;

}  // namespace

// Reports the first setting that fails. The label lists must match the pictures in length because
// showSlot uses one slot number for all three.
std::string AbilityManagerUI::problem() const {
  if (mainSlotImageArray.empty()) return R"("mainSlotImageArray" needs a picture for each slot)";
  if (abilityList.empty()) return R"("abilityList" needs at least one perk)";
  if (abilityPickArrayName.size() != mainSlotImageArray.size() ||
      abilityPickArrayDes.size() != mainSlotImageArray.size())
    return R"("abilityPickArrayName" and "abilityPickArrayDes" need a label for each slot of "mainSlotImageArray")";
  const Ref<AnimationMachine> spin = slotHolder ? slotHolder->get<AnimationMachine>() : nullptr;
  if (!spin || !spin->unscaled)
    return R"("slotHolder" needs an AnimationMachine that is "unscaled", as it spins while time is stopped)";
  return {};
}

void AbilityManagerUI::onCreate() {
  // The first roulette keeps the place; a later one does not replace it while it is set.
  if (!instance) instance = this;
}

void AbilityManagerUI::onStart() {
  abilityAnimator = slotHolder->get<AnimationMachine>();
  // RandomAbility loops over this array's size, so a spin before onStart would fill no slot.
  abilityPickArray.assign(mainSlotImageArray.size(), {});
}

void AbilityManagerUI::EnableSlotAbility() {
  // Once every perk was one-time and has been taken, there is nothing to offer, and time must not stay
  // stopped.
  if (abilityList.empty()) {
    setTimeScale(1);
    return;
  }
  // AbilityButton takes this screen away again after the pick.
  GameplayUI::instance->EnableTransparentScreen();
  TurnOnSlot();
}

// The holder is switched on before RandomAbility drives the animator on it. Time stays at 0 until
// a pick or CloseAdsAbility restores it.
void AbilityManagerUI::TurnOnSlot() {
  EffectController::Instance()->PlaySoundAbi();
  slotHolder->setActive(true);
  setTimeScale(0);
  RandomAbility();
}

void AbilityManagerUI::RandomAbility() {
  // An animator that is already enabled needs the trigger to spin again; a disabled one is started
  // by enabling it.
  if (abilityAnimator->enabled())
    abilityAnimator->fire("slotRun");
  else
    abilityAnimator->setEnabled(true);

  // Shuffles in place from the back: with 3 perks, a drawn index is swapped with 2, then another
  // with 1. A list of one is left as it is.
  for (int n = static_cast<int>(abilityList.size()); n >= 2;) {
    const int j = randomInt(0, n);
    --n;
    std::swap(abilityList[j], abilityList[n]);
  }

  // One-time perks leave the list, which may then be shorter than the row: the slots left over stay empty.
  filledSlots = static_cast<int>(std::min(abilityList.size(), abilityPickArray.size()));
  for (std::size_t slot = 0; slot < abilityPickArray.size(); ++slot) {
    const bool filled = static_cast<int>(slot) < filledSlots;
    // With 2 perks left and 3 slots, filledSlots is 2 and slot 2 gets a blank perk and is hidden,
    // so nothing from the last spin stays behind.
    abilityPickArray[slot] = filled ? abilityList[slot] : Ability{};
    showSlot(slot, filled);
    if (!filled) continue;
    mainSlotImageArray[slot]->sprite = abilityPickArray[slot].abilityIcon;
    abilityPickArrayName[slot]->text = abilityPickArray[slot].aName;
    abilityPickArrayDes[slot]->text = abilityPickArray[slot].description2;
  }
}

void AbilityManagerUI::showSlot(std::size_t slot, bool shown) {
  mainSlotImageArray[slot]->object().setActive(shown);
  abilityPickArrayName[slot]->object().setActive(shown);
  abilityPickArrayDes[slot]->object().setActive(shown);
}

void AbilityManagerUI::TurnOffSlot() { slotHolder->setActive(false); }

void AbilityManagerUI::AbilityButton(int index) {
  // Only a filled slot of the roulette on the screen counts, and only once a spin.
  if (index < 0 || index >= filledSlots) return;
  // Cleared before anything else, so a second press on the same row fails the range check above.
  filledSlots = 0;
  const Ability picked = abilityPickArray[index];

  EffectController::Instance()->PlaySoundAbiClick();
  apply(picked.abilityName);
  // Slot and list share the index because the row was copied from the front of the shuffled list.
  // The later uses of the perk rely on the copy in picked, not on the list.
  if (picked.OneTime) abilityList.erase(abilityList.begin() + index);

  TurnOffSlot();
  GameplayUI::instance->CreateSkillSlot(picked.abilityIcon);
  GameplayUI::instance->DisableTranparentScreen();

  // Despite its name, the flag is false until the first pick has been made. That pick leaves time
  // stopped, and the free spin panel's buttons carry on from there.
  if (!isFirstAbitlyPick) {
    isFirstAbitlyPick = true;
    freeSpinCanvas->setActive(true);
  } else {
    setTimeScale(1);
  }
}

// Needs a live hub with its hero. Most perks set a value or a flag, so picking one again changes
// nothing: crit stays 20 and does not become 40. TangMang1 and Block1Hit13 call a method on each
// pick instead.
void AbilityManagerUI::apply(AbilitySupport perk) {
  MainEventsLog& hub = *MainEventsLog::Instance();
  ZekriMovementScript& hero = *hub.ZekriMovScript;
  switch (perk) {
    case AbilitySupport::TangMang1: hub.An2Mau(); break;
    case AbilitySupport::TangCrit2: hub.crit = kCritPerk; break;
    case AbilitySupport::DashCooldown3: hero.DashCoolDown = kFasterCooldown; break;
    case AbilitySupport::TransCooldown4: hero.TransCoolDown = kFasterCooldown; break;
    case AbilitySupport::Kiem5: hero.fidaoRate = kGoldenStarRate; break;
    case AbilitySupport::KhienTrans6: hub.A6 = true; break;
    case AbilitySupport::KhienDash7: hub.A10 = true; break;
    case AbilitySupport::DashBayGau8: hero.MaxSkillDash = true; break;
    case AbilitySupport::NoHurt9: break;
    case AbilitySupport::NoBlock10: hub.a10MienBatRa = true; break;
    case AbilitySupport::Penetrate11: hub.Xuyen1 = true; break;
    case AbilitySupport::DoubleGold12: hub.G2 = true; break;
    case AbilitySupport::Block1Hit13: hero.AnBv1Hit(); break;
    case AbilitySupport::MatTich14: hero.DashMatTich = true; break;
  }
}

// Stops time and waits for the panel's answer: WatchAdFreeAbilityButton goes on to a spin,
// CloseAdsAbility back to play.
void AbilityManagerUI::MeetCheckPointAbi() {
  setTimeScale(0);
  EffectController::Instance()->PlaySoundAbiBoardAds();
  freeSpinCanvas->setActive(true);
}

void AbilityManagerUI::WatchAdFreeAbilityButton() {
  freeSpinCanvas->setActive(false);
  // Time is still stopped here. If no perk is left, EnableSlotAbility sets it running again, so
  // the game does not hang behind a closed panel.
  EnableSlotAbility();
}

void AbilityManagerUI::CloseAdsAbility() {
  freeSpinCanvas->setActive(false);
  setTimeScale(1);
}

}  // namespace game
