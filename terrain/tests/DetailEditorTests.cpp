// The detail list's edits and their undo steps on the brush fixture's terrain, given a second detail prototype.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "terrain/TerrainDetailEditor.h"
#include "terrain/tests/BrushFixture.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using VornEngine::Color;
using VornEngine::DetailPrototype;

// Puts the detail editor on the fixture's terrain with two prototypes, the second marked by a
// width of 3 and a density of 7 throughout, so a test can tell which prototype and which density
// layer it is looking at. The list control holds the selection that the editor's getters and
// setters act on.
class DetailEditorTest : public BrushFixture {
 protected:
  void SetUp() override {
    BrushFixture::SetUp();
    auto second = std::make_shared<DetailPrototype>();
    second->minWidth = 3;
    data->SetDetailPrototypes({data->DetailPrototypes()[0], second});
    data->SetDetailLayer(1, std::vector<int>(kSplat * kSplat, 7));
    auto* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    auto* root = canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    list = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(root, {});
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Details");
    // The object stays inactive until the list is assigned, so the component does not start up
    // with m_detailsList unset.
    object->SetActive(false);
    detailEditor = object->AddComponent<TerrainDetailEditor>();
    detailEditor->m_detailsList = list;
    object->SetActive(true);
    detailEditor->SetTerrain(terrain);
    Tick();
    // Drops whatever the setup recorded, so the first Undo in a test takes back that test's own
    // edit.
    Undo().Purge();
  }

  // Wraps a change in the begin and end calls that turn it into one undo step; a setter called
  // outside them still writes the value, as the bend factor test shows.
  void Edit(const std::function<void()>& set) {
    detailEditor->BeginRecordDetailProperties();
    set();
    detailEditor->EndRecordDetailProperties();
  }
  // Looks the prototype up afresh on every call, because an undo may put another object in the
  // slot. The reference is good just as long as the terrain data keeps that prototype, so copy it
  // before an edit.
  const DetailPrototype& Second() const { return *data->DetailPrototypes()[1]; }

  UIControls::VirtualizingTreeView* list = nullptr;
  TerrainDetailEditor* detailEditor = nullptr;
};

