// The argument of a call by name.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "platform/geometry.h"
#include "platform/ref.h"

namespace platform {

using Value = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Ref<Entity>>;
using Arguments = std::span<const Value>;

}  // namespace platform
