// The log and where its lines go.
#include "platform/log.h"

#include <iostream>

namespace platform {
namespace {
// Sends log lines to the sink that was set, or to the standard error stream with a prefix for
// errors and warnings while there is none.
LogSink currentSink;
}

// An empty sink brings back the standard error stream.
void setLogSink(LogSink sink) { currentSink = std::move(sink); }

void writeLog(Severity severity, const std::string& line) {
  if (currentSink) return currentSink(severity, line);
  const char* prefix = severity == Severity::Error     ? "error: "
                       : severity == Severity::Warning ? "warning: "
                                                       : "";
  std::cerr << prefix << line << '\n';
}

}  // namespace platform
