// The running app in a real X server: a data folder holding a one-cube document as the current one, a private Xvfb,
// the built tavrin started in "Main" on it, and the screen read back with Xlib until the editing screen shows its
// bottom toolbar (panel colour and icon ink) and the cube in the middle. A tablet and a phone (through the DPI
// override) in landscape, and a phone in portrait. On failure the last picture is written beside the test log.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/documents/StartScene.h"
#include "app/documents/StateSaver.h"
#include "app/documents/UIStartScreen.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "app/main_scene/MainScene.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/formats/Png.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "testing/EngineTest.h"

// Last: Xlib defines macros (None, Status, Bool) that would rewrite the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace Tavrin {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kReadyWithin = std::chrono::seconds(60);

// A started program, stopped by its pid when this goes.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { Stop(); }

  // Spawns the program (looked up on PATH) with exactly this argument vector and environment; stderr goes to the
  // file when one is named; descriptors without close-on-exec stay open in the child. False when it could not
  // start.
  bool Start(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& stderrFile) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!stderrFile.empty()) {
      posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    const int failed = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) m_pid = -1;
    return failed == 0;
  }
  bool Running() {
    if (m_pid <= 0) return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
      m_pid = -1;
      return false;
    }
    return true;
  }
  void Stop() {
    if (!Running()) return;
    kill(m_pid, SIGTERM);
    for (int i = 0; i < 50 && Running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (Running()) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    m_pid = -1;
  }

 private:
  pid_t m_pid = -1;
};

// The environment of this process without the display and video settings, which the children get their own of.
std::vector<std::string> BaseEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        entry.rfind("SDL_VIDEODRIVER=", 0) == 0 || entry.rfind("TAVRIN_", 0) == 0 ||
        entry.rfind("LIBGL_ALWAYS_SOFTWARE=", 0) == 0) {
      continue;
    }
    env.push_back(entry);
  }
  return env;
}

struct Rgb {
  int r, g, b;
};

// One grab of the root window, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct DeviceCase {
  const char* name;
  int width;
  int height;
  float dpi;
  bool phone;
};

void PrintTo(const DeviceCase& device, std::ostream* out) { *out << device.name; }

