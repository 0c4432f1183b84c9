// Turns sprites, lines and text into convex polygons that lie within the screen.
#pragma once

#include <vector>

#include "platform/drawing.h"
#include "platform/drawing/sprite_art.h"
#include "platform/sdl/canvas.h"
#include "platform/ui.h"

namespace platform {

// The world as the main camera sees it, then the UI.
void paintFrame(Canvas& canvas);

class ScreenPainter final : public Painter {
 public:
  explicit ScreenPainter(Canvas& canvas);

  // From the space of the calls that follow to the screen.
  void setSpace(const Placement& toScreen) { toScreen_ = toScreen; }

  Rect view() const override;
  void fillPolygon(std::span<const Vec2> points, Color color) override;
  void drawLine(std::span<const Vec2> points, float width, Color color) override;
  void drawSprite(Sprite sprite, const Placement& place, Color tint) override;
  void drawText(const std::string& text, const Placement& place, const TextStyle& style) override;
  // Over the square from (0, 0) to (1, 1) of `place`.
  void drawPicture(const UiPicture& picture, const Placement& place, Color tint);

 private:
  using Vertex = Canvas::Vertex;
  // Only what is to the left of this line is drawn.
  struct Limit {
    Vec2 point, along;
  };
  struct Rim {
    Vec2 point, inward;  // A step along `inward` moves both edges at the corner in by one pixel.
  };

  // A `square` places the unit square on the screen.
  void drawArt(const SpriteArt* art, const Placement& square, Color tint);
  void drawQuad(const Placement& square, Color color, SDL_Texture* texture);
  void drawFigure(const SpriteArt& art, const Placement& square, Color tint);
  void placeRim(const SpriteFigure& figure, const Placement& square);
  void fill(std::initializer_list<Vertex> corners, SDL_Texture* texture = nullptr);
  void cutAndFill(SDL_Texture* texture);

  Canvas& canvas_;
  Placement toScreen_;
  std::vector<Limit> limits_;
  // Working space, kept to spare allocations.
  std::vector<Vertex> polygon_, cut_;
  std::vector<Rim> rim_;
};

}  // namespace platform
