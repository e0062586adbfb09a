// The running app in a real X server, read back as pixels: a data folder holding a two-cube document as the current
// one, a private Xvfb, the built tavrin started in "Main" on it, and every command surface opened in turn by clicks
// (the toolbars of each workspace, the shape picker, the mode bar, the scene list, the workspace drop-down, the option
// panels, the sculpt, paint, material and render panels, and the Start screen). The same screen is built in this
// process at the same size and dpi and driven by the same clicks, which tells where each surface's controls lie; the
// picture must then show in each control's rectangle an icon or label standing out of its face (3:1 for any ink,
// 4.5:1 for a label), an option panel's choices inside it, no icon over a label, and the labels of the top bar, the
// toolbars' command grids, the side columns and the bottom toolbar at least 13 px and 2.5 mm high. A desktop window,
// a tablet and a phone, each in both orientations, one app start each. On failure the picture of the failing surface
// is written beside the test log.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/tests/WindowAcceptance.h"

namespace Tavrin {
namespace {

using namespace Acceptance;

TEST_P(AcceptanceTest, EveryCommandSurfaceShowsEveryControlReadably) {
  TAVRIN_LOOK_ON_PLAIN_BUILD();
  const DeviceCase& device = GetParam();
  Display* x = StartApp(device);
  ASSERT_NE(x, nullptr);
  std::optional<Picture> last;
  for (const SurfaceCase& surface : Surfaces()) {
    SCOPED_TRACE(surface.name);
    bool clicked = true;
    for (const char* target : surface.open) {
      clicked = ClickTarget(x, target, device.width, device.height);
      EXPECT_TRUE(clicked) << "nothing to click for " << target;
      if (!clicked) break;
    }
    if (!m_app.Running()) break;
    if (!clicked) continue;
    const Shown shown = ControlsOnScreen(device.width, device.height, surface.panel);
    EXPECT_EQ(shown.findings, std::vector<std::string>{});
    EXPECT_FALSE(shown.controls.empty()) << "no control shows";
    // The app draws at its own pace: the surface gets a few seconds to show.
    std::vector<std::string> problems{"no picture"};
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < until && m_app.Running()) {
      last = Grab(x);
      if (last) problems = Unreadable(*last, shown);
      if (problems.empty()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
    if ((!problems.empty() || !shown.findings.empty()) && last) Keep(*last, device.name, surface.name);
    for (const char* target : surface.close) ClickTarget(x, target, device.width, device.height);
  }
  StopApp(x);
}

INSTANTIATE_TEST_SUITE_P(Devices, AcceptanceTest, Devices(), DeviceName);

}  // namespace
}  // namespace Tavrin
