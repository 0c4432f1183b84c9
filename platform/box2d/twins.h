// What stands for each physics component in the world. Components only take note of changes; their
// twins catch up before the next query or step. No game code ever runs inside Box2D.
#pragma once

#include <limits>
#include <variant>

#include "platform/box2d/convert.h"
#include "platform/physics.h"

namespace platform::box2d {

class PieceIndex;
struct Settings;

class BodyTwin {
 public:
  explicit BodyTwin(Body& body) : body_(body) {}
  static BodyTwin& of(const Body& body) { return *body.twin_; }
  // The twin that a Box2D body stands for, if any.
  static BodyTwin* in(b2Body& simulated) {
    return reinterpret_cast<BodyTwin*>(simulated.GetUserData().pointer);
  }
  // The nearest Body on the object or above it.
  static Body* nearest(Object& object);

  void create();
  void destroy();
  void switchedOnOrOff();
  void noteTuning() {
    mustTune_ = true;
    stir();
  }
  // The game has moved or changed it: it takes part in the next step, asleep or not.
  void stir();
  // Whether the component and Box2D both have this velocity and spin already, so the next step would
  // write neither.
  bool holds(Vec2 velocity, float spin) const;
  // Box2D has woken it, or will: it takes part until it sleeps again.
  void join();
  // The object has been moved, or one of its parents.
  void objectMoved() {
    if (!writing_) stir();
  }
  void addSolid(ShapeTwin& shape);
  void removeSolid(ShapeTwin& shape);
  // Has every shape at or below the object look again at which body it belongs to.
  void reviewShapes();

  // Before the step: the object's pose and the component's settings, velocity and forces.
  void prepare();
  // After it: Box2D may have woken what it touches.
  void joinNeighbours() const;
  // After it, parents first.
  void writeBack();
  // Asleep or out of the world, and untouched since: it leaves the steps alone until it is stirred.
  bool settle();

  b2Body& simulated() const { return *simulated_; }
  Vec2 centreOfMass() const;
  // How many objects lie above the Body's. It is kept until the object or one above it gets another parent.
  int depth() const {
    if (depth_ < 0) depth_ = countDepth();
    return depth_;
  }
  void objectRehomed() { depth_ = -1; }

 private:
  int countDepth() const;
  bool followObject();
  float angleOf(const Placement& place);
  bool glide();
  void leaveSteps();
  void tune();
  b2MassData massData() const;
  void layRail();
  bool freezeIfBroken();

  Body& body_;
  b2Body* simulated_ = nullptr;  // From onCreate to onDestroy.
  b2Joint* rail_ = nullptr;      // Holds x still.
  std::vector<ShapeTwin*> solids_;
  bool mustTune_ = true, gone_ = false, frozen_ = false;
  bool listed_ = false, stirred_ = false, writing_ = false;
  // Moved by the game as a kinematic body: it goes there by velocity in this step, not by a jump.
  bool gliding_ = false;
  mutable int depth_ = -1;  // Unknown below 0.

  // The object's placement and Box2D's pose when they last agreed.
  std::optional<Placement> agreed_;
  b2Vec2 position_{0, 0};
  float angle_ = 0;
  // The up direction last followed, and Box2D's angle for it.
  Vec2 followedUp_{std::numeric_limits<float>::quiet_NaN(), 0};
  float followedAngle_ = 0;
  // The object's rotation at some angle of the body: turning on from there keeps it mirrored.
  Rotation baseRotation_;
  float baseAngle_ = 0;
};

// One convex part of a shape, as queries and triggers see it.
struct Piece {
  std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape> form;
  ShapeTwin* owner = nullptr;
  b2AABB bounds{};
  b2AABB room{};  // What the index holds: the bounds with room to move, so that it is seldom updated.
  int proxy = b2_nullNode;

  const b2Shape& shape() const {
    return std::visit([](const b2Shape& held) -> const b2Shape& { return held; }, form);
  }
};

class ShapeTwin {
 public:
  explicit ShapeTwin(Shape& shape) : shape(shape) {}
  static ShapeTwin& of(const Shape& shape) { return *shape.twin_; }
  static ShapeTwin& of(b2Fixture& fixture) {
    return *reinterpret_cast<ShapeTwin*>(fixture.GetUserData().pointer);
  }

  enum Change { Moved = 1, Rehomed = 2, Rebuilt = 4, Relisten = 8 };
  void note(Change change);
  void catchUp();
  // Out of the world, at once.
  void leave();
  // Switched off: out of the world, or only streamed out (see `dormant`).
  void switchedOff();

  // Its stay in the world is still the one that had this number.
  bool present(std::uint32_t since) const { return serial == since && shape.reachable(); }
  bool ignores(const Shape& other) const;
  bool mayMeet(const ShapeTwin& other) const;
  // The same, for a caller that already holds the world's settings.
  bool mayMeet(const ShapeTwin& other, const Settings& settings) const;
  // What stands for its surface where that faces this way: a ShapeSide, or itself.
  ShapeTwin& sideFacing(Vec2 outward);

