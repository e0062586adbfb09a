// The layer list's edits and their undo steps on the brush fixture's terrain (three layers, a 32² splat map).

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "terrain/TerrainLayerEditor.h"
#include "terrain/tests/BrushFixture.h"
#include "terrain/tests/PickerWindows.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using VornEngine::TerrainLayer;
using VornEngine::Vector2;

// Binds a layer editor to a real tree view and to the base fixture's terrain. The tests drive the
// editor directly, then compare three things that must agree after an edit, an undo or a redo: the
// terrain data's layers and weights, the list's item count and the editor's selection.
class LayerEditorTest : public BrushFixture {
 protected:
  void SetUp() override {
    BrushFixture::SetUp();
    auto* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    auto* root = canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    list = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(root, {});
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Layers");
    // The object stays inactive until the list is assigned, so the editor is activated with
    // m_layersList already set.
    object->SetActive(false);
    layerEditor = object->AddComponent<TerrainLayerEditor>();
    layerEditor->m_layersList = list;
    object->SetActive(true);
    layerEditor->SetTerrain(terrain);
    Tick();
    // Layer 1 holds the whole weight, so a dropped or shifted channel shows.
    std::vector<float> weights(kSplat * kSplat * 3, 0.0f);
    // Weights are interleaved by layer, three to a cell, so indices 1, 4, 7 and so on are layer 1
    // and each cell reads {0, 1, 0}.
    for (std::size_t i = 1; i < weights.size(); i += 3) weights[i] = 1.0f;
    data->SetAlphamaps(0, 0, kSplat, kSplat, weights);
    // Must come last: tests that check CanUndo count steps from an empty history, so nothing done
    // during setup may remain in it.
    Undo().Purge();
  }

  std::vector<float> AllWeights() const { return data->GetAlphamaps(0, 0, kSplat, kSplat); }

  UIControls::VirtualizingTreeView* list = nullptr;
  TerrainLayerEditor* layerEditor = nullptr;
};

TEST_F(LayerEditorTest, FirstFillSelectsTheDefaultIndexOrTheFirstLayer) {
  EXPECT_EQ(layerEditor->SelectedLayer(), data->TerrainLayers()[0]);
  EXPECT_EQ(list->ItemsCount(), 3);
  layerEditor->SetDefaultSelectedIndex(2);
  // The default index is applied when a terrain is filled in afresh, so the terrain is detached
  // and set again to trigger it.
  layerEditor->SetTerrain(nullptr);
  EXPECT_EQ(layerEditor->SelectedLayer(), nullptr);
  EXPECT_EQ(layerEditor->TileSize(), (Vector2{0, 0}));
  layerEditor->SetTileSize({5, 5});  // nothing selected: ignored
  layerEditor->SetTerrain(terrain);
  EXPECT_EQ(layerEditor->SelectedLayer(), data->TerrainLayers()[2]);
  // Index 5 lies outside the three layers, so the selection falls back to layer 0.
  layerEditor->SetDefaultSelectedIndex(5);
  layerEditor->SetTerrain(nullptr);
  layerEditor->SetTerrain(terrain);
  EXPECT_EQ(layerEditor->SelectedLayer(), data->TerrainLayers()[0]);
}

TEST_F(LayerEditorTest, AddKeepsTheWeightsAndUndoesAndRedoesOnce) {
  const std::vector<float> before = AllWeights();
  // The second argument chooses the edit: true appends a new layer, false changes the texture of
  // the selected one.
  layerEditor->OnTextureSelected(VornEngine::Texture2D::Create(2, 2), true);
  ASSERT_EQ(data->AlphamapLayers(), 4);
  EXPECT_EQ(list->ItemsCount(), 4);
  // Opposite corners of the 32-cell map. Going from three to four values a cell moves every later
  // cell in the flat array, so a wrong stride would show at (31, 31) even if (0, 0) looked right.
  for (int x : {0, 31}) EXPECT_EQ(Weights(x, x), (std::vector<float>{0, 1, 0, 0}));
  TerrainLayer* added = data->TerrainLayers()[3];
  Undo().Undo();
  EXPECT_EQ(data->AlphamapLayers(), 3);
  EXPECT_EQ(AllWeights(), before);
  EXPECT_EQ(list->ItemsCount(), 3);
  // One undo empties the history, which proves that the new layer and its weights were recorded as
  // a single step.
  EXPECT_FALSE(Undo().CanUndo());
  Undo().Redo();
  ASSERT_EQ(data->AlphamapLayers(), 4);
  // Redo puts back the same layer object, not a fresh copy, so pointers to it stay meaningful.
  EXPECT_EQ(data->TerrainLayers()[3], added);
  EXPECT_EQ(Weights(5, 5), (std::vector<float>{0, 1, 0, 0}));
}

