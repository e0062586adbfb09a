// The paint tools' panels in the terrain window's content: the brush each installs, size and opacity kept per panel
// type, the list panels following their lists, Height with Flatten and Shift sampling, and the trees' sizes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SettingsStore.h"
#include "platform/terrain/TreePrototype.h"
#include "terrain/TerrainBrush.h"
#include "terrain/TerrainDetailsBrush.h"
#include "terrain/TerrainHolesBrush.h"
#include "terrain/TerrainListPaintEditors.h"
#include "terrain/TerrainStampEditor.h"
#include "terrain/TerrainTextureBrush.h"
#include "terrain/TerrainTreesBrush.h"
#include "terrain/tests/PaintPageFixture.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using Tool = TerrainEditor::PaintTool;
using Blend = Brush::BlendFunction;
using VornEngine::SettingsStore;

// Each test starts with NewPanel, because content is null until then and both Panel and ShownTool
// read through it. Brushes are checked on the projector, where the panels install them, rather
// than inside the panels.
class PaintPanelTest : public PaintPageFixture {
 public:
  // Gives null when the projector holds another kind of brush. The pointer is borrowed from the
  // projector's shared pointer, so fetch it again after anything that may install a new brush. It
  // is public because the lambdas in the first test call it through a PaintPanelTest reference,
  // which protected access from a derived test class would not allow.
  template <class B>
  B* CursorBrush() const {
    return dynamic_cast<B*>(Projector().TerrainBrush().get());
  }

 protected:
  // Dereferences the lookup unchecked, so P must be the panel type of the tool chosen last and
  // must sit on the tool's own object.
  template <class P>
  P& Panel() const {
    return *ShownTool()->GetComponent<P>();
  }
  // Shift goes down before the button and both before the single Tick, so the frame that handles
  // the press already sees Shift held.
  void Press(bool shift) {
    if (shift) Input().PressKey(VornEngine::KeyCode::LeftShift);
    Input().PressMouseButton(0);
    Tick();
  }
  void Release() {
    Input().ReleaseMouseButton(0);
    Input().ReleaseKey(VornEngine::KeyCode::LeftShift);
    Tick();
  }
};

TEST_F(PaintPanelTest, EachToolInstallsItsBrushWithThePanelsShapeSizeAndOpacity) {
  struct Case {
    Tool tool;
    std::function<bool(const PaintPanelTest&)> brush;  // the kind and its settings
    bool cursorOn;
    float opacity;
  };
  // A third of the terrain's height of 100, about 33.33. The lambdas below compare it with ==, so
  // it has to stay the same float division and not become a rounded literal.
  const float third = 100.0f / 3;
  const std::vector<Case> cases{
      {Tool::Raise_Or_Lower_Terrain,
       [](const PaintPanelTest& t) {
         auto* b = t.CursorBrush<TerrainBrush>();
         return b && b->Blend() == Blend::Add && b->AllowNegativeValue;
       },
       true, 10},
      {Tool::Paint_Texture,
       [](const PaintPanelTest& t) {
         // The remembered layer lives as long as the program: another test may have moved it.
         auto* b = t.CursorBrush<TerrainTextureBrush>();
         return b && b->TerrainLayerIndex == TerrainPaintTextureEditor::DefaultLayerIndex();
       },
       true, 10},
      {Tool::Stamp_Terrain,
       [&](const PaintPanelTest& t) {
         auto* b = t.CursorBrush<TerrainStampBrush>();
         return b && b->Height == third;
       },
       true, 10},
      {Tool::Set_Height,
       [&](const PaintPanelTest& t) {
         auto* b = t.CursorBrush<TerrainBrush>();
         // A dynamic_cast also accepts derived types, so the stamp kind is ruled out explicitly.
         return b && !t.CursorBrush<TerrainStampBrush>() && b->Blend() == Blend::Clamp && b->Max == third &&
                !b->AllowNegativeValue;
       },
       true, 10},
      {Tool::Smooth_Height,
       [](const PaintPanelTest& t) {
         auto* b = t.CursorBrush<TerrainBrush>();
         return b && b->Blend() == Blend::Smooth && !b->AllowNegativeValue;
       },
       true, 10},
      {Tool::Paint_Holes, [](const PaintPanelTest& t) { return t.CursorBrush<TerrainHolesBrush>() != nullptr; }, true,
       50},
      {Tool::Paint_Details,
       [](const PaintPanelTest& t) {
         auto* b = t.CursorBrush<TerrainDetailsBrush>();
         // An index of -1 means that no list item is selected, which is why cursorOn is false for
         // this tool and for the trees.
         return b && b->TerrainDetailIndex == -1;
       },
       false, 10},
      {Tool::Paint_Trees,
       [](const PaintPanelTest& t) {
         auto* b = t.CursorBrush<TerrainTreesBrush>();
         return b && b->TerrainTreeIndex == -1;
       },
       false, 10},
  };
  // One content serves all cases, so each case also shows that the previous tool's brush was
  // replaced on the projector.
  NewPanel();
  for (const Case& c : cases) {
    Choose(c.tool);
    const std::string name = std::to_string(static_cast<int>(c.tool));
    EXPECT_TRUE(c.brush(*this)) << name;
    EXPECT_EQ(ProjectorOn(), c.cursorOn) << name << ": the details and trees lists start without a selection";
    TerrainBrushEditor* panel = ShownPanel();
    // An assertion and not an expectation, since the next lines dereference the selected brush.
    ASSERT_NE(panel->SelectedBrush(), nullptr) << name;
    EXPECT_EQ(Projector().Brush(), panel->SelectedBrush()->Texture()) << name;
    EXPECT_EQ(Projector().TerrainBrush()->Texture.Get(), panel->SelectedBrush()->Texture()) << name;
    EXPECT_EQ(Projector().Size(), 2.5f) << name;
    EXPECT_EQ(Projector().Opacity(), c.opacity) << name;
  }
}

