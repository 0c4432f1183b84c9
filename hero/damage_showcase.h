// The stand-ins of the "hazards" scene, for the traps, enemies, bombs and checkpoints still to come.
#pragma once

#include "core/game.h"

namespace game {

// Touched by the hero, it makes one of his operations: a trap, a blow, a pickup or a checkpoint.
class HeroPad : public Component {
 public:
  std::string call;
  std::vector<Value> arguments;
  bool withOwnPosition = false;  // Adds its own position as the last argument.
  int touches = 0;

  void onTriggerEnter(Shape& other) override;
};

// Touched by the hero, it blows up a moment later: everything it reaches is sent "Exp" with its place.
class BombStandIn : public Component {
 public:
  float delay = 1;
  float radius = 3;
  int blasts = 0;

  void onTriggerEnter(Shape& other) override;
  void Blow();
};

}  // namespace game
