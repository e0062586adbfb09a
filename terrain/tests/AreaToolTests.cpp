// The area tool in the editor's scene window, driven by the scripted pointer: the heightmap conversions, placing the
// area on the selected terrain, resizing it by a corner, lifting it with the brush as weights and a threshold, and
// the lift's undo step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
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
#include "terrain/TerrainAreaHandleInput.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/input/KeyCode.h"
#include "terrain/TerrainAreaTool.h"
#include "terrain/TerrainBrushEditor.h"
#include "terrain/TerrainBrushEditorTemplate.h"
#include "terrain/TerrainEditorTemplates.h"
#include "terrain/TerrainInit.h"
#include "terrain/TerrainEditor.h"
#include "terrain/tests/TerrainWindowFixture.h"
#include "terrain/tests/TopDownFixture.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using VornEngine::Vector3;

// The scene window's selection component, keeping what it was asked to focus on.
class AreaFocusRecorder : public QvCommon::RuntimeSelectionComponent {
 public:
  using QvCommon::RuntimeSelectionComponent::Focus;
  void Focus(const Vector3& position, float size) override { focused.emplace_back(position, size); }
  std::vector<std::pair<Vector3, float>> focused;
};

// The placement double with the selection component the area's focus key asks for.
class AreaFocusPlacement : public PlacementDouble {
 public:
  QvCommon::IRuntimeSelectionComponent* GetSelectionComponent() override { return selection; }
  QvCommon::IRuntimeSelectionComponent* selection = nullptr;
};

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

  // Seen from the side and above, the arrow stands up on the screen: the pointer lifts it by moving up. Returns the
  // lift in heightmap units (the area's base at height 10).
  float LiftByArrow() {
    const Vector3 start = camera->WorldToScreenPoint(handle->Position());
    Input().MoveMouse({start.x, start.y + 60});
    Tick(2, 1.0f / 30);
    EXPECT_EQ(handle->SelectedAxis(), QvHandles::RuntimeHandleAxis::Y);
    Input().PressMouseButton(0);
    Tick();
    EXPECT_TRUE(handle->IsDragging());
    Input().MoveMouse({start.x, start.y + 110});
    Tick();
    const float lift = (handle->Position().y - 10) / 100;
    Input().ReleaseMouseButton(0);
    Tick();
    return lift;
  }
  void LookFromTheSide(const Vector3& at) {
    camera->Transform()->SetPosition(at + Vector3(0, 30, -30));
    camera->Transform()->LookAt(at);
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

TEST_F(AreaToolTest, ALiftRaisesTheAreaByTheBrushAboveTheThresholdAndOneUndoRestoresHeightsAndArea) {
  TapAt({16, 10, 16});
  ASSERT_TRUE(handle->IsPlaced());
  const std::vector<Vector3> area = {{14, 10, 14}, {18, 10, 18}, {14, 10, 18}, {18, 10, 14}, {16, 10, 16}};
  handle->SetAreaResizerPositions(area);
  projector->SetScale({4, 1, 4});
  LookFromTheSide({16, 10, 16});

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
    const float lift = LiftByArrow();
    ASSERT_GT(lift, 0.001f);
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
  LookFromTheSide({16, 10, 16});
  LiftByArrow();
  EXPECT_TRUE(std::isfinite(Height(16, 16)));
  EXPECT_GT(Height(16, 16), 0.1f) << "the brush's middle lifts the one sample";
}

// Over the terrain's edge the brush still spans the whole area: the samples on the terrain get its inner half.
TEST_F(AreaToolTest, AnAreaHalfOffTheTerrainLiftsByTheBrushSpreadOverTheWholeArea) {
  TapAt({2, 10, 16});
  ASSERT_TRUE(handle->IsPlaced());
  handle->SetPosition({0, 10, 16});
  handle->SetAreaResizerPositions({{-2, 10, 14}, {2, 10, 18}, {-2, 10, 18}, {2, 10, 14}, {0, 10, 16}});
  projector->SetScale({4, 1, 4});
  projector->SetBrush(round);
  projector->SetBrushOpacity(1);
  LookFromTheSide({0, 10, 16});
  const float lift = LiftByArrow();
  ASSERT_GT(lift, 0.001f);
  for (int z = 0; z < kSide; ++z)
    for (int x = 0; x < kSide; ++x) {
      const bool inside = x <= 2 && z >= 14 && z <= 18;
      const float a = inside ? round->GetPixelBilinear((x + 2) / 4.0f, (z - 14) / 4.0f).a : 0;
      ASSERT_NEAR(Height(x, z), 0.1f + lift * a, 1e-5f) << x << "," << z;
    }
}

// Near the centre every point within the margin is taken in turn from the last, so the lowest-numbered one wins;
// elsewhere the nearest does.
TEST_F(AreaToolTest, HitPointsRankByNumberNearTheCentreAndByDistanceElsewhere) {
  TapAt({16, 10, 16});
  ASSERT_TRUE(handle->IsPlaced());
  const float margin = handle->Appearance->SelectionMargin() * handle->Appearance->SelectionMarginPixels();
  const float pixelsPerUnit =
      (camera->WorldToScreenPoint({17, 10, 16}) - camera->WorldToScreenPoint({16, 10, 16})).Magnitude();
  ASSERT_GT(margin, 0);
  // Each corner half a margin from the centre on the screen.
  const float d = 0.5f * margin / pixelsPerUnit / std::sqrt(2.0f);
  handle->SetAreaResizerPositions(
      {{16 - d, 10, 16 - d}, {16 + d, 10, 16 + d}, {16 - d, 10, 16 + d}, {16 + d, 10, 16 - d}, {16, 10, 16}});
  Hover({16, 10, 16});
  EXPECT_EQ(handle->AreaResizerIndex(), 0) << "not the centre, though it lies under the pointer";

  // A long, thin area: corners 1 and 3 both within the margin of a pointer far from the centre, 3 the nearer.
  const float e = 0.5f * margin / pixelsPerUnit;
  handle->SetAreaResizerPositions(
      {{10, 10, 16 - e}, {22, 10, 16 + e}, {10, 10, 16 + e}, {22, 10, 16 - e}, {16, 10, 16}});
  Hover({22, 10, 16 - 0.3f * e});
  EXPECT_EQ(handle->AreaResizerIndex(), 3);
  Hover({22, 10, 16 + 0.3f * e});
  EXPECT_EQ(handle->AreaResizerIndex(), 1);
}

// A corner dragged to a new sample resizes the area; the opposite corner stays where it was.
TEST_F(AreaToolTest, ACornerDragKeepsTheOppositeCorner) {
  TapAt({16, 10, 16});
  const std::vector<Vector3> area = {{14, 10, 14}, {18, 10, 18}, {14, 10, 18}, {18, 10, 14}, {16, 10, 16}};
  struct Case {
    int dragged;
    int opposite;
    Vector3 to;
  };
  // Even spans: the half span is snapped to whole samples, so an odd one would round to even.
  for (const Case& c :
       {Case{1, 0, {20, 10, 22}}, Case{0, 1, {12, 10, 10}}, Case{2, 3, {12, 10, 20}}, Case{3, 2, {22, 10, 12}}}) {
    SCOPED_TRACE(c.dragged);
    handle->SetPosition({16, 10, 16});
    handle->SetAreaResizerPositions(area);
    projector->SetScale({4, 1, 4});
    Hover(area[static_cast<std::size_t>(c.dragged)]);
    ASSERT_EQ(handle->AreaResizerIndex(), c.dragged);
    Input().PressMouseButton(0);
    Tick();
    ASSERT_TRUE(handle->IsDragging());
    Hover(c.to);
    Input().ReleaseMouseButton(0);
    Tick();
    const std::vector<Vector3> points = handle->AreaResizerPositions();
    const Vector3 fixed = area[static_cast<std::size_t>(c.opposite)];
    EXPECT_EQ(points[static_cast<std::size_t>(c.opposite)].x, fixed.x);
    EXPECT_EQ(points[static_cast<std::size_t>(c.opposite)].z, fixed.z);
    EXPECT_EQ(projector->Scale().x, std::abs(c.to.x - fixed.x));
    EXPECT_EQ(projector->Scale().z, std::abs(c.to.z - fixed.z));
  }
}

TEST_F(AreaToolTest, FFocusesTheViewOnTheAreaAtLeastAsLargeAsTheHandle) {
  VornEngine::RegisterComponentType<AreaFocusRecorder, QvCommon::RuntimeSelectionComponent>(
      {.fullName = "Tests.AreaFocusRecorder"});
  VornEngine::SceneObject* owner = VornEngine::SceneObject::Create("Focus");
  owner->SetActive(false);
  auto* recorder = owner->AddComponent<AreaFocusRecorder>();
  AreaFocusPlacement placement;
  placement.selection = recorder;
  QvCommon::IOC::Register<DaRevadi::Models::IPlacementModel>(&placement);
  struct Unregistered {
    AreaFocusPlacement* placement;
    ~Unregistered() { QvCommon::IOC::Unregister<DaRevadi::Models::IPlacementModel>(placement); }
  } unregistered{&placement};
  // The input takes the placement model when enabled.
  auto* input = handle->SceneObject()->GetComponent<TerrainAreaHandleInput>();
  ASSERT_NE(input, nullptr);
  input->SetEnabled(false);
  input->SetEnabled(true);

  TapAt({16, 10, 16});
  struct Case {
    float half;
    float size;
  };
  const float handleScale = handle->Appearance->HandleScale();
  for (const Case& c : {Case{4, 8 * std::sqrt(2.0f)}, Case{0.5f, std::max(handleScale, std::sqrt(2.0f))}}) {
    SCOPED_TRACE(c.half);
    recorder->focused.clear();
    handle->SetAreaResizerPositions({{16 - c.half, 10, 16 - c.half},
                                     {16 + c.half, 10, 16 + c.half},
                                     {16 - c.half, 10, 16 + c.half},
                                     {16 + c.half, 10, 16 - c.half},
                                     {16, 10, 16}});
    Input().PressKey(VornEngine::KeyCode::F);
    Tick();
    Input().ReleaseKey(VornEngine::KeyCode::F);
    Tick();
    ASSERT_EQ(recorder->focused.size(), 1u);
    EXPECT_EQ(recorder->focused[0].first, handle->Position());
    EXPECT_NEAR(recorder->focused[0].second, c.size, 1e-4f);
  }
  input->SetEnabled(false);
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
