// What every shape shares: its footprint, its layer, its body and its place in the indexes.
#include "platform/box2d/world.h"
#include "platform/describe.h"

namespace platform {

using box2d::ShapeTwin;

// Setters and object changes do not touch Box2D themselves: they note on the twin what kind of
// change it was, and ShapeTwin::catchUp later works all of them in at once. Switching off is the
// exception and takes effect immediately.
COMPONENT(Shape) { FIELDS(offset_, trigger_, friction_, bounce_); }

Shape::Shape() : twin_(std::make_unique<ShapeTwin>(*this)) {}
Shape::~Shape() = default;

std::string Shape::problem() const {
  return box2d::firstOutOfRange({{"friction", friction_, 0, 1000}, {"bounce", bounce_, 0, 1}});
}

Ref<Body> Shape::body() const { return box2d::BodyTwin::nearest(object()); }

void Shape::setOffset(Vec2 offset) {
  if (std::exchange(offset_, offset) != offset) reshape();
}

// The outline stays the same, so the cached footprint is kept; only the twin is built anew, since
// a trigger has no fixtures and lives in another index.
void Shape::setTrigger(bool trigger) {
  if (std::exchange(trigger_, trigger) != trigger) twin_->note(ShapeTwin::Rebuilt);
}

void Shape::reshape() {
  footprint_.reset();
  twin_->note(ShapeTwin::Rebuilt);
}

// Made on first use and kept until reshape, in the object's own coordinates with the offset
// already in it. Callers that place it further do so on a copy.
const Footprint& Shape::footprint() const {
  if (!footprint_) {
    footprint_ = makeFootprint();
    footprint_->place({offset_});
  }
  return *footprint_;
}

Rect Shape::bounds() const {
  Footprint placed = footprint();
  placed.place(Placement::of(object()));
  Footprint::Points points;
  for (const Footprint::Points& piece : placed.pieces)
    points.insert(points.end(), piece.begin(), piece.end());
  // Without points there is nothing to go around, so the bounds shrink to the object's position.
  if (points.empty()) points.push_back(object().position().xy());
  return Rect::around(points).grown(placed.radius);
}

void Shape::onEnable() { twin_->note(ShapeTwin::Rehomed); }
// Acts at once, because `note` passes over a shape that is off.
void Shape::onDisable() { twin_->switchedOff(); }

void Shape::onOffForGood() {
  // A dormant twin still has its fixtures in Box2D, waiting for the shape to come back. Now it
  // will not, so they go.
  if (twin_->dormant) twin_->leave();
}

void Shape::onDestroy() {
  onOffForGood();
  // The list holds bare pointers, and leaving the world does not take the twin out of it.
  if (twin_->stirred) std::erase(box2d::world().stirred, twin_.get());
  box2d::world().meetings.endAllOf(*twin_);
}

void Shape::onObjectChange(ObjectChange change) {
  switch (change) {
    case ObjectChange::Pose: return twin_->note(ShapeTwin::Moved);
    case ObjectChange::Parent: return twin_->note(ShapeTwin::Rehomed);
    // The layer decides whom the shape may meet. New fixtures make Box2D start its contacts
    // afresh.
    case ObjectChange::Layer: return twin_->note(ShapeTwin::Rebuilt);
    // The listeners are forgotten right away and not in catchUp, since `note` does nothing while
    // the shape is off.
    case ObjectChange::Listeners: twin_->forgetListeners(); return twin_->note(ShapeTwin::Relisten);
  }
}

ENUM(ShapeSide::Facing, "Walls", "Ceilings");

COMPONENT(ShapeSide) {
  EXTENDS(Shape);
  FIELDS(facing_);
}

std::string ShapeSide::problem() const {
  return object().parent() && object().parent()->get<Shape>() ? Shape::problem() : "its parent has no shape";
}

// The shape that it stands for hears what is heard here.
void ShapeSide::onObjectChange(ObjectChange change) {
  Shape::onObjectChange(change);
  if (change != ObjectChange::Listeners || !object().parent()) return;
  if (const Ref<Shape> whole = object().parent()->get<Shape>()) {
    ShapeTwin::of(*whole).forgetListeners();
    ShapeTwin::of(*whole).note(ShapeTwin::Relisten);
  }
}

// Enters itself in the twin of the parent's shape, where sideFacing finds it. The layer is always
// the parent's, the tag only if it has none of its own.
void ShapeSide::onCreate() {
  const Ref<Object> parent = object().parent();
  ShapeTwin& whole = ShapeTwin::of(*parent->get<Shape>());
  (facing_ == Facing::Walls ? whole.walls : whole.ceilings) = this;
  object().setLayer(parent->layer());
  if (object().tag().empty()) object().setTag(parent->tag());
}

// Kept on the twin of `a` alone, which is enough because mayMeet asks both twins. Asking again for
// the same pair costs no rebuild.
void ignoreCollisions(Shape& a, Shape& b) {
  ShapeTwin& twin = ShapeTwin::of(a);
  if (twin.ignores(b)) return;
  std::erase(twin.ignored, Ref<Shape>());
  twin.ignored.emplace_back(b);
  twin.note(ShapeTwin::Rebuilt);
}

namespace box2d {
namespace {

// Where `inner` lies as seen from the frame.
Placement within(const b2Transform& frame, const Placement& inner) {
  // The origin is shifted and turned back, the axes are only turned. The frame has no scale, so
  // the scale stays in the axes.
  return {fromBox(b2MulT(frame, toBox(inner.origin))), fromBox(b2MulT(frame.q, toBox(inner.xAxis))),
          fromBox(b2MulT(frame.q, toBox(inner.yAxis)))};
}

// Moving, turning and re-parenting leave rounding noise that is no reason to rebuild a shape.
bool nearlySame(const Placement& a, const Placement& b) {
  // The limits are for squares: an axis may be off by a ten-thousandth of its length, and the
  // origin by less than 0.002.
  auto sameAxis = [](Vec2 u, Vec2 v) { return (u - v).squaredLength() <= 1e-8f * u.squaredLength(); };
  return (a.origin - b.origin).squaredLength() < 4e-6f && sameAxis(a.xAxis, b.xAxis) &&
         sameAxis(a.yAxis, b.yAxis);
}

// The loop without the points that Box2D would find too close to their neighbours.
std::vector<b2Vec2> cornersOf(const Footprint::Points& loop) {
  // Box2D insists that neighbours in a chain are more than b2_linearSlop apart; the extra tenth
  // leaves room for rounding. Each point is measured from the last one kept, and the end of the
  // loop from its start.
  auto apart = [](b2Vec2 a, b2Vec2 b) { return b2Distance(a, b) > 1.1f * b2_linearSlop; };
  std::vector<b2Vec2> corners;
  for (Vec2 point : loop)
    if (corners.empty() || apart(corners.back(), toBox(point))) corners.push_back(toBox(point));
  while (corners.size() > 1 && !apart(corners.back(), corners.front())) corners.pop_back();
  return corners;
}

// Filled in by hand, since b2PolygonShape::Set aborts on slivers.
std::optional<Piece> polygonPiece(const std::vector<b2Vec2>& corners) {
  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(corners.size());
  float doubleArea = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const b2Vec2 corner = corners[i], next = corners[(i + 1) % corners.size()];
    polygon.m_vertices[i] = corner;
    // The right-hand side of each edge, which is the outside only because the corners run
    // counter-clockwise.
    polygon.m_normals[i] = b2Cross(next - corner, 1.f);
    polygon.m_normals[i].Normalize();
    polygon.m_centroid += 1.f / static_cast<float>(corners.size()) * corner;
    doubleArea += b2Cross(corner - corners[0], next - corners[0]);
  }
  // Also turns away fewer than three corners and clockwise loops, whose sums are 0 or negative.
  if (doubleArea < 1e-5f) return std::nullopt;
  return Piece{polygon};
}

// Nothing for what is too small to collide.
std::optional<Piece> makePiece(const Footprint::Points& points, float radius) {
  if (points.size() == 1) {
    b2CircleShape circle;
    circle.m_p = toBox(points[0]);
    circle.m_radius = radius;
    return Piece{circle};
  }
  const std::vector<b2Vec2> corners = cornersOf(points);
  // Two corners make a line, whether from a chain or from a polygon piece so thin that its other
  // corners were dropped.
  if (corners.size() != 2) return polygonPiece(corners);
  b2EdgeShape line;
  line.SetTwoSided(corners[0], corners[1]);
  return Piece{line};
}

bool hears(const Object& object, bool Handlers::*kind) {
  return std::ranges::any_of(object.components(), [&](const auto& c) { return c->info().handlers.*kind; });
}

bool hears(const Shape& shape, const Ref<Body>& body, bool Handlers::*kind) {
  return hears(shape.object(), kind) || (body && hears(body->object(), kind));
}

bool footprintWithinReach(const Footprint& footprint) {
  auto pieceWithinReach = [](const Footprint::Points& piece) {
    return std::ranges::all_of(piece, [](Vec2 point) { return withinReach(point); });
  };
  return footprint.radius <= kReach && std::ranges::all_of(footprint.pieces, pieceWithinReach);
}

}  // namespace

bool ShapeTwin::ignores(const Shape& other) const {
  return std::ranges::any_of(ignored, [&](const Ref<Shape>& entry) { return entry.get() == &other; });
}

bool ShapeTwin::mayMeet(const ShapeTwin& other) const { return mayMeet(other, world().settings); }

bool ShapeTwin::mayMeet(const ShapeTwin& other, const Settings& settings) const {
  const Object &own = shape.object(), &theirs = other.shape.object();
  // Shapes of one object or one body never meet. Two shapes without a body both have a null one,
  // which must not count as the same.
  if (&own == &theirs || (body && body == other.body)) return false;
  // The layer table is symmetric and is asked once; the ignore lists are not, so both are asked.
  return !settings.passesThrough[own.layer()].has(theirs.layer()) && !ignores(other.shape) &&
         !other.ignores(shape);
}

// An outward direction of (0.8, -0.6) is a wall, (0.6, -0.8) a ceiling, and (0, 1) a floor, which
// belongs to the shape itself. So does a side that is missing or not in the world.
ShapeTwin& ShapeTwin::sideFacing(Vec2 outward) {
  constexpr float kSteepest = 0.75f;  // Of a floor or ceiling: the sine of its slope.
  const Shape* side = std::abs(outward.x) > kSteepest ? walls.get()
                      : outward.y < 0                 ? ceilings.get()
                                                      : nullptr;
  return side && of(*side).serial ? of(*side) : *this;
}

void ShapeTwin::note(Change change) {
  if (!shape.isOn()) return;
  // Bits left in changes_ mean that the shape is already in the list, so it is queued once however
  // many changes follow.
  if (!changes_) world().changed.emplace_back(shape);
  changes_ |= change;
}

void ShapeTwin::catchUp() {
  const int changes = std::exchange(changes_, 0);
  // Changed, then streamed out before it caught up: it looks again when it comes back, unless it is
  // to be built anew.
  if (dormant && !shape.isOn()) {
    if (changes & Rebuilt) leave();
    return;
  }
  const Ref<Body> owner = changes & Rehomed ? shape.body() : body;
  // Must come before the two assignments: leaving takes the pieces out of the index that the old
  // `trigger` names, and reads the old body to decide about the rank.
  if (owner != body || trigger != shape.trigger()) leave();
  body = owner;
  trigger = shape.trigger();
  if (!shape.isOn() || !shape.reachable() || (body && !body->isOn())) return leave();

  const Placement own = Placement::of(shape.object());
  // With the body on another object, that object gives the frame, and the shape's own placement is
  // built into its pieces.
  const bool hangsFromBody = ridesBody() && &body->object() != &shape.object();
  const Placement carrier = hangsFromBody ? Placement::of(body->object()) : own;
  if (!withinReach(own) || !withinReach(carrier)) return leaveAsOutOfReach();
  if (hangsFromBody) {
    // Three cases: the frame of the body's object; the shape only shifted, with axes equal bit for
    // bit, so the known turn and inner placement still hold; or all worked out anew.
    frame = frameOf(carrier);
  } else if (sameBits(own.xAxis, ownFrame_.xAxis) && sameBits(own.yAxis, ownFrame_.yAxis)) {
    frame = {toBox(own.origin), ownFrame_.turn};
  } else {
    frame = frameOf(own);
    ownFrame_ = {own.xAxis, own.yAxis, frame.q, within(frame, own)};
  }
  const Placement inFrame = hangsFromBody ? within(frame, own) : ownFrame_.inFrame;
  // A body that changed between dynamic and another kind needs the other sort of fixtures, even if
  // nothing has moved.
  const bool same = !(changes & Rebuilt) && hollow_ == mayBeHollow() && nearlySame(inFrame, built_);
  if (dormant && same) return wakeInPlace();
  const bool rebuilt = !serial || !same;
  if (rebuilt) {
    // A copy, since the shape keeps its footprint for the next time.
    Footprint footprint = shape.footprint();
    footprint.place(inFrame);
    if (!footprintWithinReach(footprint)) return leaveAsOutOfReach();
    build(footprint);
    built_ = inFrame;
  }
  // Comes after building, because relisten counts a shape as a hearer only if it has fixtures.
  if (rebuilt || changes & (Rehomed | Relisten)) relisten();
  place();
}

void ShapeTwin::relisten() {
  listenersKnown_ = false;
  hearsTriggers = hears(shape, body, &Handlers::triggers);
  auto sideHears = [&](const Ref<Shape>& side) {
    return side && hears(*side, side->body(), &Handlers::contacts);
  };
  // What the sides handle counts for the whole shape, since its fixtures make the contacts.
  hearsContacts = hears(shape, body, &Handlers::contacts) || sideHears(walls) || sideHears(ceilings);
  const bool hearing = hearsContacts && !fixtures_.empty();
  // Changing the list only when the answer changes keeps each twin in it at most once.
  if (hearing == hearing_) return;
  hearing_ = hearing;
  if (hearing)
    world().hearers.push_back(this);
  else
    std::erase(world().hearers, this);
}

void ShapeTwin::leave() {
  unbuild();
  // Only a twin that is in the world decides this. A dormant one has serial 0, so leaving keeps
  // the rank that doze saved for it.
  if (serial) keepsRank = shape.streamedOut() || (body && body->streamedOut());
  serial = 0;
}

void ShapeTwin::switchedOff() {
  if (mayDoze())
    doze();
  else
    leave();
}

// Only a solid shape that is streamed out, and that the game has left on, dozes. One on a dynamic
// body leaves with it, since that body is frozen out of the world.
bool ShapeTwin::mayDoze() const {
  return serial && !trigger && holder_ && !fixtures_.empty() && shape.streamedOut() && shape.enabled() &&
         shape.reachable() && (!body || (body->isOn() && body->kind() != Body::Kind::Dynamic));
}

// Takes the shape out of queries, hearing and pending work but leaves its fixtures in Box2D, so
// what rests on it is not disturbed. The proxies are cleared so that unbuild does not remove them
// a second time.
void ShapeTwin::doze() {
  if (std::exchange(hearing_, false)) std::erase(world().hearers, this);
  if (std::exchange(stirred, false)) std::erase(world().stirred, this);
  for (Piece& piece : pieces) {
    index().remove(piece);
    piece.proxy = b2_nullNode;
  }
  keepsRank = true;
  serial = 0;
  dormant = true;
}

// Back from streaming. Box2D's side is left as it was unless the shape has moved meanwhile, so it wakes
// nothing that would not have woken.
void ShapeTwin::wakeInPlace() {
  dormant = false;
  enter();
  relisten();
  // Moving the holder also wakes it, so that is asked for only if position or angle differ.
  place(holder_->GetPosition() != frame.p || holder_->GetAngle() != frame.q.GetAngle());
}

// A rebuild keeps the serial, so the shape's meetings go on. Coming back gives a new one: a shape
// with serial and rank 7 that was streamed out may return with serial 12 and rank 7, but if the
// game switched it off, the rank becomes 12 too.
void ShapeTwin::enter() {
  if (serial) return;
  serial = ++world().lastSerial;
  if (!std::exchange(keepsRank, false) || !rank) rank = serial;
}

void ShapeTwin::leaveAsOutOfReach() {
  leave();
  if (!std::exchange(warned_, true))
    logWarning(shape.whereabouts(), ": too large or too far out for physics");
}

// Outlines are seamless, but they do not collide with each other, so a dynamic body needs the pieces.
bool ShapeTwin::mayBeHollow() const { return !body || body->kind() != Body::Kind::Dynamic; }

// Needs `frame`, `body` and `trigger` to be up to date. Pieces serve queries and overlaps,
// fixtures serve collisions.
void ShapeTwin::build(const Footprint& footprint) {
  unbuild();
  enter();
  hollow_ = mayBeHollow();
  for (const Footprint::Points& points : footprint.pieces)
    if (std::optional<Piece> piece = makePiece(points, footprint.radius))
      pieces.emplace_back(*piece).owner = this;
  // Triggers get no fixtures, so Box2D never sees them; their overlaps come from the pieces.
  if (trigger) return;

  if (body) {
    carrier_ = &BodyTwin::of(*body);
    carrier_->addSolid(*this);
    holder_ = &carrier_->simulated();
  } else {
    // Without a body the shape gets a Box2D body of its own, which is static by default.
    b2BodyDef definition;
    definition.position = frame.p;
    definition.angle = frame.q.GetAngle();
    holder_ = world().simulation.CreateBody(&definition);
  }
  // A single piece has no seams to hide and is added as it is.
  if (hollow_ && pieces.size() > 1)
    for (const Footprint::Points& outline : footprint.outlines) addLoop(outline);
  else
    for (const Piece& piece : pieces) addFixture(piece.shape());
}

void ShapeTwin::addLoop(const Footprint::Points& outline) {
  const std::vector<b2Vec2> corners = cornersOf(outline);
  // Box2D refuses a loop of fewer than three corners.
  if (corners.size() < 3) return;
  b2ChainShape chain;
  chain.CreateLoop(corners.data(), static_cast<int>(corners.size()));
  addFixture(chain);
}

void ShapeTwin::addFixture(const b2Shape& form) {
  b2FixtureDef definition;
  definition.shape = &form;
  definition.friction = shape.friction_;
  definition.restitution = shape.bounce_;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  // CreateFixture copies the form, so the caller's local shape may go afterwards.
  fixtures_.push_back(holder_->CreateFixture(&definition));
}

// Leaves serial and rank alone, so that it can serve a rebuild as well as a departure.
void ShapeTwin::unbuild() {
  dormant = false;
  if (std::exchange(hearing_, false)) std::erase(world().hearers, this);
  for (const Piece& piece : pieces)
    if (piece.proxy != b2_nullNode) index().remove(piece);
  pieces.clear();
  if (carrier_) {
    // The Box2D body belongs to the carrier, so only this shape's fixtures go. A holder of its own
    // goes whole and takes its fixtures along.
    for (b2Fixture* fixture : fixtures_) holder_->DestroyFixture(fixture);
    carrier_->removeSolid(*this);
  } else if (holder_) {
    world().simulation.DestroyBody(holder_);
  }
  fixtures_.clear();
  carrier_ = nullptr;
  holder_ = nullptr;
}

void ShapeTwin::place(bool moveHolder) {
  World& physics = world();
  PieceIndex& placed = trigger ? physics.triggers : physics.solids;
  for (Piece& piece : pieces) {
    b2AABB bounds;
    piece.shape().ComputeAABB(&bounds, frame, 0);
    placed.place(piece, bounds);
  }
  // Only a holder of the shape's own is moved here, never the body that carries it.
  if (holder_ && !carrier_ && moveHolder) {
    holder_->SetTransform(frame.p, frame.q.GetAngle());
    physics.wake(*holder_);
  }
  // The flag keeps the twin in the list once, however often it is placed before the list is used.
  if (!std::exchange(stirred, true)) physics.stirred.push_back(this);
}

void ShapeTwin::collectListeners() {
  listenersKnown_ = true;
  for (std::vector<Ref<Component>>& list : listeners_) list.clear();
  auto collect = [&](const Object& object) {
    for (const auto& component : object.components())
      for (std::size_t kind = 0; kind < std::size(kHeard); ++kind)
        if (component->info().handlers.*kHeard[kind]) listeners_[kind].emplace_back(component.get());
  };
  collect(shape.object());
  // When the body sits on the shape's own object, a second pass would list each component twice.
  if (body && &body->object() != &shape.object()) collect(body->object());
}

PieceIndex& ShapeTwin::index() const { return trigger ? world().triggers : world().solids; }

}  // namespace box2d
}  // namespace platform
