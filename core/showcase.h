// The components of the showcase scenes, where effects, the HP bar and the hub's operations can be tried out.
#pragma once

#include "core/game.h"
#include "platform/drawing.h"
#include "platform/ui.h"

namespace game {

struct ShowcaseEntry {
  std::string label;
  std::string call;  // An operation of the target's object; the hero's position is added last.
  std::vector<Value> arguments;
  Ref<Object> target;  // The showcase's board unless given.
};

// S fires the next entry, D the same one again, W hits the dummy.
class EffectShowcase : public Component {
 public:
  std::vector<ShowcaseEntry> entries;
  Ref<Object> board, hero, dummy;
  Ref<UiLabel> caption;
  int shown = -1;

  void onFrame() override;

 private:
  void fire(int number);
};

// Registers for the hub's jar gold lottery, and shows what it gets.
class ShowcaseJar : public Component {
 public:
  void onStart() override;
  void CapTien(int gold);

  Ref<WorldText> label;
  Ref<SpriteView> look;
  int gold = 0;
};

// Lets the showcase of the hub drop money bags at every kill, as at the best upgrades and more.
class ShowcaseOdds : public Component {
 public:
  void SureDrops();
};

// Stands still and loses a hit point for each "Hit".
class TrainingDummy : public Component {
 public:
  int hp = 0;

  void Hit();
};

}  // namespace game
