// The addresses of the game's two web pages, from assets/data/web_pages.json.
#pragma once

#include <string>

namespace game {

struct WebPages {
  std::string privacyPolicy, storePage;
};

// Read once; a missing or bad file is logged and gives empty addresses, which open nothing.
const WebPages& webPages();

}  // namespace game
