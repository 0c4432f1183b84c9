// 2D physics: bodies, shapes, joints, contacts and queries. Angles are in degrees, counter-clockwise.
// A field is written in data under its member's name, without the underscore.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/drawing.h"

namespace platform {

namespace box2d {
class BodyTwin;
class JointTwin;
class ShapeTwin;
}  // namespace box2d

// Lets physics move its object. While it is disabled it keeps its velocity, and neither it nor its
// shapes take part in anything; deactivating the object stops it.
class Body final : public Component {
 public:
  enum class Kind { Dynamic, Kinematic, Static };

  Body();
  ~Body() override;

  Kind kind() const { return kind_; }
  // Changing to Kinematic or Static stops the body.
  void setKind(Kind kind);

  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 velocity);
  // Degrees a second.
  float spin() const { return spin_; }
  void setSpin(float spin);

  // Each acts on a dynamic body for the next world step only: the velocity gains force * 0.02 / mass.
  void push(Vec2 force);
  void pushAt(Vec2 force, Vec2 worldPoint);
  void twist(float torque);

  float mass() const { return mass_; }
  void setMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float spinDrag() const { return spinDrag_; }
  void setSpinDrag(float drag);
  bool lockX() const { return lockX_; }
  void setLockX(bool lock);
  bool lockRotation() const { return lockRotation_; }
  void setLockRotation(bool lock);

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onObjectChange(ObjectChange change) override;
  std::string problem() const;

 private:
  friend struct BodyDescription;
  friend class box2d::BodyTwin;

  template <class T>
  void tune(T& setting, T value);
  bool takesForces() const;

  Kind kind_ = Kind::Dynamic;  // "Dynamic", "Kinematic" or "Static".
  float mass_ = 1, gravityScale_ = 1, drag_ = 0, spinDrag_ = 0.05f;
  bool lockX_ = false, lockRotation_ = false, neverSleeps_ = false;
  // From the object's position, unscaled. Left out, it is the middle of the solid shapes.
  std::optional<Vec2> centreOfMass_;

  Vec2 velocity_, force_;
  float spin_ = 0, torque_ = 0;
  std::unique_ptr<box2d::BodyTwin> twin_;
};

// What a shape covers, in its object's own space.
struct Footprint {
  using Points = std::vector<Vec2>;

  // Convex and counter-clockwise, 8 corners at most. Two points are a line, one is a circle's centre.
  std::vector<Points> pieces;
  // Closed loops round the pieces, with the solid side on their left.
  std::vector<Points> outlines;
  float radius = 0;

  // Moves it into another space; mirrored, it still runs counter-clockwise.
  void place(const Placement& place);
};

// An area that collides or, as a trigger, only notices. It takes its object's layer, scale and
// mirroring, and belongs to the nearest Body on that object or above it; without one it is static.
class Shape : public Component {
 public:
  ~Shape() override;

  Ref<Body> body() const;
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  bool trigger() const { return trigger_; }
  void setTrigger(bool trigger);

  const Footprint& footprint() const;
  // The upright box round it in the world, whether it is enabled or not.
  Rect bounds() const;

  void onEnable() override;
  void onDisable() override;
  void onOffForGood() override;
  void onDestroy() override;
  void onObjectChange(ObjectChange change) override;
  std::string problem() const;

 protected:
  Shape();
  // To be called when makeFootprint() would give something new.
  void reshape();

 private:
  friend struct ShapeDescription;
  friend class box2d::ShapeTwin;

  // Without the offset.
  virtual Footprint makeFootprint() const = 0;

  Vec2 offset_;
  bool trigger_ = false;
  float friction_ = 0.4f;  // Two shapes rub with the root of their product,
  float bounce_ = 0;       // and bounce with the greater value, 0 to 1.

  mutable std::optional<Footprint> footprint_;
  std::unique_ptr<box2d::ShapeTwin> twin_;
};

// Centred on the offset.
class BoxShape final : public Shape {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  std::string problem() const;

 private:
  friend struct BoxShapeDescription;
  Footprint makeFootprint() const override;

  Vec2 size_{1, 1};
};

// Stays round: it takes the greater of its object's two scales.
class CircleShape final : public Shape {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  std::string problem() const;

 private:
  friend struct CircleShapeDescription;
  Footprint makeFootprint() const override;

  float radius_ = 0.5f;
};

// "points": [[x, y], ...], either way round. It may be concave, but must not cross itself.
class PolygonShape final : public Shape {
 public:
  std::string problem() const;

 private:
  friend struct PolygonShapeDescription;
  Footprint makeFootprint() const override;

  std::vector<Vec2> points_;
};

// "points": [[x, y], ...], an open line without thickness that is solid from both sides.
class ChainShape final : public Shape {
 public:
  std::string problem() const;

 private:
  friend struct ChainShapeDescription;
  Footprint makeFootprint() const override;

  std::vector<Vec2> points_;
};

