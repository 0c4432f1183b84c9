// The seeded random player of soak runs.
#include <algorithm>
#include <optional>

#include "platform/input_script.h"
#include "platform/random.h"

namespace platform {
namespace {

// Where the level's first boards want their taps, in pixels from the top left: the first perk, the
// free spin's close button, and a hint's OK.
constexpr Vec2 kFirstPerk{390, 380}, kSpinClose{760, 420}, kHintOk{640, 420};
constexpr double kBoardsOpen = 2.2;
constexpr double kTap = 1.0 / 120;

}  // namespace

InputScript InputScript::random(std::uint64_t seed, double seconds) {
  InputScript script;
  RandomSequence dice(seed);
  auto add = [&](double time, InputEvent event) { script.events_.push_back({time, event}); };
  auto click = [&](double time, Vec2 point) {
    add(time, MouseEvent{PointerAction::Press, flipScreenY(point)});
    add(time, MouseEvent{PointerAction::Release, flipScreenY(point)});
  };
  auto tap = [&](double time, Key key) {
    add(time, KeyEvent{key, true});
    add(time + kTap, KeyEvent{key, false});
  };
  click(kBoardsOpen, kFirstPerk);
  click(kBoardsOpen + 2 * kTap, kSpinClose);
  // A hint stops the game until its OK is clicked.
  for (double time = kBoardsOpen + 1; time < seconds; time += 1) click(time, kHintOk);

  // He holds one way for a while, and presses buttons in between.
  std::optional<Key> held;
  double heldUntil = 0;
  for (double time = kBoardsOpen + 4 * kTap; time < seconds;
       time += dice.nextFloat(0.05f, 0.5f)) {
    if (time >= heldUntil) {
      if (held) add(time, KeyEvent{*held, false});
      const int way = dice.nextInt(0, 100);
      held = way < 70 ? std::optional(Key::Right) : way < 85 ? std::optional(Key::Left) : std::nullopt;
      if (held) add(time, KeyEvent{*held, true});
      heldUntil = time + dice.nextFloat(0.3f, 3.0f);
    }
    const int button = dice.nextInt(0, 100);
    if (button < 35) {
      tap(time, Key::A);
      if (dice.nextInt(0, 2) == 0) tap(time + dice.nextFloat(0.1f, 0.4f), Key::A);
    } else if (button < 60) {
      tap(time, Key::S);
    } else if (button < 68) {
      tap(time, Key::D);
    } else if (button < 70) {
      tap(time, Key::W);
    }
  }
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const Timed& a, const Timed& b) { return a.time < b.time; });
  return script;
}

}  // namespace platform
