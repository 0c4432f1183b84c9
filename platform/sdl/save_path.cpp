// Where the save file lives in the user's data folder.
#include <SDL.h>

#include <stdexcept>

#include "platform/log.h"
#include "platform/store.h"

namespace platform {

std::string defaultSavePath() {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "zekri"), SDL_free);
  if (!folder)
    throw std::runtime_error(joinText("no folder for the save file (use --save): ", SDL_GetError()));
  return std::string(folder.get()) + "save.db";
}

}  // namespace platform
