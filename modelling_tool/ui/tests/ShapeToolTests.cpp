/*
 * Drives the poly shape tool as a user would, through its menu commands, mouse taps, the Return
 * key and the move handle. The fixture registers the tool from a template and aims the camera down
 * so that taps reach the ground plane. A new shape starts with one point, taps add more, and
 * Return or a tap on an existing point ends the outline, after which points can be dragged by the
 * pivot. Further tests cover when editing is allowed, the layers it changes, and the stored layer
 * mask shared by tool, service and view model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/ToolCmd.h"
#include "mesh/PKBezierShape.h"
#include "mesh/PKPolyShape.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "modelling_tool/ui/IPolyShapeTool.h"
#include "modelling_tool/ui/PlykitBezierShapeTool.h"
#include "modelling_tool/ui/PlykitPolyShapeTool.h"
#include "modelling_tool/ui/PlykitPolyShapeViewModel.h"
#include "modelling_tool/ui/WireframeMesh.h"
#include "platform/engine/SettingsStore.h"
#include "platform/input/KeyCode.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using PlykitIntegration::PKPolyShape;
using QvCommon::ToolCmd;
using VornEngine::Vector2;

class ShapeToolTest : public PlykitToolTest {
 protected:
  void SetUp() override {
    PlykitToolTest::SetUp();
    window->SetIsPointerOver(true);
    // The scripted handle would take every press as a drag; taps here land beside it.
    move->SetEnabled(false);
    // Looking down at the ground, so that taps meet the shape's horizontal plane.
    window->Camera()->Transform()->SetPosition({0, 5, -10});
    window->Camera()->Transform()->SetRotation(VornEngine::Quaternion::Euler(30, 0, 0));
    SceneObject* polyTemplate = SceneObject::CreateTemplate("PolyShapeTool");
    polyTemplate->AddComponent<PlykitPolyShapeTool>();
    tool->RegisterCustomTool("Poly Shape", polyTemplate, nullptr);
    poly = dynamic_cast<PlykitPolyShapeTool*>(tool->GetCustomTool("Poly Shape"));
    ASSERT_NE(poly, nullptr);
    Tick();
    ASSERT_EQ(editor->ActiveWindow(), window);
  }

  // The "Tools" command with its two children, as the modelling window lists them.
  std::shared_ptr<ToolCmd> Command(const std::string& text) {
    QvCommon::ToolCmdList commands;
    // The tool gets its update call before its commands are collected, on each lookup, so
    // validation reflects the current selection.
    poly->OnBeforeCommandsUpdate();
    poly->GetCommonCommands(commands);
    EXPECT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]->Text, "Tools");
    for (const auto& child : commands[0]->Children)
      if (child->Text == text) return child;
    ADD_FAILURE() << text;
    return nullptr;
  }
  PKPolyShape* NewShape() {
    const Reflection::Value made = Command("New Poly Shape")->Run();
    auto* object = made.ReferenceAs<SceneObject>();
    EXPECT_NE(object, nullptr);
    // Gives the tool a frame with the new shape before a test taps or presses Return.
    Tick();
    return object ? object->GetComponent<PKPolyShape>() : nullptr;
  }
  // A tap in the scene window at the pixel, below the horizon so that it meets the shape's ground plane.
  void Tap(Vector2 pixel) {
    // Press and release fall in separate frames, so the tool sees a full click and not both
    // changes at once.
    Input().MoveMouse(pixel);
    Input().PressMouseButton(0);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  }
  void Return() {
    Input().TapKey(VornEngine::KeyCode::Return);
    Tick();
  }
  // Screen pixels of a right triangle. The sides are at least 100 pixels long, so a tap on one
  // corner is not taken for a pick of another.
  static Vector2 Corner(int i) {
    const Vector2 corners[] = {{500, 200}, {780, 200}, {780, 100}};
    return corners[i];
  }

  PlykitPolyShapeTool* poly = nullptr;
};

TEST_F(ShapeToolTest, ANewShapeIsOutlinedByClicksAndClosedByReturn) {
  // Three points are the least that can close. One click gives 1 + 1 = 2 points and Return drops
  // back to object mode at stage 0; two clicks give 3, and Return moves to stage 1 with the tool
  // still active.
  const struct {
    const char* name;
    int clicks;  // after the point a new shape starts with
    int stageAfterReturn;
    PlykitToolMode modeAfterReturn;
  } cases[] = {
      {"two points: the outline is abandoned", 1, 0, PlykitToolMode::Object},
      {"three points: the outline closes", 2, 1, PlykitToolMode::Custom},
  };
  for (const auto& c : cases) {
    PKPolyShape* shape = NewShape();
    ASSERT_NE(shape, nullptr) << c.name;
    EXPECT_TRUE(shape->IsEditing()) << c.name;
    EXPECT_EQ(tool->Mode(), PlykitToolMode::Custom) << c.name;
    EXPECT_EQ(tool->CustomTool(), "Poly Shape") << c.name;
    EXPECT_EQ(shape->SceneObject()->Name(), "Poly Shape") << c.name;
    for (int i = 0; i < c.clicks; ++i) Tap(Corner(i));
    EXPECT_EQ(shape->VertexCount(), 1 + c.clicks) << c.name;
    Return();
    EXPECT_EQ(shape->Stage(), c.stageAfterReturn) << c.name;
    EXPECT_EQ(tool->Mode(), c.modeAfterReturn) << c.name;
    EXPECT_TRUE(shape) << c.name << ": the shape object stays";
    // Once the outline is closed, a second Return ends editing. Both rows therefore finish in
    // object mode, ready for the next new shape.
    if (c.modeAfterReturn == PlykitToolMode::Custom) {
      Return();
      EXPECT_EQ(tool->Mode(), PlykitToolMode::Object) << c.name;
      EXPECT_EQ(tool->CustomTool(), std::nullopt) << c.name;
      EXPECT_FALSE(shape->IsEditing()) << c.name;
    }
  }
}

TEST_F(ShapeToolTest, AClickNearAPointClosesTheOutlineAndItsDragIsOneStepInXAndZ) {
  PKPolyShape* shape = NewShape();
  // The starting point has index 0, so Corner(i) becomes point i + 1 and three taps make four
  // points.
  for (int i = 0; i < 3; ++i) Tap(Corner(i));
  ASSERT_EQ(shape->VertexCount(), 4);
  // Fifteen pixels from a point picks it instead of adding one.
  Tap(Corner(1) + Vector2{9, 12});
  EXPECT_EQ(shape->VertexCount(), 4);
  EXPECT_EQ(shape->Stage(), 1);
  // The tap was near Corner(1), which is point 2.
  EXPECT_EQ(shape->SelectedIndex(), 2);
  Tap(Corner(1));
  ASSERT_EQ(editor->Selection()->ActiveGameObject(), poly->Pivot()->SceneObject()) << "the pivot is ready for the drag";
  // With Y locked the handle can move the point only within the shape's horizontal plane.
  EXPECT_TRUE(poly->LockAxes()->PositionY);
  const std::vector<Vector3> before = shape->Positions();

  const Vector3 moved = poly->Pivot()->Position() + Vector3{1, 0, 0.5f};
  // The handle was off so that it would not swallow the taps; it is needed only from here on.
  move->SetEnabled(true);
  Tick();
  BeginDrag(move);
  // The handle carries the pivot with it.
  move->Transform()->SetPosition(moved);
  poly->Pivot()->SetPosition(moved);
  Tick();
  EndDrag(move);
  Tick();
  // Positions are local to the shape, while the pivot was moved in world space, so the point is
  // transformed before the two are compared.
  const Vector3 after = shape->Transform()->TransformPoint(shape->Positions()[2]);
  EXPECT_NEAR(after.x, moved.x, 1e-4f);
  EXPECT_NEAR(after.z, moved.z, 1e-4f);

  // A single undo must take back the whole drag, however many frames it lasted.
  Undo()->Undo();
  EXPECT_EQ(tool->Mode(), PlykitToolMode::Object) << "undo leaves shape editing";
  ASSERT_EQ(shape->Positions().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(shape->Positions()[i].x, before[i].x, 1e-5f);
}

TEST_F(ShapeToolTest, EditIsValidWithExactlyOneSelectedShape) {
  PKPolyShape* first = NewShape();
  // Ends the outlining of this shape before the next one is created.
  Return();
  PKPolyShape* second = NewShape();
  Return();
  editor->Selection()->SetActiveObject(first->SceneObject());
  EXPECT_TRUE(Command("Edit Poly Shape")->Validate());
  // Two shapes are selected, one of them active; an active shape alone is not enough for the
  // command.
  editor->Selection()->Select(first->SceneObject(), {first->SceneObject(), second->SceneObject()});
  EXPECT_FALSE(Command("Edit Poly Shape")->Validate());
  editor->Selection()->Select(Cube()->SceneObject(), {});
  EXPECT_FALSE(Command("Edit Poly Shape")->Validate());

  // Editing puts the shape's parts on the all-scenes layer, all but its wire overlay.
  SceneObject* part = SceneObject::Create("Part");
  part->Transform()->SetParent(first->Transform(), false);
  // An inactive child shows that the layer change reaches hidden parts too.
  part->SetActive(false);
  SceneObject* wire = SceneObject::Create("Wire");
  wire->Transform()->SetParent(first->Transform(), false);
  wire->AddComponent<WireframeMesh>();
  editor->Selection()->SetActiveObject(first->SceneObject());
  Command("Edit Poly Shape")->Run();
  EXPECT_EQ(tool->Mode(), PlykitToolMode::Custom);
  EXPECT_TRUE(first->IsEditing());
  const int allScenes = editor->CameraLayerSettings().AllScenesLayer;
  EXPECT_EQ(part->Layer(), allScenes);
  EXPECT_NE(wire->Layer(), allScenes);
  // Only children move to that layer; the shape's own object keeps its own.
  EXPECT_NE(first->SceneObject()->Layer(), allScenes);
}

TEST_F(ShapeToolTest, TheLayerMaskIsStoredUnderTheShapesTypeName) {
  EXPECT_EQ(poly->LayerMask(), 0);
  auto* service = QvCommon::IOC::Resolve<IPolyShapeTool>();
  ASSERT_EQ(service, static_cast<IPolyShapeTool*>(poly));
  service->SetLayerMask(1 << 9);
  // The key is spelled out because stored settings depend on its exact text. The fallback of -1
  // tells a missing entry from a stored mask, here 512.
  EXPECT_EQ(VornEngine::SettingsStore::GetInt("Arbelt.DeDudaziv.PKPolyShapeEditor.LayerMask", -1), 1 << 9);
  EXPECT_EQ(poly->LayerMask(), 1 << 9);

  // The panel's view model raises its notice only on a change.
  auto* model = SceneObject::Create("PolyShapePanel")->AddComponent<PlykitPolyShapeViewModel>();
  std::vector<std::string> notices;
  // The subscription lasts as long as this object. It is declared after the list its callback
  // fills, so it is released first.
  VornEngine::ScopedConnection listening = model->PropertyChanged().Subscribe(
      [&](::Binding::INotifyPropertyChanged*, const ::Binding::PropertyChangedEventArgs& args) {
        notices.emplace_back(args.PropertyName);
      });
  EXPECT_EQ(model->LayerMask(), 1 << 9);
  // Equal to the current mask, so no notice may be raised. The next call changes it to 8 and must
  // raise exactly one, with the tool seeing the new value.
  model->SetLayerMask(1 << 9);
  EXPECT_TRUE(notices.empty());
  model->SetLayerMask(1 << 3);
  EXPECT_EQ(notices, std::vector<std::string>{"LayerMask"});
  EXPECT_EQ(poly->LayerMask(), 1 << 3);
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
