// What calls a hidden samurai: the paid platform and the free trigger.
#pragma once

#include "core/game.h"
#include "level/trigger_kit.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace game {

// A platform that sinks while the hero stands in its trigger. Below its border, with the price in the
// level's gold, it takes the gold and calls its samurai, then sinks on to its low point and goes.
// Without the gold it only rides down and back up.
class SummonSamurai : public Component {
 public:
  enum class Gia { k3, k5, k10 };  // 3000, 5000, 10000 gold.

  void onStart() override;
  void onStep() override;
  void onTriggerEnter(Shape& other) override;
  void onTriggerExit(Shape& other) override;

  Routine GoiSamurai();

  float speed = 0;
  Ref<Object> border;          // It must sink below this y before the call.
  Ref<Object> targetPosition;  // Its lowest point.
  Vec3 StartPosition, EndPosition, BorderPosition;
  bool DiXuong = false;  // The hero is inside: it sinks.
  bool finish = false;   // The call has begun.
  bool end = false;      // Down for good after the call.
  Gia Price = Gia::k3;
  int priz = 0;
  Ref<Object> k3p, k5p, k10p;  // The price labels.
  Ref<Object> Son, Father;     // `Son` moves under `Father` at the start and goes after the call.
  Ref<Object> Linh;            // The hidden samurai.
  Ref<Emitter> FxXuatHien;
  Ref<Object> black;  // Its authored tween plays at the call.

 private:
  HeroPresence hero_;
};

// A trigger that calls its samurai the first time the hero enters it, for nothing, and goes.
class SummonSamurai2 : public Component {
 public:
  void onStart() override;
  void onTriggerEnter(Shape& other) override;

  Ref<Object> Linh;
  Ref<Emitter> FxXuatHien;

 private:
  bool called_ = false;
};

}  // namespace game
