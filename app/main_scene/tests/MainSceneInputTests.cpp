// Presses on the screen's panels stay out of the scene: the option panels lay their choices out in finger-sized rows
// inside the panel and close on a choice or a tap outside, a tap on a dialog's OK over an object picks nothing, a
// drag started on a control never moves the camera, and a handle drag released over another object keeps the
// selection. The mouse wheel zooms the scene, not a panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/editing_screen/CanvasHelper.h"
#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/ScreenLayout.h"
#include "app/editing_screen/UIModalManager.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "app/main_scene/MainScene.h"
#include "app/main_scene/tests/LayoutRects.h"
#include "app/main_scene/tests/MainAppTest.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "handles/HandrelComponent.h"
#include "handles/PositionHandle.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/base/MeshSelection.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Find.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "scene_view/RuntimeSceneComponent.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using Arbelt::PlykitIntegration::PKMesh;
using Arbelt::QvCommon::ActionOptionsModal;
using Arbelt::QvCommon::ConfirmDialog;
using VornEngine::Rect;
using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::Vector3;
namespace UI = VornEngine::UI;

Rect ScreenRect(SceneObject& object) {
  std::array<Vector3, 4> corners;
  object.GetComponent<UI::RectTransform>()->GetWorldCorners(corners);
  return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

class MainSceneInputTest : public Testing::MainAppTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(1280, 720, 160);
    VornEngine::SceneManager::Register("Main", [] { BuildMainScene(); });
    VornEngine::SceneManager::LoadScene("Main");
    Tick(5, kFrame);
    manager = UIModalManager::Instance.Get();
    editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
    camera = VornEngine::Camera::Main();
    controller = VornEngine::FindFirst<PlykitCustom>();
    tool = Arbelt::QvCommon::IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>();
  }
  // A cube through the Create button, the shape list and the details dialog's own confirmation, at a place.
  PKMesh* AddCube(Vector3 at) {
    Tap(manager->CreateButton.Get());
    VornEngine::Transform* cube =
        manager->ShapeModal->GetComponentInChildren<UI::ScrollRect>(true)->Content()->Find("Cube");
    cube->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
    Tick();
    VornEngine::FindFirst<UIModalShapeManager>()->ConfirmCreateShape();
    Tick(2, kFrame);
    PKMesh* added = editor->Selection()->ActiveGameObject()->GetComponent<PKMesh>();
    added->Transform()->SetPosition(at);
    Tick(2, kFrame);
    return added;
  }
  Vector2 OnScreen(const Vector3& world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // A point on the screen ten units into the scene, seen through the given screen point.
  Vector3 Behind(Vector2 screen) const {
    return camera->ScreenPointToRay({screen.x, screen.y, 0}).GetPoint(10);
  }
  void Drag(Vector2 from, Vector2 to, float holdFirst, int steps) {
    Input().BeginTouch(1, from);
    Tick(kFrame);
    for (float held = 0; held < holdFirst; held += kFrame) Tick(kFrame);
    for (int i = 1; i <= steps; ++i) {
      Input().MoveTouch(1, from + (to - from) * (static_cast<float>(i) / steps));
      Tick(kFrame);
    }
    Input().EndTouch(1);
    Tick(2, kFrame);
  }
  static SceneObject* Named(SceneObject* root, const std::string& name) {
    for (VornEngine::Transform* part : root->GetComponentsInChildren<VornEngine::Transform>(true)) {
      if (part->SceneObject()->Name() == name) return part->SceneObject();
    }
    return nullptr;
  }
  static SceneObject* OkOf(SceneObject* dialog) {
    for (UI::Button* button : dialog->GetComponentsInChildren<UI::Button>()) {
      if (button->SceneObject()->Name() == "OK") return button->SceneObject();
    }
    ADD_FAILURE() << "no OK";
    return dialog;
  }

  // The selected faces of each cube, in the order they were added.
  std::vector<std::vector<int>> SelectedFaces() const {
    std::vector<std::vector<int>> faces;
    const Arbelt::DeDudaziv::IPlykitTool::Selection selection = tool->CurrentSelection();
    for (PKMesh* mesh : Cubes()) faces.push_back(selection ? selection->GetFacesDynamic(*mesh) : std::vector<int>{});
    return faces;
  }

  PlykitCustom* controller = nullptr;
  Arbelt::DeDudaziv::IPlykitTool* tool = nullptr;
};

