// The editing screen on the smallest phones, 1280 x 720 pixels of 320 and 400 dpi, held either way, in every
// workspace: every control a finger's 7 mm on its short side, inside the safe area, none over another, nothing over
// the orientation gizmo, and the middle of the screen free for the model.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/editing_screen/CanvasHelper.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/UIDeviceResize.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "app/main_scene/MainScene.h"
#include "mesh/CustomUVEditor.h"
#include "platform/engine/Find.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "scene_view/SceneGizmo.h"
#include "app/main_scene/tests/LayoutRects.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using VornEngine::Rect;
namespace UI = VornEngine::UI;
using namespace LayoutRects;

struct Phone {
  const char* name;
  float dpi;
  bool notch;
};

const Phone kPhones[] = {{"4.6 inches, a notch", 320, true}, {"3.7 inches", 400, false}, {"3.7 inches, a notch", 400, true}};

class SmallPhoneLayoutTest : public Testing::EngineTest {
 protected:
  void Load(bool upright, const Phone& phone) {
    RestartEngine();
    const int width = upright ? 720 : 1280, height = upright ? 1280 : 720;
    SetScreen(width, height, phone.dpi);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    VornEngine::Screen::SetSimulatedSafeArea(!phone.notch ? Rect::MinMaxRect(0, 0, w, h)
                                             : upright    ? Rect::MinMaxRect(0, 60, w, h - 100)
                                                          : Rect::MinMaxRect(100, 40, w - 100, h));
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Main");
    Tick(5, 1.0f / 30);
    manager = UIModalManager::Instance.Get();
    root = VornEngine::FindFirst<CanvasHelper>()->canvas->SceneObject();
  }

  // Where the gizmo draws itself, in the scene camera's pixels.
  static Rect GizmoRect() {
    const auto* gizmo = VornEngine::FindFirst<Arbelt::QvHandles::SceneGizmo>();
    const float scale = gizmo->Appearance ? gizmo->Appearance->SceneGizmoScale() : 1.0f;
    const float w = gizmo->Size.x * scale, h = gizmo->Size.y * scale;
    const Rect r = VornEngine::Camera::Main()->PixelRect();
    return Rect(r.x + r.width * gizmo->Anchor.x - w * gizmo->PivotPoint.x,
                r.y + r.height - r.height * gizmo->Anchor.y - h * (1 - gizmo->PivotPoint.y), w, h);
  }

  // The screen with nothing open: its controls, each where it shows.
  void CheckRules() {
    const Rect safe = VornEngine::Screen::SafeArea();
    const float millimetre = VornEngine::Screen::Dpi() / 25.4f;
    std::vector<const UI::Selectable*> controls;
    for (const UI::Selectable* control : root->GetComponentsInChildren<UI::Selectable>()) {
      if (control->Interactable() && dynamic_cast<const UI::Scrollbar*>(control) == nullptr &&
          !IsEmpty(ShownRect(*control))) {
        controls.push_back(control);
      }
    }
    ASSERT_GE(controls.size(), 6u);
    for (const UI::Selectable* control : controls) {
      const Rect whole = FullRect(*control), shown = ShownRect(*control);
      const std::string path = PathOf(control->Transform());
      CheckFingerSizedInside(path, whole, shown, safe, millimetre);
      for (const UI::Selectable* other : controls) {
        // A control and the parts of it that take taps of their own (a drop-down's arrow, say) are one.
        if (other <= control || other->Transform()->IsChildOf(control->Transform()) ||
            control->Transform()->IsChildOf(other->Transform())) {
          continue;
        }
        EXPECT_FALSE(Overlap(shown, ShownRect(*other)))
            << path << " at " << Describe(shown) << " overlaps " << PathOf(other->Transform()) << " at "
            << Describe(ShownRect(*other));
      }
    }
    // The side columns' backings show only around their controls: no dark cell where a control seems missing.
    const float scale = root->GetComponent<UI::Canvas>()->ScaleFactor();
    for (const VornEngine::SceneObject* column : {manager->SelectTools.Get(), manager->MoveRotateScale.Get()}) {
      const std::optional<VornEngine::Vector2> bare =
          BareBackingPoint(*column, (kPanelPadding + ScreenLayout::kStripSpacing + 0.5f) * scale);
      EXPECT_FALSE(bare) << PathOf(column->Transform()) << " shows its backing with no control at " << bare->x
                         << ", " << bare->y;
    }
    const Rect gizmo = GizmoRect();
    const float w = static_cast<float>(VornEngine::Screen::Width());
    const float h = static_cast<float>(VornEngine::Screen::Height());
    const Rect centre = Rect::MinMaxRect(w * 0.4f, h * 0.4f, w * 0.6f, h * 0.6f);
    const VornEngine::Transform* toast = root->Transform()->Find("SafeArea")->Find("Toast");
    const VornEngine::Transform* saving = root->Transform()->Find("SafeArea")->Find("SaveIndicator");
    for (const UI::Graphic* graphic : root->GetComponentsInChildren<UI::Graphic>()) {
      const Rect a = ShownRect(*graphic);
      if (!graphic->Enabled() || graphic->Color().a <= 0 || IsEmpty(a) || graphic->Transform()->IsChildOf(toast) ||
          graphic->Transform() == saving) {
        continue;
      }
      EXPECT_FALSE(Overlap(a, gizmo)) << PathOf(graphic->Transform()) << " covers the orientation gizmo";
      if (graphic->Transform() != manager->StatsControl.Get()) {
        EXPECT_FALSE(Overlap(a, centre)) << PathOf(graphic->Transform()) << " covers the centre";
      }
    }
  }

