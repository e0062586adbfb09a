#pragma once
// The package's log. It writes to stderr until a host replaces the sink (the engine adapter routes it to the
// engine's log). Not thread-safe, like the rest of the package.

#include <functional>
#include <string_view>

namespace Plykit {

class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level level, std::string_view message)>;

  static void Info(std::string_view message) { Write(Level::Info, message); }
  static void Warning(std::string_view message) { Write(Level::Warning, message); }
  static void Error(std::string_view message) { Write(Level::Error, message); }

  // An empty sink restores stderr.
  static void SetSink(Sink sink);

 private:
  static void Write(Level level, std::string_view message);
};

}  // namespace Plykit
