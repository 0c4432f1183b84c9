// Ground drawn in rows of characters, and its picture.
#include <map>

#include "platform/describe.h"
#include "platform/log.h"
#include "platform/physics.h"

namespace platform {
namespace {

// Turns rows of characters into the footprint of solid ground, and paints the footprints of an
// object's shapes. Runs of equal cells feed two separate results: convex pieces that fill the
// ground, and directed borders that are chained into closed outlines. Both are worked out in whole
// cells with y upwards, and the cell size is applied once at the end. The view keeps nothing of
// the terrain: it reads pieces and outlines from whatever shapes its object has.
constexpr char kSolid = '#', kRising = '<', kFalling = '>', kEmpty = ' ';
constexpr std::string_view kCellKinds = "#<>. ";

// Cells are counted from the bottom left.
class Grid {
 public:
  // Equal cells side by side, from x = `from` up to `to`.
  struct Run {
    int from, to, y;
    char kind;
  };

  explicit Grid(const std::vector<std::string>& rows) : rows_(rows) {}

  char at(int x, int y) const {
    // Rows may differ in length, and bordersOf() asks for neighbours beyond the edges, so
    // everything outside counts as empty.
    if (y < 0 || y >= std::ssize(rows_) || x < 0 || x >= std::ssize(row(y))) return kEmpty;
    return row(y)[x] == '.' ? kEmpty : row(y)[x];
  }

  // Of everything but empty cells, bottom row first.
  std::vector<Run> runs() const {
    std::vector<Run> found;
    for (int y = 0; y < std::ssize(rows_); ++y)
      for (int from = 0, to = 0; from < std::ssize(row(y)); from = to) {
        while (to < std::ssize(row(y)) && at(to, y) == at(from, y)) ++to;
        // The row `##.<` gives {0, 2, y, '#'} and {3, 4, y, '<'}.
        if (at(from, y) != kEmpty) found.push_back({from, to, y, at(from, y)});
      }
    return found;
  }

 private:
  // The first string is the top row: of three, y = 0 is rows_[2].
  const std::string& row(int y) const { return rows_[rows_.size() - 1 - y]; }

