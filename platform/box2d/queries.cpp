// Rays and area searches over the shapes.
#include "platform/box2d/world.h"

namespace platform {

using namespace box2d;

namespace {

// Catches up first, so that a query sees changes made since the last step. `search` runs once or
// twice, so it must add to its results and not start them afresh.
template <class Search>
void searchIndexes(Search search) {
  World& physics = world();
  physics.catchUp();
  search(physics.solids);
  if (physics.settings.queriesHitTriggers) search(physics.triggers);
}

bool wanted(const Piece& piece, Layers layers) {
  const Shape& shape = piece.owner->shape;
  return layers.has(shape.object().layer()) && shape.reachable();
}

// The bounds only pick candidates from the index; `test` decides on the exact form of each piece.
template <class Test>
std::vector<Ref<Shape>> shapesWhere(const b2AABB& bounds, Layers layers, Test test) {
  std::vector<Ref<Shape>> found;
  searchIndexes([&](const PieceIndex& index) {
    index.forPiecesIn(bounds, [&](const Piece& piece) {
      if (wanted(piece, layers) && test(piece)) found.emplace_back(piece.owner->shape);
    });
  });
  // A shape is found once for each piece that passes. Sorting by rank puts these next to each
  // other for `unique`, and gives the result a steady order.
  std::ranges::sort(found, {}, [](const Ref<Shape>& shape) { return ShapeTwin::of(*shape).rank; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::vector<Ref<Shape>> shapesIn(const b2Shape& area, Vec2 centre, float angle, Layers layers) {
  if (!withinReach(centre)) return {};
  const b2Transform frame(toBox(centre), b2Rot(toRadians(tamed(angle))));
  b2AABB bounds;
  area.ComputeAABB(&bounds, frame, 0);
  return shapesWhere(bounds, layers, [&](const Piece& piece) { return overlap(piece, area, frame); });
}

float extent(float size) { return std::clamp(tamed(size), 0.f, 4 * kReach); }

}  // namespace

Vec2 worldGravity() { return world().settings.gravity; }

// All bits but one: with the default layer 2 the mask is ~4.
Layers anyLayer() { return {~(1u << world().settings.ignoreQueriesLayer)}; }

std::optional<Hit> castRay(Vec2 origin, Vec2 direction, float length, Layers layers,
                           const ShapeFilter& ignores) {
  direction = tamed(direction).unit();
  length = extent(length);
  if (!withinReach(origin) || direction == Vec2{} || length == 0) return std::nullopt;
  auto ignored = [&](const Ref<Shape>& shape) { return ignores && ignores(*shape); };
  std::vector<Ref<Shape>> around = shapesAt(origin, layers);
  std::erase_if(around, ignored);
  // A ray that starts inside shapes hits the one of lowest rank at distance 0, with the normal
  // pointing back along the ray.
  if (!around.empty() && world().settings.raysHitFromInside)
    return Hit{around.front(), origin, -direction, 0};

  b2RayCastInput ray{toBox(origin), toBox(origin + direction * length), 1};
  // A short length can be lost in rounding when it is added to a far origin, and a ray needs two
  // distinct ends.
  if ((ray.p2 - ray.p1).LengthSquared() == 0) return std::nullopt;
  std::optional<Hit> nearest;
  // Each hit shortens the ray: at length 10, a hit at fraction 0.4 lies at distance 4, and later
  // pieces must be hit within 0.4. `ray` outlives the first index, so triggers have to beat the
  // solids too. Shapes around the origin are passed over whole, or the ray could hit an inner edge
  // between two of their pieces.
  auto tryPiece = [&](const Piece& piece) {
    const Ref<Shape> shape = piece.owner->shape;
    b2RayCastOutput hit;
    if (wanted(piece, layers) && !ignored(shape) && std::ranges::find(around, shape) == around.end() &&
        piece.shape().RayCast(&hit, ray, piece.owner->frame, 0)) {
      ray.maxFraction = hit.fraction;
      const float distance = hit.fraction * length;
      nearest = Hit{shape, origin + direction * distance, fromBox(hit.normal), distance};
    }
    return ray.maxFraction;
  };
  searchIndexes([&](const PieceIndex& index) { index.forPiecesAlong(ray, tryPiece); });
  return nearest;
}

// Equal ends give a length of 0 and so no hit.
std::optional<Hit> castLine(Vec2 from, Vec2 to, Layers layers, const ShapeFilter& ignores) {
  return castRay(from, to - from, (to - from).length(), layers, ignores);
}

std::vector<Ref<Shape>> shapesInCircle(Vec2 centre, float radius, Layers layers) {
  b2CircleShape circle;
  circle.m_radius = extent(radius);
  return shapesIn(circle, centre, 0, layers);
}

std::vector<Ref<Shape>> shapesInBox(Vec2 centre, Vec2 size, float angle, Layers layers) {
  b2PolygonShape box;
  box.SetAsBox(extent(size.x) / 2, extent(size.y) / 2);
  // Box2D gives polygons a thin skin by default, which would make the searched box larger than
  // asked.
  box.m_radius = 0;
  return shapesIn(box, centre, angle, layers);
}

// The index is asked with an area of no size. Box2D's lines contain no point, so a ChainShape is
// not found here.
std::vector<Ref<Shape>> shapesAt(Vec2 point, Layers layers) {
  if (!withinReach(point)) return {};
  const b2Vec2 at = toBox(point);
  return shapesWhere({at, at}, layers,
                     [&](const Piece& piece) { return piece.shape().TestPoint(piece.owner->frame, at); });
}

}  // namespace platform
