// The plain kinds of shape.
#include "platform/box2d/convert.h"
#include "platform/describe.h"
#include "platform/physics.h"

namespace platform {
namespace {

using Points = Footprint::Points;

// Bounds the work of crossesItself, which goes through pairs of sides: 256 points make 256 * 253 /
// 2 = 32384 pairs.
constexpr std::size_t kMostPolygonPoints = 256;

// Positive for a left turn at `b`.
float turn(Vec2 a, Vec2 b, Vec2 c) { return (b - a).cross(c - b); }

// Counts on past the end of the loop.
Vec2 at(const Points& loop, std::size_t i) { return loop[i % loop.size()]; }

// Adds up a fan of triangles from the first point, so the sign gives the direction: the unit
// square gives 1 + 1 = 2 counter-clockwise and -2 clockwise.
float doubleArea(const Points& loop) {
  float sum = 0;
  for (std::size_t i = 1; i + 1 < loop.size(); ++i) sum += turn(loop[0], loop[i], loop[i + 1]);
  return sum;
}

// True only of a counter-clockwise loop, and strictly: a straight corner turns by 0 and fails.
bool isConvex(const Points& loop) {
  for (std::size_t i = 0; i < loop.size(); ++i)
    if (turn(loop[i], at(loop, i + 1), at(loop, i + 2)) <= 0) return false;
  return true;
}

bool crossesItself(const Points& loop) {
  auto parts = [&](std::size_t side, std::size_t other) {
    const Vec2 a = loop[side], b = at(loop, side + 1);
    return turn(a, b, loop[other]) * turn(a, b, at(loop, other + 1)) < 0;
  };
  // Neighbouring sides share a point and are passed over: `j` starts two sides on, and for side 0
  // it stops short of the last side, which ends at point 0.
  for (std::size_t i = 0; i < loop.size(); ++i)
    for (std::size_t j = i + 2; j < loop.size() - (i == 0); ++j)
      if (parts(i, j) && parts(j, i)) return true;
  return false;
}

// Whether the corner after point `i` can be cut off: it is straight, or convex and empty.
bool isEar(const Points& loop, std::size_t i) {
  const Vec2 a = loop[i], b = at(loop, i + 1), c = at(loop, i + 2);
  if (turn(a, b, c) <= 0) return turn(a, b, c) == 0;
  return std::ranges::none_of(loop, [&](Vec2 p) {
    return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
  });
}

// Cuts triangles off a counter-clockwise loop until the rest is one piece.
std::vector<Points> convexPieces(Points loop) {
  std::vector<Points> pieces;
  // For the L (0,0) (2,0) (2,1) (1,1) (1,2) (0,2), the corners (2,0) and then (2,1) go as
  // triangles, and the four points left are convex: three pieces. A convex loop with too many
  // points for Box2D is cut down in the same way.
  while (loop.size() > b2_maxPolygonVertices || !isConvex(loop)) {
    std::size_t i = 0;
    while (i < loop.size() && !isEar(loop, i)) ++i;
    // A rest without an ear, or of three points that are not convex, cannot be cut further. The
    // pieces so far are the result.
    if (i == loop.size() || loop.size() <= 3) return pieces;
    // A straight corner makes a flat triangle, which is no piece; its point is still taken out
    // below.
    if (Points ear{loop[i], at(loop, i + 1), at(loop, i + 2)}; isConvex(ear))
      pieces.push_back(std::move(ear));
    loop.erase(loop.begin() + static_cast<std::ptrdiff_t>((i + 1) % loop.size()));
  }
  pieces.push_back(std::move(loop));
  return pieces;
}

}  // namespace

void Footprint::place(const Placement& place) {
  for (std::vector<Points>* list : {&pieces, &outlines})
    for (Points& points : *list) {
      for (Vec2& point : points) point = place * point;
      // Mirroring turns a counter-clockwise loop clockwise, and the normals worked out later would
      // point inwards.
      if (place.area() < 0) std::ranges::reverse(points);
    }
  radius *= std::max(place.xAxis.length(), place.yAxis.length());
}

COMPONENT(BoxShape) {
  EXTENDS(Shape);
  FIELDS(size_);
}

std::string BoxShape::problem() const {
  return size_.x > 0 && size_.y > 0 ? Shape::problem() : "\"size\" must be above 0";
}

void BoxShape::setSize(Vec2 size) {
  if (std::exchange(size_, size) != size) reshape();
}

Footprint BoxShape::makeFootprint() const {
  const float x = std::max(size_.x, 0.f) / 2, y = std::max(size_.y, 0.f) / 2;
  const Points corners{{-x, -y}, {x, -y}, {x, y}, {-x, y}};
  return {{corners}, {corners}};
}

COMPONENT(CircleShape) {
  EXTENDS(Shape);
  FIELDS(radius_);
}

std::string CircleShape::problem() const {
  return radius_ > 0 ? Shape::problem() : "\"radius\" must be above 0";
}

void CircleShape::setRadius(float radius) {
  if (std::exchange(radius_, radius) != radius) reshape();
}

Footprint CircleShape::makeFootprint() const {
  // A lone point with a radius is what makePiece turns into a circle. It needs no outline, since
  // outlines are used only for several pieces.
  return {.pieces = {Points(1)}, .radius = std::max(radius_, 0.f)};
}

COMPONENT(PolygonShape) {
  EXTENDS(Shape);
  FIELDS(points_);
}

std::string PolygonShape::problem() const {
  if (points_.size() < 3 || points_.size() > kMostPolygonPoints)
    return joinText("\"points\" needs 3 to ", kMostPolygonPoints, " points");
  if (crossesItself(points_)) return "the sides between the \"points\" cross each other";
  return doubleArea(points_) != 0 ? Shape::problem() : "the \"points\" enclose nothing";
}

Footprint PolygonShape::makeFootprint() const {
  if (points_.empty()) return {};
  Points loop = points_;
  // Both convexPieces and the outline need a counter-clockwise loop, while the game may give the
  // points either way round.
  if (doubleArea(loop) < 0) std::ranges::reverse(loop);
  return {convexPieces(loop), {loop}};
}

COMPONENT(ChainShape) {
  EXTENDS(Shape);
  FIELDS(points_);
}

std::string ChainShape::problem() const {
  return points_.size() >= 2 ? Shape::problem() : "\"points\" needs at least 2 points";
}

// An outline is solid from one side only, so this one runs there and back.
Footprint ChainShape::makeFootprint() const {
  if (points_.empty()) return {};
  Footprint footprint{.outlines = {points_}};
  // Points A, B, C become the loop A, B, C, B, with both ends told once. Two points add nothing
  // here: they make a single piece, which is built as a line and not from the outline.
  footprint.outlines[0].insert(footprint.outlines[0].end(), points_.rbegin() + 1, points_.rend() - 1);
  for (std::size_t i = 1; i < points_.size(); ++i) footprint.pieces.push_back({points_[i - 1], points_[i]});
  return footprint;
}

}  // namespace platform
