// Calls into classes that live in other scenes or other parts of the game, by their names, so that
// the caller does not depend on them.
#pragma once

#include "core/game.h"

namespace game {

// Calls the operation on the first reachable component of the class named `className`; false when
// there is no such class, no such component, or it has no such operation.
inline bool callOnLive(std::string_view className, std::string_view operation, Arguments arguments = {}) {
  const ClassInfo* type = classNamed(className);
  if (!type) return false;
  for (Component* candidate : componentsOfClass(*type))
    if (candidate->reachable()) return candidate->call(operation, arguments);
  return false;
}

}  // namespace game