  Shape& shape;
  std::vector<Ref<Shape>> ignored;
  Ref<Shape> walls, ceilings;

  // As of the last catchUp().
  std::uint32_t serial = 0;  // New each time it enters the world; 0 while it is outside.
  // Where it comes in the order of entering the world, which sorts what a search finds. A shape
  // that was streamed out keeps its place when it comes back, as if it had never left.
  std::uint32_t rank = 0;
  bool keepsRank = false;
  // Streamed out, with its fixtures left in Box2D just as they were: what lies on it stays there, and
  // Box2D makes and solves its contacts in the order it would have had without streaming (new fixtures
  // would have new proxies, in other places of its tree). Searches, triggers and contact handlers pass
  // over it, as if it had left.
  bool dormant = false;
  Ref<Body> body;
  bool trigger = false;
  b2Transform frame;  // Where the pieces' space lies in the world.
  std::vector<Piece> pieces;
  bool stirred = false;  // Moved or changed since triggers were last looked at.
  // What the last search from this shape, the first of its object's stirred shapes, found: the pieces
  // whose rooms met `region` (its shapes' rooms), in that world and round of the indexes, among the
  // triggers and, for shapes with a trigger among them, the solids. While it is searched for in every
  // step, and nothing changes in that region, the same will do.
  struct NearPieces {
    std::uint64_t world = 0, round = 0;
    b2AABB region{};
    bool withSolids = false;
    std::vector<const Piece*> pieces;
  } near;
  // Whether some component hears of it: on its object or its Body's, and for contacts, on its sides.
  bool hearsContacts = false, hearsTriggers = false;

  b2Body* holder() const { return holder_; }
  // What a component may hear of a shape's pairs: its contacts or its triggers, and of those, the stays.
  enum Hearing { Contacts, ContactStays, Triggers, TriggerStays };
  static Hearing hearing(bool ofTrigger, bool stay) { return static_cast<Hearing>(2 * ofTrigger + stay); }
  static constexpr bool Handlers::*kHeard[] = {&Handlers::contacts, &Handlers::contactStay,
                                               &Handlers::triggers, &Handlers::triggerStay};
  // The components that hear it so: on its object, then on its Body's.
  const std::vector<Ref<Component>>& listeners(Hearing hearing) {
    if (!listenersKnown_) collectListeners();
    return listeners_[hearing];
  }
  void forgetListeners() {
    listenersKnown_ = false;
    ++forgottenListeners;
  }
  // How often any shape's listeners were forgotten: while this stays, no pair gains a listener.
  static inline std::uint64_t forgottenListeners = 0;
  // Whether a stay of one of its pairs may reach a component (while the listeners are not known, it may).
  bool mayHearStays(bool ofTrigger) const {
    return !listenersKnown_ || !listeners_[hearing(ofTrigger, true)].empty();
  }

 private:
  bool ridesBody() const { return body && !trigger; }
  bool mayBeHollow() const;
  void relisten();
  void collectListeners();
  void leaveAsOutOfReach();
  bool mayDoze() const;
  void doze();
  void wakeInPlace();
  void enter();
  void build(const Footprint& footprint);
  void addLoop(const Footprint::Points& outline);
  void addFixture(const b2Shape& form);
  void unbuild();
  void place(bool moveHolder = true);
  PieceIndex& index() const;

  int changes_ = 0;
  bool hollow_ = false, warned_ = false, hearing_ = false, listenersKnown_ = false;
  std::vector<Ref<Component>> listeners_[4];  // By `Hearing`.
  Placement built_;                           // The object's space within `frame`, when the pieces were made.
  // For a shape whose frame is its own object's: the turn of the frame and the object's space within
  // it, which depend only on the object's axes, as of the last axes seen.
  struct OwnFrame {
    Vec2 xAxis{std::numeric_limits<float>::quiet_NaN(), 0}, yAxis;
    b2Rot turn;
    Placement inFrame;
  } ownFrame_;
  b2Body* holder_ = nullptr;  // Of the fixtures: the Body's, or a static one of the shape's own.
  BodyTwin* carrier_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
};

class JointTwin {
 public:
  explicit JointTwin(Joint& joint) : joint_(joint) {}

  // The joint has a new partner, or is to be tied to the world.
  void startOver();
  // Before the step: takes hold or lets go, as its bodies allow.
  void prepare();
  void letGo();
  // Box2D has destroyed the joint along with one of its bodies.
  void forget() { held_ = nullptr; }

 private:
  void create(b2Body& other, b2Body& own);
  Vec2 otherPoint() const;
  float swingingMass() const;

  Joint& joint_;
  b2Joint* held_ = nullptr;
  bool toWorld_ = true;
  std::optional<float> rest_;  // The angle or length at which it first took hold.
};

}  // namespace platform::box2d
