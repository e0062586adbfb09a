#pragma once
// The running app in a real X server, read back as pixels, and the same screen built in this process at the same size
// and dpi and driven by the same clicks, which tells where each control lies: a data folder holding a two-cube
// document as the current one, a private Xvfb, the built tavrin started in "Main" on it, the picture grabbed, the
// controls found, the contrast read, the clicks sent.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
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
#include "app/editing_screen/ScreenLayout.h"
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
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Dropdown.h"
#include "platform/engine/Screen.h"
#include "testing/EngineTest.h"

// Last: Xlib defines macros (None, Status, Bool) that would rewrite the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace Tavrin::Acceptance {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline constexpr auto kReadyWithin = std::chrono::seconds(60);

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
inline std::vector<std::string> BaseEnvironment() {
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
};

inline void PrintTo(const DeviceCase& device, std::ostream* out) { *out << device.name; }

class ScreenshotTest : public Testing::EngineTest, public ::testing::WithParamInterface<DeviceCase> {
 protected:
  // The data folder: a new document from the Start screen, two cubes added through the shape dialog, saved, and the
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
    // Two cubes, which the boolean choices need.
    for (int i = 0; i < 2; ++i) {
      manager->CreateButton->GetComponent<VornEngine::UI::Button>()->OnClick().Invoke();
      VornEngine::Transform* cube =
          manager->ShapeModal->GetComponentInChildren<VornEngine::UI::ScrollRect>(true)->Content()->Find("Cube");
      ASSERT_NE(cube, nullptr);
      cube->SceneObject()->GetComponent<VornEngine::UI::Button>()->OnClick().Invoke();
      Tick();
      VornEngine::FindFirst<UIModalShapeManager>()->ConfirmCreateShape();
      Tick(2, 1.0f / 30);
    }
    ASSERT_EQ(VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>().size(), 2u) << "the two cubes";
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

  // Waits until the app has answered a click: the screen differs from `before` and then holds still across two
  // grabs (a panel or dialog that slides in has arrived), or ten seconds pass. A fixed pause is not enough on a
  // loaded machine, where the app draws a frame in a second or more and a next click would land on a surface that
  // has not opened yet.
  static void WaitForAnswer(Display* x, const std::optional<Picture>& before) {
    auto same = [](const Picture& a, const Picture& b) {
      if (a.width != b.width || a.height != b.height) return false;
      for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Rgb& p = a.pixels[i];
        const Rgb& q = b.pixels[i];
        if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
      }
      return true;
    };
    std::optional<Picture> previous;
    bool changed = !before;
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      std::optional<Picture> now = Grab(x);
      if (!now) continue;
      changed = changed || !same(*now, *before);
      if (changed && previous && same(*now, *previous)) return;
      previous = std::move(now);
    }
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

// ---- Where the controls lie: the same screen built in this process ----

// A rectangle in picture pixels, y down from the top.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  Box Cut(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  bool Inside(const Box& o, int slack) const {
    return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
  }
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
}

// A control as the picture must show it: its face, and the boxes its labels' text is drawn in.
struct Control {
  std::string name;
  Box face;
  std::vector<Box> labels;
  // A control that cannot be used now is dimmed on purpose: its labels need not reach 4.5:1.
  bool usable = true;
};

// What one surface shows once opened.
struct Shown {
  std::vector<Control> controls;
  std::optional<Box> panel;  // an option panel, which its choices must lie inside
  std::vector<std::string> findings;  // what the built screen already shows wrong
};

inline Box PixelBox(const VornEngine::UI::RectTransform& rect, int screenHeight) {
  std::array<VornEngine::Vector3, 4> c;
  rect.GetWorldCorners(c);
  const float xMin = std::min(c[0].x, c[2].x), xMax = std::max(c[0].x, c[2].x);
  const float yMin = std::min(c[0].y, c[2].y), yMax = std::max(c[0].y, c[2].y);
  return {static_cast<int>(std::ceil(xMin)), static_cast<int>(std::ceil(screenHeight - yMax)),
          static_cast<int>(std::floor(xMax)), static_cast<int>(std::floor(screenHeight - yMin))};
}