// Each option panel shows all its choices, one row each, inside the panel and a finger high; a tap outside closes
// it without a choice, a tap on a choice runs it and closes it.
TEST_F(MainSceneInputTest, OptionPanelsLayTheirChoicesOutInRowsAndCloseOnAChoiceOrATapOutside) {
  struct Panel {
    const char* name;
    std::function<void()> open;
    std::size_t choices;
  };
  AddCube({0, 0, 0});
  const std::vector<Panel> panels = {
      {"Subdivide", [&] { controller->ShowSubdivideObjectActionOptions(); }, 2},
      {"Boolean", [&] { controller->ShowBooleanActionOptions(); }, 3},
      {"Export", [&] { controller->Export(); }, 2},
  };
  ActionOptionsModal* modal = ActionOptionsModal::Instance.Get();
  ASSERT_NE(modal, nullptr);
  SceneObject* backdrop = modal->ActionOptionsModalObject.Get();
  SceneObject* panelObject = modal->ActionOptionsToolbar->SceneObject();
  for (const Panel& panel : panels) {
    SCOPED_TRACE(panel.name);
    panel.open();
    Tick(2, kFrame);
    ASSERT_TRUE(backdrop->ActiveInHierarchy());
    ASSERT_EQ(modal->buttons.size(), panel.choices);
    const Rect area = ScreenRect(*panelObject);
    const float unit = ScreenRect(*manager->CreateButton).height / ScreenLayout::kTopBarHeight;
    float previousTop = area.YMax() + 1;
    for (const auto& choice : modal->buttons) {
      ASSERT_TRUE(choice->Go->ActiveInHierarchy());
      const Rect row = ScreenRect(*choice->Go);
      EXPECT_TRUE(area.XMin() <= row.XMin() && row.XMax() <= area.XMax() && area.YMin() <= row.YMin() && row.YMax() <= area.YMax())
          << "a choice lies inside its panel";
      EXPECT_GE(row.height, ScreenLayout::kMinTouchTarget * unit * 0.99f);
      EXPECT_GT(row.width, area.width / 2) << "a row across the panel";
      EXPECT_LE(row.YMax(), previousTop) << "each under the one before";
      previousTop = row.YMin();
    }
    // Outside the panel, on the backdrop.
    TapAt({area.XMin() / 2, area.Center().y});
    EXPECT_FALSE(backdrop->ActiveInHierarchy());
    EXPECT_TRUE(modal->buttons.empty());
  }

  const int faces = Cubes().at(0)->PlykitMesh()->Mesh().FaceCount();
  controller->ShowSubdivideObjectActionOptions();
  Tick(2, kFrame);
  Tap(modal->buttons.front()->Go.Get());
  EXPECT_FALSE(backdrop->ActiveInHierarchy());
  EXPECT_GT(Cubes().at(0)->PlykitMesh()->Mesh().FaceCount(), faces) << "plain Subdivide ran";
}