  // A control at least a finger wide each way, and what shows of it inside the safe area.
  static void CheckFingerSizedInside(const std::string& path, const Rect& whole, const Rect& shown, const Rect& safe,
                                     float millimetre) {
    EXPECT_GE(std::min(whole.width, whole.height), ScreenLayout::kMinTouchMillimetres * millimetre - 0.5f)
        << path << " at " << Describe(whole) << " is under 7 mm";
    EXPECT_TRUE(shown.XMin() >= safe.XMin() - 0.5f && shown.YMin() >= safe.YMin() - 0.5f &&
                shown.XMax() <= safe.XMax() + 0.5f && shown.YMax() <= safe.YMax() + 0.5f)
        << path << " at " << Describe(shown) << " leaves the safe area";
  }

  // An opened menu, panel or dialog: each of its controls a finger wide, where it shows inside the safe area, and
  // none over another of its row or column.
  void CheckOpened(const VornEngine::SceneObject& opened) {
    const Rect safe = VornEngine::Screen::SafeArea();
    const float millimetre = VornEngine::Screen::Dpi() / 25.4f;
    std::vector<const UI::Selectable*> controls;
    for (const UI::Selectable* control : opened.GetComponentsInChildren<UI::Selectable>()) {
      if (control->Interactable() && dynamic_cast<const UI::Scrollbar*>(control) == nullptr &&
          !IsEmpty(ShownRect(*control))) {
        controls.push_back(control);
      }
    }
    ASSERT_FALSE(controls.empty()) << opened.Name() << " shows no control";
    for (const UI::Selectable* control : controls) {
      const Rect whole = FullRect(*control), shown = ShownRect(*control);
      const std::string path = PathOf(control->Transform());
      CheckFingerSizedInside(path, whole, shown, safe, millimetre);
      for (const UI::Selectable* other : controls) {
        if (other <= control || other->Transform()->Parent() != control->Transform()->Parent()) continue;
        EXPECT_FALSE(Overlap(whole, FullRect(*other))) << path << " overlaps " << PathOf(other->Transform());
      }
    }
  }

  UIModalManager* manager = nullptr;
  VornEngine::SceneObject* root = nullptr;
};

TEST_F(SmallPhoneLayoutTest, EveryWorkspaceKeepsEveryControlAFingerWideAndApartBothWays) {
  const char* const workspaces[] = {"Modeling", "Sculpting", "Materials", "UV Mapping", "Texture Painting", "Rendering"};
  for (const Phone& phone : kPhones) {
    for (const bool upright : {false, true}) {
      Load(upright, phone);
      for (int workspace = 0; workspace < static_cast<int>(std::size(workspaces)); ++workspace) {
        SCOPED_TRACE(std::string(phone.name) + (upright ? " upright, " : " sideways, ") + workspaces[workspace]);
        manager->Mode->SetValue(workspace);
        Tick(3, 1.0f / 30);
        // The materials and UV workspaces open with their panel: the rules are for the screen with nothing open.
        if (manager->MaterialsModal->ActiveSelf()) UIModalManager::ToggleMaterialMenu();
        if (manager->customUVEditor->uvEditorPanel->ActiveInHierarchy()) manager->customUVEditor->ToggleEditor();
        Tick(2, 1.0f / 30);
        CheckRules();
      }
    }
  }
}

