// Drawing polygons, images and text with SDL's renderer, and reading the frame back.
#include "platform/sdl/canvas.h"

#include <SDL_image.h>

#include "platform/drawing/screen_painter.h"

namespace platform {
namespace {

// Polygons, pictures and text all become triangles that SDL draws, to the window or into a
// picture. paint() runs a frame: it notes the scale, lets paintFrame() call back into the public
// drawing methods, then flushes what still waits. Triangles gather in batch_ while they share
// batchTexture_, and a change of texture sends them off, so they are drawn in the order given.
// Textures of pictures are kept by address, and those of texts until a frame passes without them.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kWidth = kScreenSize.x, kHeight = kScreenSize.y;
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

SDL_Color toSdl(Color color) {
  auto byte = [](float share) {
    return static_cast<Uint8>(share > 0 ? std::min(share, 1.f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Picture blankPicture(int width, int height) {
  return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
}

// It shares the picture's pixels.
Owned<SDL_Surface> surfaceOver(const Picture& picture) {
  // SDL neither copies nor frees pixels given this way, so the picture must outlive the surface.
  // Writing to the surface fills the picture, as captureFrame() and readPng() do.
  return ownOrThrow(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.pixels.data()), picture.width,
                                         picture.height, 32, picture.width * 4, kPixelFormat),
      "cannot make a picture");
}

// The software renderer multiplies a triangle's area by texture coordinates in 32 bits, and crashes when
// that overflows. This is how often the polygon's triangles must be cut in four to stay well clear of it.
int splitsNeeded(std::span<const Canvas::Vertex> corners, float density, SDL_Texture* texture) {
  constexpr float kLargestProduct = 1 << 27;
  int width = 0, height = 0, splits = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // The cross products add up to twice the polygon's area. A 400 by 300 box at density 2, with a
  // texture 1024 on its longer side, gives 240000 * 4 * 1024 = 983040000; two divisions by 4 bring
  // it to 61440000, under the limit, so it takes 2 splits.
  float area = 0;
  for (std::size_t i = 2; i < corners.size(); ++i)
    area += std::abs((corners[i - 1].point - corners[0].point).cross(corners[i].point - corners[0].point));
  for (float product = area * density * density * std::max(width, height); product > kLargestProduct;
       product /= 4)
    ++splits;
  return splits;
}

}  // namespace

Canvas::Vertex Canvas::Vertex::toward(const Vertex& other, float share) const {
  Color mixed = color;  // Only its opacity ever varies within a polygon.
  mixed.a = blend(color.a, other.color.a, share);
  return {blend(point, other.point, share), mixed, blend(inTexture, other.inTexture, share)};
}

// Members are built in the order declared, so the font library starts before the font opens and
// quits after it closes.
Canvas::Canvas(SDL_Renderer* renderer)
    : renderer_(ownOrThrow(renderer, "cannot start drawing")),
      font_(ownOrThrow(TTF_OpenFont(kFontFile, 16), "cannot open the font (package fonts-dejavu-core)")) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  software_ = info.flags & SDL_RENDERER_SOFTWARE;
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Canvas::paint() {
  // Read anew for each frame, because resizing the window changes the scale and captureFrame()
  // sets its own.
  SDL_RenderGetScale(renderer_.get(), &density_, nullptr);
  paintFrame(*this);
  flush();
  // This must follow the flush, since waiting triangles may still point at these textures.
  std::erase_if(letterings_, [](const auto& entry) { return !entry.second.usedInFrame; });
  for (auto& entry : letterings_) entry.second.usedInFrame = false;
}

void Canvas::showFrame() {
  paint();
  SDL_RenderPresent(renderer_.get());
}

// Drawn at twice the size and then halved, which smooths the edges.
Picture Canvas::captureFrame() {
  constexpr const char* kFailure = "cannot capture the frame";
  SDL_Renderer* renderer = renderer_.get();
  Picture large = blankPicture(2 * kWidth, 2 * kHeight), picture = blankPicture(kWidth, kHeight);
  // Destroying the texture points the renderer back at the window.
  const Owned<SDL_Texture> target =
      ownOrThrow(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, large.width,
                                   large.height),
                 kFailure);
  if (SDL_SetRenderTarget(renderer, target.get()) != 0) throwSdlError(kFailure);
  // The logical screen, doubled, fills the target exactly. paint() then reads this scale into
  // density_, so paintFrame() can allow for it.
  SDL_RenderSetScale(renderer, 2, 2);
  paint();
  if (SDL_RenderReadPixels(renderer, nullptr, kPixelFormat, large.pixels.data(), large.width * 4) != 0 ||
      SDL_SoftStretchLinear(surfaceOver(large).get(), nullptr, surfaceOver(picture).get(), nullptr) != 0)
    throwSdlError(kFailure);
  return picture;
}

// The bars beside the logical screen stay black.
void Canvas::clear(Color color) {
  const SDL_Color bytes = toSdl(color);
  // Clearing happens at once, while polygons wait in batch_, so it belongs before them: those
  // still waiting would land on top of it.
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  SDL_SetRenderDrawColor(renderer_.get(), bytes.r, bytes.g, bytes.b, 255);
  SDL_RenderFillRect(renderer_.get(), nullptr);
}

// The corners form a fan around the first: five give triangles 0 1 2, 0 2 3 and 0 3 4. Fewer than
// three draw nothing.
void Canvas::fillConvex(std::span<const Vertex> corners, SDL_Texture* texture) {
  if (texture != batchTexture_) flush();
  batchTexture_ = texture;
  const int splits = software_ && texture ? splitsNeeded(corners, density_, texture) : 0;
  for (std::size_t i = 2; i < corners.size(); ++i)
    addTriangle(corners[0], corners[i - 1], corners[i], splits);
}

void Canvas::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int splits) {
  if (splits > 0) {
    // Cutting at the midpoints gives four triangles with a quarter of the area each, so 2 splits
    // make 16. All triangles of a polygon are split equally often, so neighbours are cut at the
    // same points of their shared edge.
    const Vertex ab = a.toward(b, 0.5f), bc = b.toward(c, 0.5f), ca = c.toward(a, 0.5f);
    for (const auto& part : {std::array{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}})
      addTriangle(part[0], part[1], part[2], splits - 1);
    return;
  }
  // The software renderer draws two triangles that make a box as a box: with its texture unturned, and
  // rounded differently, which opens seams.
  if (software_ && batchTexture_) flush();
  // The software renderer gets whole real pixels: at density 1.5, 10.2 becomes 15.3, rounds to 15
  // and goes back to 10.
  auto snap = [this](float value) { return software_ ? std::round(value * density_) / density_ : value; };
  for (const Vertex& corner : {a, b, c}) {
    const Vec2 point = flipScreenY(corner.point);
    batch_.push_back(
        {{snap(point.x), snap(point.y)},
         toSdl(corner.color),
         {std::clamp(corner.inTexture.x, 0.f, 1.f), std::clamp(1 - corner.inTexture.y, 0.f, 1.f)}});
  }
}

void Canvas::flush() {
  if (batch_.empty()) return;
  SDL_RenderGeometry(renderer_.get(), batchTexture_, batch_.data(), std::ssize(batch_), nullptr, 0);
  batch_.clear();
}

Owned<SDL_Texture> Canvas::upload(SDL_Surface& surface) {
  Owned<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_.get(), &surface));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* Canvas::textureOf(const Picture& picture) {
  auto [entry, isNew] = images_.try_emplace(&picture);
  if (isNew) entry->second = upload(*surfaceOver(picture));
  return entry->second.get();
}

