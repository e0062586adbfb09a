#pragma once
// The start of a program that shows scenes in a window: the checks of what a window needs, the engine with its
// input, window and GL device, the desktop services, and the files handed over on the command line. The app and the
// samples' program share it, so that both open their scenes the same way.

#include <functional>
#include <string>

namespace Tavrin::Startup {

struct WindowStart {
  // The program's name, the prefix of every line it prints to stderr.
  std::string program;
  // Registers the types and the scenes; runs after the font and asset checks, before the engine starts.
  std::function<void()> registerScenes;
  // The scene to load first; asked once everything else has started, just before the first frame.
  std::function<std::string()> startScene;
};

// Whether a window can be opened at all (an X11 or Wayland display is named).
bool HasDisplay();

// Runs the program until its window closes and returns its exit code; a failure to start prints
// "<program>: <what failed>" and returns 1.
int RunInWindow(const WindowStart& start, int argc, char** argv);

}  // namespace Tavrin::Startup
