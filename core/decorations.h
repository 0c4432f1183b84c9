// Tiny components for decorative and effect objects: turning, and removing oneself.
#pragma once

#include "core/game.h"

namespace game {

// Keeps the camera's rotation.
class BillBoard : public Component {
 public:
  void onFrame() override;
};

class RotanteZ : public Component {
 public:
  float speed = 0;  // Degrees a second.

  void onFrame() override { object().turnInOwnSpace(Rotation::aboutZ(speed * frameTime())); }
};

class AutoRotator : public Component {
 public:
  float RotationSpeed = 0;  // Degrees a second.

  void onFrame() override { object().turnInOwnSpace(Rotation::aboutZ(RotationSpeed * frameTime())); }
};

// Turns slowly about its own y axis.
class RotateObject : public Component {
 public:
  bool rotate = true;

  void onStart() override { rotate = true; }
  void onFrame() override;
};

class Destroy : public Component {
 public:
  float lifetime = 2;

  void onCreate() override { object().destroy(lifetime); }
};

class AutoDestruc : public Component {
 public:
  void onStart() override { object().destroy(1); }
};

// Removes its object once the particles on it have died out.
class AutoDestruct : public Component {
 public:
  bool Deactive = false;  // Switch it off instead.

  void onEnable() override { call("CheckAlive"); }
  Routine CheckAlive();
};

// Only marks effect objects.
class ParticleScaler : public Component {};

}  // namespace game