  // Not a copy, so the rows must outlive the grid.
  const std::vector<std::string>& rows_;
};

using Corner = std::pair<int, int>;
// From each corner, where the borders that start there lead; the solid side is on their left.
using Borders = std::multimap<Corner, Corner>;

Vec2 pointAt(Corner corner) { return {static_cast<float>(corner.first), static_cast<float>(corner.second)}; }

// A triangle for each slope, and a box for each stack of equal solid runs.
std::vector<Footprint::Points> piecesOf(const Grid& grid) {
  std::vector<Footprint::Points> pieces;
  // Keyed by a box's left, right and top. A run with the same ends that starts at that top raises
  // the box instead of adding one, which relies on runs coming bottom row first.
  std::map<std::tuple<int, int, int>, std::size_t> boxWithTop;
  for (const auto& [from, to, y, kind] : grid.runs()) {
    const Vec2 left = pointAt({from, y}), right = pointAt({to, y}), up{0, 1};
    if (kind != kSolid) {
      // One slope spans the whole run: `<<` climbs one cell over a width of two.
      pieces.push_back({left, right, (kind == kRising ? right : left) + up});
      continue;
    }
    const std::size_t box = boxWithTop.try_emplace({from, to, y}, pieces.size()).first->second;
    // A new box starts flat; the lines below lift its two upper corners by one for each run.
    if (box == pieces.size()) pieces.push_back({left, right, right, left});
    pieces[box][2] += up;
    pieces[box][3] += up;
    boxWithTop[{from, to, y + 1}] = box;
  }
  return pieces;
}

Borders bordersOf(const Grid& grid) {
  auto fullLeft = [](char kind) { return kind == kSolid || kind == kFalling; };
  auto fullRight = [](char kind) { return kind == kSolid || kind == kRising; };
  Borders borders;
  for (const auto& [from, to, y, kind] : grid.runs()) {
    if (kind == kRising) borders.insert({{to, y + 1}, {from, y}});
    if (kind == kFalling) borders.insert({{to, y}, {from, y + 1}});
    // A side shared by two full sides lies inside the ground and gets no border.
    if (fullLeft(kind) && !fullRight(grid.at(from - 1, y))) borders.insert({{from, y + 1}, {from, y}});
    if (fullRight(kind) && !fullLeft(grid.at(to, y))) borders.insert({{to, y}, {to, y + 1}});
    for (int x = from; x < to; ++x) {
      // Every kind but empty has a full bottom, but only a solid has a full top, hence the
      // different tests below and above.
      if (grid.at(x, y - 1) != kSolid) borders.insert({{x, y}, {x + 1, y}});
      if (kind == kSolid && grid.at(x, y + 1) == kEmpty) borders.insert({{x + 1, y + 1}, {x, y + 1}});
    }
  }
  return borders;
}

// Takes one loop out of the borders. It starts at their first corner, which cannot lie on a straight.
Footprint::Points takeLoop(Borders& borders) {
  const Corner start = borders.begin()->first;
  Footprint::Points loop;
  Vec2 heading;
  Corner at = start;
  do {
    // Where two solids meet in a point, the sharpest left turn keeps to the same one.
    auto way = [&](const Borders::value_type& border) { return pointAt(border.second) - pointAt(at); };
    const auto [first, last] = borders.equal_range(at);
    const auto next = std::ranges::max_element(first, last, {}, [&](const Borders::value_type& border) {
      return std::atan2(heading.cross(way(border)), heading.dot(way(border)));
    });
    // Borders that go straight on add no point, so a floor of ten cells keeps only its two ends.
    if (loop.empty() || heading.cross(way(*next)) != 0) loop.push_back(pointAt(at));
    // `way` reads `at` by reference, so the heading must be taken before `at` moves on, and the
    // border erased last.
    heading = way(*next);
    at = next->second;
    borders.erase(next);
  } while (at != start);
  return loop;
}

}  // namespace

COMPONENT(Terrain) {
  EXTENDS(Shape);
  FIELDS(rows_, cell_);
}

std::string Terrain::problem() const {
  // The message counts rows from 0 and characters from 1.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (const std::size_t column = rows_[i].find_first_not_of(kCellKinds); column != std::string::npos)
      return joinText("\"rows[", i, "]\": character ", column + 1, " is not one of \"", kCellKinds, '"');
  return cell_.x > 0 && cell_.y > 0 ? Shape::problem() : "\"cell\" must be above 0";
}

Footprint Terrain::makeFootprint() const {
  const Grid grid(rows_);
  Footprint footprint{piecesOf(grid)};
  for (Borders borders = bordersOf(grid); !borders.empty();) footprint.outlines.push_back(takeLoop(borders));
  // Until here corners are whole numbers, which lets takeLoop() compare them exactly.
  footprint.place(Placement().stretched(cell_));
  return footprint;
}

COMPONENT(TerrainView) {
  EXTENDS(Drawn);
  FIELDS(fill, edge, edgeWidth);
}

std::string TerrainView::problem() const {
  return object().get<Shape>() ? "" : "its object has no shape to draw";
}

// Round its object's shapes.
std::optional<Rect> TerrainView::bounds() const {
  // Stays empty without shapes; starting from the first one keeps the origin from being included.
  std::optional<Rect> box;
  for (const Ref<Shape>& shape : object().all<Shape>()) {
    const Rect own = shape->bounds();
    if (!box) {
      box = own;
      continue;
    }
    const Vec2 corners[] = {{box->x, box->y}, {box->x + box->width, box->y + box->height},
                            {own.x, own.y}, {own.x + own.width, own.y + own.height}};
    box = Rect::around(corners);
  }
  return box;
}

void TerrainView::paint(Painter& painter) const {
  const Placement place = Placement::of(object());
  Footprint::Points placed;
  // Each call overwrites the same buffer, so a result must be used before the next call.
  auto inWorld = [&](const Footprint::Points& points) -> Footprint::Points& {
    placed.clear();
    for (Vec2 point : points) placed.push_back(place * point);
    return placed;
  };
  for (const Ref<Shape>& shape : object().all<Shape>()) {
    for (const Footprint::Points& piece : shape->footprint().pieces)
      if (piece.size() > 2) painter.fillPolygon(inWorld(piece), fill);
    if (edgeWidth <= 0) continue;
    for (const Footprint::Points& outline : shape->footprint().outlines) {
      // Repeats the first point to close the line; `placed` is the buffer just filled.
      inWorld(outline).push_back(place * outline.front());
      painter.drawLine(placed, edgeWidth, edge);
    }
  }
}

}  // namespace platform