TEST_F(PaintPanelTest, SizeAndOpacityAreKeptPerPanelTypeAndReachTheCursor) {
  // Written before the content is built, so that the panel finds the values when it is first
  // shown. The key contains the panel's type name, which keeps the types apart.
  SettingsStore::SetFloat("Arbelt.QvTerrain.TerrainRaiseOrLowerEditor.BrushSize", 7);
  SettingsStore::SetInt("Arbelt.QvTerrain.TerrainRaiseOrLowerEditor.BrushOpacity", 33);
  TerrainBrushEditor* raise = NewPanel();
  EXPECT_EQ(raise->BrushSize(), 7.0f);
  EXPECT_EQ(raise->BrushOpacity(), 33);
  EXPECT_EQ(Projector().Size(), 7.0f);
  EXPECT_EQ(Projector().Opacity(), 33.0f);

  Choose(Tool::Paint_Texture);
  TerrainBrushEditor* texture = ShownPanel();
  EXPECT_EQ(texture->BrushSize(), 2.5f) << "another panel type keeps its own";
  EXPECT_EQ(SettingsStore::GetFloat("Arbelt.QvTerrain.TerrainPaintTextureEditor.BrushSize"), 2.5f)
      << "stored once shown";
  texture->SetBrushSize(12);
  texture->SetBrushOpacity(80);
  EXPECT_EQ(Projector().Size(), 12.0f);
  // The brush takes a radius, half the size: 12 / 2 = 6.
  EXPECT_EQ(Projector().TerrainBrush()->Radius, 6.0f);
  EXPECT_EQ(Projector().Opacity(), 80.0f);
  EXPECT_EQ(SettingsStore::GetFloat("Arbelt.QvTerrain.TerrainPaintTextureEditor.BrushSize"), 12.0f);
  EXPECT_EQ(SettingsStore::GetInt("Arbelt.QvTerrain.TerrainPaintTextureEditor.BrushOpacity"), 80);
  // The raise panel's stored 7 has to survive the edits made in the texture panel.
  EXPECT_EQ(SettingsStore::GetFloat("Arbelt.QvTerrain.TerrainRaiseOrLowerEditor.BrushSize"), 7.0f);

  NewPanel();
  Choose(Tool::Paint_Texture);
  EXPECT_EQ(ShownPanel()->BrushSize(), 12.0f) << "a later window restores it";
}

TEST_F(PaintPanelTest, TheTexturePanelPaintsOnlyWithALayerSelectedAndRemembersTheLast) {
  NewPanel();
  Choose(Tool::Paint_Texture);
  auto& panel = Panel<TerrainPaintTextureEditor>();
  TerrainLayerEditor& layers = *panel.m_terrainLayerEditor;
  EXPECT_EQ(layers.Terrain(), terrain);
  // The remembered layer may already be 2 from another test. Clearing the selection first makes
  // the later choice of layer 2 a real change.
  layers.m_layersList->SetSelectedItems({});
  EXPECT_FALSE(ProjectorOn()) << "nothing selected: no cursor";
  EXPECT_EQ(CursorBrush<TerrainTextureBrush>()->TerrainLayerIndex, -1);
  // Holding the old brush by shared pointer keeps it alive, so a new brush cannot reuse its
  // address and the inequality below is meaningful.
  const std::shared_ptr<Brush> before = Projector().TerrainBrush();
  // The layer is selected by pointer; the brush receives its position in the data's layer list,
  // here 2.
  layers.SetSelectedLayer(data->TerrainLayers()[2]);
  EXPECT_TRUE(ProjectorOn());
  EXPECT_NE(Projector().TerrainBrush(), before) << "a new brush";
  EXPECT_EQ(CursorBrush<TerrainTextureBrush>()->TerrainLayerIndex, 2);
  EXPECT_EQ(TerrainPaintTextureEditor::DefaultLayerIndex(), 2);

  NewPanel();
  Choose(Tool::Paint_Texture);
  EXPECT_EQ(CursorBrush<TerrainTextureBrush>()->TerrainLayerIndex, 2) << "the next texture panel starts there";

  auto* bare = VornEngine::SceneObject::Create("Bare")->AddComponent<VornEngine::Terrain>();
  content->SetTerrain(bare);
  EXPECT_EQ(Panel<TerrainPaintTextureEditor>().m_terrainLayerEditor->Terrain(), nullptr) << "no data: no terrain";
}

