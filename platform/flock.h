// A group of birds that sit on landing spots or roam an area centred on the flock's object. Moving
// that object moves the area, and the birds fly after it.
//
//   "BirdFlock": {"bird": "template:level/crow", "count": 5, "width": 12, "height": 4,
//                 "spots": ["/Tree/Branch", "/Roof"]}
#pragma once

#include <vector>

#include "platform/object.h"
#include "platform/random.h"

namespace platform {

class AnimationMachine;

class BirdFlock : public Component {
 public:
  // Drawn facing right. If it has an AnimationMachine, that is told the bool "Flying".
  Ref<Object> bird;
  std::vector<Ref<Object>> spots;  // One bird each; the other birds never land.
  // These may be changed at any time.
  int count = 5;
  float width = 10, height = 4;
  float speed = 5;

  // Also callable by name. The birds begin on their spots.
  void scareAll();
  void landAll();
  int sittingCount() const;

  void onAnimate() override;
  std::string problem() const;

 private:
  friend struct BirdFlockDescription;

  struct Bird {
    Ref<Object> object;
    Ref<AnimationMachine> animation;
    Vec2 position, velocity;
    Vec2 goal;  // In shares of the area, from its centre.
    bool sitting = false;
  };

  void matchCount();
  Object* spotFor(std::size_t index) const;
  Vec2 randomGoal();
  Vec2 inArea(Vec2 shares) const;
  void roam(Bird& flier);
  void land(Bird& flier, Vec2 spot) const;
  void show(const Bird& flier) const;

  bool scared_ = false;
  std::vector<Bird> birds_;
  RandomSequence random_;
};

}  // namespace platform