// What of the rectangle shows through the masks above it and on the screen.
inline Box VisibleBox(const VornEngine::UI::RectTransform& rect, int width, int height) {
  Box box = PixelBox(rect, height).Cut({0, 0, width, height});
  for (const VornEngine::Transform* t = rect.Parent(); t != nullptr; t = t->Parent()) {
    if (t->SceneObject()->GetComponent<VornEngine::UI::RectMask2D>() == nullptr) continue;
    box = box.Cut(PixelBox(*t->SceneObject()->GetComponent<VornEngine::UI::RectTransform>(), height));
  }
  return box;
}

inline bool IsUnder(const VornEngine::Transform* t, const VornEngine::Transform* root) {
  for (; t != nullptr; t = t->Parent()) {
    if (t == root) return true;
  }
  return false;
}

inline std::string PathOf(const VornEngine::Transform* t) {
  std::string path;
  for (; t != nullptr; t = t->Parent()) path = t->SceneObject()->Name() + (path.empty() ? "" : "/" + path);
  return path;
}

// The topmost UI object at the pixel (y down), or null.
inline VornEngine::SceneObject* HitAt(int x, int y, int height) {
  auto* events = VornEngine::UI::EventSystem::Current();
  if (events == nullptr) return nullptr;
  VornEngine::UI::PointerEventData data(events);
  data.SetPosition({static_cast<float>(x) + 0.5f, static_cast<float>(height - y) - 0.5f});
  std::vector<VornEngine::UI::RaycastResult> hits;
  events->RaycastAll(data, hits);
  return hits.empty() ? nullptr : hits.front().sceneObject.Get();
}

// The box a label's letters are drawn in, from the glyphs its layout places (in its rectangle's own units), mapped
// to picture pixels; empty when nothing is drawn.
inline Box TextBox(VornEngine::UI::Text& text, int height) {
  const auto& textRect = static_cast<const VornEngine::UI::RectTransform&>(*text.Transform());
  const VornEngine::Rect local = textRect.Rect();
  const VornEngine::UI::TextLayout& layout = text.Layout();
  if (layout.quads.empty() || local.width <= 0 || local.height <= 0) return {};
  std::array<VornEngine::Vector3, 4> c;
  textRect.GetWorldCorners(c);
  const auto toX = [&](float x) { return c[0].x + (x - local.x) / local.width * (c[2].x - c[0].x); };
  const auto toY = [&](float y) { return height - (c[0].y + (y - local.y) / local.height * (c[2].y - c[0].y)); };
  float xMin = std::numeric_limits<float>::max(), yMin = xMin, xMax = -xMin, yMax = -xMin;
  for (const VornEngine::UI::TextQuad& q : layout.quads) {
    xMin = std::min(xMin, q.min.x);
    yMin = std::min(yMin, q.min.y);
    xMax = std::max(xMax, q.max.x);
    yMax = std::max(yMax, q.max.y);
  }
  return {static_cast<int>(std::floor(toX(xMin))), static_cast<int>(std::floor(toY(yMax))),
          static_cast<int>(std::ceil(toX(xMax))), static_cast<int>(std::ceil(toY(yMin)))};
}

// A button over (nearly) the whole screen: it only catches taps outside what it holds.
inline bool IsTapCatcher(const VornEngine::SceneObject& object, int width, int height) {
  const auto* rect = object.GetComponent<VornEngine::UI::RectTransform>();
  if (rect == nullptr || object.GetComponent<VornEngine::UI::Button>() == nullptr) return false;
  const Box box = PixelBox(*rect, height).Cut({0, 0, width, height});
  return !box.Empty() && box.Width() * box.Height() * 10 >= width * height * 9;
}

