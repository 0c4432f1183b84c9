// The flying hook's handlers: one flight of its carrier along the path.
#include "level/moc_bay.h"

#include "hero/zekri_movement_script.h"
#include "level/gadget_kit.h"
#include "platform/describe.h"

namespace game {

// Sends target along path when the hero touches the hook or Chem1Hit is called. chemed bars
// another flight until the mover calls Done, which it knows by the string in PathMove; Done also
// tells the hero through BayXong.
COMPONENT(MocBay) {
  FIELDS(flyTime, moveToPath, type);
  REQUIRED(target, path);
  STATE(chemed);
  OPERATIONS(Chem1Hit, Done);
}

void MocBay::onContactBegin(const Contact& contact) {
  if (isHero(contact.object())) Chem1Hit();
}

void MocBay::onTriggerEnter(Shape& other) {
  if (isHero(other)) Chem1Hit();
}

void MocBay::Chem1Hit() {
  if (chemed) return;
  chemed = true;
  path.front()->setPosition(ZekriMovementScript::Instance()->object().position());
  fly();
}

void MocBay::fly() {
  const Vec3 hero = ZekriMovementScript::Instance()->object().position();
  target->setPosition(hero);
  path.front()->setPosition(hero);
  PathMove flight{.seconds = flyTime, .easing = type, .ontoFirstPoint = moveToPath, .receiver = object(),
                  .onDone = "Done"};
  // Read only after the first point has been put on the hero, so the flight begins where he and
  // target are.
  for (const Ref<Object>& point : path) flight.points.push_back(point->position());
  moveAlongPath(*target, std::move(flight));
}

void MocBay::Done() {
  chemed = false;
  ZekriMovementScript::Instance()->BayXong();
}

}  // namespace game