TEST_F(LayerEditorTest, AddingTheFirstLayerGivesItTheWholeWeight) {
  data->SetTerrainLayers({});
  layerEditor->SetTerrain(nullptr);
  layerEditor->SetTerrain(terrain);
  layerEditor->OnTextureSelected(VornEngine::Texture2D::Create(2, 2), true);
  ASSERT_EQ(data->AlphamapLayers(), 1);
  // With no earlier layer there is no weight to preserve, so the new channel starts at 1 in every
  // cell instead of 0.
  EXPECT_EQ(AllWeights(), std::vector<float>(kSplat * kSplat, 1.0f));
  Undo().Undo();
  EXPECT_EQ(data->AlphamapLayers(), 0);
}

TEST_F(LayerEditorTest, RemoveDropsExactlyItsChannelAndUndoBringsItBack) {
  const std::vector<TerrainLayer*> layers = data->TerrainLayers();
  const std::vector<float> before = AllWeights();
  int changed = 0;
  layerEditor->SelectedLayerChanged.Subscribe([&] { ++changed; });
  layerEditor->RemoveSelectedLayer();  // layer 0
  EXPECT_EQ(data->TerrainLayers(), (std::vector<TerrainLayer*>{layers[1], layers[2]}));
  // {0, 1, 0} without channel 0 is {1, 0}. Dropping the last channel would give {0, 1}, and
  // dropping the middle one {0, 0}.
  EXPECT_EQ(Weights(3, 7), (std::vector<float>{1, 0}));
  EXPECT_EQ(list->ItemsCount(), 2);
  // Only a lower bound: the removal may raise the event more than once.
  EXPECT_GE(changed, 1);
  Undo().Undo();
  EXPECT_EQ(data->TerrainLayers(), layers);
  EXPECT_EQ(AllWeights(), before);
  EXPECT_EQ(list->ItemsCount(), 3);
  Undo().Redo();
  EXPECT_EQ(data->AlphamapLayers(), 2);
}

TEST_F(LayerEditorTest, RemovingEveryLayerLeavesNothingSelected) {
  for (int i = 0; i < 3; ++i) {
    // Selecting layer 0 each time keeps the loop independent of what a removal leaves selected.
    layerEditor->SetSelectedLayer(data->TerrainLayers()[0]);
    layerEditor->RemoveSelectedLayer();
  }
  EXPECT_EQ(data->AlphamapLayers(), 0);
  EXPECT_EQ(layerEditor->SelectedLayer(), nullptr);
  EXPECT_EQ(list->ItemsCount(), 0);
  // Each removal is its own step, so one undo brings back only the last layer removed.
  Undo().Undo();
  EXPECT_EQ(data->AlphamapLayers(), 1);
}

TEST_F(LayerEditorTest, ReplaceAndItsUndoRestoreTheTexture) {
  TerrainLayer* layer = data->TerrainLayers()[0];
  VornEngine::Texture2D* old = VornEngine::Texture2D::Create(2, 2);
  layer->SetDiffuseTexture(old);
  VornEngine::Texture2D* picked = VornEngine::Texture2D::Create(2, 2);
  layerEditor->OnTextureSelected(picked, false);
  EXPECT_EQ(layer->DiffuseTexture(), picked);
  EXPECT_EQ(data->AlphamapLayers(), 3);
  Undo().Undo();
  EXPECT_EQ(layer->DiffuseTexture(), old);
  Undo().Redo();
  EXPECT_EQ(layer->DiffuseTexture(), picked);
}

