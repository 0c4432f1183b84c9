// Animation: a machine of states, each with a clip, run from a plan in assets/animations/.
//
//   "AnimationMachine": {"plan": "animations/guard", "unscaled": false}
//
//   {"parameters": {"Speed": "float", "Style": "int", "Dead": "bool", "Hit": "trigger"},
//    "states": {
//      "Idle": {},
//      "Run": {"seconds": 0.4, "loop": true,
//              "tracks": {"Body/Leg:rotation": {"0": -30, "0.2": 30, "0.4": -30},
//                         "Body:position": [0, 0.1],
//                         "SpriteView.sprite": ["guard/run1", "guard/run2"]},
//              "events": [[0.1, "Step"], [0.3, "PlaySound", 2]]},
//      "Hurt": {"seconds": 0.3,
//               "tracks": {"Body:SpriteView.color": {"0": "#ff0000", "0.3": "#ffffff"},
//                          "Stars:active": true},
//               "events": [[0.3, "Recovered", {"object": "Body"}]]}},
//    "transitions": [
//      {"to": "Hurt", "when": "Hit, !Dead"},
//      {"from": "Idle", "to": "Run", "when": "Speed > 0.1, Style != 2", "fade": 0.1},
//      {"from": "Run", "to": "Idle", "when": "Speed <= 0.1", "fade": 0.1},
//      {"from": ["Hurt"], "to": "Idle", "after": 1}]}
//
// States. The machine starts in the first, or in the one named by "start". A clip lasts "seconds" (1
// if not given) and holds its end unless it has "loop".
//
// Tracks are named "WHAT" for the animated object or "PATH:WHAT" for a child. WHAT is `position` or
// `scale` (local, [x, y]), `rotation` (local, degrees), `active`, or `Class.field` for a float, Vec2,
// Color, bool or Sprite field of a component (`Class.enabled` too). A track is one value, or a table
// from seconds to values: numbers, vectors and colours glide between keys, the rest switch at each
// key. A list of sprites is spread evenly over the clip. What only other states key goes back to its
// authored value and is then left alone; what no state keys is never written.
//
// Events are [seconds, operation] or [seconds, operation, argument], sent to the animated object.
//
// Transitions. Each frame the first that fits is taken. "from" is a state or a list of states; left
// out, it means any other state, and the "to" state itself too if "when" names a trigger. All of
// "when" must hold: `Flag`, `!Flag`, `Trigger`, or a number compared by < <= > >= == !=. A trigger
// stays set until a transition uses it. "after" is the progress() the state must have reached; "fade"
// is the seconds over which the tracks cross over.
//
// Disabling the machine pauses it. Deactivating its object sends it back to the start state; the
// parameters stay as they are.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec.h"

namespace platform {

struct AnimationPlan;
class Poser;
enum class ParameterKind { Bool, Int, Float, Trigger };

class AnimationMachine : public Component {
 public:
  AnimationMachine();
  ~AnimationMachine() override;

  Shared<AnimationPlan> plan;
  bool unscaled = false;  // Runs on while time is stopped.
  float speed = 1;

  // Parameters start at 0 or false and can be used at any time. A name the plan lacks, or has with
  // another kind, is logged once and otherwise ignored.
  void setBool(std::string_view name, bool value) { set(name, ParameterKind::Bool, value); }
  void setInt(std::string_view name, int value) { set(name, ParameterKind::Int, value); }
  void setFloat(std::string_view name, float value) { set(name, ParameterKind::Float, value); }
  void fire(std::string_view trigger) { set(trigger, ParameterKind::Trigger, 1); }
  void unfire(std::string_view trigger) { set(trigger, ParameterKind::Trigger, 0); }
  bool getBool(std::string_view name) const { return get(name, ParameterKind::Bool) != 0; }
  int getInt(std::string_view name) const { return static_cast<int>(get(name, ParameterKind::Int)); }
  float getFloat(std::string_view name) const { return static_cast<float>(get(name, ParameterKind::Float)); }
  bool isFired(std::string_view trigger) const { return get(trigger, ParameterKind::Trigger) != 0; }

  // Goes to the beginning of that state at once.
  void play(const std::string& state);
  const std::string& stateName() const;
  // Time in the state, in clip lengths. It counts on past 1.
  float progress() const;

  void onCreate() override;
  void onDisable() override;
  void onAnimate() override;
  std::string problem() const;

 private:
  friend struct AnimationMachineDescription;

  void set(std::string_view name, ParameterKind kind, double value);
  double get(std::string_view name, ParameterKind kind) const;
  double* parameter(std::string_view name, ParameterKind kind) const;
  void complainOnce(std::string_view what, std::string_view name) const;
  std::size_t stateIndex() const;
  void enter(std::size_t state, float fade);
  void takeTransition();
  void sendDueEvents();

  mutable std::vector<double> values_;  // In the order of the plan's parameters.
  mutable std::vector<std::string> complaints_;
  std::optional<std::size_t> entered_;  // Empty until it leaves the start state.
  std::string state_;                   // For dumps.
  double time_ = 0;
  double laps_ = 0;               // Whole clips in time_, as last counted.
  std::uint64_t eventsSent_ = 0;  // In this stay in the state, over all laps.
  std::uint64_t entries_ = 0;     // Into any state, so far.
  // The exits of the state whose conditions held when the parameters were last changed, in order.
  std::vector<std::size_t> openExits_;
  bool exitsKnown_ = false;
  // No exit is open, and the state has no events and shows nothing new: until a parameter or the
  // state changes, a frame adds only time, up to this much.
  bool resting_ = false;
  double longestStep_ = 0;
  std::unique_ptr<Poser> poser_;
};

}  // namespace platform
