// Sprite sheets and sprites, as images or placeholder shapes.
#include <numeric>

#include "platform/describe.h"
#include "platform/drawing.h"
#include "platform/drawing/sprite_art.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

using Outline = std::vector<Vec2>;

// Turns the entries of the sprite sheets into SpriteArt and hands out sprites that point at them.
// An entry is either a PNG or a figure, which holds corners linked into closed loops for the
// outline and triangles for the inside. Shapes are made in the unit square and wound
// counter-clockwise, which both solid and the painter's inward steps rely on; fitted sees to that
// for points that may not comply. A Sprite is only a pointer into the table in SpriteSheets, so
// that table must outlive it.
enum class FigureKind { Box, RoundedBox, Ellipse, Triangle, Diamond, Star, Ring, Polygon };
ENUM(FigureKind, "box", "roundedBox", "ellipse", "triangle", "diamond", "star", "ring", "polygon");

constexpr Vec2 kMiddle{0.5f, 0.5f};
// ring pairs its two circles by this count, so both must have the same number of corners.
constexpr int kRoundCorners = 32;

Outline circle(float radius) {
  Outline points;
  for (int i = 0; i < kRoundCorners; ++i)
    points.push_back(kMiddle + headingOf(360.f * i / kRoundCorners) * radius);
  return points;
}

Outline roundedBox() {
  constexpr float kRadius = 0.25f;
  Outline points;
  for (int quarter = 0; quarter < 4; ++quarter) {
    // The centre lies on the diagonal, 0.25 from the middle in x and y: (0.75, 0.75) for the first
    // quarter. With the radius, the arcs just touch the unit square.
    const Vec2 centre = kMiddle + headingOf(45 + 90.f * quarter) * (std::sqrt(2.f) * (0.5f - kRadius));
    for (int degrees = 0; degrees <= 90; degrees += 18)
      points.push_back(centre + headingOf(90.f * quarter + degrees) * kRadius);
  }
  return points;
}

Outline star() {
  Outline points;
  // Tips alternate with notches, beginning with a tip at the top. The points lie round the origin,
  // so the caller has to fit them.
  for (int i = 0; i < 10; ++i) points.push_back(headingOf(90 + 36.f * i) * (i % 2 ? 0.45f : 1));
  return points;
}

// Stretched to fill the unit square, and wound counter-clockwise.
Outline fitted(Outline points) {
  const Rect bounds = Rect::around(points);
  for (Vec2& p : points) p = {(p.x - bounds.x) / bounds.width, (p.y - bounds.y) / bounds.height};
  float area = 0;
  // Sums to twice the area, with a sign for the winding: 2 for the unit square taken
  // counter-clockwise, -2 the other way.
  for (std::size_t i = 0; i < points.size(); ++i) area += points[i].cross(points[(i + 1) % points.size()]);
  if (area < 0) std::reverse(points.begin(), points.end());
  return points;
}

void addOutline(SpriteFigure& figure, const Outline& points) {
  // Links count from the start of this loop: in a ring the second loop begins at 32, and its first
  // corner has 63 before it and 33 after.
  const int first = std::ssize(figure.corners), count = std::ssize(points);
  for (int i = 0; i < count; ++i)
    figure.corners.push_back({points[i], first + (i + count - 1) % count, first + (i + 1) % count});
}

