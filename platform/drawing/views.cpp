// The drawn components, the camera, and the order in which a frame is painted.
#include "platform/describe.h"
#include "platform/drawing.h"
#include "platform/drawing/sprite_art.h"
#include "platform/scene.h"

namespace platform {

// Turns the poses of scene objects into placements and hands them to a Painter. Each placement is
// an origin with two axes, and multiplying it by a point maps that point outward. Sprites and
// texts start from their object's world pose, and lines do so unless their points are already in
// the world. The camera works the other way: it builds the mapping from screen to world and
// inverts it.
ENUM(TextAlign, "Left", "Center", "Right");

COMPONENT(Drawn) { FIELDS(sortLayer, sortOrder); }

COMPONENT(SpriteView) {
  EXTENDS(Drawn);
  FIELDS(sprite, color, flipX, flipY, size);
}

COMPONENT(LineView) {
  EXTENDS(Drawn);
  FIELDS(points, inWorld, width, color);
}

COMPONENT(WorldText) {
  EXTENDS(Drawn);
  FIELDS(text, size, color, align);
}

COMPONENT(Camera) { FIELDS(halfHeight, background); }

Placement Placement::of(const Object& object) {
  const Object::WorldPose& pose = object.world();
  return {pose.position.xy(), pose.flatX, pose.flatY};
}

Placement Placement::at(Vec2 origin, float degrees, Vec2 scale) {
  const Vec2 right = headingOf(degrees);
  return Placement{origin, right, {-right.y, right.x}}.stretched(scale);
}

Placement Placement::inverse() const {
  // The axes must span a non-zero area, since it is the divisor. Axes (2, 0) and (0, 4) have area
  // 8 and give (0.5, 0) and (0, 0.25).
  Placement back{{}, Vec2{yAxis.y, -xAxis.y} / area(), Vec2{-yAxis.x, xAxis.x} / area()};
  // Comes after the axes, because direction() has to use the inverted ones.
  back.origin = -back.direction(origin);
  return back;
}

Rect Placement::boundsOf(const Rect& rect) const {
  // Under rotation or a flip any corner can become the extreme one, so all four are mapped.
  const Vec2 corner = *this * Vec2{rect.x, rect.y}, across = xAxis * rect.width, up = yAxis * rect.height;
  return Rect::around(std::array{corner, corner + across, corner + up, corner + across + up});
}

Placement SpriteView::place() const {
  const Vec2 extent = size.value_or(sprite.size());
  // A negative extent mirrors the picture about its pivot, which lies at the local origin.
  return Placement::of(object()).stretched({flipX ? -extent.x : extent.x, flipY ? -extent.y : extent.y});
}

bool SpriteView::mayShowIn(const Rect& view) const {
  const std::optional<Rect> box = bounds();
  return box && box->overlaps(view);
}

std::optional<Rect> SpriteView::bounds() const {
  if (!sprite) return std::nullopt;
  const Vec2 pivot = sprite.art()->pivot;
  // The picture is a unit square moved so that its pivot is at (0, 0): a pivot of (0.5, 0.5) spans
  // -0.5 to 0.5 before place() stretches it.
  return place().boundsOf({-pivot.x, -pivot.y, 1, 1});
}

void SpriteView::paint(Painter& painter) const { painter.drawSprite(sprite, place(), color); }

void LineView::paint(Painter& painter) const {
  const Placement place = inWorld ? Placement() : Placement::of(object());
  std::vector<Vec2> path;
  for (Vec2 point : points) path.push_back(place * point);
  painter.drawLine(path, width, color);
}

void WorldText::paint(Painter& painter) const {
  painter.drawText(text, Placement::of(object()), {size, color, align});
}

Placement Camera::screenInWorld() const {
  // World units per screen pixel: a halfHeight of 5 on a screen 1000 pixels high would give 0.01.
  const float pixel = 2 * halfHeight / kScreenSize.y;
  return Placement::at(object().position().xy(), object().rotation().angle(), {pixel, pixel}) *
         Placement{-kScreenSize / 2};
}

Placement Camera::worldAsShown() const {
  // The draw offset is applied on the world side, after the camera's own mapping, so it shifts the
  // view without touching screenInWorld().
  return (Placement{object().drawOffset().xy()} * screenInWorld()).inverse();
}

// At 0 the pixel size would be 0 too, and worldAsShown() could not invert the mapping.
std::string Camera::problem() const { return halfHeight > 0 ? "" : "halfHeight must be above 0"; }

Ref<Camera> mainCamera() {
  for (Component* camera : componentsOfClass(classOf<Camera>()))
    if (camera->usable()) return static_cast<Camera*>(camera);
  return {};
}

}  // namespace platform
