// An animation plan as read from its file (see platform/animation.h), with every name turned into an index.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/animation.h"
#include "platform/drawing.h"

namespace platform {

using TrackValue = std::variant<float, Vec2, Color, bool, Sprite>;

// One thing that the plan's tracks write to.
struct Channel {
  enum class What { Position, Rotation, Scale, Active, Enabled, Field };

  std::string name, path;
  What what;
  TrackValue blank;                 // Of the type that it takes.
  const ClassInfo* type = nullptr;  // For Enabled and Field.
  const Field* field = nullptr;
};

struct AnimationPlan {
  struct Parameter {
    std::string name;
    ParameterKind kind;
  };

  struct Key {
    float time;
    TrackValue value;
  };

  struct Event {
    float time;
    std::string operation;
    Value argument;
    std::optional<std::string> objectPath;  // The argument is the object found there.
  };

  struct State {
    std::string name;
    float seconds = 1;
    bool loop = false;
    std::vector<std::vector<Key>> tracks;  // By channel; empty for those it does not key.
    std::vector<std::size_t> keyed;        // The channels it keys, in order.
    std::vector<Event> events;             // Earliest first.
    std::vector<std::size_t> exits;        // The transitions that may leave it.
  };

  struct Condition {
    std::size_t parameter;
    bool (*holds)(double value, double operand);
    double operand = 0;
  };

  struct Transition {
    std::size_t to;
    std::vector<Condition> conditions;
    std::vector<std::size_t> triggers;  // The parameters it uses up.
    float after = 0, fade = 0;
  };

  std::vector<Parameter> parameters;
  std::vector<Channel> channels;
  std::vector<State> states;
  std::vector<Transition> transitions;
  std::size_t start = 0;
};

template <>
struct Codec<AnimationPlan> {
  static void read(const DataIn& in, AnimationPlan& plan);
};

template <class Named>
std::optional<std::size_t> indexNamed(const std::vector<Named>& list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return i;
  return std::nullopt;
}

}  // namespace platform