// While a dialog is open (the shape details, core's number dialog) the controls behind it take no taps: a tap on the
// top bar, the tool column or the mode bar opens, switches and moves nothing, and the dialog stays open and whole.
TEST_F(MainSceneInputTest, TheControlsBehindAnOpenDialogTakeNoTaps) {
  struct Dialog {
    const char* name;
    std::function<SceneObject*()> open;
    std::function<void()> close;
  };
  const std::vector<Dialog> dialogs = {
      {"Sphere",
       [&] {
         // Through the shape list, however far down a phone's grid the Sphere lies.
         UIModalManager::ShowShapeModal();
         UI::ScrollRect* shapes = manager->ShapeModal->GetComponentInChildren<UI::ScrollRect>(true);
         shapes->Content()->Find("Sphere")->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
         // As the tap on the Sphere would, it closes the list.
         UIModalManager::HideModals();
         return VornEngine::FindFirst<UIModalShapeManager>()->CreateShapeDetailsModal.Get();
       },
       [] { UIModalShapeManager::HideModals(); }},
      {"Number",
       [] {
         ConfirmDialog::ShowUnitDialog("Extrude", "Distance", 0, 10, 1, false, [](float) {});
         return ConfirmDialog::Instance->ConfirmUnitDialogObject.Get();
       },
       [] { ConfirmDialog::Cancel(); }},
  };
  const std::vector<std::pair<const char*, SceneObject*>> controls = {
      {"workspaces", manager->Mode->SceneObject()},
      {"menu", manager->CreateButton->Transform()->Parent()->Find("MiniMenuButton")->SceneObject()},
      {"create", manager->CreateButton.Get()},     {"edit", manager->ModifyButton.Get()},
      {"undo", manager->UndoButton.Get()},         {"redo", manager->RedoButton.Get()},
      {"settings", manager->SettingsButton.Get()},
      {"rotate tool", Named(manager->MoveRotateScale.Get(), "RotateToggle")},
      {"face mode", Named(manager->PlykitView.Get(), "Face")},
  };
  // A step for undo to take back.
  AddCube({0, 0, 0});
  UIModalManager::HideModals();
  struct Screen {
    const char* name;
    int width, height;
    float dpi;
  };
  // The window, and a phone held upright, whose bar wraps and whose labels grow.
  for (const Screen& screen : {Screen{"window", 1280, 720, 160}, Screen{"phone", 720, 1280, 400}}) {
    SetScreen(screen.width, screen.height, screen.dpi);
    Tick(3, kFrame);
    for (const Dialog& dialog : dialogs) {
      for (const auto& [name, control] : controls) {
        SCOPED_TRACE(std::string(screen.name) + ", " + dialog.name + " dialog, " + name);
        ASSERT_NE(control, nullptr);
        SceneObject* shown = dialog.open();
        Tick(2, kFrame);
        ASSERT_TRUE(shown->ActiveInHierarchy());
        // What shows, where it stands and what is switched on, of the whole screen.
        SceneObject* whole = VornEngine::FindFirst<CanvasHelper>()->canvas->SceneObject();
        const auto look = [&] {
          std::vector<std::tuple<VornEngine::Transform*, bool, Rect>> parts;
          for (UI::RectTransform* part : whole->GetComponentsInChildren<UI::RectTransform>(true)) {
            parts.emplace_back(part, part->SceneObject()->ActiveInHierarchy(), LayoutRects::FullRect(*part));
          }
          std::vector<bool> switches;
          for (UI::Toggle* toggle : whole->GetComponentsInChildren<UI::Toggle>(true)) {
            switches.push_back(toggle->IsOn());
          }
          return std::pair(parts, switches);
        };
        const auto before = look();
        Tap(control);
        Tick(2, kFrame);
        EXPECT_TRUE(shown->ActiveInHierarchy()) << "the dialog stays open";
        EXPECT_FALSE(manager->Mode->IsExpanded());
        const auto after = look();
        EXPECT_EQ(after.first.size(), before.first.size()) << "nothing made or destroyed";
        for (std::size_t i = 0; i < std::min(before.first.size(), after.first.size()); ++i) {
          const auto& [part, wasShown, was] = before.first[i];
          const auto& [same, isShown, now] = after.first[i];
          const bool kept = same == part && isShown == wasShown && std::abs(now.XMin() - was.XMin()) <= 0.5f &&
                            std::abs(now.YMin() - was.YMin()) <= 0.5f && std::abs(now.width - was.width) <= 0.5f &&
                            std::abs(now.height - was.height) <= 0.5f;
          if (kept) continue;
          // The first part changed says enough.
          ADD_FAILURE() << LayoutRects::PathOf(part) << (wasShown ? " shown" : " hidden") << " at "
                        << LayoutRects::Describe(was) << ", now" << (isShown ? " shown" : " hidden") << " at "
                        << LayoutRects::Describe(now);
          break;
        }
        EXPECT_EQ(after.second, before.second) << "no switch turned";
        EXPECT_EQ(Cubes().size(), 1u) << "nothing undone";
        dialog.close();
        if (manager->Mode->IsExpanded()) manager->Mode->Hide();
        UIModalManager::HideModals();
        Tick(2, kFrame);
      }
    }
  }
}

