// Cutting sprites, lines and text into polygons on the screen.
#include "platform/drawing/screen_painter.h"

#include "platform/scene.h"
#include "platform/ui/layout.h"

namespace platform {
namespace {

// Paints one frame: the world's Drawn components from back to front, then the UI. Each drawing
// call maps its shape through toScreen_ to screen coordinates and ends in cutAndFill, which trims
// a convex polygon to every limit and passes it to the canvas. The space must therefore be set
// before the calls it is meant for. The screen's edges stay in limits_ throughout, while a partly
// filled picture adds its own for a moment. The working vectors are overwritten by each shape.
constexpr Rect kScreen{0, 0, kScreenSize.x, kScreenSize.y}, kUnitSquare{0, 0, 1, 1};

// A quarter turn: (1, 0) becomes (0, 1).
Vec2 leftOf(Vec2 direction) { return {-direction.y, direction.x}; }

// How far to move the point between two edges so that both shift 1 to their left. Sharp bends fall short.
Vec2 mitre(Vec2 before, Vec2 point, Vec2 after) {
  const Vec2 in = leftOf(point - before).unit(), out = leftOf(after - point).unit();
  // On a straight run this is the normal itself, (n + n) / 2; at a right angle its length is the
  // square root of 2. The floor of 0.2 also avoids dividing by 0 where the line turns straight
  // back.
  return (in + out) / std::max(1 + in.dot(out), 0.2f);
}

void paintWorld(ScreenPainter& painter, const Placement& worldToScreen) {
  // drawOffset is applied only when painting, after mayShowIn has been asked, so things a little
  // outside the view are kept.
  constexpr float kGlideMargin = 2;
  // view() is worked out from this space, so it has to be set first.
  painter.setSpace(worldToScreen);
  const Rect view = painter.view().grown(kGlideMargin);
  std::vector<Drawn*> shown;
  for (Component* component : componentsOfClass(classOf<Drawn>()))
    if (auto* drawn = static_cast<Drawn*>(component); drawn->isOn() && drawn->mayShowIn(view))
      shown.push_back(drawn);
  // The last painted lies on top. z is negated so that lower z comes later, and the stable sort
  // leaves ties in the order componentsOfClass gave.
  std::ranges::stable_sort(shown, {}, [](const Drawn* drawn) {
    return std::tuple(drawn->sortLayer, drawn->sortOrder, -drawn->object().position().z);
  });
  for (Drawn* drawn : shown) {
    painter.setSpace(worldToScreen * Placement{drawn->object().drawOffset().xy()});
    drawn->guarded([&] { drawn->paint(painter); });
  }
}

}  // namespace

void paintFrame(Canvas& canvas) {
  const Ref<Camera> camera = mainCamera();
  canvas.clear(camera ? camera->background : Color{0, 0, 0});
  ScreenPainter painter(canvas);
  if (camera) paintWorld(painter, camera->worldAsShown());
  // Drops the space of the last object painted, so the UI works directly in screen coordinates.
  painter.setSpace({});
  paintUi(painter);
}

ScreenPainter::ScreenPainter(Canvas& canvas)
    : canvas_(canvas), limits_{{{}, {1, 0}}, {{}, {0, -1}}, {kScreenSize, {-1, 0}}, {kScreenSize, {0, 1}}} {}

// With a turned camera this is the box round the visible area, so it is larger than what is seen.
Rect ScreenPainter::view() const { return toScreen_.inverse().boundsOf(kScreen); }

void ScreenPainter::fillPolygon(std::span<const Vec2> points, Color color) {
  polygon_.clear();
  for (Vec2 point : points) polygon_.push_back({toScreen_ * point, color});
  cutAndFill(nullptr);
}

// Each stretch is a quad that shares its end corners with the next, so a bend has no gap. Fewer
// than two points draw nothing.
void ScreenPainter::drawLine(std::span<const Vec2> points, float width, Color color) {
  auto side = [&](std::size_t i) {
    const bool first = i == 0, last = i + 1 == points.size();
    // An end gets an imagined neighbour straight beyond it, which cuts it off square: for (0, 0)
    // and (1, 0) the point before is (-1, 0).
    const Vec2 before = first ? points[0] * 2 - points[1] : points[i - 1];
    return mitre(before, points[i], last ? points[i] * 2 - before : points[i + 1]) * (width / 2);
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1], to = points[i], fromSide = side(i - 1), toSide = side(i);
    fillPolygon(std::array{from - fromSide, to - toSide, to + toSide, from + fromSide}, color);
  }
}

