// The dimming screen behind the perk roulette, and the picked perks' icons on the pause screen.
#pragma once

#include "core/game.h"
#include "platform/drawing.h"

namespace game {

class GameplayUI : public Component {
 public:
  static Ref<GameplayUI> Instance() { return instance; }

  void onCreate() override;
  void onStart() override;

  void EnableTransparentScreen();
  void DisableTranparentScreen();
  void CreateSkillSlot(Sprite iconSprite);
  void PauseMenuButton();

  Ref<Object> transparentScreen;
  Ref<Object> pauseGameUI;
  Ref<Object> skill_Slot;  // A template: a frame, and under it the picture that shows the icon.
  float slotWidth = 0, slotHeight = 0;
  int totalSlotX = 0, totalSlotY = 0;  // Column and row of the next icon.
  static constexpr int kRowLength = 5;
  std::vector<Ref<Object>> skill_slot_Array = std::vector<Ref<Object>>(kRowLength);  // The current row.
  bool isMiddle = false;  // Rows are centred, or filled from the left.

  std::string problem() const;

  static inline Ref<GameplayUI> instance;
};

}  // namespace game