// The size a label's letters are drawn at, in pixels: the size its layout used times its rectangle's scale.
inline float DrawnPixels(VornEngine::UI::Text& text) {
  const auto& rect = static_cast<const VornEngine::UI::RectTransform&>(*text.Transform());
  std::array<VornEngine::Vector3, 4> c;
  rect.GetWorldCorners(c);
  const float units = rect.Rect().height;
  return units > 0 ? text.Layout().fontSize * (c[2].y - c[0].y) / units : 0;
}

// The labels of the top bar (the workspace list that opens from it included), the mode bar, the toolbars' command
// grids, the side columns, the bottom toolbar and the scene window's bar are read at a glance on every device: at
// least 13 px, and 2.5 mm at the screen's dpi.
inline bool HeldToReadableSize(const std::string& path) {
  if (path.find("/TopBar/") != std::string::npos || path.find("/PlykitView/") != std::string::npos) return true;
  for (const char* surface : {"/ShapeModal/Scroll/", "/SelectModal/Scroll/", "/EditModal/Scroll/",
                              "/UvEditModal/Scroll/", "/MaterialsModal/Scroll/", "/MoveRotateScale/", "/SelectTools/",
                              "/BottomToolbar/", "/SceneControls/"}) {
    if (path.find(surface) != std::string::npos) return true;
  }
  return false;
}
inline float LeastReadablePixels() {
  return std::max(ScreenLayout::kMinLabelPixels, ScreenLayout::kMinLabelMillimetres * VornEngine::Screen::Dpi() / 25.4f);
}

