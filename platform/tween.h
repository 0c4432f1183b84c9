// Tweens: a component authored on objects, and functions that start one from code. All run on scaled
// time in the animate phase, and wait while their object is inactive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {

// In starts slowly, Out ends slowly; Back overshoots.
enum class Easing { Linear, QuadIn, QuadOut, QuadInOut, SineIn, SineOut, SineInOut, BackOut };

// How far along a tween is after that share of its time: exactly 0 at 0 and 1 at 1.
float ease(Easing easing, float share);

// Goes from how the object is when it first plays to an authored end:
//
//   "Tween": {"kind": "Move", "offset": [4, 0], "seconds": 2, "easing": "SineInOut",
//             "loop": "BackAndForth", "playsAtOnce": true}
//   "Tween": {"kind": "Path", "points": [[2, 0], [2, 3]], "seconds": 4}
class Tween : public Component {
 public:
  enum class Kind { Move, Rotate, Scale, Fade, Path };
  enum class Loop { None, Restart, BackAndForth };

  Kind kind = Kind::Move;
  Vec2 offset;               // Move: by this much, in the parent's space.
  float degrees = 0;         // Rotate: by this much.
  Vec2 scale{1, 1};          // Scale: to this local scale.
  Color color;               // Fade: the "color" field of one of the object's components, to this.
  std::vector<Vec2> points;  // Path: straight through these offsets from the start, at an even pace.
  float seconds = 1;
  Easing easing = Easing::Linear;
  Loop loop = Loop::None;
  bool playsAtOnce = false;
  float timeScale = 1;
  bool removedWhenDone = false;  // The component goes when it reaches its end.

  // These are also callable by name. The first two go on from where the tween stands.
  void play();
  void playBackward();
  // Jumps to the beginning and stops.
  void rewind();
  void restart();
  bool playing() const { return playing_; }

  void onCreate() override;
  void onAnimate() override;
  std::string problem() const;

 private:
  friend struct TweenDescription;

  struct Beginning {
    Vec3 position, scale;
    Rotation rotation;
    Color color;
  };

  void noteBeginning();
  float advance(double by);
  void show(float share);

  bool playing_ = false, backward_ = false;
  double laps_ = 0;  // Time played, in lengths of the tween.
  std::optional<Beginning> beginning_;
  std::vector<Vec3> route_;
  Ref<Component> tinted_;
  Color* tint_ = nullptr;  // A field of tinted_.
};

// The object's first tween of the kind Path, and its first of any other kind.
Ref<Tween> pathTweenOn(const Object& object);
Ref<Tween> valueTweenOn(const Object& object);

struct ValueChange {
  float from = 0, to = 1, seconds = 1;
  Easing easing = Easing::Linear;
  std::string onValue;  // The message sent with each new value, the last being `to`.
  std::string onDone;   // Optional.
};

// The messages go to `receiver`. It replaces a running change with the same receiver and `onValue`.
void tweenValue(Object& receiver, ValueChange change);

struct PathMove {
  std::vector<Vec3> points;  // In the world; joined by straight lines and passed at an even pace.
  float seconds = 1;
  Easing easing = Easing::Linear;
  bool ontoFirstPoint = false;  // Travels to the first point, within `seconds`, instead of jumping there.
  Ref<Object> receiver;         // Optional: is sent `onDone` at the end.
  std::string onDone;
};

// It replaces a running move of the same object, whose `onDone` is then never sent.
void moveAlongPath(Object& mover, PathMove move);

}  // namespace platform
