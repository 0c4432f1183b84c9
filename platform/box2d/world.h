// The engine's one physics world. Box2D simulates the solid shapes. Queries and triggers use indexes
// of our own instead, because Box2D's chains have no inside and its sensors miss what is not dynamic.
#pragma once

#include "platform/box2d/meetings.h"
#include "platform/box2d/settings.h"
#include "platform/engine.h"

namespace platform::box2d {

class PieceIndex {
 public:
  // Adds the piece, or follows it to its new bounds.
  void place(Piece& piece, const b2AABB& bounds);
  void remove(const Piece& piece);

  // Where pieces came, went or moved in the tree: the rooms given up and taken since it last forgot,
  // which it does once a step; `round` counts the times. Past a few thousand, as while the steps are
  // paused, it only says that there were too many to keep.
  const std::vector<b2AABB>& changes() const { return changes_; }
  bool tooManyChanges() const { return tooMany_; }
  std::uint64_t round() const { return round_; }
  void forgetChanges() {
    changes_.clear();
    tooMany_ = false;
    ++round_;
  }

  // Each piece whose box in the tree meets the bounds: Box2D makes it its room and a little more.
  template <class Visit>
  void forRoomsIn(const b2AABB& bounds, Visit visit) const {
    Visitor<Visit> visitor{tree_, visit};
    tree_.Query(&visitor, bounds);
  }

  template <class Visit>
  void forPiecesIn(const b2AABB& bounds, Visit visit) const {
    auto exactly = [&](const Piece& piece) {
      if (b2TestOverlap(piece.bounds, bounds)) visit(piece);
    };
    Visitor<decltype(exactly)> visitor{tree_, exactly};
    tree_.Query(&visitor, bounds);
  }
  // `visit` gets a piece, and gives the share of the ray that is still of interest.
  template <class Visit>
  void forPiecesAlong(const b2RayCastInput& ray, Visit visit) const {
    Visitor<Visit> visitor{tree_, visit};
    tree_.RayCast(&visitor, ray);
  }

 private:
  template <class Visit>
  struct Visitor {
    const b2DynamicTree& tree;
    Visit& visit;

    const Piece& piece(int proxy) const { return *static_cast<const Piece*>(tree.GetUserData(proxy)); }
    bool QueryCallback(int proxy) {
      visit(piece(proxy));
      return true;
    }
    float RayCastCallback(const b2RayCastInput&, int proxy) { return visit(piece(proxy)); }
  };

  void noteChange(const b2AABB& room) {
    static constexpr std::size_t kMostChanges = 4096;
    if (changes_.size() < kMostChanges)
      changes_.push_back(room);
    else
      tooMany_ = true;
  }

  b2DynamicTree tree_;
  bool tooMany_ = false;
  std::vector<b2AABB> changes_;
  std::uint64_t round_ = 0;
};

// Box2D's test, with short ways for the commonest pairs among triggers: two circles, and a circle and
// a polygon. Like Box2D's, they count a polygon's skin and shapes that only just touch.
bool overlap(const Piece& piece, const b2Shape& area, const b2Transform& frame);

class World final : b2ContactFilter, b2DestructionListener {
 public:
  World();

  // One step of the simulation, then the contact and trigger handlers.
  void step();
  // Brings every shape that has changed up to date.
  void catchUp();
  // A static body wakes nothing by itself, so whatever it touches or covers is woken for it.
  void wake(b2Body& body);
  // Wakes one body; if it is a Body's, that takes part in the steps again.
  void rouse(b2Body& body);

  const Settings settings = loadSettings();
  b2World simulation{toBox(settings.gravity)};
  b2Body* ground;  // What joints to the world hold on to.
  // Moving shapes search the pieces near them once a step; the indexes note their changes so that a
  // search whose neighbourhood stayed the same need not be made again.
  PieceIndex solids, triggers;
  // Tells this world from those before it.
  const std::uint64_t serial = ++made_;
  Meetings meetings;

  std::uint32_t lastSerial = 0;
  // The bodies that are on and awake, or that the game has touched since the last step. Only these
  // prepare and write back: a sleeping body costs nothing.
  std::vector<BodyTwin*> moving;
  std::vector<JointTwin*> joints;
  // The solid shapes in the world whose contacts some component hears. Only their contacts are read.
  std::vector<ShapeTwin*> hearers;
  // What the last world step took, by the engine's clock.
  double stepSeconds = 0;
  // Shapes that must catch up, and those that triggers must look at again.
  std::vector<Ref<Shape>> changed;
  std::vector<ShapeTwin*> stirred;

 private:
  static inline std::uint64_t made_ = 0;

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}
};

inline World& world() { return Engine::current().facility<World>(); }

}  // namespace platform::box2d
