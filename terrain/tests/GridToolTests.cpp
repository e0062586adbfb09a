/*
 * Exercises the grid tool, which lays handles over a terrain and turns their heights into offsets
 * added to a base surface, together with its saved state and its page of controls. A test
 * activates the tool, selects handles, plays a drag through the position handle's events and
 * compares the heights with base plus offsets. The offsets live in a state component on the
 * terrain object, so they outlast the tool's being switched off, and undo, resizing and cut-outs
 * must keep them in line with the heights. The page tests reuse the same fixture and drive the
 * tool through its commands and input fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "handles/PositionHandle.h"
#include "inspector/ICustomSelectionComponent.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/formats/Guid.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/input/KeyCode.h"
#include "platform/reflection/Value.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "project_store/tests/AssetDBFixture.h"
#include "scene_view/RuntimeSelectionComponent.h"
#include "scene_view/base/GraphicsUtility.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/base/PersistentTerrainToolState.h"
#include "serializer/tests/RecordBytes.h"
#include "terrain/TerrainBrush.h"
#include "terrain/TerrainCutoutMaskRenderer.h"
#include "terrain/TerrainDataExt.h"
#include "terrain/TerrainEditor.h"
#include "terrain/TerrainGridEditor.h"
#include "terrain/TerrainGridHandle.h"
#include "terrain/TerrainGridTemplates.h"
#include "terrain/TerrainGridTool.h"
#include "terrain/TerrainSettings.h"
#include "terrain/TerrainToolState.h"
#include "terrain/tests/TopDownFixture.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using VornEngine::SceneObject;
using VornEngine::Vector3;

// A 65 x 65 terrain 40 x 10 x 40 (so 5 x 5 handles 10 apart, 16 samples a cell) rising gently along both axes, the
// scene window listed by a window manager, the grid tool with its templates and the handle selection, the terrain
// selected.
class GridToolTest : public TopDownFixture {
 protected:
  // The 65 samples make 64 steps of 40 / 64 = 0.625 units, so a handle spacing of 10 is exactly 16
  // samples and every handle stands on a sample.
  static constexpr int kRes = 65;
  static constexpr float kHeight = 10;

  void SetUp() override {
    TopDownFixture::SetUp();
    QvCommon::IOC::Register<QvCommon::IWindowManager>(&wm);
    data->SetHeightmapResolution(kRes);
    data->SetSize({40, kHeight, 40});
    // Stored row by row, so sample (c, r) is at r * kRes + c. The values run from 0.1 to 0.292,
    // which leaves room for the drags of +0.2 and -0.05 without reaching 0 or 1, and the two
    // slopes differ, so swapped axes would show.
    base.resize(kRes * kRes);
    for (int r = 0; r < kRes; ++r)
      for (int c = 0; c < kRes; ++c) base[r * kRes + c] = 0.1f + 0.002f * c + 0.001f * r;
    data->SetHeights(0, 0, kRes, base);
    terrain->SceneObject()->AddComponent<QvCommon::ExposeToEditor>();
    SceneObject* owner = SceneObject::Create("Selection");
    // Inactive while the component is added, so it starts up when the owner is switched on and not
    // in the middle of AddComponent.
    owner->SetActive(false);
    sceneSelection = owner->AddComponent<QvCommon::RuntimeSelectionComponent>();
    owner->SetActive(true);
    wm.sceneWindows.push_back(window->Transform());
    SceneObject::Create("Masks")->AddComponent<TerrainCutoutMaskRenderer>();
    tool = TerrainGridTemplates::CreateGridTool();
    // The tool works on the selected terrain, so this selection gives it something to lay its
    // handles over once a test activates it.
    editor->Selection()->SetActiveObject(terrain->SceneObject());
  }

  void TearDown() override {
    // The window manager is a member of this fixture and the container keeps a plain pointer to
    // it, so the pointer goes before the object does.
    QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&wm);
    TopDownFixture::TearDown();
  }

  // Gives null when the scene selection has no custom handle or has one of another type; Drag
  // checks for that before using it.
  QvHandles::PositionHandle* Mover() const {
    return dynamic_cast<QvHandles::PositionHandle*>(sceneSelection->CustomHandle());
  }
  // The tool's handles are selected in this separate selection, while the terrain stays the active
  // object of the editor's own one.
  QvCommon::IRuntimeSelection* Handles() const {
    return QvCommon::IOC::Resolve<DaRevadi::ICustomSelectionComponent>()->Selection();
  }
  void SelectHandles(const std::vector<int>& keys) {
    QvCommon::ObjectArray objects;
    for (int key : keys) objects.emplace_back(tool->GridHandle(key)->SceneObject());
    Handles()->SetObjects(objects);
  }
  // Raises the selected handles by dy world units in one drag, a frame passing at each step.
  void Drag(const std::vector<int>& keys, float dy, const std::function<void()>& midway = {}) {
    SelectHandles(keys);
    QvHandles::PositionHandle* mover = Mover();
    // A fatal assertion leaves this helper but not the calling test, so after a missing handle the
    // test goes on and its height checks fail as well.
    ASSERT_NE(mover, nullptr);
    mover->BeforeDrag.Raise(mover);
    for (int key : keys) {
      VornEngine::Transform* handle = tool->GridHandle(key)->Transform();
      // The handle's y is in world units while the terrain stores fractions of its height: dy = 2
      // on a height of 10 should change the samples by 0.2.
      Vector3 local = handle->LocalPosition();
      local.y += dy;
      handle->SetLocalPosition(local);
    }
    // The tool picks up the moved handles during a frame. A single handle already changes the
    // terrain here, while several wait for the Drop below, which is why midway runs between the
    // two.
    Tick();
    if (midway) midway();
    mover->Drop.Raise(mover);
  }
  float Height(int c, int r) const { return data->GetHeight(c, r); }
  std::vector<float> Surface() const { return data->GetHeights(0, 0, kRes, kRes); }
  float Base(int c, int r) const { return base[r * kRes + c]; }
  // Outside cut-outs the terrain is its base plus the grid's offsets.
  void ExpectBasePlusOffsets() const {
    // The height map is optional in the state, so this check needs a tool that has been activated
    // on the terrain at least once.
    const std::vector<float>& offsets = *tool->State()->HeightMap;
    for (int r = 0; r < kRes; ++r)
      for (int c = 0; c < kRes; ++c)
        ASSERT_NEAR(Height(c, r), Base(c, r) + offsets[r * kRes + c], 1e-5f) << "sample " << c << "," << r;
  }

  QvCommon::Testing::RecordingWindowManager wm;
  QvCommon::RuntimeSelectionComponent* sceneSelection = nullptr;
  TerrainGridTool* tool = nullptr;
  std::vector<float> base;
};

TEST_F(GridToolTest, ActivationLaysOutNamedHandlesOverTheSurface) {
  struct Case {
    Vector3 size;
    int xCount, zCount;
    float xSpacing, zSpacing;
  };
  // The count is round(max(size / 10, 2) + 1), halves to even: 25 gives 3.5 and 4, 35 gives 4.5 and 4.
  const std::vector<Case> cases = {{{40, kHeight, 40}, 5, 5, 10, 10},
                                   {{25, kHeight, 15}, 4, 3, 25.0f / 3, 7.5f},
                                   {{35, kHeight, 40}, 4, 5, 35.0f / 3, 10}};
  // The depth of 15 shows the lower limit: 15 / 10 = 1.5 is lifted to 2, which gives 3 handles 7.5
  // apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.x);
    // The state stays on the terrain after the tool is switched off, so it is destroyed to make
    // each size start from a fresh layout.
    if (auto* old = terrain->SceneObject()->GetComponent<TerrainToolState>()) VornEngine::Object::DestroyImmediate(old);
    data->SetSize(c.size);
    tool->SetIsActive(true);
    TerrainToolState* state = tool->State();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(tool->HandleCount(), c.xCount * c.zCount);
    EXPECT_FLOAT_EQ(state->XSpacing, c.xSpacing);
    EXPECT_FLOAT_EQ(state->ZSpacing, c.zSpacing);
    EXPECT_EQ(state->Grid->size(), static_cast<std::size_t>(c.xCount * c.zCount));
    EXPECT_EQ(state->HeightMap->size(), static_cast<std::size_t>(kRes * kRes));
    // Key x + X·z: the handle at column 2, row 1.
    TerrainGridHandle* handle = tool->GridHandle(2 + c.xCount * 1);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->SceneObject()->Name(), "h 2,1");
    const float sx = c.size.x / (kRes - 1), sz = c.size.z / (kRes - 1);
    // The sample is found by truncation, not interpolation. At a width of 25, column 2 is at 16.67
    // units and a step is 0.39, which gives 42.67 and so sample 42; the handle takes its height
    // from there.
    const int col = static_cast<int>(2 * c.xSpacing / sx), row = static_cast<int>(c.zSpacing / sz);
    const Vector3 local = handle->Transform()->LocalPosition();
    EXPECT_FLOAT_EQ(local.x, 2 * c.xSpacing);
    EXPECT_FLOAT_EQ(local.z, c.zSpacing);
    EXPECT_NEAR(local.y, Height(col, row) * kHeight, 1e-5f) << "stands on the surface";
    tool->SetIsActive(false);
    EXPECT_EQ(tool->HandleCount(), 0);
  }
}

TEST_F(GridToolTest, EachHandleColoursItsOwnMaterialSelectedOverPointerOver) {
  tool->SetIsActive(true);
  TerrainGridHandle* first = tool->GridHandle(0);
  TerrainGridHandle* second = tool->GridHandle(1);
  const auto colour = [](TerrainGridHandle* h) {
    return h->GetComponent<VornEngine::Renderer>()->Material()->GetColor("_Color");
  };
  first->SetIsPointerOver(true);
  EXPECT_EQ(colour(first), first->m_pointerOverColor);
  EXPECT_EQ(colour(second), second->m_normalColor) << "a material of its own";
  first->m_selectedColor = {1, 0, 0, 1};
  // The pointer is still over the handle here, so both conditions hold at once and the selected
  // colour has to win.
  first->SetIsSelected(true);
  EXPECT_EQ(colour(first), first->m_selectedColor) << "selected wins";
  first->SetIsSelected(false);
  first->SetIsPointerOver(false);
  EXPECT_EQ(colour(first), first->m_normalColor);
  EXPECT_EQ(first->GetComponent<VornEngine::Renderer>()->Material()->GetFloat("_ZTest"), 2) << "z test on by default";
  tool->SetEnableZTest(false);
  EXPECT_EQ(first->GetComponent<VornEngine::Renderer>()->Material()->GetFloat("_ZTest"), 0);
}

TEST_F(GridToolTest, ADraggedHandleRaisesTheSurfaceThroughItAndNothingTwoCellsAway) {
  for (auto mode : {GridInterpolation::Bicubic, GridInterpolation::Bilinear}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // The first mode's drags are still in the terrain, so the heights go back to base and the old
    // state is destroyed before the tool is activated; otherwise the raised surface would become
    // the second round's base.
    data->SetHeights(0, 0, kRes, base);
    if (auto* old = terrain->SceneObject()->GetComponent<TerrainToolState>()) VornEngine::Object::DestroyImmediate(old);
    tool->SetIsActive(true);
    // Set after activation because the old state was destroyed above, and the tool creates the new
    // one when it is switched on.
    tool->State()->Interpolation = mode;
    // The middle handle (2, 2) stands on sample (32, 32); a drag of 2 world units is 0.2 of the height.
    Drag({12}, 2, [&] { EXPECT_NEAR(Height(32, 32), Base(32, 32) + 0.2f, 1e-5f) << "live while dragging"; });
    EXPECT_NEAR(Height(32, 32), Base(32, 32) + 0.2f, 1e-5f);
    // Eight samples away is half a cell, where both interpolations must already lift the surface.
    // The samples checked next are 32 away, two whole cells, where neither may reach.
    EXPECT_GT(Height(40, 32), Base(40, 32));
    for (auto [c, r] : {std::pair{0, 32}, {64, 32}, {32, 0}, {32, 64}, {0, 0}})
      EXPECT_FLOAT_EQ(Height(c, r), Base(c, r)) << c << "," << r;
    ExpectBasePlusOffsets();
    // The corner handle: its neighbourhood repeats the edge values.
    Drag({0}, -0.5f);
    // A drag of -0.5 on a height of 10 is -0.05.
    EXPECT_NEAR(Height(0, 0), Base(0, 0) - 0.05f, 1e-5f);
    ExpectBasePlusOffsets();
    tool->SetIsActive(false);
  }
}

TEST_F(GridToolTest, SeveralHandlesChangeTheTerrainOnReleaseAndUndoAsOneStep) {
  tool->SetIsActive(true);
  Undo().Purge();
  const std::vector<float> before = Surface();
  editor->Tools()->SetCustom(Reflection::Value(TerrainEditor::EditorType::Grid));
  // Keys are column + 5 * row, so 6 is (1, 1) on sample (16, 16) and 8 is (3, 1) on sample (48,
  // 16).
  SelectHandles({6, 8});
  Tick();
  EXPECT_TRUE(Mover()->SceneObject()->ActiveInHierarchy()) << "the window shows the tool's position handle";
  EXPECT_NE(Mover()->Target(), nullptr);
  // With more than one handle selected the heights are written on the drop, so the surface in mid
  // drag must still equal the one saved before it.
  Drag({6, 8}, 1, [&] { EXPECT_EQ(Surface(), before) << "nothing before the release"; });
  EXPECT_NEAR(Height(16, 16), Base(16, 16) + 0.1f, 1e-5f);
  EXPECT_NEAR(Height(48, 16), Base(48, 16) + 0.1f, 1e-5f);
  const std::vector<float> after = Surface();
  EXPECT_TRUE(Mover()->EnableUndo) << "the position handle records again";

  ASSERT_TRUE(Undo().CanUndo());
  Undo().Undo();
  // Both handles and the terrain belong to a single step: with the history purged beforehand, one
  // Undo must leave nothing behind.
  EXPECT_FALSE(Undo().CanUndo()) << "one step";
  EXPECT_EQ(Surface(), before);
  EXPECT_FLOAT_EQ((*tool->State()->Grid)[6], 0);
  EXPECT_NEAR(tool->GridHandle(6)->Transform()->LocalPosition().y, Height(16, 16) * kHeight, 1e-5f);
  ExpectBasePlusOffsets();
  Undo().Redo();
  EXPECT_EQ(Surface(), after);
  ExpectBasePlusOffsets();
  // The tool notices foreign undo steps during a frame, so one has to pass before the absence of
  // the message means anything.
  Tick();
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Log, "Handling external undo redo"))
      << "its own steps are not another tool's";
}

TEST_F(GridToolTest, AStepWhoseTerrainLostItsDataWarnsAndStillCountsAsDone) {
  tool->SetIsActive(true);
  Drag({12}, 2);
  tool->SetIsActive(false);
  // The step now has no heightmap to write to, but the state component sits on the terrain object
  // and can still be restored. The undo must therefore warn and carry on, and the step must move
  // to the redo side.
  TerrainDataExt::SetTerrainData(*terrain, nullptr);
  Undo().Undo();
  ExpectLog(VornEngine::LogType::Warning, "heights are not restored");
  EXPECT_NEAR((*terrain->SceneObject()->GetComponent<TerrainToolState>()->Grid)[12], 0, 1e-6f) << "the state still is";
  EXPECT_TRUE(Undo().CanRedo());
}

TEST_F(GridToolTest, ResetPositionFlattensTheSurfaceUnderTheSelectedHandles) {
  tool->SetIsActive(true);
  Drag({12}, 2);
  SelectHandles({12});
  tool->ResetPosition();
  EXPECT_FLOAT_EQ((*tool->State()->Grid)[12], 0);
  // The handle goes back to a zero offset, so the ground returns to its sloping base here, not to
  // a height of 0.
  EXPECT_NEAR(Height(32, 32), Base(32, 32), 1e-5f);
  ExpectBasePlusOffsets();
}

TEST_F(GridToolTest, RefreshRebuildsOnlyWhatNoLongerFitsAndUndoesWithTheCallersAction) {
  tool->SetIsActive(true);
  Drag({12}, 2);
  Undo().Purge();
  // A refresh that finds nothing to rebuild returns false and must not leave an empty step in the
  // history.
  EXPECT_FALSE(tool->Refresh()) << "sizes and spacings match";
  EXPECT_FALSE(Undo().CanUndo());

  const std::vector<float> surface = Surface();
  int undone = 0, redone = 0;
  tool->SetXSpacing(5);
  tool->SetZSpacing(5);
  // The redo action comes first and the undo action second. The refresh itself calls neither:
  // after one Undo and one Redo each counter stands at exactly 1.
  ASSERT_TRUE(tool->Refresh([&] { ++redone; }, [&] { ++undone; }));
  // 40 / 5 + 1 = 9 handles along each axis, against 5 at a spacing of 10.
  EXPECT_EQ(tool->HandleCount(), 9 * 9) << "twice the handles per axis, less one";
  EXPECT_EQ(Surface(), surface) << "the surface becomes the base";
  for (float offset : *tool->State()->Grid) EXPECT_EQ(offset, 0);
  for (float offset : *tool->State()->HeightMap) EXPECT_EQ(offset, 0);
  EXPECT_FLOAT_EQ(tool->State()->XSpacing, 5);

  Undo().Undo();
  EXPECT_EQ(undone, 1);
  EXPECT_EQ(tool->HandleCount(), 25);
  // The rebuild folded the offsets into the base and zeroed them, so the undo has to bring back
  // the old grid with its 0.2 as well as the old handle count.
  EXPECT_NEAR((*tool->State()->Grid)[12], 0.2f, 1e-5f);
  ExpectBasePlusOffsets();
  Undo().Redo();
  EXPECT_EQ(redone, 1);
  EXPECT_EQ(tool->HandleCount(), 81);
}

TEST_F(GridToolTest, AResizeFromTheSettingsIsTheGridsOneStepAndItsUndoRestoresBoth) {
  tool->SetIsActive(true);
  Drag({12}, 2);
  Undo().Purge();
  const std::vector<float> before = Surface();
  auto* settings = SceneObject::Create("Settings")->AddComponent<TerrainSettings>();
  settings->SetWidth(80);
  settings->SetResolution(33);
  settings->Refresh();
  EXPECT_EQ(data->HeightmapResolution(), 33);
  // The spacing stays 10, so a width of 80 gives 80 / 10 + 1 = 9 handles and the depth of 40 still
  // gives 5.
  EXPECT_EQ(tool->HandleCount(), 9 * 5) << "laid out again over the wider terrain";
  Undo().Undo();
  // The settings and the grid tool both react to the resize, yet the history may hold one step.
  // Two would let the user stop halfway, with a grid that does not match the heightmap.
  EXPECT_FALSE(Undo().CanUndo()) << "one step, the grid tool's";
  EXPECT_EQ(data->HeightmapResolution(), kRes);
  EXPECT_EQ(data->Size().x, 40);
  EXPECT_EQ(Surface(), before);
  EXPECT_EQ(tool->HandleCount(), 25);
  EXPECT_NEAR((*tool->State()->Grid)[12], 0.2f, 1e-5f) << "the grid's offsets come back with the heights";
}

TEST_F(GridToolTest, RefreshUsesTheEditedTerrainsOwnState) {
  tool->SetIsActive(true);
  // Switching the tool on and off leaves a 65 x 65 state behind on the first terrain, which a
  // refresh for the other terrain must neither pick up nor resize.
  tool->SetIsActive(false);
  SceneObject* other = SceneObject::Create("Other");
  auto* second = other->AddComponent<VornEngine::Terrain>();
  auto* otherData = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
  otherData->SetHeightmapResolution(33);
  otherData->SetSize({40, kHeight, 40});
  second->SetTerrainData(otherData);
  editor->Selection()->SetActiveObject(other);
  ASSERT_EQ(tool->Terrain(), second);
  EXPECT_FALSE(tool->Refresh()) << "that terrain has no grid yet";
  EXPECT_EQ(terrain->SceneObject()->GetComponent<TerrainToolState>()->HeightMap->size(),
            static_cast<std::size_t>(kRes * kRes));
}

TEST_F(GridToolTest, AnotherToolsUndoBecomesTheBaseOnce) {
  tool->SetIsActive(true);
  Drag({12}, 2);
  TerrainBrush brush;
  brush.Terrain = terrain;
  brush.Texture = opaque;
  brush.Radius = 3;
  brush.BeginPaint();
  // The stroke is centred at (8, 30) with radius 3, well away from the middle handle at (20, 20),
  // so the two changes can be told apart.
  brush.Paint({8, 200, 30}, 10, 1);
  brush.EndPaint();
  const std::vector<float> painted = Surface();
  // This takes back the stroke, the latest step, and not the grid's drag. The tool did not record
  // it, so on the next frame it has to accept the heights it finds.
  Undo().Undo();
  Tick();
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Log, "Handling external undo redo"));
  // The first TakeLog removed the message, so a second hit would mean the tool had handled the
  // same undo twice.
  EXPECT_FALSE(TakeLog(VornEngine::LogType::Log, "Handling external undo redo")) << "once";
  EXPECT_NE(Surface(), painted);
  EXPECT_EQ(tool->HandleCount(), 25);
  // The handles stand on the restored surface, the offsets kept.
  EXPECT_NEAR(tool->GridHandle(12)->Transform()->LocalPosition().y, Height(32, 32) * kHeight, 1e-5f);
  EXPECT_NEAR((*tool->State()->Grid)[12], 0.2f, 1e-5f);
}

TEST_F(GridToolTest, AStateThatDoesNotFitTheTerrainIsLaidOutAfresh) {
  auto* state = terrain->SceneObject()->AddComponent<TerrainToolState>();
  state->XSize = state->ZSize = 40;
  state->XSpacing = state->ZSpacing = 10;
  state->Grid = std::vector<float>(25, 0.5f);
  // The sizes, spacings and 25 offsets all fit this terrain; just the height map is wrong, with 33
  // * 33 = 1089 values where 65 * 65 = 4225 are needed. That alone must bring on a new layout,
  // which drops the 0.5 offsets.
  state->HeightMap = std::vector<float>(33 * 33, 0.1f);  // saved at another resolution
  tool->SetIsActive(true);
  ExpectLog(VornEngine::LogType::Warning, "does not fit");
  EXPECT_EQ(state->HeightMap->size(), static_cast<std::size_t>(kRes * kRes));
  for (float offset : *state->Grid) EXPECT_EQ(offset, 0);
  EXPECT_EQ(tool->HandleCount(), 25);
  EXPECT_EQ(Surface(), base) << "the current surface is the base";
}

TEST_F(GridToolTest, DeactivatingMidDragGivesThePositionHandleItsUndoBack) {
  tool->SetIsActive(true);
  SelectHandles({12});
  // Held through a Ref so the test can tell whether the position handle is still alive after the
  // tool is switched off, before it is used again.
  VornEngine::Ref<QvHandles::PositionHandle> mover(Mover());
  mover->BeforeDrag.Raise(mover.Get());
  // During a drag the tool turns off the position handle's own recording, because the tool records
  // the step itself. If the drag is cut short, the flag must be given back or later moves would go
  // unrecorded.
  ASSERT_FALSE(mover->EnableUndo);
  tool->SetIsActive(false);
  ASSERT_TRUE(mover.Get());
  EXPECT_TRUE(mover->EnableUndo);
  Undo().Purge();
  // The late drop reaches a handle whose drag has already ended with the tool; it must not add a
  // step for it.
  mover->Drop.Raise(mover.Get());
  EXPECT_FALSE(Undo().CanUndo()) << "the ended drag records nothing";
}

// Cut-outs read the mask's pixels, so they take the offscreen GL path.
class GridToolCutoutTest : public GridToolTest {
 protected:
  bool UsesGlDevice() const override { return true; }
};

TEST_F(GridToolCutoutTest, CutOutSamplesKeepTheirBaseUntilTheHolesAreCleared) {
  tool->SetIsActive(true);
  // A 6-unit cube around (20, 20): the middle handle's sample (32, 32).
  SceneObject* cube = SceneObject::Create("Cube");
  cube->Transform()->SetPosition({20, 2, 20});
  // The cube covers 17 to 23 units on both axes, which is samples 28 to 36. Sample (32, 32) is
  // therefore cut out and (32, 40), at 25 units, is not.
  cube->Transform()->SetLocalScale({6, 6, 6});
  cube->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(
      QvCommon::GraphicsUtility::CreateCube(VornEngine::Color::white, {}, 1));
  cube->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(
      VornEngine::Material::Create(VornEngine::Shader::Find("Standard")));
  cube->AddComponent<QvCommon::ExposeToEditor>();
  tool->SetSelectObjectsMode(true);
  // The terrain is in the selection too, as a user's may be. It must not be cut as an object, or
  // sample (32, 40) would not rise in the drag below.
  Handles()->SetObjects(
      {VornEngine::Ref<VornEngine::Object>(cube), VornEngine::Ref<VornEngine::Object>(terrain->SceneObject())});
  Undo().Purge();
  tool->CutHoles();
  tool->SetSelectObjectsMode(false);
  EXPECT_TRUE(Undo().CanUndo());

  Drag({12}, 2);
  EXPECT_NEAR(Height(32, 32), Base(32, 32), 1e-5f) << "under the cube";
  EXPECT_GT(Height(32, 40), Base(32, 40)) << "outside it";
  // The offset under the cube was kept in the state and just left out of the heights, so clearing
  // the holes brings up the 0.2 from a drag made while the hole was there.
  tool->ClearHoles();
  EXPECT_NEAR(Height(32, 32), Base(32, 32) + 0.2f, 1e-5f) << "the full offset is back, the drag's too";
  ExpectBasePlusOffsets();
}

// ---- Saved with the project ----

template <class TID>
class ToolStateRecordTest : public QvSL::TestIds::AssetDBFixture<TID> {
 protected:
  void SetUp() override {
    QvSL::TestIds::AssetDBFixture<TID>::SetUp();
    QvCommon::IOC::Register<QvSL::IAssetDB<TID>>(&this->db);
  }
  void TearDown() override {
    // As long as the database is registered the container points into this fixture, so it is taken
    // out before the base teardown.
    QvCommon::IOC::Unregister<QvSL::IAssetDB<TID>>(&this->db);
    QvSL::TestIds::AssetDBFixture<TID>::TearDown();
  }
};
using ToolStateIdTypes = ::testing::Types<std::int64_t, Formats::Guid>;
TYPED_TEST_SUITE(ToolStateRecordTest, ToolStateIdTypes);

TYPED_TEST(ToolStateRecordTest, TheStateRoundTripsWithItsMaskByReference) {
  using TID = TypeParam;
  VornEngine::Texture2D* mask = VornEngine::Texture2D::Create(4, 4);
  // The mask travels as an identifier and not as pixels. It has to be known to the database first,
  // and the loaded state must then hold this very texture.
  this->db.RegisterDynamicResource(QvSL::TestIds::Id<TID>(7), mask);
  auto* state = SceneObject::Create("Terrain")->AddComponent<TerrainToolState>();
  state->Height = 12;
  state->XSize = 30;
  state->ZSize = 20;
  state->XSpacing = 7.5f;
  state->ZSpacing = 5;
  // The lengths do not match the sizes above, which is fine here: the record carries the lists as
  // they are, and checking the fit is left to the tool. The values are exact in binary, so they
  // can be compared with ==.
  state->Grid = std::vector<float>{0.25f, -0.5f};
  state->HeightMap = std::vector<float>{0.125f, 0, 1};
  state->SetCutoutTexture(mask);
  // Deliberately not the value a new state starts with; otherwise the last check could not tell a
  // skipped field from a saved one.
  state->Interpolation = GridInterpolation::Bilinear;

  QvSL::PersistentTerrainToolState<TID> record;
  record.ReadFrom(Reflection::Value(static_cast<VornEngine::Object*>(state)));
  const auto back = QvSL::Testing::ReadWith<QvSL::QvSLTypeModel>(
      QvSL::Testing::WriteWith<QvSL::QvSLTypeModel>(static_cast<QvSL::PersistentObject<TID>&>(record)),
      std::shared_ptr<QvSL::PersistentObject<TID>>());
  auto* fresh = SceneObject::Create("Loaded")->AddComponent<TerrainToolState>();
  back->WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(fresh)));
  EXPECT_EQ(fresh->Height, 12);
  EXPECT_EQ(fresh->XSize, 30);
  EXPECT_EQ(fresh->ZSize, 20);
  EXPECT_EQ(fresh->XSpacing, 7.5f);
  EXPECT_EQ(fresh->ZSpacing, 5);
  EXPECT_EQ(fresh->Grid, state->Grid);
  EXPECT_EQ(fresh->HeightMap, state->HeightMap);
  EXPECT_EQ(fresh->CutoutTexture(), mask);
  EXPECT_EQ(fresh->Interpolation, GridInterpolation::Bicubic) << "not saved";
}

// ---- Undo snapshots ----

TEST_F(GridToolTest, SnapshotsShareTheMaskBytesUntilTheMaskChanges) {
  auto* state = terrain->SceneObject()->AddComponent<TerrainToolState>();
  VornEngine::Texture2D* mask = VornEngine::Texture2D::Create(8, 8);
  mask->SetPixel(3, 4, {1, 1, 1, 1});
  mask->Apply();
  state->SetCutoutTexture(mask);
  const TerrainToolState::Record first = state->Save();
  ASSERT_NE(first.CutoutTexture, nullptr);
  // The pointers are compared, not the contents: an unchanged mask must hand out the same encoded
  // bytes, so a long undo history does not hold a copy per step.
  EXPECT_EQ(state->Save().CutoutTexture, first.CutoutTexture) << "not encoded again";
  mask->SetPixel(0, 0, {1, 1, 1, 1});
  mask->Apply();
  const TerrainToolState::Record second = state->Save();
  EXPECT_NE(second.CutoutTexture, first.CutoutTexture);

  state->Load(first);
  VornEngine::Texture2D* loaded = state->CutoutTexture();
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(loaded, mask) << "a new texture, the old one destroyed";
  EXPECT_FLOAT_EQ(loaded->GetPixel(3, 4).a, 1);
  // This pixel was set after the first snapshot, so a transparent value proves the picture came
  // from the snapshot's bytes and not from the live mask.
  EXPECT_FLOAT_EQ(loaded->GetPixel(0, 0).a, 0);
  EXPECT_EQ(state->Save().CutoutTexture, first.CutoutTexture) << "the loaded picture shares the snapshot's bytes";
  TerrainToolState::Record bare;
  state->HeightMap = std::vector<float>{1};
  // An empty record treats its two missing parts differently: without a height map the state keeps
  // its own, but without a cut-out the current texture is removed.
  state->Load(bare);
  EXPECT_EQ(state->HeightMap, std::vector<float>{1}) << "a record without a height map leaves it";
  EXPECT_EQ(state->CutoutTexture(), nullptr);
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests

namespace Arbelt::QvTerrain::Tests {
namespace {

// The grid page of the templates over the grid tool's fixture, enabled.
class GridPageTest : public GridToolTest {
 protected:
  void SetUp() override {
    GridToolTest::SetUp();
    auto* rect = SceneObject::CreateTemplate("Grid")->AddComponent<VornEngine::UI::RectTransform>();
    rect->SetSizeDelta({320, 480});
    TerrainGridEditor* original = TerrainGridTemplates::BuildPage(*rect);
    // As the window makes its content: a copy of the template.
    page = VornEngine::Object::Instantiate(original->SceneObject())->GetComponent<TerrainGridEditor>();
    // The copy is switched on explicitly, and enabling the page is what activates the tool, so
    // every page test starts with the grid laid out.
    page->SceneObject()->SetActive(true);
    Tick();
  }
  // Gives null for an unknown text, and the tests use the result unchecked, so a renamed command
  // has to be renamed here too.
  std::shared_ptr<QvCommon::ToolCmd> Command(const std::string& text) const {
    for (const auto& command : page->Commands())
      if (command->Text == text) return command;
    return nullptr;
  }
  // Asks for the panel's own flag, which does not depend on its parents. When the whole page is
  // switched off, this therefore still tells whether the mode was really ended or is just hidden.
  bool CuttingHoles() const { return page->m_cutHolesEditor->ActiveSelf(); }

  TerrainGridEditor* page = nullptr;
};

TEST_F(GridPageTest, TheCommandsAndTheToolFollowThePage) {
  ASSERT_TRUE(tool->IsActive()) << "an enabled page switches the tool on";
  std::vector<std::string> texts;
  for (const auto& command : page->Commands()) texts.push_back(command->Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Reset Position", "Cut Holes", "Clear Holes"}));
  EXPECT_FALSE(Command("Reset Position")->IsValid()) << "no grid handle selected";
  EXPECT_TRUE(Command("Clear Holes")->IsValid());
  SelectHandles({12});
  EXPECT_TRUE(page->IsTerrainHandleSelected());
  // The same command turned valid without a new lookup step on the page, so validity follows the
  // handle selection at the time it is asked.
  EXPECT_TRUE(Command("Reset Position")->IsValid());
  page->SceneObject()->SetActive(false);
  EXPECT_FALSE(tool->IsActive());
}

TEST_F(GridPageTest, ASpacingEditRefreshesOnceAndOnlyTheRebuildIsAStep) {
  ASSERT_NE(page->m_xSpacingEditor.Get(), nullptr);
  VornEngine::UI::InputField* input = page->m_xSpacingEditor->m_input.Get();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(page->m_xSpacingEditor->Label->GetText(), "X Space");
  EXPECT_EQ(input->Text(), "10");
  EXPECT_EQ(page->m_zTestEditor->Label->GetText(), "Z Test");
  Undo().Purge();
  input->SetText("8");
  // SetText fills the field and the end-edit event commits it, as when the user leaves the field.
  // Together they must give one rebuild.
  input->OnEndEdit().Invoke("8");
  EXPECT_FLOAT_EQ(tool->XSpacing(), 8);
  // X becomes 40 / 8 + 1 = 6 while Z keeps its spacing of 10 and its 5 handles.
  EXPECT_EQ(tool->HandleCount(), 6 * 5) << "40 / 8 + 1 handles along X";
  ASSERT_TRUE(Undo().CanUndo());
  Undo().Undo();
  EXPECT_FALSE(Undo().CanUndo()) << "one step, the rebuild";
  EXPECT_EQ(tool->HandleCount(), 25);
}

TEST_F(GridPageTest, CutHolesModeEndsByApplyCancelEscapeOrLeavingThePage) {
  const std::vector<std::pair<const char*, std::function<void()>>> endings = {
      {"apply", [&] { page->m_cutHolesApplyButton->OnClick().Invoke(); }},
      {"cancel", [&] { page->m_cutHolesCancelButton->OnClick().Invoke(); }},
      {"escape",
       [&] {
         Input().PressKey(VornEngine::KeyCode::Escape);
         // The frame between press and release lets the page see the key while it is down.
         Tick();
         Input().ReleaseKey(VornEngine::KeyCode::Escape);
       }},
      {"leaving", [&] { page->SceneObject()->SetActive(false); }}};
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    // Leaving the page is the last ending in the list, so the page is still on in every pass; this
    // line keeps the passes independent if the order changes.
    page->SceneObject()->SetActive(true);
    Command("Cut Holes")->Run();
    EXPECT_TRUE(CuttingHoles());
    EXPECT_TRUE(tool->SelectObjectsMode());
    EXPECT_FALSE(page->m_commandsList->SceneObject()->ActiveSelf());
    end();
    EXPECT_FALSE(CuttingHoles());
    EXPECT_FALSE(tool->SelectObjectsMode());
  }
  // The mode was ended by switching the page off, so coming back must show the command list again
  // and not a half-finished cut.
  page->SceneObject()->SetActive(true);
  EXPECT_TRUE(page->m_commandsList->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
