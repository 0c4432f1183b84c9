// The physics world's step, and how it keeps its indexes up to date.
#include "platform/box2d/world.h"

#include <chrono>

#include "platform/clock.h"

namespace platform::box2d {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;

struct Waker final : b2QueryCallback {
  World& world;
  explicit Waker(World& world) : world(world) {}
  bool ReportFixture(b2Fixture* fixture) override {
    world.rouse(*fixture->GetBody());
    return true;
  }
};

bool deeper(const BodyTwin* a, const BodyTwin* b) { return a->depth() < b->depth(); }

// Parents first. Handlers and moves add bodies at the end, so the list is seldom out of order.
void sortByDepth(std::vector<BodyTwin*>& bodies) {
  if (!std::is_sorted(bodies.begin(), bodies.end(), deeper))
    std::stable_sort(bodies.begin(), bodies.end(), deeper);
}

constexpr float kTouching = 10 * b2_epsilon;  // Box2D's own margin for shapes that touch.
// Around a piece in the index once it has moved. Wide enough that a walking body seldom leaves it (each
// time costs a move in the tree), narrow enough that searches do not wade through neighbours.
constexpr float kRoom = 1.5f;

bool circlesMeet(const b2CircleShape& a, const b2Transform& aFrame, const b2CircleShape& b,
                 const b2Transform& bFrame) {
  const float reach = a.m_radius + b.m_radius + kTouching;
  return b2DistanceSquared(b2Mul(aFrame, a.m_p), b2Mul(bFrame, b.m_p)) < reach * reach;
}

float squaredDistanceToSegment(b2Vec2 point, b2Vec2 from, b2Vec2 to) {
  const b2Vec2 along = to - from;
  const float length = along.LengthSquared();
  const float share = length > 0 ? b2Clamp(b2Dot(point - from, along) / length, 0.f, 1.f) : 0.f;
  return b2DistanceSquared(point, from + share * along);
}

bool circleMeetsPolygon(const b2CircleShape& circle, const b2Transform& circleFrame,
                        const b2PolygonShape& polygon, const b2Transform& polygonFrame) {
  const b2Vec2 centre = b2MulT(polygonFrame, b2Mul(circleFrame, circle.m_p));
  const float reach = circle.m_radius + polygon.m_radius + kTouching;
  float outside = -b2_maxFloat;
  for (int i = 0; i < polygon.m_count; ++i)
    outside = std::max(outside, b2Dot(polygon.m_normals[i], centre - polygon.m_vertices[i]));
  if (outside <= 0) return true;
  if (outside >= reach) return false;
  float nearest = b2_maxFloat;
  for (int i = 0; i < polygon.m_count; ++i)
    nearest = std::min(nearest, squaredDistanceToSegment(centre, polygon.m_vertices[i],
                                                         polygon.m_vertices[(i + 1) % polygon.m_count]));
  return nearest < reach * reach;
}

}  // namespace

bool overlap(const Piece& piece, const b2Shape& area, const b2Transform& frame) {
  const b2Shape& own = piece.shape();
  const b2Transform& ownFrame = piece.owner->frame;
  using Circle = const b2CircleShape&;
  using Polygon = const b2PolygonShape&;
  const b2Shape::Type ownType = own.GetType(), areaType = area.GetType();
  if (ownType == b2Shape::e_circle && areaType == b2Shape::e_circle)
    return circlesMeet(static_cast<Circle>(own), ownFrame, static_cast<Circle>(area), frame);
  if (ownType == b2Shape::e_circle && areaType == b2Shape::e_polygon)
    return circleMeetsPolygon(static_cast<Circle>(own), ownFrame, static_cast<Polygon>(area), frame);
  if (ownType == b2Shape::e_polygon && areaType == b2Shape::e_circle)
    return circleMeetsPolygon(static_cast<Circle>(area), frame, static_cast<Polygon>(own), ownFrame);
  return b2TestOverlap(&own, 0, &area, 0, ownFrame, frame);
}

// A piece is placed anew only when it leaves its room, and then with room around it again.
void PieceIndex::place(Piece& piece, const b2AABB& bounds) {
  piece.bounds = bounds;
  if (piece.proxy != b2_nullNode && piece.room.Contains(bounds)) return;
  const bool moved = piece.proxy != b2_nullNode;
  if (moved) noteChange(piece.room);
  // Most pieces never move: one gets room to move in once it has.
  const b2Vec2 margin = moved ? b2Vec2{kRoom, kRoom} : b2Vec2{0, 0};
  piece.room = {bounds.lowerBound - margin, bounds.upperBound + margin};
  noteChange(piece.room);
  if (piece.proxy == b2_nullNode)
    piece.proxy = tree_.CreateProxy(piece.room, &piece);
  else
    tree_.MoveProxy(piece.proxy, piece.room, b2Vec2_zero);
}

void PieceIndex::remove(const Piece& piece) {
  noteChange(piece.room);
  tree_.DestroyProxy(piece.proxy);
}

World::World() {
  simulation.SetContactFilter(this);
  simulation.SetContactListener(&meetings);
  simulation.SetDestructionListener(this);
  const b2BodyDef fixed;
  ground = simulation.CreateBody(&fixed);
}

// Bodies join `moving` while it is walked (woken, or moved by a parent), so it is walked by index.
void World::step() {
  catchUp();
  sortByDepth(moving);
  for (std::size_t i = 0; i < moving.size(); ++i) moving[i]->prepare();
  for (JointTwin* joint : joints) joint->prepare();

  const auto start = std::chrono::steady_clock::now();
  simulation.Step(kStepTime, kVelocityIterations, kPositionIterations);
  stepSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  meetings.findContacts(hearers);

  for (std::size_t i = 0; i < moving.size(); ++i) moving[i]->joinNeighbours();
  sortByDepth(moving);
  for (std::size_t i = 0; i < moving.size(); ++i) moving[i]->writeBack();
  std::erase_if(moving, [](BodyTwin* body) { return body->settle(); });
  catchUp();

  meetings.findOverlaps(stirred);
  for (ShapeTwin* shape : stirred) shape->stirred = false;
  stirred.clear();
  solids.forgetChanges();
  triggers.forgetChanges();
  meetings.deliver();
}

void World::catchUp() {
  for (const Ref<Shape>& shape : changed)
    if (shape) ShapeTwin::of(*shape).catchUp();
  changed.clear();
}

void World::wake(b2Body& body) {
  if (body.GetType() != b2_staticBody) return rouse(body);
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) rouse(*edge->other);
  if (!body.IsEnabled()) return;
  Waker waker(*this);
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
      simulation.QueryAABB(&waker, fixture->GetAABB(child));
}

void World::rouse(b2Body& body) {
  body.SetAwake(true);
  if (BodyTwin* twin = BodyTwin::in(body); twin && body.IsAwake()) twin->join();
}

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) { return ShapeTwin::of(*a).mayMeet(ShapeTwin::of(*b)); }

// Box2D wakes the two bodies as it destroys the joint.
void World::SayGoodbye(b2Joint* joint) {
  if (auto* twin = reinterpret_cast<JointTwin*>(joint->GetUserData().pointer)) twin->forget();
  for (b2Body* body : {joint->GetBodyA(), joint->GetBodyB()})
    if (BodyTwin* twin = BodyTwin::in(*body)) twin->join();
}

}  // namespace platform::box2d
