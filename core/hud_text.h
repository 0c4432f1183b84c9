// The floating labels over the world: the gold and diamond pops and the critical label.
#pragma once

#include "core/game.h"
#include "platform/animation.h"
#include "platform/drawing.h"

namespace game {

// One label of a ring. Its "Show" animation hides it again.
class HUDTextChild : public Component {
 public:
  void onStart() override;

  // "+5", "0" or "-500", flung up from p.
  void ShowOut(int textShow, Color c, Ref<Object> p);
  // Stays where it is put.
  void ShowPos(std::string textShow, Color c, Vec3 p);
  void Hide();

  Ref<WorldText> t;
  Ref<AnimationMachine> anim;

 private:
  void show(std::string text, Color c, Vec3 p);
};

// A fixed ring of labels, reused in turn: a label still in the air is taken over when the ring wraps.
class HUDText : public Component {
 public:
  void onStart() override;

  void ShowCoinHudOut(int coin, Ref<Object> p);
  void ShowDMHudOut(int dm, Ref<Object> p);
  void ShowHudPos(Vec3 p);

  Color coinColor, dmColor, critColor;
  std::vector<Ref<HUDTextChild>> coinHUD;
  int c = 0;  // The next label.

  std::string problem() const;

 private:
  HUDTextChild& nextLabel();
};

}  // namespace game