void ScreenPainter::drawSprite(Sprite sprite, const Placement& place, Color tint) {
  const Vec2 pivot = sprite ? sprite.art()->pivot : Vec2{0.5f, 0.5f};
  // Shifts the unit square so that the pivot lands on the origin: a pivot of [0.5, 0] puts the
  // middle of the bottom edge there.
  drawArt(sprite.art(), toScreen_ * place * Placement{-pivot}, tint);
}

void ScreenPainter::drawPicture(const UiPicture& picture, const Placement& place, Color tint) {
  const Placement square = toScreen_ * place;
  // The limits are given from the middle of the square.
  auto drawWithin = [&](std::initializer_list<Limit> limits) {
    // Limits are kept in screen coordinates. A mirrored square swaps left and right, so the line
    // is reversed to keep the same part.
    for (const Limit& limit : limits)
      limits_.push_back({square * (limit.point + Vec2{0.5f, 0.5f}),
                         square.direction(limit.along) * std::copysign(1.f, square.area())});
    drawArt(picture.sprite.art(), square, tint);
    // Takes off just the limits added above; the screen's edges must remain.
    limits_.resize(limits_.size() - limits.size());
  };
  // Filling 0.3 to the right puts the line at x = 0.3 of the square, running upward, and keeps
  // what is left of it.
  auto drawToward = [&](Vec2 way) { drawWithin({{way * (picture.fill - 0.5f), leftOf(way)}}); };
  // At most half a turn at a time, so that each piece is convex.
  auto drawRound = [&](float sense) {
    // Angles run from the top of the square. A fill of 0.75 gives 270 degrees: one piece from 0 to
    // 180 and one from 180 to 270.
    const float end = 360 * picture.fill;
    for (float from = 0; from < end; from += 180)
      drawWithin({{{}, headingOf(90 + sense * from) * sense},
                  {{}, headingOf(90 + sense * std::min(end, from + 180)) * -sense}});
  };
  if (picture.fill <= 0) return;
  // A full picture needs no cut, so a round fill shows no seam between its halves.
  if (picture.fill >= 1) return drawWithin({});
  switch (picture.fillDirection) {
    case FillDirection::Right: return drawToward({1, 0});
    case FillDirection::Left: return drawToward({-1, 0});
    case FillDirection::Up: return drawToward({0, 1});
    case FillDirection::Down: return drawToward({0, -1});
    case FillDirection::Clockwise: return drawRound(-1);
    case FillDirection::CounterClockwise: return drawRound(1);
  }
}

// The letters are made at the size they will have on the screen, so that they stay sharp.
void ScreenPainter::drawText(const std::string& text, const Placement& place, const TextStyle& style) {
  constexpr float kTallest = 256, kWidest = 8192;
  Placement onScreen = toScreen_ * place;
  // Only the x axis is flipped, so text that was flipped top to bottom comes out upside down but
  // readable.
  if (onScreen.area() < 0) onScreen.xAxis = -onScreen.xAxis;
  const float density = canvas_.density(), wanted = style.size * onScreen.yAxis.length() * density;
  // Written as a negation so that NaN is turned away along with text under one pixel high.
  if (text.empty() || !(wanted >= 1) || style.color.a <= 0) return;
  // A generous reach in all directions: every byte counts as one font height, be it along a line
  // or down the lines.
  const float reach = style.size * text.size();
  if (!onScreen.boundsOf(Rect().grown(reach)).overlaps(kScreen)) return;

  const float height = std::round(std::min(wanted, kTallest));
  // Uses the height before rounding, so one texel covers exactly one canvas pixel: 20.4 wanted
  // gives letters of 20, not stretched. Above kTallest the texels grow instead.
  const float texelSize = style.size / (wanted > kTallest ? kTallest : wanted);
  const float wrapWidth = style.wrapWidth > 0 ? std::min(kWidest, style.wrapWidth / texelSize) : 0;
  const Canvas::Lettering& lettering = canvas_.lettering(text, height, style.align, wrapWidth);
  if (!lettering.texture) return;
  Placement square =
      onScreen.stretched(lettering.size * texelSize) * Placement{{-shareOf(style.align), -0.5f}};
  // Snaps to whole canvas pixels against blur: at density 2, 10.3 becomes 21 / 2 = 10.5.
  square.origin =
      Vec2{std::round(square.origin.x * density), std::round(square.origin.y * density)} / density;
  drawQuad(square, style.color, lettering.texture.get());
}

void ScreenPainter::drawArt(const SpriteArt* art, const Placement& square, Color tint) {
  // A square with no area has no inside to inset, and mitre would have no proper edges to work
  // from.
  if (tint.a <= 0 || square.area() == 0 || !square.boundsOf(kUnitSquare).overlaps(kScreen)) return;
  if (!art)
    drawQuad(square, tint, nullptr);
  else if (art->image.pixels.empty())
    drawFigure(*art, square, tint);
  else
    drawQuad(square, art->color * tint, canvas_.textureOf(art->image));
}