class ScreenshotTest : public Testing::EngineTest, public ::testing::WithParamInterface<DeviceCase> {
 protected:
  // The data folder: a new document from the Start screen, a cube added through the shape dialog, saved, and the
  // settings (its name as "CurrentFile") written.
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(1280, 720, 160);
    VornEngine::SceneManager::Register("Start", [] { BuildStartScene(); });
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Start");
    Tick(3, 1.0f / 30);
    UIStartScreen::Instance->CreateNew();
    Tick(5, 1.0f / 30);
    UIModalManager* manager = UIModalManager::Instance.Get();
    ASSERT_NE(manager, nullptr);
    manager->CreateButton->GetComponent<VornEngine::UI::Button>()->OnClick().Invoke();
    VornEngine::Transform* cube =
        manager->ShapeModal->GetComponentInChildren<VornEngine::UI::ScrollRect>(true)->Content()->Find("Cube");
    ASSERT_NE(cube, nullptr);
    cube->SceneObject()->GetComponent<VornEngine::UI::Button>()->OnClick().Invoke();
    Tick();
    VornEngine::FindFirst<UIModalShapeManager>()->ConfirmCreateShape();
    Tick(2, 1.0f / 30);
    ASSERT_EQ(VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>().size(), 2u) << "the tool's own and the cube";
    StateSaver::SaveState(true, false, false);
    ASSERT_FALSE(VornEngine::SettingsStore::GetString("CurrentFile").empty());
    VornEngine::SettingsStore::Save();
  }

  // Starts Xvfb on a free display number it picks itself; the number, or a failure with the reason.
  ::testing::AssertionResult StartXvfb(int width, int height, int& display) {
    int fds[2];
    if (pipe(fds) != 0) return ::testing::AssertionFailure() << "Xvfb could not start: no pipe";
    // Only the write end goes to Xvfb, which writes the display number into it.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const bool started = m_xvfb.Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                       "-nolisten", "tcp"},
                                      BaseEnvironment(), DataFolder() / "xvfb.log");
    close(fds[1]);
    std::string number;
    if (started) {
      pollfd wait{fds[0], POLLIN, 0};
      char c = 0;
      while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    }
    close(fds[0]);
    if (number.empty()) {
      return ::testing::AssertionFailure() << "Xvfb could not start (install the xvfb package): "
                                           << ReadText(DataFolder() / "xvfb.log");
    }
    display = std::stoi(number);
    return ::testing::AssertionSuccess();
  }

  static std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static std::optional<Picture> Grab(Display* x) {
    const Window root = DefaultRootWindow(x);
    XWindowAttributes attributes;
    XGetWindowAttributes(x, root, &attributes);
    XImage* image = XGetImage(x, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    Picture picture{attributes.width, attributes.height, {}};
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
      for (int x0 = 0; x0 < picture.width; ++x0) {
        const unsigned long p = XGetPixel(image, x0, y);
        picture.pixels.push_back({static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                                  static_cast<int>(p & 0xff)});
      }
    }
    XDestroyImage(image);
    return picture;
  }

  // Fits the app's window to the screen once it is mapped (there is no window manager to place it).
  static bool FitAppWindow(Display* x, int width, int height) {
    const Window root = DefaultRootWindow(x);
    Window parent = 0;
    Window unused = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x, root, &unused, &parent, &children, &count)) return false;
    bool fitted = false;
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(x, children[i], &attributes) || attributes.map_state != IsViewable) continue;
      if (attributes.x != 0 || attributes.y != 0 || attributes.width != width || attributes.height != height) {
        XMoveResizeWindow(x, children[i], 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
      }
      fitted = true;
    }
    if (children) XFree(children);
    XSync(x, False);
    return fitted;
  }

  static void WritePng(const Picture& picture, const fs::path& file) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.pixels.size() * 3);
    for (const Rgb& p : picture.pixels) {
      rgb.push_back(static_cast<std::uint8_t>(p.r));
      rgb.push_back(static_cast<std::uint8_t>(p.g));
      rgb.push_back(static_cast<std::uint8_t>(p.b));
    }
    const std::vector<std::uint8_t> png =
        Formats::Png::Encode(rgb, static_cast<std::uint32_t>(picture.width),
                             static_cast<std::uint32_t>(picture.height), Formats::Png::Channels::Rgb);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                static_cast<std::streamsize>(png.size()));
  }

  Child m_xvfb;
  Child m_app;
};

// What the picture must show, or why it does not yet.
std::string Missing(const Picture& picture, const DeviceCase& device) {
  // Canvas units to pixels: the scaler matches width and height half each against the device's reference size.
  const float refW = device.phone ? 1920.0f : 3360.0f;
  const float refH = device.phone ? 1080.0f : 1890.0f;
  const float portraitW = device.width < device.height ? refH : refW;
  const float portraitH = device.width < device.height ? refW : refH;
  const float scale = std::sqrt((picture.width / portraitW) * (picture.height / portraitH));
  // The bottom toolbar: centred on the lower edge, its buttons along it.
  const int left = static_cast<int>(picture.width / 2 - 150 * scale);
  const int right = static_cast<int>(picture.width / 2 + 150 * scale);
  const int top = static_cast<int>(picture.height - 50 * scale);
  const int bottom = static_cast<int>(picture.height - 8 * scale);
  // The toolbar covers the scene there with its fill (the panel or its buttons), and its icons and labels stand out
  // of that fill.
  const Rgb background{48, 51, 59};
  const auto distance = [](Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
  std::map<int, int> fills;
  std::vector<Rgb> band;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Rgb p = picture.At(x, y);
      band.push_back(p);
      ++fills[(p.r / 16) * 256 + (p.g / 16) * 16 + p.b / 16];
    }
  }
  int fillKey = 0;
  int fillCount = 0;
  for (const auto& [key, count] : fills) {
    if (count > fillCount) std::tie(fillKey, fillCount) = std::tie(key, count);
  }
  const Rgb fill{(fillKey / 256) * 16 + 8, (fillKey / 16 % 16) * 16 + 8, (fillKey % 16) * 16 + 8};
  int scene = 0;
  int ink = 0;
  for (const Rgb& p : band) {
    if (distance(p, background) <= 24) ++scene;
    if (distance(p, fill) >= 150) ++ink;
  }
  const int all = static_cast<int>(band.size());
  std::string missing;
  if (scene * 10 > all || distance(fill, background) <= 24) missing += "the bottom toolbar's panel; ";
  if (ink * 100 < all) missing += "icon ink in the bottom toolbar; ";
  // The middle: the cube's shaded faces, neither the dark background nor a grid line.
  int cube = 0;
  int sampled = 0;
  for (int dy = -6; dy <= 6; dy += 3) {
    for (int dx = -6; dx <= 6; dx += 3) {
      const Rgb p = picture.At(picture.width / 2 + dx, picture.height / 2 + dy);
      ++sampled;
      if (distance(p, background) > 60) ++cube;
    }
  }
  if (cube * 10 < sampled * 9) missing += "the cube in the middle of the screen; ";
  return missing;
}

