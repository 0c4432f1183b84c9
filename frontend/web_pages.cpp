// Reading the web page addresses.
#include "frontend/web_pages.h"

#include "core/game.h"
#include "platform/data.h"
#include "platform/describe.h"

namespace game {

// Loads the page addresses on the first call and keeps the result, even an empty one after a
// DataError, so loading is not tried again.
RECORD(WebPages) { FIELDS(privacyPolicy, storePage); }

const WebPages& webPages() {
  static const WebPages pages = [] {
    try {
      return loadData<WebPages>("data/web_pages");
    } catch (const DataError& error) {
      logError(error.what());
      return WebPages{};
    }
  }();
  return pages;
}

}  // namespace game
