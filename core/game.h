// What nearly every game class needs of the engine, under its short names.
#pragma once

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace game {
using namespace platform;
}