TEST_F(PaintPanelTest, TheTreesPanelHandsItsSizesToEveryNewBrush) {
  auto first = std::make_shared<VornEngine::TreePrototype>();
  auto second = std::make_shared<VornEngine::TreePrototype>();
  second->bendFactor = 1;
  data->SetTreePrototypes({first, second});
  NewPanel();
  Choose(Tool::Paint_Trees);
  auto& panel = Panel<TerrainPaintTreesEditor>();
  EXPECT_TRUE(panel.LockWidthToHeight());
  // The sizes are changed before a tree is selected, so the brush in force after the selection
  // must have taken them from the panel.
  panel.SetLockWidthToHeight(false);
  panel.SetMinWidth(2);
  panel.SetMaxWidth(3);
  panel.m_terrainTreeEditor->m_treeList->SetSelectedIndex(1);
  auto* brush = CursorBrush<TerrainTreesBrush>();
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(brush->TerrainTreeIndex, 1);
  EXPECT_FALSE(brush->LockWidthToHeight);
  EXPECT_EQ(brush->MinWidth, 2);
  EXPECT_EQ(brush->MaxWidth, 3);
  EXPECT_TRUE(ProjectorOn());
  // Here the brush pointer is deliberately not fetched again: the change has to reach the same
  // object.
  panel.SetMaxHeight(5);
  EXPECT_EQ(brush->MaxHeight, 5) << "the brush in use follows";
}

TEST_F(PaintPanelTest, HeightFollowsTheTerrainAndFlattenIsOneUndoStep) {
  NewPanel();
  Choose(Tool::Set_Height);
  auto& panel = Panel<TerrainHeightEditor>();
  EXPECT_EQ(panel.m_heightEditor->Min, 0);
  EXPECT_EQ(panel.m_heightEditor->Max, 100);
  EXPECT_FLOAT_EQ(panel.Height(), 100.0f / 3);
  panel.SetHeight(25);
  EXPECT_EQ(CursorBrush<TerrainBrush>()->Max, 25);
  // Starts from 0.6 so that flattening to 0.25 changes every sample. The purge then leaves Flatten
  // as the sole entry in the undo history.
  Fill(0.6f);
  Undo().Purge();
  const std::vector<float> before = Heights();
  panel.m_flattenButton->OnClick().Invoke();
  // Stored heights are fractions of the terrain's height: 25 / 100 = 0.25. The assertion stops at
  // the first wrong sample instead of reporting each one.
  for (float h : Heights()) ASSERT_FLOAT_EQ(h, 0.25f);
  Undo().Undo();
  EXPECT_EQ(Heights(), before);
  EXPECT_FALSE(Undo().CanUndo());
  Undo().Redo();
  EXPECT_FLOAT_EQ(Height(5, 7), 0.25f);

  // With a height of 0 the fraction 25 / 0 has no meaning, so Flatten must warn and record no
  // step. The purge removes the earlier Flatten step, which would otherwise make CanUndo true.
  data->SetSize({32, 0, 32});
  Undo().Purge();
  panel.OnFlatten();
  ExpectLog(VornEngine::LogType::Warning, "0 high");
  EXPECT_FALSE(Undo().CanUndo());
}

TEST_F(PaintPanelTest, AShiftPressSamplesTheHeightUnderThePointerWithoutPainting) {
  Fill(0.4f);
  NewPanel();
  Choose(Tool::Set_Height);
  auto& panel = Panel<TerrainHeightEditor>();
  Hover({16, 0, 16});
  const std::vector<float> before = Heights();
  Press(true);
  // The button is held as long as in the mid-stroke test below, where the same hold does raise the
  // ground.
  Tick(3, 0.1f);
  Release();
  // The fill of 0.4 on a height of 100 gives 40; the tolerance leaves room for float rounding.
  EXPECT_NEAR(panel.Height(), 40, 1e-3);
  EXPECT_EQ(Heights(), before);
}

TEST_F(PaintPanelTest, SwitchingToolsMidStrokeKeepsTheStrokesOneUndoStep) {
  NewPanel();
  Hover({16, 0, 16});
  Undo().Purge();
  Press(false);
  Tick(3, 0.1f);
  // Proves that the stroke is under way before the tool changes; otherwise the undo checks would
  // have nothing to undo.
  EXPECT_GT(Height(16, 16), 0);
  Choose(Tool::Smooth_Height);
  // The button comes up while the new tool is shown. That release must not add a second step of
  // its own.
  Release();
  ASSERT_TRUE(Undo().CanUndo());
  Undo().Undo();
  EXPECT_EQ(Height(16, 16), 0);
  EXPECT_FALSE(Undo().CanUndo()) << "one step for the stroke";
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
