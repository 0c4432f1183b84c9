// Polygons, images and text on an SDL renderer whose logical size is kScreenSize.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/drawing.h"
#include "platform/screenshot.h"
#include "platform/sdl/owned.h"

namespace platform {

class Canvas {
 public:
  struct Vertex {
    Vec2 point;  // On the screen.
    Color color;
    Vec2 inTexture;  // From (0, 0), the bottom left, to (1, 1).

    Vertex toward(const Vertex& other, float share) const;
  };

  // Throws when the renderer is null or the font is missing.
  explicit Canvas(SDL_Renderer* renderer);

  void showFrame();
  Picture captureFrame();

  // For paintFrame(), which those two call.
  void clear(Color color);
  void fillConvex(std::span<const Vertex> corners, SDL_Texture* texture);
  // Real pixels to one pixel of the logical screen.
  float density() const { return density_; }
  // The picture must outlive the canvas.
  SDL_Texture* textureOf(const Picture& picture);

  struct Lettering {
    Owned<SDL_Texture> texture;  // White; null when the text cannot be drawn.
    Vec2 size;
    bool usedInFrame = false;
  };
  // Measures are in real pixels. It is kept for as long as every frame asks for it.
  const Lettering& lettering(const std::string& text, int height, TextAlign align, int wrapWidth);

 private:
  void paint();
  void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int splits);
  void flush();
  Owned<SDL_Texture> upload(SDL_Surface& surface);

  struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
  };

  Owned<SDL_Renderer> renderer_;
  FontLibrary fontLibrary_;
  Owned<TTF_Font> font_;
  bool software_ = false;
  float density_ = 1;
  std::map<const Picture*, Owned<SDL_Texture>> images_;
  std::map<std::tuple<int, TextAlign, int, std::string>, Lettering, std::less<>> letterings_;
  std::vector<SDL_Vertex> batch_;
  SDL_Texture* batchTexture_ = nullptr;
};

}  // namespace platform