void ScreenPainter::drawQuad(const Placement& square, Color color, SDL_Texture* texture) {
  auto corner = [&](Vec2 at) { return Vertex{square * at, color, at}; };
  fill({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, texture);
}

void ScreenPainter::placeRim(const SpriteFigure& figure, const Placement& square) {
  const float width = square.xAxis.length(), height = square.yAxis.length();
  // Measures from the nearer edge in units of the shorter side. On a 40 by 20 square, x = 0.1
  // becomes 0.05, which is 2 pixels, just as y = 0.1 is.
  auto towardEdge = [&](float share, float side) {
    const float kept = std::min(width, height) / side;
    return share < 0.5f ? share * kept : 1 - (1 - share) * kept;
  };
  rim_.clear();
  for (const SpriteFigure::Corner& corner : figure.corners) {
    const Vec2 p = corner.point;
    rim_.push_back(
        {square * (figure.keepsCornersRound ? Vec2{towardEdge(p.x, width), towardEdge(p.y, height)} : p)});
  }
  // All points must be placed before this, as each looks at both neighbours. The links are used
  // rather than i - 1 and i + 1 because a ring has two loops.
  for (std::size_t i = 0; i < rim_.size(); ++i)
    rim_[i].inward =
        mitre(rim_[figure.corners[i].before].point, rim_[i].point, rim_[figure.corners[i].after].point) *
        std::copysign(1.f, square.area());
}

// The inside and the outline do not overlap, so a half-transparent figure looks even.
void ScreenPainter::drawFigure(const SpriteArt& art, const Placement& square, Color tint) {
  placeRim(art.figure, square);
  const float thinnest = std::min(square.xAxis.length(), square.yAxis.length());
  // At most an eighth of the thinner side, so that small figures keep some inside.
  const float width = std::min(art.outlineWidth, thinnest / 8);
  auto at = [&](int corner, float depth, Color color) {
    return Vertex{rim_[corner].point + rim_[corner].inward * depth, color};
  };
  const Color inside = art.color * tint, outline = art.outline * tint, faded = outline * Color{1, 1, 1, 0};
  for (const auto& [a, b, c] : art.figure.triangles)
    fill({at(a, width, inside), at(b, width, inside), at(c, width, inside)});
  if (width <= 0) return;
  const float blur = -1 / canvas_.density();  // A pixel that fades out hides the steps of a slanted edge.
  for (int a = 0; a < std::ssize(rim_); ++a) {
    const int b = art.figure.corners[a].after;
    fill({at(a, 0, outline), at(b, 0, outline), at(b, width, outline), at(a, width, outline)});
    fill({at(a, blur, faded), at(b, blur, faded), at(b, 0, outline), at(a, 0, outline)});
  }
}

void ScreenPainter::fill(std::initializer_list<Vertex> corners, SDL_Texture* texture) {
  polygon_ = corners;
  cutAndFill(texture);
}

// Cuts the polygon by one limit after another; a convex polygon stays convex. One that lies wholly
// outside ends up empty and still goes to fillConvex.
void ScreenPainter::cutAndFill(SDL_Texture* texture) {
  for (const Limit& limit : limits_) {
    // Not always a distance in pixels, since `along` may have any length; only its sign and ratios
    // are used.
    auto depth = [&](const Vertex& vertex) { return limit.along.cross(vertex.point - limit.point); };
    if (std::ranges::all_of(polygon_, [&](const Vertex& vertex) { return depth(vertex) >= 0; })) continue;
    cut_.clear();
    for (std::size_t i = 0; i < polygon_.size(); ++i) {
      const Vertex &from = polygon_[i], &to = polygon_[(i + 1) % polygon_.size()];
      const float here = depth(from), there = depth(to);
      if (here >= 0) cut_.push_back(from);
      // The edge crosses the line here: depths 3 and -1 give 3 / 4 of the way. The signs differ,
      // so the divisor is not 0.
      if ((here >= 0) != (there >= 0)) cut_.push_back(from.toward(to, here / (here - there)));
    }
    polygon_.swap(cut_);
  }
  // Absurdly large figures lose all precision in the cutting.
  auto sane = [](const Vertex& vertex) { return kScreen.grown(kScreenSize.y).contains(vertex.point); };
  // One vertex more than a screen height outside drops the whole polygon.
  if (std::ranges::all_of(polygon_, sane)) canvas_.fillConvex(polygon_, texture);
}

}  // namespace platform
