// The perk roulette: at a level's start and at ability checkpoints, time stops and the player picks a perk.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/ui.h"

namespace game {

enum class AbilitySupport {
  TangMang1,       // 2 more lives.
  TangCrit2,       // Critical-hit chance 20.
  DashCooldown3,   // Dash cooldown 7 s.
  TransCooldown4,  // Transformation cooldown 7 s.
  Kiem5,           // One star in five aimed at an enemy is the golden finisher.
  KhienTrans6,     // Each transformation gives a 2 s shield.
  KhienDash7,      // The end of each dash gives a 2 s shield.
  DashBayGau8,     // A dash passes bear traps unharmed.
  NoHurt9,         // Nothing.
  NoBlock10,       // The sword's bounce off iron shields is softened.
  Penetrate11,     // Stars pierce the first enemy.
  DoubleGold12,    // Gold pickups count double.
  Block1Hit13,     // A block that absorbs the next stab, shot or spray.
  MatTich14,       // Enemies struck by the dash lose sight of the hero.
};

// One perk of the roulette's list.
struct Ability {
  AbilitySupport abilityName = AbilitySupport::TangMang1;
  bool OneTime = false;  // It leaves the list once picked.
  Sprite abilityIcon;
  std::string aName, description2;
};

class AbilityManagerUI : public Component {
 public:
  static inline Ref<AbilityManagerUI> instance;

  void onCreate() override;
  void onStart() override;

  void EnableSlotAbility();
  void TurnOnSlot();
  void RandomAbility();
  void TurnOffSlot();
  void AbilityButton(int index);
  void MeetCheckPointAbi();
  void WatchAdFreeAbilityButton();
  void CloseAdsAbility();

  Ref<Object> slotHolder;
  Ref<AnimationMachine> abilityAnimator;
  std::vector<Ref<UiPicture>> mainSlotImageArray;  // One a slot.
  std::vector<Ability> abilityList;
  std::vector<Ability> abilityPickArray;  // What the slots show.
  std::vector<Ref<UiLabel>> abilityPickArrayName, abilityPickArrayDes;
  bool isFirstAbitlyPick = false;
  Ref<Object> freeSpinCanvas;
  int filledSlots = 0;  // The list may be shorter than the row of slots; none once a pick is made.

  std::string problem() const;

 private:
  void apply(AbilitySupport perk);
  void showSlot(std::size_t slot, bool shown);
};

}  // namespace game