// A tap on a dialog's OK that lies over another object neither picks that object nor one of its faces; the same tap
// with no dialog open does pick the face.
TEST_F(MainSceneInputTest, ATapOnADialogsOkOverAnObjectKeepsTheSelection) {
  ConfirmDialog::ShowDialog("Title", "Text", true, [] {});
  Tick(2, kFrame);
  SceneObject* ok = OkOf(ConfirmDialog::Instance->ConfirmDialogObject.Get());
  const Vector2 okAt = CentreOf(ok);
  ConfirmDialog::Cancel();
  Tick(kFrame);

  PKMesh* under = AddCube(Behind(okAt));
  PKMesh* chosen = AddCube(Behind({okAt.x, okAt.y + 250}));
  for (const auto mode : {Arbelt::DeDudaziv::PlykitToolMode::Object, Arbelt::DeDudaziv::PlykitToolMode::Face}) {
    SCOPED_TRACE(static_cast<int>(mode));
    editor->Selection()->SetActiveObject(chosen->SceneObject());
    tool->SetMode(mode);
    Tick(2, kFrame);
    const bool faces = mode == Arbelt::DeDudaziv::PlykitToolMode::Face;
    if (faces) TapAt(OnScreen(chosen->Transform()->Position()));
    const std::vector<std::vector<int>> selection = SelectedFaces();
    if (faces) {
      ASSERT_EQ(selection.back().size(), 1u) << "a face of the chosen cube";
    } else {
      ASSERT_EQ(editor->Selection()->ActiveGameObject(), chosen->SceneObject());
    }

    ConfirmDialog::ShowDialog("Title", "Text", true, [] {});
    Tick(2, kFrame);
    TapAt(okAt);
    EXPECT_FALSE(ConfirmDialog::Instance->ConfirmDialogObject->ActiveSelf()) << "OK closed the dialog";
    EXPECT_TRUE(faces || editor->Selection()->ActiveGameObject() == chosen->SceneObject());
    EXPECT_TRUE(SelectedFaces() == selection) << "the element selection is as it was";

    TapAt(okAt);
    if (!faces) {
      EXPECT_EQ(editor->Selection()->ActiveGameObject(), under->SceneObject()) << "without the dialog the tap picks";
    } else {
      EXPECT_FALSE(SelectedFaces() == selection) << "without the dialog the tap picks a face";
    }
  }
}

