// A marker that is seen only while the level is being made: it hides its sprite when play starts.
#include "level/hire_sprite.h"

#include "platform/describe.h"
#include "platform/drawing.h"

namespace game {

COMPONENT(HireSprite) {}

void HireSprite::onStart() {
  if (const Ref<SpriteView> sprite = object().get<SpriteView>()) sprite->setEnabled(false);
}

}  // namespace game