TEST_P(ScreenshotTest, TheRunningAppDrawsItsToolbarAndTheCube) {
  const DeviceCase& device = GetParam();
  int display = 0;
  ASSERT_TRUE(StartXvfb(device.width, device.height, display));
  const std::string displayName = ":" + std::to_string(display);
  std::vector<std::string> env = BaseEnvironment();
  env.push_back("DISPLAY=" + displayName);
  env.push_back("SDL_VIDEODRIVER=x11");
  env.push_back("LIBGL_ALWAYS_SOFTWARE=1");
  env.push_back("TAVRIN_DATA_DIR=" + DataFolder().string());
  env.push_back("TAVRIN_START_SCENE=Main");
  env.push_back("TAVRIN_SCREEN_DPI=" + std::to_string(device.dpi));
  env.push_back(std::string("TAVRIN_ASSETS_DIR=") + TAVRIN_ASSETS);
  const fs::path appErrors = DataFolder() / "tavrin.stderr";
  ASSERT_TRUE(m_app.Start({TAVRIN_EXECUTABLE}, env, appErrors)) << "tavrin could not start: " << TAVRIN_EXECUTABLE;

  Display* x = XOpenDisplay(displayName.c_str());
  ASSERT_NE(x, nullptr) << "no connection to " << displayName;
  std::optional<Picture> last;
  std::string missing = "no picture yet";
  const auto deadline = Clock::now() + kReadyWithin;
  while (Clock::now() < deadline && m_app.Running()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (!FitAppWindow(x, device.width, device.height)) continue;
    last = Grab(x);
    if (!last) continue;
    missing = Missing(*last, device);
    if (missing.empty()) break;
  }
  const bool running = m_app.Running();
  XCloseDisplay(x);
  m_app.Stop();
  m_xvfb.Stop();

  const std::string errors = ReadText(appErrors);
  std::istringstream lines(errors);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(line.rfind("Error: ", 0) != 0 && line.rfind("Exception: ", 0) != 0 && line.rfind("tavrin: ", 0) != 0)
        << line;
  }
  EXPECT_TRUE(running) << "tavrin stopped early:\n" << errors;
  EXPECT_EQ(missing, "") << "after " << kReadyWithin.count() << " s";
  if (HasFailure() && last) {
    const fs::path png = fs::current_path() / (std::string("screenshot-") + device.name + ".png");
    WritePng(*last, png);
    std::printf("the last picture: %s\n", png.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenshotTest,
                         ::testing::Values(DeviceCase{"TabletLandscape", 1280, 800, 120, false},
                                           DeviceCase{"PhoneLandscape", 1280, 720, 400, true},
                                           DeviceCase{"PhonePortrait", 720, 1280, 400, true}),
                         [](const ::testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tavrin
