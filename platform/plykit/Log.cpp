/*
 * Hands each message to the one sink the process holds, or prints it to stderr with its level's
 * name while that sink is empty.
 */
#include "platform/plykit/Log.h"

#include <cstdio>

namespace Plykit {

namespace {

// Built on first use, so a message logged during another file's static initialization still finds
// a constructed sink.
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

const char* LevelName(Log::Level level) {
  switch (level) {
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    case Log::Level::Error: return "error";
  }
  return "";
}

}  // namespace

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Log::Write(Level level, std::string_view message) {
  if (const Sink& sink = CurrentSink()) {
    sink(level, message);
    return;
  }
  std::fprintf(stderr, "plykit %s: %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace Plykit
