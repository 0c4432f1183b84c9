// The physics world's step, and how it keeps its indexes up to date.
#include "platform/box2d/world.h"

#include "platform/clock.h"

namespace platform::box2d {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;

struct Waker final : b2QueryCallback {
  bool ReportFixture(b2Fixture* fixture) override {
    fixture->GetBody()->SetAwake(true);
    return true;
  }
};

}  // namespace

void PieceIndex::place(Piece& piece, const b2AABB& bounds) {
  if (piece.proxy == b2_nullNode) {
    piece.proxy = tree_.CreateProxy(bounds, &piece);
  } else {
    // The tree leaves room ahead of what moves, but a teleport says nothing about the next move.
    const b2Vec2 moved = bounds.lowerBound - piece.bounds.lowerBound;
    tree_.MoveProxy(piece.proxy, bounds,
                    moved.LengthSquared() < b2_maxTranslationSquared ? moved : b2Vec2_zero);
  }
  piece.bounds = bounds;
}

void PieceIndex::remove(const Piece& piece) { tree_.DestroyProxy(piece.proxy); }

World::World() {
  simulation.SetContactFilter(this);
  simulation.SetContactListener(&meetings);
  simulation.SetDestructionListener(this);
  const b2BodyDef fixed;
  ground = simulation.CreateBody(&fixed);
}

void World::step() {
  catchUp();
  for (BodyTwin* body : bodies) body->prepare();
  for (JointTwin* joint : joints) joint->prepare();

  simulation.Step(kStepTime, kVelocityIterations, kPositionIterations);
  meetings.findContacts(simulation);

  if (!std::ranges::is_sorted(bodies, {}, &BodyTwin::depth))
    std::ranges::stable_sort(bodies, {}, &BodyTwin::depth);
  for (BodyTwin* body : bodies) body->writeBack();
  catchUp();

  meetings.findOverlaps(stirred);
  for (ShapeTwin* shape : stirred) shape->stirred = false;
  stirred.clear();
  meetings.deliver();
}

void World::catchUp() {
  for (const Ref<Shape>& shape : changed)
    if (shape) ShapeTwin::of(*shape).catchUp();
  changed.clear();
}

void World::wake(b2Body& body) {
  if (body.GetType() != b2_staticBody) return body.SetAwake(true);
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  if (!body.IsEnabled()) return;
  Waker waker;
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
      simulation.QueryAABB(&waker, fixture->GetAABB(child));
}

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) { return ShapeTwin::of(*a).mayMeet(ShapeTwin::of(*b)); }

void World::SayGoodbye(b2Joint* joint) {
  if (auto* twin = reinterpret_cast<JointTwin*>(joint->GetUserData().pointer)) twin->forget();
}

}  // namespace platform::box2d
