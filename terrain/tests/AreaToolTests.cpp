// The area tool in the editor's scene window, driven by the scripted pointer: the heightmap conversions, placing the
// area on the selected terrain, resizing it by a corner, lifting it with the brush as weights and a threshold, and
// the lift's undo step.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "platform/reflection/Value.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/terrain/TerrainData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "terrain/TerrainAreaHandle.h"
#include "terrain/TerrainAreaProjector.h"
#include "terrain/TerrainAreaEditor.h"
#include "terrain/TerrainAreaTool.h"
#include "terrain/TerrainBrushEditor.h"
#include "terrain/TerrainBrushEditorTemplate.h"
#include "terrain/TerrainEditorTemplates.h"
#include "terrain/TerrainInit.h"
#include "terrain/TerrainEditor.h"
#include "terrain/tests/TopDownFixture.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using VornEngine::Vector3;

class AreaToolTest : public TopDownFixture {
 protected:
  void SetUp() override {
    TopDownFixture::SetUp();
    Fill(0.1f);
    terrain->SceneObject()->AddComponent<QvCommon::ExposeToEditor>();
    VornEngine::SceneObject* owner = VornEngine::SceneObject::Create("Selection");
    owner->SetActive(false);
    sceneSelection = owner->AddComponent<QvCommon::RuntimeSelectionComponent>();
    owner->SetActive(true);
    projector = CreateTerrainAreaProjector();
    QvCommon::IOC::Register<ITerrainAreaProjector>(projector);
    editor->Selection()->SetActiveObject(terrain->SceneObject());
    tool = VornEngine::SceneObject::Create("AreaTool")->AddComponent<TerrainAreaTool>();
    Tick();
    // As the Area tab does: its editor type becomes the custom tool, under which the window shows custom handles.
    editor->Tools()->SetCustom(Reflection::Value(TerrainEditor::EditorType::Area));
    tool->SetIsActive(true);
    Tick();
    ASSERT_EQ(tool->Handles().size(), 1u);
    handle = tool->Handles()[0];
  }
  void TearDown() override {
    if (projector) QvCommon::IOC::Unregister<ITerrainAreaProjector>(projector);
    TopDownFixture::TearDown();
  }
  // A press and release at the world point, a frame each.
  void TapAt(const Vector3& world) {
    Hover(world);
    Input().PressMouseButton(0);
    Tick();
    Input().ReleaseMouseButton(0);
    Tick();
  }

  QvCommon::RuntimeSelectionComponent* sceneSelection = nullptr;
  TerrainAreaProjector* projector = nullptr;
  TerrainAreaTool* tool = nullptr;
  TerrainAreaHandle* handle = nullptr;
};

TEST_F(AreaToolTest, ConversionsRoundTripOnATerrainOffTheOrigin) {
  terrain->Transform()->SetPosition({5, 2, -3});
  data->SetHeights(32, 32, 1, {0.5f});
  for (const Vector3& sample : {Vector3(0, 0, 0), Vector3(32, 0, 32), Vector3(16, 0, 16)}) {
    const Vector3 world = handle->HeightMapPointToWorld(sample);
    const Vector3 back = handle->WorldToHeightMapPoint(world);
    EXPECT_EQ(back.x, sample.x);
    EXPECT_EQ(back.z, sample.z);
    EXPECT_NEAR(world.y, 2 + 100 * data->GetHeight(static_cast<int>(sample.x), static_cast<int>(sample.z)), 1e-4f);
  }
  EXPECT_EQ(handle->HeightMapPointToWorld({32, 0, 32}), Vector3(37, 52, 29));
  EXPECT_EQ(handle->PointToGrid({5.5f, 0, -2.5f}), Vector3(5, 12, -3)) << "halves to even: 0.5 goes to 0";
  EXPECT_EQ(handle->WorldScaleToHeightMap({2.5f, 7, 3.5f}), Vector3(2, 1, 4));
  EXPECT_EQ(handle->HeightMapToWorldScale({2, 9, 4}), Vector3(2, 1, 4));
}

TEST_F(AreaToolTest, AFirstTapOnTheSelectedTerrainPlacesATwoSampleAreaAndOthersChangeNothing) {
  editor->Selection()->SetActiveObject(nullptr);
  TapAt({10, 10, 12});
  EXPECT_FALSE(handle->IsPlaced()) << "the terrain is not selected";

  editor->Selection()->SetActiveObject(terrain->SceneObject());
  TapAt({10.2f, 10, 11.8f});
  ASSERT_TRUE(handle->IsPlaced());
  EXPECT_EQ(handle->Position(), Vector3(10, 10, 12));
  const std::vector<Vector3> expected = {{11, 10, 11}, {9, 10, 13}, {9, 10, 11}, {11, 10, 13}, {10, 10, 12}};
  EXPECT_EQ(handle->AreaResizerPositions(), expected);
  EXPECT_EQ(projector->Position(), Vector3(10, 10, 12));
  EXPECT_EQ(projector->Scale().x, 2);
  EXPECT_EQ(projector->Scale().z, 2);
}

