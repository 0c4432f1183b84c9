// Box2D's profiling timers, made silent: its step reads the clock several times for each island
// otherwise, which costs a tenth of a frame. Box2D calls them through the dynamic linker, so these
// stand in for its own; the engine times the whole step once instead (World::stepSeconds).
#include <box2d/b2_timer.h>

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