// Cuts off one outward corner after another. Gives no triangles when it gets stuck.
SpriteFigure solid(const Outline& points) {
  SpriteFigure figure;
  addOutline(figure, points);
  std::vector<int> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  for (std::size_t at = 0; left.size() >= 3;) {
    // A whole pass found nothing to cut, as happens with crossing or clockwise outlines.
    if (at == left.size()) return {};
    const std::array cut{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    const Vec2 a = points[cut[0]], b = points[cut[1]], c = points[cut[2]];
    auto inTheWay = [&](int other) {
      const Vec2 p = points[other];
      // Compared by position, so a point repeated at a corner of the triangle does not block it. A
      // point on an edge does.
      return p != a && p != b && p != c && (b - a).cross(p - a) >= 0 && (c - b).cross(p - b) >= 0 &&
             (a - c).cross(p - c) >= 0;
    };
    // Straight corners may go too, as flat triangles; otherwise they could be left over at the
    // end. n points give n - 2 triangles.
    if ((b - a).cross(c - b) >= 0 && std::none_of(left.begin(), left.end(), inTheWay)) {
      figure.triangles.push_back(cut);
      // Starts again from the first corner, since a cut may free one that was refused before.
      left.erase(left.begin() + std::exchange(at, 0));
    } else {
      ++at;
    }
  }
  return figure;
}

SpriteFigure ring() {
  SpriteFigure figure;
  Outline hole = circle(0.35f);
  // Reversed so that the filled band lies to the left of the hole's edges too, which makes its
  // outline grow into the band.
  std::reverse(hole.begin(), hole.end());
  addOutline(figure, circle(0.5f));
  addOutline(figure, hole);
  // The corner of the hole at the same angle, given the reversal: 0 pairs with 63, and 31 with 32.
  auto opposite = [](int corner) { return 2 * kRoundCorners - 1 - corner; };
  for (int i = 0; i < kRoundCorners; ++i) {
    const int next = figure.corners[i].after;
    // Two triangles fill the band between this corner and the next.
    figure.triangles.push_back({i, next, opposite(i)});
    figure.triangles.push_back({next, opposite(next), opposite(i)});
  }
  return figure;
}

SpriteFigure readPolygon(const DataIn& in) {
  const auto points = readAs<Outline>(in);
  const SpriteFigure figure = points.size() < 3 ? SpriteFigure() : solid(fitted(points));
  // Also reached when all points lie on one upright or level line: fitted then divides 0 by 0, and
  // solid finds no corner to cut.
  if (figure.triangles.empty()) in.fail("the points must go once round an area");
  return figure;
}

SpriteFigure readFigure(const DataIn& entry) {
  switch (readAs<FigureKind>(entry.member("shape"))) {
    case FigureKind::Box: return solid({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    case FigureKind::RoundedBox: {
      SpriteFigure figure = solid(roundedBox());
      // Tells the painter to stretch only the straight sides, so the corners stay round on a long
      // box.
      figure.keepsCornersRound = true;
      return figure;
    }
    case FigureKind::Ellipse: return solid(circle(0.5f));
    case FigureKind::Triangle: return solid({{0, 0}, {1, 0}, {0.5f, 1}});
    case FigureKind::Diamond: return solid({{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}});
    case FigureKind::Star: return solid(fitted(star()));
    case FigureKind::Ring: return ring();
    case FigureKind::Polygon: break;
  }
  return readPolygon(entry.member("points"));
}

Picture readImage(const DataIn& in) {
  const std::string path = "sprites/" + in.toText();
  try {
    return readPng(assetFiles().locate(path));
  } catch (const std::runtime_error& error) {
    // Reports a missing or unreadable picture against the entry that names it. fail must not
    // return, as there is no picture to give back.
    in.fail(error.what());
  }
}

SpriteArt readArt(std::string_view name, const DataIn& entry) {
  SpriteArt art{std::string(name)};
  if (auto image = entry.find("image")) {
    // The outline keys are refused here because only figures have an outline.
    entry.allowOnly({"image", "size", "pivot", "color"});
    art.image = readImage(*image);
  } else {
    entry.allowOnly({"shape", "points", "size", "pivot", "color", "outline", "outlineWidth"});
    art.figure = readFigure(entry);
  }
  // A key that is absent leaves the default of SpriteArt in place.
  auto readIfGiven = [&]<class T>(std::string_view key, T& value) {
    if (auto given = entry.find(key)) value = readAs<T>(*given);
  };
  readIfGiven("size", art.size);
  readIfGiven("pivot", art.pivot);
  readIfGiven("color", art.color);
  readIfGiven("outline", art.outline);
  readIfGiven("outlineWidth", art.outlineWidth);
  return art;
}

struct SpriteSheets {
  // A map keeps its entries at fixed addresses while others are added, which the pointers in
  // Sprite need.
  std::map<std::string, SpriteArt, std::less<>> byName;

  SpriteSheets() {
    for (const std::string& sheet : assetFiles().list("sprites", ".json"))
      for (const auto& [name, entry] : assetFiles().json(sheet).members())
        if (!byName.emplace(name, readArt(name, entry)).second) entry.fail("another sheet has this name too");
  }
};

}  // namespace

Sprite::Sprite(const std::string& name) {
  if (name.empty()) return;
  const auto& all = Engine::current().facility<SpriteSheets>().byName;
  const auto found = all.find(name);
  if (found == all.end()) throw DataError(joinText("no sprite sheet has \"", name, '"'));
  // One name has one entry, so comparing these pointers is as good as comparing names.
  art_ = &found->second;
}

std::string Sprite::name() const { return art_ ? art_->name : ""; }
Vec2 Sprite::size() const { return art_ ? art_->size : Vec2{}; }

void Codec<Sprite>::read(const DataIn& in, Sprite& value) { value = readNamedAsset<Sprite>(in); }
void Codec<Sprite>::write(DataOut out, const Sprite& value) {
  if (value) out.put(value.name());
}

}  // namespace platform
