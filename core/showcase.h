// The components of the "effects" scene, where every effect and the HP bar can be tried out.
#pragma once

#include "core/game.h"
#include "platform/ui.h"

namespace game {

struct ShowcaseEntry {
  std::string label;
  std::string call;  // An operation of the effect board's object; the hero's position is added last.
  std::vector<Value> arguments;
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

// Stands still and loses a hit point for each "Hit".
class TrainingDummy : public Component {
 public:
  int hp = 0;

  void Hit();
};

}  // namespace game
