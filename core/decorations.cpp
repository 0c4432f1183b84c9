// The turning and self-removing decoration components.
#include "core/decorations.h"

#include "platform/describe.h"
#include "platform/particles.h"

namespace game {

// Turns or removes the object that a component sits on. The turning ones act in every frame, and
// the removing ones set a delay or watch the particles.
COMPONENT(BillBoard) {}
COMPONENT(RotanteZ) { FIELDS(speed); }
COMPONENT(AutoRotator) { FIELDS(RotationSpeed); }
COMPONENT(RotateObject) { FIELDS(rotate); }
COMPONENT(Destroy) { FIELDS(lifetime); }
COMPONENT(AutoDestruc) {}
COMPONENT(ParticleScaler) {}

COMPONENT(AutoDestruct) {
  FIELDS(Deactive);
  OPERATIONS(CheckAlive);
}

void BillBoard::onFrame() { object().setRotation(mainCamera()->object().rotation()); }

void RotateObject::onFrame() {
  if (rotate) object().turnInOwnSpace(Rotation::aboutY(7 * frameTime()));
}

Routine AutoDestruct::CheckAlive() {
  const Ref<Emitter> particles = object().get<Emitter>();
  if (!particles) co_return;
  // Waits before the first look, so particles get half a second to appear before they can count as
  // dead.
  do {
    co_await waitSeconds(0.5f);
  } while (particles->alive());
  // An object that is only switched off can be used again: enabling it starts this check anew.
  if (Deactive)
    object().setActive(false);
  else
    object().destroy();
}

}  // namespace game