// A move handle dragged from the selected cube and released over another one leaves the first selected, however
// long the drag; in face mode a face's handle released over another face leaves the first face selected.
TEST_F(MainSceneInputTest, AHandleDragReleasedOverAnotherObjectOrFaceKeepsTheSelection) {
  PKMesh* other = AddCube({2.5f, 0, 0});
  PKMesh* chosen = AddCube({-1.5f, 0, 0});
  ASSERT_EQ(editor->Selection()->ActiveGameObject(), chosen->SceneObject());
  Tap(manager->PlykitView->Transform()->Find("Object")->SceneObject());
  auto* handle = VornEngine::FindFirst<Arbelt::QvHandles::PositionHandle>(true);
  ASSERT_NE(handle, nullptr);
  editor->Tools()->SetCurrent(Arbelt::QvCommon::RuntimeTool::Move);
  Tick(2, kFrame);
  ASSERT_TRUE(handle->SceneObject()->ActiveInHierarchy());
  VornEngine::Ref<Arbelt::QvHandles::HandrelComponent> appearance;
  Arbelt::QvHandles::HandrelComponent::InitializeIfRequired(appearance);
  const Vector3 origin = handle->Transform()->Position();
  const float unit = Arbelt::QvHandles::HandrelComponent::GetScreenScale(origin, *camera) * appearance->HandleScale();
  const Vector2 grab = OnScreen(origin + handle->Transform()->Right() * (0.7f * unit));
  const Vector2 release = OnScreen(other->Transform()->Position());
  for (const float hold : {0.0f, 0.3f}) {
    SCOPED_TRACE(hold);
    const Vector3 before = chosen->Transform()->Position();
    Drag(grab, {release.x, grab.y}, hold, 10);
    EXPECT_GT((chosen->Transform()->Position() - before).Magnitude(), 0.1f) << "the drag moved the cube";
    EXPECT_EQ(editor->Selection()->ActiveGameObject(), chosen->SceneObject());
    editor->Undo()->Undo();
    Tick(2, kFrame);
  }

  // The top face's handle flicked quicker than the tool's drag gate and released over the cube's front face leaves
  // the top face selected.
  tool->SetMode(Arbelt::DeDudaziv::PlykitToolMode::Face);
  Tick(2, kFrame);
  TapAt(OnScreen(chosen->Transform()->Position() + Vector3{0, 0.5f, 0}));
  const std::vector<std::vector<int>> faces = SelectedFaces();
  ASSERT_EQ(faces.back().size(), 1u) << "the top face of the chosen cube";
  const Vector2 faceGrab = OnScreen(handle->Transform()->Position() + handle->Transform()->Right() * (0.7f * unit));
  Drag(faceGrab, OnScreen(chosen->Transform()->Position() + Vector3{0, 0, -0.5f}), 0, 4);
  EXPECT_TRUE(SelectedFaces() == faces);
}

// A drag that starts on a control of the screen and runs on over the scene never moves the camera; the same drag
// started on the scene orbits it.
TEST_F(MainSceneInputTest, ADragStartedOnAControlNeverMovesTheCamera) {
  const Vector2 onControl = CentreOf(manager->CreateButton.Get());
  const Vector3 before = camera->Transform()->Position();
  Drag(onControl, onControl + Vector2{300, -300}, 0, 10);
  EXPECT_LT((camera->Transform()->Position() - before).SqrMagnitude(), 1e-10f);
  const Vector2 open = OnScreen({0, 0, 0});
  Drag(open, open + Vector2{300, -100}, 0, 10);
  EXPECT_GT((camera->Transform()->Position() - before).SqrMagnitude(), 0.01f) << "started on the scene, it orbits";
}

// An open drop-down's list is a canvas of its own: a tap on one of its rows over an object picks the row and reaches
// nothing behind it (in the paint workspace a press on the object would ask to make it paintable).
TEST_F(MainSceneInputTest, ATapOnAnOpenDropDownListOverAnObjectReachesNothingBehindIt) {
  const auto rowOf = [this](int workspace) -> SceneObject* {
    Tap(manager->Mode->SceneObject());
    Tick(2, kFrame);
    VornEngine::Transform* list = manager->Mode->Transform()->Find("Dropdown List");
    VornEngine::Transform* content = list ? list->Find("Viewport")->Find("Content") : nullptr;
    const std::string name = "Item " + std::to_string(workspace) + ":";
    for (int i = 0; content != nullptr && i < content->ChildCount(); ++i) {
      if (content->GetChild(i)->SceneObject()->Name().rfind(name, 0) == 0) return content->GetChild(i)->SceneObject();
    }
    ADD_FAILURE() << "no row " << name;
    return nullptr;
  };
  SceneObject* row = rowOf(UIModalManager::Rendering);
  ASSERT_NE(row, nullptr);
  const Vector2 at = CentreOf(row);
  TapAt(at);  // picks Rendering
  manager->Mode->SetValue(UIModalManager::Modeling);
  Tick(2, kFrame);
  AddCube(Behind(at));
  manager->Mode->SetValue(UIModalManager::TexturePainting);
  Tick(3, kFrame);
  ASSERT_EQ(CentreOf(rowOf(UIModalManager::Rendering)), at);
  TapAt(at);
  Tick(2, kFrame);
  EXPECT_EQ(UIModalManager::GetMode(), UIModalManager::Rendering);
  const auto* dialog = VornEngine::FindFirst<ConfirmDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->ConfirmDialogObject->ActiveSelf()) << "the press reached the object behind the list";
}