// Seen from the side and above, the arrow stands up on the screen: the pointer lifts it by moving up.
TEST_F(AreaToolTest, ALiftRaisesTheAreaByTheBrushAboveTheThresholdAndOneUndoRestoresHeightsAndArea) {
  TapAt({16, 10, 16});
  ASSERT_TRUE(handle->IsPlaced());
  const std::vector<Vector3> area = {{14, 10, 14}, {18, 10, 18}, {14, 10, 18}, {18, 10, 14}, {16, 10, 16}};
  handle->SetAreaResizerPositions(area);
  projector->SetScale({4, 1, 4});
  camera->Transform()->SetPosition({16, 40, -14});
  camera->Transform()->LookAt({16, 10, 16});
  Tick();

  struct Case {
    const char* name;
    VornEngine::Texture2D* brush;
    float opacity;
  };
  for (const Case& c : {Case{"opaque", opaque, 1}, Case{"soft at 100", round, 1}, Case{"soft at 50", round, 0.5f}}) {
    SCOPED_TRACE(c.name);
    projector->SetBrush(c.brush);
    projector->SetBrushOpacity(c.opacity);
    const std::vector<float> before = Heights();
    const Vector3 start = camera->WorldToScreenPoint(handle->Position());
    Input().MoveMouse({start.x, start.y + 60});
    Tick(2, 1.0f / 30);
    ASSERT_EQ(handle->SelectedAxis(), QvHandles::RuntimeHandleAxis::Y);
    Input().PressMouseButton(0);
    Tick();
    ASSERT_TRUE(handle->IsDragging());
    Input().MoveMouse({start.x, start.y + 110});
    Tick();
    const float lift = (handle->Position().y - 10) / 100;
    ASSERT_GT(lift, 0.001f);
    Input().ReleaseMouseButton(0);
    Tick();
    for (int z = 0; z < kSide; ++z)
      for (int x = 0; x < kSide; ++x) {
        const bool inside = x >= 14 && x <= 18 && z >= 14 && z <= 18;
        const float u = (x - 14) / 4.0f;
        const float v = (z - 14) / 4.0f;
        const float a = inside ? c.brush->GetPixelBilinear(u, v).a : 0;
        const float w = a < 1 - c.opacity ? 0 : a;
        ASSERT_NEAR(Height(x, z), 0.1f + lift * w, 1e-5f) << x << "," << z;
      }
    EXPECT_EQ(handle->AreaResizerPositions()[4].x, 16);
    ASSERT_TRUE(editor->Undo()->CanUndo());
    editor->Undo()->Undo();
    EXPECT_EQ(Heights(), before);
    EXPECT_EQ(handle->AreaResizerPositions(), area);
    EXPECT_EQ(handle->Position(), Vector3(16, 10, 16));
  }
}

// A corner dragged onto its opposite leaves one sample; a lift over it must stay finite.
TEST_F(AreaToolTest, AOneSampleAreaLiftsByTheBrushMiddle) {
  TapAt({16, 10, 16});
  projector->SetScale({0.1f, 1, 0.1f});
  projector->SetBrush(round);
  projector->SetBrushOpacity(1);
  camera->Transform()->SetPosition({16, 40, -14});
  camera->Transform()->LookAt({16, 10, 16});
  Tick();
  const Vector3 start = camera->WorldToScreenPoint(handle->Position());
  Input().MoveMouse({start.x, start.y + 60});
  Tick();
  Input().PressMouseButton(0);
  Tick();
  Input().MoveMouse({start.x, start.y + 110});
  Tick();
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_TRUE(std::isfinite(Height(16, 16)));
  EXPECT_GT(Height(16, 16), 0.1f) << "the brush's middle lifts the one sample";
}

// The page puts the panel's shape and opacity on the tool; the tool switched off destroys its projector, and switched
// on again it gets a live one.
TEST_F(AreaToolTest, ThePageFollowsTheBrushPanelAndTheToolGetsANewProjectorAfterGoingOff) {
  tool->SetIsActive(false);
  auto* canvas = VornEngine::UI::UIFactory::CreateCanvas();
  canvas->SceneObject()->SetActive(false);
  auto& page = *canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  TerrainBrushEditor* panel = TerrainBrushEditorTemplate::Create(page);
  page.SceneObject()->AddComponent<TerrainAreaEditor>()->m_terrainBrushEditor = panel;
  QvCommon::IOC::Unregister<ITerrainAreaProjector>(projector);
  TerrainInit* init = TerrainEditorTemplates::CreateExtension();
  canvas->SceneObject()->SetActive(true);
  Tick();
  ITerrainAreaTool* served = QvCommon::IOC::Resolve<ITerrainAreaTool>();
  ASSERT_NE(served, nullptr);
  ASSERT_TRUE(served->IsActive()) << "the shown page switches the tool on";
  ASSERT_NE(panel->SelectedBrush(), nullptr);
  EXPECT_EQ(served->Brush(), panel->SelectedBrush()->Texture());
  panel->SetBrushOpacity(40);
  EXPECT_FLOAT_EQ(served->BrushOpacity(), 40);
  ITerrainAreaProjector* first = QvCommon::IOC::Resolve<ITerrainAreaProjector>();
  EXPECT_FLOAT_EQ(first->BrushOpacity(), 0.4f);

  canvas->SceneObject()->SetActive(false);
  EXPECT_FALSE(served->IsActive());
  canvas->SceneObject()->SetActive(true);
  ITerrainAreaProjector* second = QvCommon::IOC::Resolve<ITerrainAreaProjector>();
  EXPECT_NE(second, first) << "the destroyed projector is not handed out again";
  EXPECT_FLOAT_EQ(served->BrushOpacity(), 40) << "the new projector takes the panel's opacity";
  Tick();
  VornEngine::Object::DestroyImmediate(init->SceneObject());
  // The tool destroyed the fixture's own projector when it first went off: nothing of it is left to give back.
  projector = nullptr;
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