// Seamless ground drawn in characters, the top row first. The bottom left corner is at the offset.
//
//   "Terrain": {"cell": [1, 1], "rows": ["      <##>>>    #",
//                                        "   <<<#######   #",
//                                        "##############..#"]}
//
// '#' is solid; ' ' and '.' are empty. '<' is a slope up to the right and '>' a slope down. A run of
// them is one slope, one cell high: "<" is 45 degrees, "<<" 27, "<<<" 18. Rows may differ in length.
class Terrain final : public Shape {
 public:
  std::string problem() const;

 private:
  friend struct TerrainDescription;
  Footprint makeFootprint() const override;

  std::vector<std::string> rows_;
  Vec2 cell_{1, 1};
};

// Draws the shapes of its object that have an outline, so that ground is authored only once.
class TerrainView final : public Drawn {
 public:
  Color fill{0.35f, 0.27f, 0.2f}, edge{0.4f, 0.65f, 0.3f};
  float edgeWidth = 0.12f;  // In world units; 0 for no edge.

  void paint(Painter& painter) const override;
  std::optional<Rect> bounds() const override;
  std::string problem() const;
};

// Stands for the walls or the ceilings of the shape on its parent: what touches those has a contact
// with this object instead, so a floor and the wall beside it are two contacts while the ground stays
// seamless. It takes its parent's layer, and its tag unless it has one. Queries and triggers ignore it.
class ShapeSide final : public Shape {
 public:
  enum class Facing { Walls, Ceilings };

  void onCreate() override;
  void onObjectChange(ObjectChange change) override;
  std::string problem() const;

 private:
  friend struct ShapeSideDescription;
  Footprint makeFootprint() const override { return {}; }

  Facing facing_ = Facing::Walls;  // "Walls" (steeper than about 50 degrees) or "Ceilings".
};

// The two pass through each other and set off no triggers, for as long as both exist.
void ignoreCollisions(Shape& a, Shape& b);

struct ContactPoint {
  Vec2 position;
  Vec2 normal;  // From the other shape's surface toward the receiver.
};

// Two solid shapes touching, as one of them sees it. Valid only while the handler runs.
struct Contact {
  Shape& other;
  std::span<const ContactPoint> points;  // None when the contact ends.
  Vec2 relativeVelocity;                 // The other's minus the receiver's, before the step.

  Object& object() const { return other.object(); }
};

// Ties the Body of its object to the Body `other`, or to the world when that is left empty. It holds
// while both are on and one of them is dynamic, and lets go for good when `other` is destroyed.
class Joint : public Component {
 public:
  ~Joint() override;

  Ref<Body> other() const { return other_; }
  void connectTo(Ref<Body> other);
  // Where `anchor` is in the world.
  Vec2 anchorPoint() const;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  std::string problem() const;

 protected:
  Joint();

 private:
  friend struct JointDescription;
  friend class box2d::JointTwin;

  Ref<Body> other_;
  Vec2 anchor_;  // In the object's own space.
  // In the space of `other`, or of the world. Left out, it is wherever `anchor` is when the joint
  // takes hold; for a Spring, the position of `other`.
  std::optional<Vec2> otherAnchor_;
  bool collide_ = false;  // Whether the two bodies still collide with each other.

  std::unique_ptr<box2d::JointTwin> twin_;
};

class Hinge final : public Joint {
 public:
  // [least, most]: how far the body may turn against the other, from where it first took hold.
  std::optional<Vec2> limits;

  std::string problem() const;
};

class Spring final : public Joint {
 public:
  std::optional<float> length;  // At rest. Left out, the distance at which it first took hold.
  float frequency = 2;          // Swings a second.
  float damping = 0.1f;         // 0 swings for ever, 1 not at all.

  std::string problem() const;
};

class Weld final : public Joint {};

struct Hit {
  Ref<Shape> shape;
  Vec2 point, normal;
  float distance = 0;

  Object& object() const { return shape->object(); }
  const std::string& tag() const { return object().tag(); }
};

Vec2 worldGravity();
// Every layer but the one that queries ignore.
Layers anyLayer();

using ShapeFilter = std::function<bool(const Shape&)>;

// The nearest hit. The direction may have any length. A ray that starts inside a shape hits it at
// distance 0, with the normal against the ray; a ray without direction or length hits nothing.
std::optional<Hit> castRay(Vec2 origin, Vec2 direction, float length, Layers layers = anyLayer(),
                           const ShapeFilter& ignores = {});
std::optional<Hit> castLine(Vec2 from, Vec2 to, Layers layers = anyLayer(), const ShapeFilter& ignores = {});

// Each shape once, in the order in which they were enabled.
std::vector<Ref<Shape>> shapesInCircle(Vec2 centre, float radius, Layers layers = anyLayer());
std::vector<Ref<Shape>> shapesInBox(Vec2 centre, Vec2 size, float angle = 0, Layers layers = anyLayer());
std::vector<Ref<Shape>> shapesAt(Vec2 point, Layers layers = anyLayer());

}  // namespace platform
