/*
 * Checks what the timeline's dopesheet, grid and ruler labels draw, by calling their update
 * methods directly and inspecting the result instead of comparing pixels. Drawing lands in command
 * buffers held by QvECamera components on the camera's object; Recorded collects those commands
 * and Only picks out one kind, so a test can count draws or read matrices. Meshes, material
 * colours and label texts are read from the components themselves. Grid parameters have to be set
 * before the dopesheet or the grid is updated, and one test pins down the exception raised
 * otherwise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "animation/Dopesheet.h"
#include "animation/TimelineGrid.h"
#include "animation/TimelineText.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/UIFactory.h"
#include "scene_view/base/QvECamera.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::CommandBuffer;
using VornEngine::Vector2;

class TimelineDrawingTest : public Tavrin::Testing::EngineTest {
 protected:
  // Each call makes a new camera on its own scene object, so a loop that builds one per case does
  // not see commands recorded for an earlier case.
  VornEngine::Camera* MakeCamera() {
    auto* object = VornEngine::SceneObject::Create("Timeline Camera");
    auto* camera = object->AddComponent<VornEngine::Camera>();
    camera->SetOrthographic(true);
    return camera;
  }
  // Copies the commands out, holder by holder and in recorded order, so the result stays valid
  // when a later update records again. A camera without any holder gives an empty list, not a
  // failure.
  static std::vector<CommandBuffer::Command> Recorded(VornEngine::Camera* camera) {
    std::vector<CommandBuffer::Command> commands;
    for (auto* holder : camera->SceneObject()->GetComponents<QvCommon::QvECamera>())
      for (const auto& command : holder->CommandBuffer()->Commands()) commands.push_back(command);
    return commands;
  }
  // Keeps the commands whose variant currently holds a T, in their original order. Other kinds are
  // skipped silently, so a count from here says nothing about them.
  template <class T>
  static std::vector<T> Only(const std::vector<CommandBuffer::Command>& commands) {
    std::vector<T> found;
    for (const auto& command : commands)
      if (auto* c = std::get_if<T>(&command)) found.push_back(*c);
    return found;
  }
  // A height of -1 leaves the rows unfixed and the grid then has horizontal meshes on three
  // levels; a positive height such as 20 is the row height in pixels and leaves just level 0.
  static std::shared_ptr<TimelineGridParameters> Parameters(float fixedHeight) {
    auto parameters = std::make_shared<TimelineGridParameters>();
    parameters->FixedHeight = fixedHeight;
    parameters->HorLines = 4;
    return parameters;
  }
};

// A dopesheet ready to draw, with its own clip and two materials. Clip and materials are member
// initialisers, so they already exist when the constructor body hands them to the dopesheet.
struct DopesheetRig {
  VornEngine::Camera* camera;
  Dopesheet* dopesheet;
  std::shared_ptr<DsAnimationClip> clip = std::make_shared<DsAnimationClip>(999, 60);
  // Both materials use the same shader, so tests tell selected from unselected draws by comparing
  // the material pointer.
  VornEngine::Material* selection = VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/DaRevadi/TimelineGrid"));
  VornEngine::Material* plain = VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/DaRevadi/TimelineGrid"));

  explicit DopesheetRig(VornEngine::Camera* c) : camera(c) {
    dopesheet = VornEngine::SceneObject::Create("Output")->AddComponent<Dopesheet>();
    dopesheet->SetQuad(VornEngine::Mesh::Create());
    dopesheet->SetMaterial(plain);
    dopesheet->SetSelectionMaterial(selection);
    dopesheet->Init(camera);
    dopesheet->SetClip(clip);
    auto parameters = std::make_shared<TimelineGridParameters>();
    parameters->FixedHeight = 20;
    dopesheet->SetGridParameters(parameters);
  }
  // Adds one keyframe in each of the columns first to first + cols - 1. The row must already have
  // been added to the clip, since it is looked up by index; a count of 0 passes an empty list on.
  void Key(int row, int cols, int first = 0) {
    std::vector<DsAnimationClip::KeyframePtr> keys;
    for (int col = first; col < first + cols; ++col)
      keys.push_back(std::make_shared<DsKeyframe>(clip->Rows()[static_cast<size_t>(row)], col, 0.0f));
    clip->AddKeyframes(keys);
  }
  // The arguments are viewport size, content size, scroll offset, visible fraction and interval.
  // Here the content fits the 600 x 200 viewport exactly, and a vertical offset of 1 means the
  // top.
  void Draw() { dopesheet->UpdateGraphics({{600, 200}, {600, 200}, {0, 1}, {1, 1}, {1, 1}}); }
};

TEST_F(TimelineDrawingTest, KeyframesAreDrawnInBatchesOfAtMost512PerMaterial) {
  struct Case {
    int unselected;
    int selected;
    std::vector<int> plainCounts;
    std::vector<int> selectedCounts;
  };
  // 1030 selected keys split into 512 + 512 + 6 and 513 unselected ones into 512 + 1. Exactly 512
  // must not leave an empty second batch, and no keys must give no draw at all.
  const Case cases[] = {{513, 0, {512, 1}, {}}, {512, 0, {512}, {}}, {0, 0, {}, {}}, {3, 1030, {3}, {512, 512, 6}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unselected);
    DopesheetRig rig(MakeCamera());
    rig.clip->AddRow(true, -1, 0, nullptr);
    rig.clip->AddRow(true, -1, 0, nullptr);
    rig.Key(0, c.unselected);
    rig.Key(1, c.selected);
    // Selecting the whole second row sends its keys to the selection material, while the first row
    // stays on the plain one.
    rig.clip->SelectKeyframes(rig.clip->Rows()[1]->Keyframes);
    rig.Draw();
    rig.Draw();  // re-recorded, not appended
    std::vector<int> plain, selected;
    for (const auto& draw : Only<CommandBuffer::DrawMeshInstancedCommand>(Recorded(rig.camera))) {
      EXPECT_EQ(draw.pass, 0);
      (draw.material == rig.selection ? selected : plain).push_back(static_cast<int>(draw.matrices.size()));
    }
    EXPECT_EQ(plain, c.plainCounts);
    EXPECT_EQ(selected, c.selectedCounts);
  }
}

TEST_F(TimelineDrawingTest, DiamondsSitAtTheirColumnAndHiddenRowsLeaveNoGap) {
  DopesheetRig rig(MakeCamera());
  for (int i = 0; i < 3; ++i) rig.clip->AddRow(true, -1, 0, nullptr);
  // Row 1 is collapsed before it receives its key, so the key exists in the clip but must be
  // missing from the two matrices counted below.
  rig.clip->Collapse(0, 1);
  rig.Key(0, 1, 0);
  rig.Key(1, 1, 0);  // hidden
  rig.Key(2, 1, 30);
  rig.Draw();
  const auto draws = Only<CommandBuffer::DrawMeshInstancedCommand>(Recorded(rig.camera));
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_EQ(draws[0].matrices.size(), 2u);
  const auto& args = rig.dopesheet->Args();
  // A 20-pixel row in a 200-pixel viewport is 0.1 of the view height, and 600 / 200 gives the
  // aspect of 3. Positions are in units of the view height, with the origin at the centre of the
  // view.
  EXPECT_FLOAT_EQ(args.RowHeight, 0.1f);
  EXPECT_FLOAT_EQ(args.Aspect, 3.0f);
  EXPECT_FLOAT_EQ(args.VisibileColumns, 12.0f);
  const auto first = draws[0].matrices[0].GetColumn(3);
  const auto second = draws[0].matrices[1].GetColumn(3);
  // Column 0 sits on the left edge, at minus half the aspect. The first row's centre is half a row
  // below the top: 0.5 - 0.05 = 0.45.
  EXPECT_FLOAT_EQ(first.x, -1.5f);
  EXPECT_FLOAT_EQ(first.y, 0.45f);
  EXPECT_FLOAT_EQ(first.z, 2.0f);
  // Twelve columns span the width of 3, so column 30 lands at -1.5 + 7.5 = 6. That is beyond the
  // right edge at 1.5, yet its matrix is still recorded.
  EXPECT_FLOAT_EQ(second.x, -1.5f + 30 * 3.0f / 12.0f);
  EXPECT_FLOAT_EQ(second.y, 0.35f);  // one row below, though a hidden row lies between
  // The quad is turned 45 degrees about the view axis and scaled to half a row.
  const auto axis = draws[0].matrices[0].GetColumn(0);
  EXPECT_NEAR(axis.x, axis.y, 1e-6f);
  EXPECT_NEAR(axis.x, 0.05f * 0.70710678f, 1e-6f);
}

TEST_F(TimelineDrawingTest, DrawingWithoutParametersFails) {
  auto* dopesheet = VornEngine::SceneObject::Create("Output")->AddComponent<Dopesheet>();
  auto* grid = VornEngine::SceneObject::Create("Output")->AddComponent<TimelineGrid>();
  // Wrapping both calls in std::function lets one loop check two unrelated component types for the
  // same message.
  for (auto update : {std::function<void()>([&] { dopesheet->UpdateGraphics({}); }),
                      std::function<void()>([&] { grid->UpdateGraphics({}); })}) {
    try {
      update();
      // Reached when the update did not throw. FAIL records the failure and returns from the test,
      // so the remaining component is then not tried.
      FAIL();
    } catch (const VornEngine::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Call SetGridParameters method first");
    }
  }
}

TEST_F(TimelineDrawingTest, GridMeshesFollowTheParameters) {
  auto* grid = VornEngine::SceneObject::Create("Output")->AddComponent<TimelineGrid>();
  grid->Init(MakeCamera());
  grid->SetGridParameters(Parameters(-1));
  for (int level = 0; level < 3; ++level) {
    ASSERT_NE(grid->VerticalMesh(level), nullptr);
    ASSERT_NE(grid->HorizontalMesh(level), nullptr);
    EXPECT_EQ(grid->VerticalMesh(level)->Name(), "TimelineGrid");
    EXPECT_EQ(grid->VerticalMaterial(level)->Shader()->Name(), "Arbelt/DaRevadi/TimelineGrid");
  }
  // 4096 / (12 x 5 x 5) / 2 rounds up to 7 repeats of 60 columns.
  EXPECT_EQ(grid->VerticalMesh(0)->GetIndices(0).size(), 2u * 7 * 60);
  EXPECT_EQ(grid->VerticalMesh(0)->GetTopology(0), VornEngine::MeshTopology::Lines);

  // Setting parameters again on the same grid has to drop the meshes of levels 1 and 2 left from
  // the unfixed rows, not just rebuild level 0.
  grid->SetGridParameters(Parameters(20));
  ASSERT_NE(grid->HorizontalMesh(0), nullptr);
  EXPECT_EQ(grid->HorizontalMesh(1), nullptr);
  EXPECT_EQ(grid->HorizontalMesh(2), nullptr);
}

TEST_F(TimelineDrawingTest, CreateGridMeshSkipsLineZeroAndOptionallyTheLast) {
  const auto* mesh = TimelineGrid::CreateGridMesh(4, false, 1, 3, INT_MAX, false);
  const auto vertices = mesh->Vertices();
  ASSERT_EQ(vertices.size(), 8u);
  // Lines 1 and 2 at a quarter and a half down, 300 long; the last line and the slots of line 0 are unused.
  EXPECT_EQ(vertices[0], (VornEngine::Vector3{0, -0.25f, 0}));
  EXPECT_EQ(vertices[1], (VornEngine::Vector3{300, -0.25f, 0}));
  EXPECT_EQ(vertices[3], (VornEngine::Vector3{300, -0.5f, 0}));
  EXPECT_EQ(vertices[4], VornEngine::Vector3::zero);
  const auto indices = mesh->GetIndices(0);
  // The arrays keep two entries for each of the four lines. Lines left out leave zeros at the end,
  // which form segments from vertex 0 to itself and so have no length.
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 0, 0, 0, 0}));
  const auto* vertical = TimelineGrid::CreateGridMesh(2, true, 1, 1000, INT_MAX, true);
  EXPECT_EQ(vertical->Vertices()[1], (VornEngine::Vector3{0.5f, -1000, 0}));
}

TEST_F(TimelineDrawingTest, GridLevelsFadeOnlyInNarrowViewports) {
  struct Case {
    float width;
    float level1Alpha;  // the middle vertical level at a zoom one third into its band
  };
  // levelX = log5(size x interval x 5); with interval 5^(1/3), p = levelX = 4/3, q = 4/9.
  // Without fade: r = 4/9 <= 0.5, alpha 0 -> full line colour. With fade 0.4: r = (4/9)/0.6 = 0.74, a = 0.48.
  const Case cases[] = {{600, 0.1f}, {1200, 0.1f}, {300, 0.1f * (1 - 0.48148f) * (1 - 0.48148f)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    auto* camera = MakeCamera();
    auto* grid = VornEngine::SceneObject::Create("Output")->AddComponent<TimelineGrid>();
    grid->Init(camera);
    grid->SetGridParameters(Parameters(-1));
    const float interval = std::pow(5.0f, 1.0f / 3.0f);
    grid->UpdateGraphics({{c.width, 200}, {c.width, 200}, {0, 1}, {1, 1}, {interval, 2}});
    EXPECT_NEAR(grid->VerticalMaterial(1)->GetColor("_Color").a, c.level1Alpha, 1e-4f);
  }
}

TEST_F(TimelineDrawingTest, FixedRowsDrawOnlyTheSeparatorsAndFollowVerticalScrolling) {
  auto* camera = MakeCamera();
  auto* grid = VornEngine::SceneObject::Create("Output")->AddComponent<TimelineGrid>();
  grid->Init(camera);
  auto parameters = Parameters(20);
  grid->SetGridParameters(parameters);
  // Redraws at the given scroll offset and returns the matrix of the first draw using the
  // separator mesh. Because the first match wins, commands left over from an earlier update would
  // show up as a stale position.
  auto separators = [&](float offsetY) {
    grid->UpdateGraphics({{600, 200}, {600, 400}, {0, offsetY}, {1, 0.5f}, {1, 1}});
    for (const auto& draw : Only<CommandBuffer::DrawMeshCommand>(Recorded(camera)))
      if (draw.mesh == grid->HorizontalMesh(0)) return draw.matrix;
    // ADD_FAILURE is used because the fatal gtest macros return without a value, which a lambda
    // returning a matrix cannot do. The identity matrix just lets the test carry on.
    ADD_FAILURE() << "no separators drawn";
    return VornEngine::Matrix4x4::identity;
  };
  const auto top = separators(1);
  EXPECT_EQ(Only<CommandBuffer::DrawMeshCommand>(Recorded(camera)).size(), 3u);  // two column levels, separators
  EXPECT_EQ(parameters->HorLinesSecondary, 2);
  EXPECT_FLOAT_EQ(top.GetColumn(3).y, 0.5f);
  // The mesh is one unit high and covers four rows, so its vertical scale is 4 x 20 pixels over
  // the 200-pixel view, or 0.4.
  EXPECT_FLOAT_EQ(top.GetColumn(1).y, 20.0f * 4 / 200);
  // Scrolled to the bottom: half the content, one viewport, i.e. a shift of exactly one view height.
  EXPECT_FLOAT_EQ(separators(0).GetColumn(3).y, 1.5f);
  EXPECT_EQ(grid->HorizontalMaterial(0)->GetColor("_Color"), parameters->LineColor);
}

TEST_F(TimelineDrawingTest, RulerLabelsShowSecondsAndFramesFromAStablePool) {
  using VornEngine::UI::RectTransform;
  auto* canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<RectTransform>();
  auto* root = VornEngine::SceneObject::Create("Labels")->AddComponent<RectTransform>();
  root->SetParent(canvas, false);
  root->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  auto* prefabObject = VornEngine::SceneObject::Create("Label");
  prefabObject->SetActive(false);
  prefabObject->AddComponent<RectTransform>();
  auto* prefabText = prefabObject->AddComponent<VornEngine::UI::Text>();
  auto* prefab = prefabObject->AddComponent<TimelineText>();
  prefab->SetLabel(prefabText);
  auto* panel = VornEngine::SceneObject::Create("Ruler")->AddComponent<TimelineTextPanel>();
  panel->SetTextRoot(root);
  panel->SetTextPrefab(prefab);

  panel->SetGridParameters(12, 5, 60);
  const auto labels = panel->Labels();
  // 12 x 5 intervals need 61 labels, because both ends carry one.
  ASSERT_EQ(labels.size(), 61u);
  // A copied label has to refer to the Text on its own object. If it still pointed at the prefab's
  // Text, all labels would write to the same one.
  ASSERT_NE(labels[0]->Label(), prefabText);
  ASSERT_EQ(labels[0]->Label()->SceneObject(), labels[0]->SceneObject());
  EXPECT_EQ(root->ChildCount(), 61);
  panel->SetGridParameters(12, 5, 60);
  // Equal parameters must keep the very same label objects in the same order, not merely the same
  // number of them.
  EXPECT_EQ(panel->Labels(), labels);
  EXPECT_EQ(root->ChildCount(), 61);

  // At 60 frames a second, label 59 is still second 0 and label 60 turns over to 1:00.
  panel->UpdateGraphics(1500, 1500, 0, 1, 5);
  EXPECT_EQ(labels[0]->Label()->GetText(), "0:00  ");
  EXPECT_EQ(labels[1]->Label()->GetText(), "0:01  ");
  EXPECT_EQ(labels[59]->Label()->GetText(), "0:59  ");
  EXPECT_EQ(labels[60]->Label()->GetText(), "1:00  ");
  // Multiples of 25 belong to the coarsest level and carry neither flag; other multiples of 5 are
  // primary and the rest secondary.
  for (int i : {0, 25, 50}) {
    EXPECT_FALSE(labels[static_cast<size_t>(i)]->IsPrimary());
    EXPECT_FALSE(labels[static_cast<size_t>(i)]->IsSecondary());
  }
  EXPECT_TRUE(labels[5]->IsPrimary());
  EXPECT_TRUE(labels[1]->IsSecondary());
  // About 25 pixels a label: a secondary one has no room for six digits, a primary one (five spaces) has.
  ASSERT_GT(labels[1]->Label()->PreferredWidthOf("0") * 6 + 10, 1500.0f / 61);
  ASSERT_LT(labels[1]->Label()->PreferredWidthOf("0") * 6 + 10, 1500.0f / 61 * 5);
  EXPECT_EQ(labels[1]->Label()->Color().a, 0.0f);
  EXPECT_EQ(labels[5]->Label()->Color().a, 1.0f);
  EXPECT_EQ(labels[25]->Label()->Color().a, 1.0f);

  // Shrinking to 2 x 5 + 1 = 11 labels must take the surplus out of the root at once. The earlier
  // list may hold removed labels from here on, so the panel is asked again.
  panel->SetGridParameters(2, 5, 60);
  EXPECT_EQ(panel->Labels().size(), 11u);
  EXPECT_EQ(root->ChildCount(), 11);
}

}  // namespace
}  // namespace Arbelt::DaRevadi
