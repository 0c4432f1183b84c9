// Ownership of SDL's objects, and its failures as exceptions.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

// Unique pointers that give each kind of SDL object back through its own function, and helpers
// that turn a null result into an exception with SDL's error text.
struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  void operator()(Uint8* memory) const { SDL_free(memory); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void throwSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Takes ownership of the object. Call it directly on the result of the creating call, before
// another SDL call can replace the error text.
template <class T>
Owned<T> ownOrThrow(T* made, const std::string& what) {
  if (!made) throwSdlError(what);
  return Owned<T>(made);
}

}  // namespace platform