// The Modeling workspace's menus, toolbars, the rename dialog and a shape's details, opened one at a time.
TEST_F(SmallPhoneLayoutTest, EveryMenuToolbarAndDialogKeepsItsControlsAFingerWideBothWays) {
  struct Opening {
    const char* name;
    VornEngine::SceneObject* (*open)(UIModalManager&);
  };
  const Opening openings[] = {
      {"settings", [](UIModalManager& m) { UIModalManager::ToggleSettingsMenu(); return m.SettingsMenu.Get(); }},
      {"camera", [](UIModalManager& m) { UIModalManager::ToggleCameraMenu(); return m.CameraMenu.Get(); }},
      {"menu", [](UIModalManager& m) { UIModalManager::ToggleMiniMenu(); return m.MiniMenu.Get(); }},
      {"create", [](UIModalManager& m) { UIModalManager::ShowShapeModal(); return m.ShapeModal.Get(); }},
      {"select", [](UIModalManager& m) { UIModalManager::ShowSelectModal(); return m.SelectModal.Get(); }},
      {"edit", [](UIModalManager& m) { UIModalManager::ShowEditModal(); return m.EditModal.Get(); }},
      {"workspaces", [](UIModalManager& m) { m.Mode->Show(); return m.Mode->Transform()->Find("Dropdown List")->SceneObject(); }},
      {"rename", [](UIModalManager& m) { m.ShowRename(true, m.SceneGrid.Get()); return m.RenameMenu.Get(); }},
      // A shape's details, its four buttons under the rows.
      {"cube details",
       [](UIModalManager& m) {
         UIModalManager::ShowShapeModal();
         UI::ScrollRect* shapes = m.ShapeModal->GetComponentInChildren<UI::ScrollRect>(true);
         shapes->Content()->Find("Cube")->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
         return VornEngine::FindFirst<UIModalShapeManager>()->CreateShapeDetailsModal.Get();
       }},
  };
  for (const Phone& phone : kPhones) {
    for (const bool upright : {false, true}) {
      Load(upright, phone);
      for (const Opening& opening : openings) {
        SCOPED_TRACE(std::string(phone.name) + (upright ? " upright, " : " sideways, ") + opening.name);
        VornEngine::SceneObject* opened = opening.open(*manager);
        Tick(2, 1.0f / 30);
        ASSERT_TRUE(opened != nullptr && opened->ActiveInHierarchy());
        CheckOpened(*opened);
        UIModalManager::HideModals();
        manager->Mode->Hide();
        manager->RenameMenu->SetActive(false);
        VornEngine::FindFirst<UIModalShapeManager>()->CreateShapeDetailsModal->SetActive(false);
        Tick(2, 1.0f / 30);
      }
    }
  }
}

// The Create, Select and Edit panels stop under the top bar, whose labels they covered on a phone held sideways;
// their rows scroll instead.
TEST_F(SmallPhoneLayoutTest, TheToolbarPanelsStayUnderTheTopBar) {
  const std::pair<const char*, void (*)()> panels[] = {{"create", &UIModalManager::ShowShapeModal},
                                                       {"select", &UIModalManager::ShowSelectModal},
                                                       {"edit", &UIModalManager::ShowEditModal}};
  for (const Phone& phone : kPhones) {
    for (const bool upright : {false, true}) {
      Load(upright, phone);
      const Rect bar = FullRect(*UIDeviceResize::Instance->TopBar);
      for (const auto& [name, show] : panels) {
        SCOPED_TRACE(std::string(phone.name) + (upright ? " upright, " : " sideways, ") + name);
        show();
        Tick(2, 1.0f / 30);
        const VornEngine::Transform* panel = nullptr;
        for (const VornEngine::SceneObject* open : {manager->ShapeModal.Get(), manager->SelectModal.Get(),
                                                    manager->EditModal.Get()}) {
          if (open->ActiveInHierarchy()) panel = open->Transform();
        }
        ASSERT_NE(panel, nullptr);
        EXPECT_LE(FullRect(*panel).YMax(), bar.YMin() + 0.5f) << Describe(FullRect(*panel)) << " under " << Describe(bar);
        UIModalManager::HideModals();
        Tick(2, 1.0f / 30);
      }
    }
  }
}

// The Objects list opens beside the left column and stops the layout's margin short of the screen's right edge (on an
// upright phone it ran up to the edge).
TEST_F(SmallPhoneLayoutTest, TheObjectsListKeepsTheMarginFromTheRightEdge) {
  for (const Phone& phone : kPhones) {
    for (const bool upright : {false, true}) {
      SCOPED_TRACE(std::string(phone.name) + (upright ? " upright" : " sideways"));
      Load(upright, phone);
      manager->ToggleSceneview();
      Tick(2, 1.0f / 30);
      ASSERT_TRUE(manager->SceneViewMenu->ActiveInHierarchy());
      const Rect list = FullRect(*manager->SceneViewMenu->Transform());
      const float margin = ScreenLayout::kMargin * root->GetComponent<UI::Canvas>()->ScaleFactor();
      EXPECT_LE(list.XMax(), VornEngine::Screen::SafeArea().XMax() - margin + 0.5f) << Describe(list);
    }
  }
}

}  // namespace
}  // namespace Tavrin