// The same tap in face mode, with the mouse as with a finger: a row of the open list over a face picks the row and
// leaves the face selection, and so the history, as they were.
TEST_F(MainSceneInputTest, ATapOnAnOpenDropDownListOverAFaceKeepsTheFaceSelection) {
  Tap(manager->Mode->SceneObject());
  Tick(2, kFrame);
  VornEngine::Transform* content = manager->Mode->Transform()->Find("Dropdown List")->Find("Viewport")->Find("Content");
  const Vector2 at = CentreOf(content->GetChild(content->ChildCount() - 1)->SceneObject());
  manager->Mode->Hide();
  Tick(2, kFrame);
  AddCube(Behind(at));
  UIModalManager::HideModals();
  tool->SetMode(Arbelt::DeDudaziv::PlykitToolMode::Face);
  Tick(2, kFrame);
  const std::vector<std::vector<int>> faces = SelectedFaces();
  ASSERT_TRUE(faces.back().empty());
  const auto byMouse = [this](Vector2 point) {
    Input().MoveMouse(point);
    Tick(kFrame);
    Input().PressMouseButton(0);
    Tick(kFrame);
    Input().ReleaseMouseButton(0);
    Tick(2, kFrame);
  };
  for (const bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "mouse" : "finger");
    manager->Mode->SetValue(UIModalManager::Modeling);
    Tick(2, kFrame);
    Tap(manager->Mode->SceneObject());
    Tick(2, kFrame);
    ASSERT_TRUE(manager->Mode->IsExpanded());
    if (mouse) {
      byMouse(at);
    } else {
      TapAt(at);
    }
    Tick(2, kFrame);
    EXPECT_NE(UIModalManager::GetMode(), UIModalManager::Modeling) << "the row was picked";
    EXPECT_TRUE(SelectedFaces() == faces) << "the tap reached the face behind the row";
  }
}

// The wheel turned up over the scene brings the camera nearer its pivot, turned down takes it away; over a control
// of the screen it moves nothing.
TEST_F(MainSceneInputTest, TheMouseWheelOverTheSceneZoomsTheCamera) {
  auto* scene = VornEngine::FindFirst<Arbelt::QvHandles::RuntimeSceneComponent>();
  ASSERT_NE(scene, nullptr);
  const auto distance = [&] { return (scene->Pivot() - scene->CameraPosition()).Magnitude(); };
  const auto scroll = [&](Vector2 at, float notches) {
    Input().MoveMouse(at);
    Tick(2, kFrame);
    const float before = distance();
    Input().Scroll({0, notches});
    Tick(3, kFrame);
    return distance() - before;
  };
  const Vector2 open = OnScreen(scene->Pivot()) + Vector2{0, 100};
  EXPECT_LT(scroll(open, 2), -0.01f) << "nearer";
  EXPECT_GT(scroll(open, -2), 0.01f) << "further";
  EXPECT_FLOAT_EQ(scroll(CentreOf(manager->CreateButton.Get()), 2), 0) << "over a control";
}

// A wheel notch over any list of the screen (toolbars, dialogs, menus, drop-down lists, strips) scrolls a good part
// of a row, as a finger's drag would: the toolkit's own notch moves a list a single unit.
TEST_F(MainSceneInputTest, EveryListScrollsAThirdOfARowOrMoreAWheelNotch) {
  const std::vector<UI::ScrollRect*> lists = VornEngine::FindAll<UI::ScrollRect>(true);
  EXPECT_GE(lists.size(), 10u) << "the toolbars, dialogs, menus and drop-down lists";
  for (const UI::ScrollRect* list : lists) {
    std::string path = list->SceneObject()->Name();
    for (const VornEngine::Transform* t = list->Transform()->Parent(); t != nullptr; t = t->Parent()) {
      path = t->SceneObject()->Name() + "/" + path;
    }
    EXPECT_GE(list->ScrollSensitivity(), ScreenLayout::kWheelNotch) << path;
  }
}

}  // namespace
}  // namespace Tavrin
