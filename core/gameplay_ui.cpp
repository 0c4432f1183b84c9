// The roulette's dimming screen, and the picked perks' icons on the pause screen.
#include "core/gameplay_ui.h"

#include "platform/describe.h"
#include "platform/ui.h"

namespace game {

// Switches the dimming screen and the pause screen, and lays the picked perks' icons out in rows
// of five. onStart measures the template to get the cell size and must run before CreateSkillSlot,
// or all cells would have size zero. totalSlotX and totalSlotY carry the next free place from one
// pick to the next.
COMPONENT(GameplayUI) {
  FIELDS(isMiddle);
  REQUIRED(transparentScreen, pauseGameUI, skill_Slot);
  STATE(slotWidth, slotHeight, totalSlotX, totalSlotY, skill_slot_Array);
  OPERATIONS(EnableTransparentScreen, DisableTranparentScreen, CreateSkillSlot, PauseMenuButton);
}

namespace {

constexpr float kCellGrowth = 1.2f;  // A cell is a little larger than an icon.

}  // namespace

std::string GameplayUI::problem() const {
  if (!skill_Slot) return {};
  Object& slot = *skill_Slot;
  // The second picture is the one CreateSkillSlot reaches with index 1.
  if (slot.get<UiRect>() && slot.allInChildren<UiPicture>().size() >= 2) return {};
  return R"("skill_Slot" needs a UiRect, and a second UiPicture below its own to show the icon)";
}

void GameplayUI::onCreate() { instance = this; }

void GameplayUI::onStart() {
  const Vec2 size = skill_Slot->get<UiRect>()->size;
  slotWidth = size.x * kCellGrowth;
  slotHeight = size.y * kCellGrowth;
}

void GameplayUI::EnableTransparentScreen() { transparentScreen->setActive(true); }

void GameplayUI::DisableTranparentScreen() { transparentScreen->setActive(false); }

void GameplayUI::CreateSkillSlot(Sprite iconSprite) {
  Object& icon = copyObjectUnder(*skill_Slot, pauseGameUI);
  icon.allInChildren<UiPicture>()[1]->sprite = iconSprite;
  // Rows grow downwards: with cells 120 high, the third row lies at -240.
  const float rowY = -slotHeight * static_cast<float>(totalSlotY);
  if (!isMiddle) {
    // Offsets count from the template's own place: with cells 120 wide, the third icon stands 240
    // to its right.
    icon.setLocalPosition(icon.localPosition() + Vec3{slotWidth * static_cast<float>(totalSlotX), rowY, 0});
    ++totalSlotX;
  } else {
    icon.setLocalPosition({0, rowY, 0});
    skill_slot_Array[totalSlotX] = &icon;
    const int n = ++totalSlotX, half = n / 2;
    for (int k = 0; k < n; ++k) {
      Object& placed = *skill_slot_Array[k];
      // Spreads the whole row evenly about x 0 after each new icon. Three icons stand at -1, 0 and
      // 1 cells, four at -1.5, -0.5, 0.5 and 1.5.
      const float cells = static_cast<float>(k - half) + (n % 2 == 0 ? 0.5f : 0);
      placed.setLocalPosition({slotWidth * cells, placed.localPosition().y, placed.localPosition().z});
    }
  }
  // The array holds one row only, so the column must return to 0 here, or a sixth centred icon
  // would be written past its end.
  if (totalSlotX == kRowLength) {
    totalSlotX = 0;
    ++totalSlotY;
  }
}

void GameplayUI::PauseMenuButton() {
  pauseGameUI->setActive(!pauseGameUI->switchedOn());
  // Reads the switch after it was flipped: opening stops time, and closing sets the scale to 1,
  // whatever it was before.
  setTimeScale(pauseGameUI->switchedOn() ? 0 : 1);
}

}  // namespace game
