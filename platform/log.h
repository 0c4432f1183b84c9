// Log lines go to standard error; standard output is kept for the runner's dumps.
#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace platform {

enum class Severity { Info, Warning, Error };

using LogSink = std::function<void(Severity, const std::string&)>;

// Sends the log somewhere else; an empty sink restores standard error.
void setLogSink(LogSink sink);
void writeLog(Severity severity, const std::string& line);

// Joins anything printable into one string.
template <class... Pieces>
std::string joinText(const Pieces&... pieces) {
  std::ostringstream text;
  (text << ... << pieces);
  return text.str();
}

template <class... Pieces>
void logInfo(const Pieces&... pieces) {
  writeLog(Severity::Info, joinText(pieces...));
}
template <class... Pieces>
void logWarning(const Pieces&... pieces) {
  writeLog(Severity::Warning, joinText(pieces...));
}
template <class... Pieces>
void logError(const Pieces&... pieces) {
  writeLog(Severity::Error, joinText(pieces...));
}

}  // namespace platform