const Canvas::Lettering& Canvas::lettering(const std::string& text, int height, TextAlign align,
                                           int wrapWidth) {
  // Indexed by align, so the order must follow TextAlign's.
  constexpr int kAlignments[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
  const auto key = std::tie(height, align, wrapWidth, text);
  auto entry = letterings_.find(key);
  if (entry == letterings_.end()) {
    // The entry goes in before the text is rendered, so one that cannot be drawn stays as an empty
    // entry and is not tried again every frame.
    entry = letterings_.emplace(key, Lettering()).first;
    TTF_SetFontSize(font_.get(), height);
    TTF_SetFontWrappedAlign(font_.get(), kAlignments[static_cast<int>(align)]);
    if (const Owned<SDL_Surface> surface{
            TTF_RenderUTF8_Blended_Wrapped(font_.get(), text.c_str(), toSdl({}), wrapWidth)})
      entry->second = {upload(*surface), {static_cast<float>(surface->w), static_cast<float>(surface->h)}};
  }
  // Set last, because filling a new entry resets it, and paint() would then drop the text after
  // this frame.
  entry->second.usedInFrame = true;
  return entry->second;
}

Picture captureFrame() {
  // A renderer needs some surface, but the frame goes into a texture of its own, so one pixel is
  // enough. The surface must outlive the canvas.
  const Picture unused = blankPicture(1, 1);
  const Owned<SDL_Surface> surface = surfaceOver(unused);
  return Canvas(SDL_CreateSoftwareRenderer(surface.get())).captureFrame();
}

Picture readPng(const std::string& path) {
  const Owned<SDL_Surface> file = ownOrThrow(IMG_Load(path.c_str()), "cannot read " + path);
  Picture picture = blankPicture(file->w, file->h);
  // Otherwise SDL would blend the file with the blank pixels instead of copying its colours and
  // opacity.
  SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(file.get(), nullptr, surfaceOver(picture).get(), nullptr);
  return picture;
}

void writePng(const Picture& picture, const std::string& path) {
  if (IMG_SavePNG(surfaceOver(picture).get(), path.c_str()) != 0) throwSdlError("cannot write " + path);
}

}  // namespace platform
