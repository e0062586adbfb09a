// The running app in a real window, mouse as a finger: taps on an open surface (the workspace list, a menu, a
// toolbar, the Objects list) over a face in face mode leave the selection and the history as they were; the UV view's
// handle lies on the selected island inside the view; the Objects list's rows carry the objects' names; after
// choosing Rotate only Rotate is lit. The same screen in this process tells where each control lies and what the
// selection, the history and the toggles hold after each click.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/editing_screen/SceneViewEntry.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "mesh/CustomUVEditor.h"
#include "mesh/UVResizeHandle.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/physics/Physics.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/UIPalette.h"

// Last: it brings Xlib, whose macros (None, Status, Bool) would rewrite the names above.
#include "app/tests/WindowAcceptance.h"

namespace Tavrin {
namespace {

using namespace Acceptance;
namespace UI = VornEngine::UI;
using Arbelt::PlykitIntegration::PKMesh;

class WindowTapsTest : public AcceptanceTest {
 protected:
  // Whether the scene's camera sees an object through the pixel.
  static bool OnAnObject(std::pair<int, int> at, int height) {
    VornEngine::Camera* camera = VornEngine::Camera::Main();
    VornEngine::RaycastHit hit;
    return camera != nullptr &&
           VornEngine::Physics::Raycast(
               camera->ScreenPointToRay({at.first + 0.5f, height - at.second - 0.5f, 0}), hit);
  }
  // The wheel turned towards the scene at the pixel, here and in the app, until the point lies on an object.
  void ZoomUntilOnAnObject(Display* x, std::pair<int, int> centre, std::pair<int, int> point, int height) {
    for (int notch = 0; notch < 25 && !OnAnObject(point, height); ++notch) {
      Input().MoveMouse({centre.first + 0.5f, height - centre.second - 0.5f});
      Input().Scroll({0, 1});
      Tick(5, 1.0f / 30);
      const std::optional<Picture> before = Grab(x);
      ClickAt(x, centre.first, centre.second, Button4);
      WaitForAnswer(x, before);
    }
  }
  // Grabs the app's screen until the check finds nothing wrong in it (the app draws at its own pace), or ten seconds
  // pass; what it found wrong last, and the picture in `last`, kept beside the log as `surface` when wrong.
  std::vector<std::string> UntilShown(Display* x, const std::function<std::vector<std::string>(const Picture&)>& check,
                                      const std::string& surface) {
    std::vector<std::string> wrong{"no picture"};
    std::optional<Picture> last;
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < until && m_app.Running()) {
      last = Grab(x);
      if (last) wrong = check(*last);
      if (wrong.empty()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    if (!wrong.empty() && last) Keep(*last, GetParam().name, surface);
    return wrong;
  }
  // The selected faces of every mesh, and the active object: what a stray tap would change.
  static std::vector<std::vector<int>> Selected() {
    auto* tool = Arbelt::QvCommon::IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>();
    const auto selection = tool ? tool->CurrentSelection() : nullptr;
    std::vector<std::vector<int>> faces;
    for (PKMesh* mesh : VornEngine::FindAll<PKMesh>()) {
      faces.push_back(selection ? selection->GetFacesDynamic(*mesh) : std::vector<int>{});
    }
    return faces;
  }
};

// A surface, a tap inside it that does nothing of its own (the current workspace's row, a part of the panel between
// its controls) and how it closes.
struct TapCase {
  const char* name;
  std::vector<const char*> open;
  const char* surface;  // the object the tap lands inside
  const char* tap;      // a target, or "" for a point of the surface between its controls
  std::vector<const char*> close;
};

TEST_P(WindowTapsTest, TapsOnOpenSurfacesOverAFaceLeaveTheSelectionAndTheHistory) {
  TAVRIN_LOOK_ON_PLAIN_BUILD();
  const DeviceCase& device = GetParam();
  Display* x = StartApp(device);
  ASSERT_NE(x, nullptr);
  ASSERT_TRUE(ClickTarget(x, "Face", device.width, device.height)) << "the face mode";
  const std::vector<TapCase> cases = {
      {"WorkspaceList", {"Mode"}, "Dropdown List", "Item 0: Modeling", {}},
      {"SettingsMenu", {"SettingsButton"}, "SettingsMenu", "", {"SettingsButton"}},
      {"SelectToolbar", {"SelectButton"}, "SelectModal", "", {"@empty"}},
      {"SceneList", {"SceneViewButton"}, "SceneViewMenu", "", {"SceneViewButton"}},
  };
  auto* undo = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>()->Undo();
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* target : c.open) ASSERT_TRUE(ClickTarget(x, target, device.width, device.height)) << target;
    std::optional<std::pair<int, int>> at;
    if (*c.tap != 0) {
      at = Where(c.tap, device.width, device.height);
    } else {
      // A point of the surface that no control of it takes.
      for (UI::RectTransform* rect : VornEngine::FindAll<UI::RectTransform>()) {
        if (rect->SceneObject()->Name() != c.surface || !rect->SceneObject()->ActiveInHierarchy()) continue;
        const Box box = VisibleBox(*rect, device.width, device.height);
        for (int gy = 1; gy < 12 && !at; ++gy) {
          for (int gx = 1; gx < 12 && !at; ++gx) {
            const std::pair<int, int> p{box.x0 + box.Width() * gx / 12, box.y0 + box.Height() * gy / 12};
            VornEngine::SceneObject* hit = HitAt(p.first, p.second, device.height);
            if (hit != nullptr && IsUnder(hit->Transform(), rect) &&
                hit->GetComponentInParent<UI::Selectable>() == nullptr) {
              at = p;
            }
          }
        }
      }
    }
    ASSERT_TRUE(at.has_value()) << "nowhere to tap inside " << c.surface;
    // Closed again to bring an object under the point, then opened over it.
    for (const char* target : c.close) ClickTarget(x, target, device.width, device.height);
    if (c.close.empty()) ClickTarget(x, c.tap, device.width, device.height);
    ZoomUntilOnAnObject(x, {device.width / 2, device.height / 2}, *at, device.height);
    EXPECT_TRUE(OnAnObject(*at, device.height)) << "an object under the tap";
    for (const char* target : c.open) ASSERT_TRUE(ClickTarget(x, target, device.width, device.height)) << target;
    const std::vector<std::vector<int>> faces = Selected();
    const bool couldUndo = undo->CanUndo();
    const bool failedBefore = HasFailure();
    const std::optional<Picture> before = Grab(x);
    ClickBoth(x, *at, device.height);
    EXPECT_TRUE(Selected() == faces) << "the tap selected what lies under it";
    EXPECT_EQ(undo->CanUndo(), couldUndo) << "the tap made a step";
    // Closed where it closes: a tap outside it on the scene may pick what lies there.
    for (const char* target : c.close) ClickTarget(x, target, device.width, device.height);
    if (before && HasFailure() && !failedBefore) Keep(*before, device.name, std::string("taps-") + c.name);
  }
  StopApp(x);
}

// Each row of the Objects list shows its object's name, whole inside the row and readable against it (4.5:1).
TEST_P(WindowTapsTest, TheObjectsListRowsCarryTheObjectsNames) {
  TAVRIN_LOOK_ON_PLAIN_BUILD();
  const DeviceCase& device = GetParam();
  Display* x = StartApp(device);
  ASSERT_NE(x, nullptr);
  ASSERT_TRUE(ClickTarget(x, "SceneViewButton", device.width, device.height));
  struct Row {
    std::string path;
    Box row, letters;
  };
  std::vector<Row> rows;
  for (SceneViewEntry* entry : VornEngine::FindAll<SceneViewEntry>()) {
    if (!entry->SceneObject()->ActiveInHierarchy() || !entry->Script) continue;
    const std::string path = PathOf(entry->Transform());
    ASSERT_TRUE(entry->Name) << path << " has no name";
    EXPECT_EQ(entry->Name->GetText(), entry->Script->SceneObject()->Name()) << path;
    EXPECT_FALSE(entry->Name->Layout().truncated) << path;
    const Box row = VisibleBox(static_cast<const UI::RectTransform&>(*entry->Transform()), device.width, device.height);
    const Box letters = TextBox(*entry->Name, device.height);
    EXPECT_TRUE(!letters.Empty() && letters.Inside(row, 2)) << path << ": its name at " << letters << " is out of " << row;
    rows.push_back({path, row, letters.Cut(row)});
  }
  EXPECT_EQ(rows.size(), 2u) << "a row for each cube";
  const auto unreadNames = [&](const Picture& picture) {
    std::vector<std::string> problems;
    for (const Row& row : rows) {
      if (row.letters.Empty() || PixelsStandingOut(picture, row.letters, FaceColour(picture, row.letters), 4.5) < 20) {
        problems.push_back(row.path + ": no name reads on it");
      }
    }
    return problems;
  };
  EXPECT_EQ(UntilShown(x, unreadNames, "ObjectsListNames"), std::vector<std::string>{});
  StopApp(x);
}

// In the UV Mapping workspace, in face mode, a tap on a face of a cube puts the UV view's handle around that face's island: the
// handle's frame and grips lie inside the view, the view clear of the screen's bars.
TEST_P(WindowTapsTest, TheUvHandleLiesOnTheSelectedIslandInsideTheView) {
  TAVRIN_LOOK_ON_PLAIN_BUILD();
  const DeviceCase& device = GetParam();
  Display* x = StartApp(device);
  ASSERT_NE(x, nullptr);
  for (const char* target : {"Mode", "Item 3: UV Mapping", "Face"}) {
    ASSERT_TRUE(ClickTarget(x, target, device.width, device.height)) << target;
  }
  auto* editor = UIModalManager::Instance->customUVEditor.Get();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->uvEditorPanel->ActiveInHierarchy()) << "the UV view shows";
  const UI::RectTransform& view = *editor->uvRawImage;
  const Box viewBox = PixelBox(view, device.height);
  const Box panelBox =
      PixelBox(*editor->uvEditorPanel->GetComponent<UI::RectTransform>(), device.height);
  // A point of a cube off every control and off the view, the nearest the middle of the screen, where the cube
  // stands however the window's first frames framed it.
  std::optional<std::pair<int, int>> onCube;
  long nearest = std::numeric_limits<long>::max();
  for (int gy = 1; gy < 20; ++gy) {
    for (int gx = 1; gx < 20; ++gx) {
      const std::pair<int, int> p{device.width * gx / 20, device.height * gy / 20};
      const long dx = p.first - device.width / 2, dy = p.second - device.height / 2;
      const bool inView = Box{p.first, p.second, p.first + 1, p.second + 1}.Inside(panelBox, 0);
      if (dx * dx + dy * dy < nearest && !inView && OnAnObject(p, device.height) &&
          OffTheControls(HitAt(p.first, p.second, device.height), device.width, device.height)) {
        onCube = p;
        nearest = dx * dx + dy * dy;
      }
    }
  }
  ASSERT_TRUE(onCube.has_value()) << "no cube to tap beside the UV view";
  ClickBoth(x, *onCube, device.height);
  Tick(10, 1.0f / 30);
  const Arbelt::PlykitIntegration::UVResizeHandle* handle = editor->uvResizeHandle.Get();
  ASSERT_NE(handle, nullptr);
  ASSERT_TRUE(handle->SelfRect && handle->SelfRect->SceneObject()->ActiveInHierarchy()) << "a face is selected";
  for (const auto* part : {&handle->SelfRect, &handle->TL, &handle->TR, &handle->BL, &handle->BR}) {
    const Box box = PixelBox(**part, device.height);
    EXPECT_TRUE(box.Inside(viewBox, 2)) << PathOf(part->Get()) << " at " << box << " is out of the view at "
                                        << viewBox;
  }
  // The view stands clear of every other control of the screen.
  for (const Control& control : ControlsOnScreen(device.width, device.height, "").controls) {
    if (IsUnder(HitAt((control.face.x0 + control.face.x1) / 2, (control.face.y0 + control.face.y1) / 2, device.height)
                    ->Transform(),
                editor->uvEditorPanel->Transform())) {
      continue;
    }
    EXPECT_TRUE(control.face.Cut(viewBox).Empty()) << control.name << " at " << control.face << " under the view at "
                                                   << viewBox;
  }
  // The app draws the handle's corner grips (white squares) where this screen places them.
  const auto gripsMissing = [&](const Picture& picture) {
    std::vector<std::string> missing;
    for (const auto* grip : {&handle->TL, &handle->TR, &handle->BL, &handle->BR}) {
      const Box box = PixelBox(**grip, device.height);
      const Rgb c = picture.At((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2);
      if (c.r <= 200 || c.g <= 200 || c.b <= 200) missing.push_back(PathOf(grip->Get()) + " is not drawn");
    }
    return missing;
  };
  EXPECT_EQ(UntilShown(x, gripsMissing, "UvView"), std::vector<std::string>{})
      << "the tap at " << onCube->first << "," << onCube->second;
  StopApp(x);
}

// After choosing Rotate, Rotate alone of the tool toggles is lit (the chosen colour fills its face), in the picture as
// in the toggles' states.
TEST_P(WindowTapsTest, AfterChoosingRotateOnlyRotateIsLit) {
  TAVRIN_LOOK_ON_PLAIN_BUILD();
  const DeviceCase& device = GetParam();
  Display* x = StartApp(device);
  ASSERT_NE(x, nullptr);
  const char* const tools[] = {"ViewToggle", "MoveToggle", "RotateToggle", "ScaleToggle", "RectToggle"};
  const Rgb chosen{static_cast<int>(UI::UIPalette::kChosen.r * 255 + 0.5f), static_cast<int>(UI::UIPalette::kChosen.g * 255 + 0.5f),
                   static_cast<int>(UI::UIPalette::kChosen.b * 255 + 0.5f)};
  // Lit: a third of the toggle or more shows the chosen colour.
  const auto isLit = [&](const Picture& picture, const char* name) {
    for (UI::Toggle* toggle : VornEngine::FindAll<UI::Toggle>()) {
      if (toggle->SceneObject()->Name() != name || !toggle->SceneObject()->ActiveInHierarchy()) continue;
      const Box box = VisibleBox(static_cast<const UI::RectTransform&>(*toggle->Transform()), device.width,
                                 device.height);
      int count = 0;
      for (int y = box.y0; y < box.y1; ++y) {
        for (int px = box.x0; px < box.x1; ++px) {
          const Rgb c = picture.At(px, y);
          count += std::abs(c.r - chosen.r) + std::abs(c.g - chosen.g) + std::abs(c.b - chosen.b) < 16 ? 1 : 0;
        }
      }
      return !box.Empty() && count * 3 >= box.Width() * box.Height();
    }
    return false;
  };
  ASSERT_TRUE(ClickTarget(x, "RotateToggle", device.width, device.height));
  const auto wronglyLit = [&](const Picture& picture) {
    std::vector<std::string> wrong;
    for (const char* tool : tools) {
      const bool lit = isLit(picture, tool);
      if (lit != (std::string(tool) == "RotateToggle")) wrong.push_back(std::string(tool) + (lit ? " lit" : " dark"));
    }
    return wrong;
  };
  EXPECT_EQ(UntilShown(x, wronglyLit, "RotateLit"), std::vector<std::string>{});
  for (UI::Toggle* toggle : VornEngine::FindAll<UI::Toggle>()) {
    const std::string name = toggle->SceneObject()->Name();
    if (std::find(std::begin(tools), std::end(tools), name) == std::end(tools)) continue;
    EXPECT_EQ(toggle->IsOn(), name == "RotateToggle") << name;
  }
  StopApp(x);
}

INSTANTIATE_TEST_SUITE_P(Devices, WindowTapsTest, Devices(), DeviceName);

}  // namespace
}  // namespace Tavrin
