// What the player sees of the world: sprites, lines, text and the camera.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/codec.h"
#include "platform/input.h"

namespace platform {

struct SpriteArt;

// A picture by its name in the sprite sheets; in data, that name or null. Every assets/sprites/*.json is
// a sheet: a table of names, each unique among all sheets.
//
//   "logo":  {"image": "logo.png", "size": [4, 2]}          a PNG under assets/sprites/
//   "spike": {"shape": "triangle", "size": [1, 2], "color": "#d03030", "pivot": [0.5, 0]}
//
// shape:        box, roundedBox, ellipse, triangle, diamond, star, ring, or polygon with
//               "points": [[x, y], ...], which are stretched to fill the size
// size:         in world units; [1, 1] unless given
// pivot:        the point that sits on the object, from [0, 0] (bottom left) to [1, 1]; else the middle
// outline:      its colour; dark unless given
// outlineWidth: in screen pixels however the shape is stretched; 2 unless given, 0 for none
class Sprite {
 public:
  Sprite() = default;
  // Throws DataError when no sheet has the name. An empty name gives no sprite.
  explicit Sprite(const std::string& name);

  explicit operator bool() const { return art_ != nullptr; }
  bool operator==(const Sprite&) const = default;
  std::string name() const;
  Vec2 size() const;
  const SpriteArt* art() const { return art_; }

 private:
  const SpriteArt* art_ = nullptr;
};
PLATFORM_DECLARE_CODEC(Sprite);

// Where one flat space lies in another: moved, turned, stretched or mirrored.
struct Placement {
  Vec2 origin, xAxis{1, 0}, yAxis{0, 1};

  // The object's own space in the world, as the camera sees it.
  static Placement of(const Object& object);
  static Placement at(Vec2 origin, float degrees, Vec2 scale);

  Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator*(Vec2 point) const { return origin + direction(point); }
  // `inner` first, then this.
  Placement operator*(const Placement& inner) const {
    return {*this * inner.origin, direction(inner.xAxis), direction(inner.yAxis)};
  }
  Placement stretched(Vec2 scale) const { return {origin, xAxis * scale.x, yAxis * scale.y}; }
  // Negative when mirrored; 0 when squashed flat, and then there is no inverse.
  float area() const { return xAxis.cross(yAxis); }
  Placement inverse() const;
  // The upright rectangle about where `rect` lands.
  Rect boundsOf(const Rect& rect) const;
  bool operator==(const Placement&) const = default;
};

enum class TextAlign { Left, Center, Right };
// How far across a box the side aligned to lies: 0, 0.5 or 1.
constexpr float shareOf(TextAlign align) { return static_cast<float>(align) / 2; }

struct TextStyle {
  float size = 1;  // The height of the font.
  Color color;
  TextAlign align = TextAlign::Center;
  float wrapWidth = 0;  // 0: lines break only at "\n".
};

// Draws in world space. The drawOffset() of the object being painted is added for it.
class Painter {
 public:
  // The part of the world on screen. What lies outside is dropped, so skipping it only saves time.
  virtual Rect view() const = 0;
  // The polygon must be convex; it may be wound either way.
  virtual void fillPolygon(std::span<const Vec2> points, Color color) = 0;
  virtual void drawLine(std::span<const Vec2> points, float width, Color color) = 0;
  // The sprite as a square of side 1 with its pivot at the origin; no sprite is a plain square.
  virtual void drawSprite(Sprite sprite, const Placement& place, Color tint) = 0;
  // The origin is halfway up the text, at the side it is aligned to. Text is never mirrored.
  virtual void drawText(const std::string& text, const Placement& place, const TextStyle& style) = 0;

 protected:
  ~Painter() = default;
};

// Anything drawn in the world, while it is enabled. Higher layers cover lower ones; within a layer
// higher orders do, then what is nearer the camera (lower z), then what is newer.
class Drawn : public Component {
 public:
  int sortLayer = 0, sortOrder = 0;

  virtual void paint(Painter& painter) const = 0;
  // False spares the sorting and painting of something that is surely outside that part of the world.
  virtual bool mayShowIn(const Rect&) const { return true; }
  // The upright box round what it draws in the world, when it can tell.
  virtual std::optional<Rect> bounds() const { return std::nullopt; }
};

class SpriteView : public Drawn {
 public:
  Sprite sprite;
  Color color;  // Multiplies the sprite's own colours.
  bool flipX = false, flipY = false;
  std::optional<Vec2> size;  // Instead of the sprite's own.

  void paint(Painter& painter) const override;
  bool mayShowIn(const Rect& view) const override;
  std::optional<Rect> bounds() const override;

 private:
  Placement place() const;
};

class LineView : public Drawn {
 public:
  std::vector<Vec2> points;
  bool inWorld = false;  // The points are world points, not in the object's own space.
  float width = 0.1f;    // In world units, whatever the object's scale.
  Color color;

  void paint(Painter& painter) const override;
};

class WorldText : public Drawn {
 public:
  std::string text;
  float size = 1;
  Color color;
  TextAlign align = TextAlign::Center;  // "Left", "Center" or "Right".

  void paint(Painter& painter) const override;
};

// Looks along +z without perspective; author it at z = -10.
class Camera : public Component {
 public:
  float halfHeight = 5;  // World units from the middle of the screen to its top.
  Color background{0.1f, 0.12f, 0.18f};

  float aspect() const { return kScreenSize.x / kScreenSize.y; }
  Vec3 forward() const { return {0, 0, 1}; }
  Vec2 worldToScreen(Vec3 point) const { return screenInWorld().inverse() * point.xy(); }
  Vec2 screenToWorld(Vec2 point) const { return screenInWorld() * point; }
  // Where the screen's pixels lie in the world.
  Placement screenInWorld() const;
  // Where the world lies on the screen as this frame is drawn, with the camera's drawOffset().
  Placement worldAsShown() const;

  std::string problem() const;
};

// The oldest camera that is enabled on an active object. Without one only the UI is drawn.
Ref<Camera> mainCamera();

}  // namespace platform