// Every control a person can see on the screen now: shown, not see-through, not covered at its middle by something
// else, with the boxes of its labels' text; and where an icon of its own covers one of its labels, or a label held to the
// readable size comes out smaller.
inline Shown ControlsOnScreen(int width, int height, const std::string& panelName) {
  namespace UI = VornEngine::UI;
  Shown shown;
  const VornEngine::Transform* panel = nullptr;
  if (!panelName.empty()) {
    for (UI::RectTransform* rect : VornEngine::FindAll<UI::RectTransform>()) {
      if (rect->SceneObject()->Name() == panelName && rect->SceneObject()->ActiveInHierarchy()) panel = rect;
    }
    if (panel == nullptr) shown.findings.push_back("no open panel " + panelName);
    if (panel != nullptr) shown.panel = PixelBox(static_cast<const UI::RectTransform&>(*panel), height);
  }
  for (UI::Selectable* selectable : UI::Selectable::AllSelectables()) {
    if (dynamic_cast<UI::Button*>(selectable) == nullptr && dynamic_cast<UI::Toggle*>(selectable) == nullptr &&
        dynamic_cast<UI::Dropdown*>(selectable) == nullptr) {
      continue;
    }
    const UI::Graphic* face = selectable->TargetGraphic();
    if (face == nullptr || !face->IsActiveAndEnabled() || face->Color().a < 0.1f) continue;
    if (IsTapCatcher(*selectable->SceneObject(), width, height)) continue;
    const auto& rect = static_cast<const UI::RectTransform&>(*selectable->Transform());
    const Box box = VisibleBox(rect, width, height);
    if (box.Width() < 12 || box.Height() < 12) continue;
    VornEngine::SceneObject* hit = HitAt((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2, height);
    if (hit == nullptr || !IsUnder(hit->Transform(), selectable->Transform())) continue;
    Control control{PathOf(selectable->Transform()), box, {}, selectable->IsInteractable()};
    std::vector<Box> icons;
    for (UI::Image* image : selectable->SceneObject()->GetComponentsInChildren<UI::Image>()) {
      if (image != face && image->IsActiveAndEnabled() && image->Sprite() != nullptr && image->Color().a > 0.1f) {
        icons.push_back(VisibleBox(static_cast<const UI::RectTransform&>(*image->Transform()), width, height));
      }
    }
    const Box whole = PixelBox(rect, height);
    for (UI::Text* text : selectable->SceneObject()->GetComponentsInChildren<UI::Text>()) {
      if (!text->IsActiveAndEnabled() || text->GetText().empty() || text->Color().a < 0.5f) continue;
      // A label of a control within this one (a drop-down's open list) is that control's.
      if (text->SceneObject()->GetComponentInParent<UI::Selectable>() != selectable) continue;
      const Box letters = TextBox(*text, height);
      // Cut by its own control: letters left out of the layout, or drawn past the control's edge (a glyph's box
      // holds a pixel or two of margin).
      if (text->Layout().truncated || (!letters.Empty() && !letters.Inside(whole, 2))) {
        std::ostringstream finding;
        finding << control.name << ": its label \"" << text->GetText() << "\" at " << letters
                << " is cut by its control at " << whole;
        shown.findings.push_back(finding.str());
      }
      if (HeldToReadableSize(control.name) && DrawnPixels(*text) < LeastReadablePixels() - 0.5f) {
        std::ostringstream finding;
        finding << control.name << ": its label \"" << text->GetText() << "\" is drawn " << DrawnPixels(*text)
                << " px high, under " << LeastReadablePixels();
        shown.findings.push_back(finding.str());
      }
      const Box drawn = letters.Cut(box);
      if (drawn.Empty()) continue;
      // A label partly under another surface (an open panel over a column) is left to that surface.
      VornEngine::SceneObject* over = HitAt((drawn.x0 + drawn.x1) / 2, (drawn.y0 + drawn.y1) / 2, height);
      if (over == nullptr || !IsUnder(over->Transform(), selectable->Transform())) continue;
      control.labels.push_back(drawn);
      for (const Box& icon : icons) {
        const Box over = icon.Cut(drawn);
        if (!over.Empty() && over.Width() * over.Height() * 10 > drawn.Width() * drawn.Height()) {
          shown.findings.push_back(control.name + ": its icon covers its label \"" + text->GetText() + "\"");
        }
      }
    }
    if (panel == nullptr || IsUnder(selectable->Transform(), panel)) shown.controls.push_back(std::move(control));
  }
  if (panel != nullptr) {
    // Choices the panel holds, whether or not they show: each must lie inside it.
    for (UI::Selectable* selectable : UI::Selectable::AllSelectables()) {
      if (!IsUnder(selectable->Transform(), panel)) continue;
      const Box box = PixelBox(static_cast<const UI::RectTransform&>(*selectable->Transform()), height);
      if (!box.Inside(*shown.panel, 2)) {
        shown.findings.push_back(PathOf(selectable->Transform()) + " at " + [&] {
          std::ostringstream text;
          text << box << " lies outside its panel " << *shown.panel;
          return text.str();
        }());
      }
    }
  }
  return shown;
}

// ---- Reading the picture ----

inline double Luminance(Rgb c) {
  const auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

inline double Contrast(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of the box has: the control's face.
inline Rgb FaceColour(const Picture& picture, const Box& box) {
  std::map<int, int> counts;
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      const Rgb p = picture.At(x, y);
      ++counts[(p.r << 16) | (p.g << 8) | p.b];
    }
  }
  int key = 0, most = 0;
  for (const auto& [k, n] : counts) {
    if (n > most) std::tie(key, most) = std::tie(k, n);
  }
  return {key >> 16, (key >> 8) & 0xff, key & 0xff};
}

inline int PixelsStandingOut(const Picture& picture, const Box& box, Rgb face, double ratio) {
  int count = 0;
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) count += Contrast(picture.At(x, y), face) >= ratio ? 1 : 0;
  }
  return count;
}