TEST_F(LayerEditorTest, EachTileEditIsOneStepRestoringSizeAndOffset) {
  TerrainLayer* layer = data->TerrainLayers()[0];
  layer->SetTileSize({1, 1});
  layer->SetTileOffset({0, 0});
  // Both setters run between Begin and End, which is what joins size and offset into one undo
  // step.
  const auto edit = [&](Vector2 size, Vector2 offset) {
    layerEditor->BeginRecordLayerProperties();
    layerEditor->SetTileSize(size);
    layerEditor->SetTileOffset(offset);
    layerEditor->EndRecordLayerProperties();
  };
  edit({2, 2}, {0.5f, 0});
  edit({3, 3}, {1, 1});
  Undo().Undo();
  EXPECT_EQ(layer->TileSize(), (Vector2{2, 2}));
  EXPECT_EQ(layer->TileOffset(), (Vector2{0.5f, 0}));
  Undo().Undo();
  EXPECT_EQ(layer->TileSize(), (Vector2{1, 1}));
  EXPECT_EQ(layer->TileOffset(), (Vector2{0, 0}));
  // After two undos the next redo is the first edit, so the size becomes 2 and not 3.
  Undo().Redo();
  EXPECT_EQ(layer->TileSize(), (Vector2{2, 2}));
}

TEST_F(LayerEditorTest, StepsDoNothingOnceTheTerrainDataWasReplaced) {
  TerrainLayer* layer = data->TerrainLayers()[0];
  layerEditor->BeginRecordLayerProperties();
  layerEditor->SetTileSize({7, 7});
  layerEditor->EndRecordLayerProperties();
  layerEditor->RemoveSelectedLayer();
  auto* other = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
  // The recorded weights belong to a 32-cell map, so a resolution of 16 also makes them the wrong
  // size for this data.
  other->SetAlphamapResolution(16);
  terrain->SetTerrainData(other);
  // Steps unwind newest first: the layer removal, then the tile edit. Neither may touch the new
  // data, and the old layer keeps its size of 7.
  Undo().Undo();
  Undo().Undo();
  EXPECT_EQ(other->AlphamapLayers(), 0);
  EXPECT_EQ(layer->TileSize(), (Vector2{7, 7}));
  terrain->SetTerrainData(nullptr);
  EXPECT_NO_THROW(Undo().Redo());
}

TEST_F(LayerEditorTest, ThePickerAddsOnlyAPickedTexture) {
  PickerWindows windows;
  // One local object serves both interfaces and is registered by address, so both registrations
  // must be removed before it goes out of scope.
  QvCommon::IOC::Register<QvCommon::IWindowManager>(&windows);
  QvCommon::IOC::Register<DaRevadi::ISelectObjectDialog>(&windows);
  layerEditor->SelectTexture(true);
  EXPECT_EQ(windows.windowType, "SelectObject");
  EXPECT_EQ(windows.objectType, &Reflection::TypeOf<VornEngine::Texture2D>());
  // Confirming with nothing picked adds no layer and records no step.
  windows.PressOk();
  EXPECT_EQ(data->AlphamapLayers(), 3);
  EXPECT_FALSE(Undo().CanUndo());
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(2, 2);
  windows.picked = texture;
  // The dialog is not reopened: the same request answers a second press, now with a texture, and
  // still adds a layer as SelectTexture(true) asked.
  windows.PressOk();
  ASSERT_EQ(data->AlphamapLayers(), 4);
  EXPECT_EQ(data->TerrainLayers()[3]->DiffuseTexture(), texture);
  QvCommon::IOC::Unregister<DaRevadi::ISelectObjectDialog>(&windows);
  QvCommon::IOC::Unregister<QvCommon::IWindowManager>(&windows);
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