TEST_F(DetailEditorTest, WithNothingSelectedTheGettersGiveTheirNeutralValues) {
  EXPECT_EQ(detailEditor->SelectedDetail(), nullptr);
  EXPECT_EQ(detailEditor->DetailTexture(), nullptr);
  EXPECT_EQ(detailEditor->Detail(), nullptr);
  EXPECT_EQ(detailEditor->RenderMode(), VornEngine::DetailRenderMode::GrassBillboard);
  EXPECT_EQ(detailEditor->DryColor(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(detailEditor->HealthyColor(), (Color{1, 1, 1, 1}));
  for (float value : {detailEditor->BendFactor(), detailEditor->MaxHeight(), detailEditor->MaxWidth(),
                      detailEditor->MinHeight(), detailEditor->MinWidth(), detailEditor->NoiseSpread()})
    EXPECT_EQ(value, 0.0f);
  // A setter without a selection must be ignored, not fall through to the first prototype, whose
  // width stays at 1.
  detailEditor->SetMinWidth(9);
  EXPECT_EQ(data->DetailPrototypes()[0]->minWidth, 1.0f);
}

TEST_F(DetailEditorTest, EachPropertyEditRoundTripsThroughUndo) {
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(2, 2);
  VornEngine::SceneObject* mesh = VornEngine::SceneObject::Create("Tuft");
  // The template case expects usePrototypeMesh to be switched on together with the prototype, for
  // an object that carries a mesh filter.
  mesh->AddComponent<VornEngine::MeshFilter>();
  struct Case {
    const char* name;
    std::function<void(TerrainDetailEditor&)> set;
    std::function<bool(const DetailPrototype&)> changed;
  };
  const std::vector<Case> cases = {
      {"texture", [&](auto& e) { e.SetDetailTexture(texture); },
       [&](const auto& p) { return p.prototypeTexture.Get() == texture; }},
      {"template", [&](auto& e) { e.SetDetail(mesh); },
       [&](const auto& p) { return p.prototype.Get() == mesh && p.usePrototypeMesh; }},
      {"render mode", [](auto& e) { e.SetRenderMode(VornEngine::DetailRenderMode::VertexLit); },
       [](const auto& p) { return p.renderMode == VornEngine::DetailRenderMode::VertexLit; }},
      {"bend factor", [](auto& e) { e.SetBendFactor(0.7f); }, [](const auto& p) { return p.bendFactor == 0.7f; }},
      {"dry colour", [](auto& e) { e.SetDryColor({0, 0, 1, 1}); },
       [](const auto& p) { return p.dryColor == Color{0, 0, 1, 1}; }},
      {"healthy colour", [](auto& e) { e.SetHealthyColor({1, 0, 0, 1}); },
       [](const auto& p) { return p.healthyColor == Color{1, 0, 0, 1}; }},
      {"max height", [](auto& e) { e.SetMaxHeight(5); }, [](const auto& p) { return p.maxHeight == 5; }},
      {"max width", [](auto& e) { e.SetMaxWidth(6); }, [](const auto& p) { return p.maxWidth == 6; }},
      {"min height", [](auto& e) { e.SetMinHeight(0.5f); }, [](const auto& p) { return p.minHeight == 0.5f; }},
      {"min width", [](auto& e) { e.SetMinWidth(0.25f); }, [](const auto& p) { return p.minWidth == 0.25f; }},
      {"noise spread", [](auto& e) { e.SetNoiseSpread(0.9f); }, [](const auto& p) { return p.noiseSpread == 0.9f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Selected again for every case, so that a selection lost in one case does not turn the next
    // edit into a no-op.
    list->SetSelectedIndex(1);
    // A copy by value: a reference would show the edited fields and make the comparison after the
    // undo meaningless.
    const DetailPrototype before = Second();
    Edit([&] { c.set(*detailEditor); });
    EXPECT_TRUE(c.changed(Second()));
    Undo().Undo();
    EXPECT_EQ(Second(), before);
    EXPECT_EQ(detailEditor->SelectedIndex(), 1);
    Undo().Redo();
    EXPECT_TRUE(c.changed(Second()));
    // Leaves the prototype as it was, so the next case starts from the same values and its own
    // undo is compared with an unedited state.
    Undo().Undo();
    // Property steps must leave the painted densities alone, even after an undo, a redo and
    // another undo.
    EXPECT_EQ(data->GetDetailLayer(1)[0], 7);
  }
}

TEST_F(DetailEditorTest, TheBendFactorIsStoredAndReadBack) {
  list->SetSelectedIndex(1);
  detailEditor->SetBendFactor(0.4f);
  EXPECT_EQ(Second().bendFactor, 0.4f);
  EXPECT_EQ(detailEditor->BendFactor(), 0.4f);
}

TEST_F(DetailEditorTest, RemovalDropsTheDetailLayerAndUndoBringsBothBack) {
  // The shared pointer is kept, so the comparison below demands the very same prototype object
  // after the removal and not an equal copy.
  const auto first = data->DetailPrototypes()[0];
  list->SetSelectedIndex(1);
  detailEditor->RemoveSelectedDetail();
  ASSERT_EQ(data->DetailPrototypes().size(), 1u);
  EXPECT_EQ(data->DetailPrototypes()[0], first);
  EXPECT_EQ(list->ItemsCount(), 1);
  Undo().Undo();
  ASSERT_EQ(data->DetailPrototypes().size(), 2u);
  EXPECT_EQ(Second().minWidth, 3.0f);
  // Removing a prototype also removes its density layer, so the undo has to restore all 32 * 32
  // densities along with the prototype, not just the list entry.
  EXPECT_EQ(data->GetDetailLayer(1), std::vector<int>(kSplat * kSplat, 7));
  EXPECT_EQ(list->ItemsCount(), 2);
  Undo().Redo();
  EXPECT_EQ(data->DetailPrototypes().size(), 1u);
}

TEST_F(DetailEditorTest, AddMakesAWhiteGrassDetailSelectedAndUndoRemovesIt) {
  detailEditor->CreateDetail();
  ASSERT_EQ(data->DetailPrototypes().size(), 3u);
  // Two prototypes exist beforehand, so the new one lands at index 2 and becomes the selection;
  // the getters below therefore read the new detail.
  EXPECT_EQ(detailEditor->SelectedIndex(), 2);
  EXPECT_EQ(detailEditor->RenderMode(), VornEngine::DetailRenderMode::Grass);
  EXPECT_EQ(detailEditor->DryColor(), (Color{1, 1, 1, 1}));
  // Growing the prototype list must not clear or shift the layers already painted; the same is
  // asked again once the undo has shrunk it.
  EXPECT_EQ(data->GetDetailLayer(1)[0], 7);
  Undo().Undo();
  EXPECT_EQ(data->DetailPrototypes().size(), 2u);
  EXPECT_EQ(data->GetDetailLayer(1)[0], 7);
}

TEST_F(DetailEditorTest, StepsDoNothingOnceTheTerrainDataWasReplaced) {
  list->SetSelectedIndex(1);
  Edit([&] { detailEditor->SetMaxWidth(8); });
  auto* other = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
  // The recorded step belongs to the old data. Undoing it now must neither throw nor write to
  // either asset: the old one keeps the width of 8 and the new one stays without prototypes.
  terrain->SetTerrainData(other);
  EXPECT_NO_THROW(Undo().Undo());
  // Second reads the fixture's data pointer, which still names the replaced asset, not the one the
  // terrain now uses.
  EXPECT_EQ(Second().maxWidth, 8.0f);
  EXPECT_TRUE(other->DetailPrototypes().empty());
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