// What the picture fails to show of the surface: a control with nothing standing out of its face (no icon and no
// label, 3:1), or a label that does not reach 4.5:1.
inline std::vector<std::string> Unreadable(const Picture& picture, const Shown& shown) {
  std::vector<std::string> problems;
  for (const Control& control : shown.controls) {
    const Box face = control.face.Cut({0, 0, picture.width, picture.height});
    if (face.Empty()) continue;
    const Rgb colour = FaceColour(picture, face);
    if (PixelsStandingOut(picture, face, colour, 3.0) < 6) {
      std::ostringstream text;
      text << control.name << ": nothing stands out of its face at " << face;
      problems.push_back(text.str());
      continue;
    }
    for (const Box& label : control.usable ? control.labels : std::vector<Box>{}) {
      const Box box = label.Cut(face);
      if (!box.Empty() && PixelsStandingOut(picture, box, colour, 4.5) < 4) {
        std::ostringstream text;
        text << control.name << ": its label at " << box << " does not reach 4.5:1 against its face";
        problems.push_back(text.str());
      }
    }
  }
  return problems;
}

// ---- Clicks ----

// A click at the pixel, as the window's mouse: the pointer moves there, then the button goes down and up (button 5 is
// a notch of the wheel turned down).
inline void ClickAt(Display* x, int px, int py, unsigned int button = Button1) {
  const Window root = DefaultRootWindow(x);
  XWarpPointer(x, 0, root, 0, 0, 0, 0, px, py);
  XSync(x, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  Window child = 0;
  Window unused = 0;
  int rx = 0, ry = 0, wx = 0, wy = 0;
  unsigned int mask = 0;
  XQueryPointer(x, root, &unused, &child, &rx, &ry, &wx, &wy, &mask);
  if (child == 0) return;
  for (const int type : {ButtonPress, ButtonRelease}) {
    XEvent event{};
    event.xbutton.type = type;
    event.xbutton.display = x;
    event.xbutton.window = child;
    event.xbutton.root = root;
    event.xbutton.subwindow = 0;
    event.xbutton.time = CurrentTime;
    event.xbutton.x = px;
    event.xbutton.y = py;
    event.xbutton.x_root = px;
    event.xbutton.y_root = py;
    event.xbutton.state = type == ButtonRelease ? (Button1Mask << (button - Button1)) : 0;
    event.xbutton.button = button;
    event.xbutton.same_screen = True;
    XSendEvent(x, child, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    XSync(x, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
  }
}

// ---- The surfaces ----

// A click target: an object's name (the first shown one), "text:Label" (a shown button with that label) or "@empty"
// (a point of the scene with no control on it).
struct SurfaceCase {
  const char* name;
  std::vector<const char*> open;
  const char* panel;  // an option panel whose choices must lie inside it, or ""
  std::vector<const char*> close;
};

inline const std::vector<SurfaceCase>& Surfaces() {
  static const std::vector<SurfaceCase> surfaces = {
      {"EditingScreen", {}, "", {}},
      {"ShapePicker", {"CreateButton"}, "", {"@empty"}},
      {"SelectToolbar", {"SelectButton"}, "", {"@empty"}},
      // The cube chosen in the scene list, so the edit toolbar shows the object commands and subdividing has a mesh.
      {"SceneList", {"SceneViewButton"}, "", {"Preview", "SceneViewButton"}},
      {"EditToolbar", {"ModifyButton"}, "", {}},
      {"SubdivideChoices", {"text:Subdivide"}, "ActionOptionsModalObject", {"@empty"}},
      // Both cubes selected; the boolean's warning is confirmed first.
      {"BooleanChoices", {"SelectButton", "text:Select All", "ModifyButton", "text:Boolean", "text:OK"},
       "ActionOptionsModalObject", {"@empty"}},
      {"SettingsMenu", {"SettingsButton"}, "", {"SettingsButton"}},
      {"WorkspaceList", {"Mode"}, "", {"Item 0: Modeling"}},
      {"Sculpting", {"Mode", "Item 1: Sculpting"}, "", {}},
      {"Materials", {"Mode", "Item 2: Materials"}, "", {}},
      // A material of its own chosen, the panel shows its editing controls too.
      {"MaterialsPanel", {"AddMaterialButton"}, "", {}},
      {"UvMapping", {"Mode", "Item 3: UV Mapping"}, "", {}},
      {"UvToolbar", {"UvEditButton"}, "", {"@empty"}},
      {"TexturePainting", {"Mode", "Item 4: Texture Painting"}, "", {}},
      {"Rendering", {"Mode", "Item 5: Rendering"}, "", {}},
      {"RenderPanel", {"RenderButton"}, "", {"RenderButton"}},
      {"PostEffects", {"PostEffectsButton"}, "", {"@empty"}},
      {"ExportChoices", {"MiniMenuButton", "ExportButton"}, "ActionOptionsModalObject", {"@empty"}},
      {"StartScreen", {"@empty", "MiniMenuButton", "HomeButton"}, "", {}},
  };
  return surfaces;
}

// Off every control and panel of the screen: on the scene window, or on a catcher of taps outside an open list or
// panel (see-through, or a backdrop over the whole screen).
inline bool OffTheControls(VornEngine::SceneObject* hit, int width, int height) {
  if (hit == nullptr) return true;
  const auto* graphic = hit->GetComponent<VornEngine::UI::Graphic>();
  if (graphic != nullptr && graphic->Color().a < 0.1f) return true;
  if (IsTapCatcher(*hit, width, height)) return true;
  return PathOf(hit->Transform()).rfind("ScreenCanvas/", 0) != 0;
}

class AcceptanceTest : public ScreenshotTest {
 protected:
  // The centre of the first shown object the target names, in picture pixels; empty when there is none.
  std::optional<std::pair<int, int>> Where(const std::string& target, int width, int height) {
    namespace UI = VornEngine::UI;
    if (target == "@empty") {
      // Beside a centred panel first, under the top bar, then lower down, then anywhere on a coarse grid.
      std::vector<std::pair<float, float>> places = {{0.5f, 0.2f}, {0.3f, 0.2f}, {0.7f, 0.2f}, {0.2f, 0.75f},
                                                     {0.8f, 0.75f}};
      for (int gy = 1; gy < 10; ++gy) {
        for (int gx = 1; gx < 10; ++gx) places.emplace_back(gx / 10.0f, gy / 10.0f);
      }
      for (const auto& [fx, fy] : places) {
        const int px = static_cast<int>(fx * width), py = static_cast<int>(fy * height);
        if (OffTheControls(HitAt(px, py, height), width, height)) return std::make_pair(px, py);
      }
      return std::nullopt;
    }
    const bool byText = target.rfind("text:", 0) == 0;
    for (UI::RectTransform* rect : VornEngine::FindAll<UI::RectTransform>()) {
      VornEngine::SceneObject* object = rect->SceneObject();
      if (!object->ActiveInHierarchy()) continue;
      if (byText) {
        const UI::Text* text = object->GetComponentInChildren<UI::Text>();
        if (object->GetComponent<UI::Button>() == nullptr || text == nullptr || text->GetText() != target.substr(5)) {
          continue;
        }
      } else if (object->Name() != target) {
        continue;
      }
      const Box box = VisibleBox(*rect, width, height);
      if (!box.Empty()) return std::make_pair((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2);
    }
    return std::nullopt;
  }

  // Where a button with this label lies in a scroll view (a toolbar's grid) below the rows it opens with, turns the
  // wheel over the view, in this process and in the app alike, until the button shows whole, as a person scrolls to
  // it.
  void ScrollTo(Display* x, const std::string& target, int width, int height) {
    namespace UI = VornEngine::UI;
    if (target.rfind("text:", 0) != 0) return;
    const UI::RectTransform* button = nullptr;
    for (UI::Button* candidate : VornEngine::FindAll<UI::Button>()) {
      const UI::Text* text = candidate->SceneObject()->GetComponentInChildren<UI::Text>();
      if (candidate->SceneObject()->ActiveInHierarchy() && text != nullptr && text->GetText() == target.substr(5)) {
        button = static_cast<const UI::RectTransform*>(candidate->Transform());
        break;
      }
    }
    const UI::ScrollRect* scroll = button ? button->SceneObject()->GetComponentInParent<UI::ScrollRect>() : nullptr;
    if (scroll == nullptr) return;
    const Box view = VisibleBox(static_cast<const UI::RectTransform&>(*scroll->Transform()), width, height);
    if (view.Empty()) return;
    const std::pair<int, int> middle{(view.x0 + view.x1) / 2, (view.y0 + view.y1) / 2};
    for (int notch = 0; notch < 20; ++notch) {
      const Box shown = VisibleBox(*button, width, height);
      const Box whole = PixelBox(*button, height);
      // Shown whole, or with its middle shown where its row is as high as the view (a low screen held sideways),
      // which notches of the wheel rarely line up whole.
      const int centre = (whole.y0 + whole.y1) / 2;
      if (!shown.Empty() && (shown.Height() >= whole.Height() - 1 || (shown.y0 <= centre && centre < shown.y1))) return;
      Input().MoveMouse({static_cast<float>(middle.first) + 0.5f, static_cast<float>(height - middle.second) - 0.5f});
      Input().Scroll({0, -1});
      Tick(5, 1.0f / 30);
      const std::optional<Picture> before = Grab(x);
      ClickAt(x, middle.first, middle.second, Button5);
      WaitForAnswer(x, before);
    }
  }

  // A click in this process's screen, as the app's window gets it from the mouse.
  void ClickHere(std::pair<int, int> at, int height) {
    const VornEngine::Vector2 point{static_cast<float>(at.first) + 0.5f, static_cast<float>(height - at.second) - 0.5f};
    Input().MoveMouse(point);
    Tick(1.0f / 30);
    Input().PressMouseButton(0);
    Tick(1.0f / 30);
    Input().ReleaseMouseButton(0);
    Tick(15, 1.0f / 30);
  }

  // The same click at the pixel in this process and in the app, waiting for the app's answer.
  void ClickBoth(Display* x, std::pair<int, int> at, int height) {
    ClickHere(at, height);
    const std::optional<Picture> before = Grab(x);
    ClickAt(x, at.first, at.second);
    WaitForAnswer(x, before);
  }

  // Scrolls to the target and clicks it in both; false when nothing shows for it.
  bool ClickTarget(Display* x, const std::string& target, int width, int height) {
    ScrollTo(x, target, width, height);
    const auto at = Where(target, width, height);
    if (!at) return false;
    ClickBoth(x, *at, height);
    return true;
  }

  // This process's screen goes the app's way: the document opened from its tile in the window's first size (SDL's
  // 1280 x 720), which is then fitted to the device's screen, all at the device's dpi. Then Xvfb and the app on it,
  // until the editing screen is drawn (every control readable, or a minute passed). Null, with a failure, when
  // either could not start.
  Display* StartApp(const DeviceCase& device) {
    constexpr int kFirstWidth = 1280, kFirstHeight = 720;
    SetScreen(kFirstWidth, kFirstHeight, device.dpi);
    VornEngine::SceneManager::LoadScene("Start");
    Tick(3, 1.0f / 30);
    if (UIStartScreen::Instance->files.empty()) {
      ADD_FAILURE() << "no document on the Start screen";
      return nullptr;
    }
    {
      VornEngine::SceneObject* tile = UIStartScreen::Instance->files.front()->TileObject.Get();
      const VornEngine::Transform* hit = tile->Transform()->Find("DocClickInvisible");
      const Box box = PixelBox(static_cast<const VornEngine::UI::RectTransform&>(*hit), kFirstHeight);
      ClickHere({(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2}, kFirstHeight);
    }
    if (!TickUntil([] { return UIModalManager::Instance.Get() != nullptr; }, 60, 1.0f / 30)) {
      ADD_FAILURE() << "the document did not open";
      return nullptr;
    }
    Tick(10, 1.0f / 30);
    SetScreen(device.width, device.height, device.dpi);
    Tick(10, 1.0f / 30);

    int display = 0;
    const ::testing::AssertionResult xvfb = StartXvfb(device.width, device.height, display);
    if (!xvfb) {
      ADD_FAILURE() << xvfb.message();
      return nullptr;
    }
    const std::string displayName = ":" + std::to_string(display);
    std::vector<std::string> env = BaseEnvironment();
    env.push_back("DISPLAY=" + displayName);
    env.push_back("SDL_VIDEODRIVER=x11");
    env.push_back("LIBGL_ALWAYS_SOFTWARE=1");
    env.push_back("TAVRIN_DATA_DIR=" + DataFolder().string());
    env.push_back("TAVRIN_START_SCENE=Main");
    env.push_back("TAVRIN_SCREEN_DPI=" + std::to_string(device.dpi));
    env.push_back(std::string("TAVRIN_ASSETS_DIR=") + TAVRIN_ASSETS);
    if (!m_app.Start({TAVRIN_EXECUTABLE}, env, AppErrors())) {
      ADD_FAILURE() << "tavrin could not start: " << TAVRIN_EXECUTABLE;
      return nullptr;
    }
    Display* x = XOpenDisplay(displayName.c_str());
    if (x == nullptr) {
      ADD_FAILURE() << "no connection to " << displayName;
      return nullptr;
    }
    const Shown first = ControlsOnScreen(device.width, device.height, "");
    const auto ready = Clock::now() + kReadyWithin;
    while (Clock::now() < ready && m_app.Running()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      if (!FitAppWindow(x, device.width, device.height)) continue;
      const std::optional<Picture> picture = Grab(x);
      if (picture && Unreadable(*picture, first).empty()) break;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return x;
  }

  // Closes the connection, stops the app and Xvfb, and requires that the app ran to here and wrote no error.
  void StopApp(Display* x) {
    const bool running = m_app.Running();
    XCloseDisplay(x);
    m_app.Stop();
    m_xvfb.Stop();
    const std::string errors = ReadText(AppErrors());
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(line.rfind("Error: ", 0) != 0 && line.rfind("Exception: ", 0) != 0 &&
                  line.rfind("tavrin: ", 0) != 0)
          << line;
    }
    EXPECT_TRUE(running) << "tavrin stopped early:\n" << errors;
  }

  // Writes the picture beside the test log and says where.
  static void Keep(const Picture& picture, const std::string& device, const std::string& surface) {
    const fs::path png = fs::current_path() / ("screenshot-" + device + "-" + surface + ".png");
    WritePng(picture, png);
    std::printf("the picture: %s\n", png.c_str());
  }

 private:
  fs::path AppErrors() { return DataFolder() / "tavrin.stderr"; }
};

// The plain build only: the instrumented app draws several times slower, so its pictures are grabbed while dialogs
// still come in; the look is checked where the app runs as people run it.
#if defined(__SANITIZE_ADDRESS__)
#define TAVRIN_LOOK_ON_PLAIN_BUILD() GTEST_SKIP() << "the look is checked on the plain build"
#else
#define TAVRIN_LOOK_ON_PLAIN_BUILD() (void)0
#endif

// A desktop window, a tablet and a phone, each in both orientations.
inline auto Devices() {
  return ::testing::Values(DeviceCase{"Desktop", 1280, 720, 96}, DeviceCase{"DesktopUpright", 720, 1280, 96},
                           DeviceCase{"TabletLandscape", 1280, 800, 120}, DeviceCase{"TabletPortrait", 800, 1280, 120},
                           DeviceCase{"PhoneLandscape", 1280, 720, 400}, DeviceCase{"PhonePortrait", 720, 1280, 400});
}
inline std::string DeviceName(const ::testing::TestParamInfo<DeviceCase>& info) { return info.param.name; }

}  // namespace Tavrin::Acceptance
