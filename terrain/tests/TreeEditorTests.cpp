// The tree list's edits and their undo steps on a terrain without trees, with previews made headless.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor_shell/test_support/RecordingPreviews.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "terrain/PrototypeList.h"
#include "terrain/TerrainTreeEditor.h"
#include "terrain/tests/BrushFixture.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::QvTerrain::Tests {
namespace {

using VornEngine::TreePrototype;

// Each preview a fresh 1 x 1 texture, so a row that drops its old one can be told.
class TexturePreviews : public Tavrin::Testing::RecordingPreviews {
 public:
  using RecordingPreviews::CreatePreview;
  // Whoever asks for the preview has to destroy it; the rebinding test watches for that.
  VornEngine::Texture2D* CreatePreview(VornEngine::SceneObject* object, bool instantiate) override {
    made.push_back({object, instantiate});
    return VornEngine::Texture2D::Create(1, 1);
  }
};

// Puts a working tree list on a canvas and hands it to the editor under test, so edits run from
// the editor through the terrain data to the rows and back by undo. The tests compare all three:
// data through Trees(), rows through the list, and selection through the editor.
class TreeEditorTest : public BrushFixture {
 protected:
  void SetUp() override {
    BrushFixture::SetUp();
    QvCommon::IOC::Register<QvCommon::IResourcePreviewUtility>(&previews);
    SetScreen(1024, 768, 160);
    VornEngine::UI::UIFactory::CreateEventSystem();
    auto* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    auto* root = canvas->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    UIControls::ItemControlTemplates::Options options;
    // The list is built inactive so that the row template can still be changed before rows are
    // made from it.
    options.activate = false;
    list = UIControls::ItemControlTemplates::CreateVirtualizingTreeView(root, options);
    VornEngine::UI::RectTransform* row = list->GetComponent<UIControls::VirtualizingScrollRect>()->ContainerTemplate();
    VornEngine::SceneObject* icon = VornEngine::SceneObject::Create("Icon");
    // The icon goes into the template, under its ItemPresenter, so that each row copied from it
    // has an image for the preview.
    icon->AddComponent<VornEngine::UI::RectTransform>()->SetParent(row->Find("ItemPresenter"), false);
    icon->AddComponent<VornEngine::UI::RawImage>();
    list->SceneObject()->SetActive(true);
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Trees");
    // Keeps the component from waking until its list is assigned; it is switched on again right
    // after.
    object->SetActive(false);
    treeEditor = object->AddComponent<TerrainTreeEditor>();
    treeEditor->m_treeList = list;
    object->SetActive(true);
    treeEditor->SetTerrain(terrain);
    Tick();
    // The tests start with an empty undo stack, so the steps they undo are their own.
    Undo().Purge();
  }
  // The previews are a member of this fixture, so they leave the container before the base is torn
  // down.
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::IResourcePreviewUtility>(&previews);
    BrushFixture::TearDown();
  }

  // Gives the first active image found below the list, so with several rows it speaks for only
  // one. Null means either no image or an image without a texture.
  VornEngine::Texture* ShownPreview() const {
    auto* image = list->SceneObject()->GetComponentInChildren<VornEngine::UI::RawImage>(false);
    return image ? image->Texture() : nullptr;
  }
  // Counts in the terrain data, not in the list, so a row that was not refreshed cannot hide a
  // wrong count.
  std::size_t Trees() const { return data->TreePrototypes().size(); }

  TexturePreviews previews;
  UIControls::VirtualizingTreeView* list = nullptr;
  TerrainTreeEditor* treeEditor = nullptr;
};

TEST_F(TreeEditorTest, AddShowsTheDefaultTreeSelectedWithAPreviewAndUndoEmptiesTheList) {
  int changed = 0;
  treeEditor->SelectedTreeChanged.Subscribe([&] { ++changed; });
  treeEditor->CreateTree();
  Tick(3, 1.0f / 30);
  ASSERT_EQ(Trees(), 1u);
  EXPECT_EQ(treeEditor->SelectedIndex(), 0);
  // At least one, as the number of notices per added tree is not fixed here.
  EXPECT_GE(changed, 1);
  ASSERT_NE(treeEditor->Prefab(), nullptr);
  // The same object the resource loader gives, not a copy of it.
  EXPECT_EQ(treeEditor->Prefab(),
            VornEngine::Resources::Load<VornEngine::SceneObject>(TerrainTreeEditor::kDefaultTree));
  ASSERT_NE(ShownPreview(), nullptr);
  EXPECT_EQ(ShownPreview()->Name(), PrototypeList::kPreviewName);
  Undo().Undo();
  EXPECT_EQ(Trees(), 0u);
  EXPECT_EQ(list->ItemsCount(), 0);
  Undo().Redo();
  EXPECT_EQ(Trees(), 1u);
}

TEST_F(TreeEditorTest, BindingARowAgainDestroysItsPreviousPreview) {
  treeEditor->CreateTree();
  Tick();
  // The reference does not keep the texture alive; it turns false once the texture is destroyed.
  const VornEngine::Ref<VornEngine::Texture> first(ShownPreview());
  ASSERT_TRUE(first);
  list->DataBindVisible();
  // Leaves a frame for a destruction that is queued until the frame's end.
  Tick();
  EXPECT_FALSE(first);
  EXPECT_NE(ShownPreview(), nullptr);
}

// The bend goes 0, 0.5, 1 and back by two undos to 0.5 and then 0. The step that added the tree
// lies below these and stays untouched.
TEST_F(TreeEditorTest, BendFactorEditsUndoOneAtATime) {
  treeEditor->CreateTree();
  // Each begin and end pair encloses one change and makes one undo step.
  const auto edit = [&](float value) {
    treeEditor->BeginRecordDetailProperties();
    treeEditor->SetBendFactor(value);
    treeEditor->EndRecordDetailProperties();
  };
  edit(0.5f);
  edit(1.0f);
  EXPECT_EQ(data->TreePrototypes()[0]->bendFactor, 1.0f);
  Undo().Undo();
  EXPECT_EQ(data->TreePrototypes()[0]->bendFactor, 0.5f);
  EXPECT_EQ(treeEditor->SelectedIndex(), 0);
  Undo().Undo();
  EXPECT_EQ(data->TreePrototypes()[0]->bendFactor, 0.0f);
  EXPECT_EQ(treeEditor->BendFactor(), 0.0f);
}

TEST_F(TreeEditorTest, PrefabEditUndoBringsTheOldTemplateBackSelected) {
  treeEditor->CreateTree();
  VornEngine::SceneObject* old = treeEditor->Prefab();
  VornEngine::SceneObject* other = VornEngine::SceneObject::Create("Other");
  treeEditor->BeginRecordDetailProperties();
  treeEditor->SetPrefab(other);
  treeEditor->EndRecordDetailProperties();
  EXPECT_EQ(data->TreePrototypes()[0]->objectTemplate.Get(), other);
  Undo().Undo();
  EXPECT_EQ(data->TreePrototypes()[0]->objectTemplate.Get(), old);
  // Prefab() reads through the selection, so this also fails if the undo lost the selected row.
  EXPECT_EQ(treeEditor->Prefab(), old);
}

// Removing the first of two trees leaves the second at index 0, where it is selected. The undo
// puts the first back in front and moves the second to index 1, so the selection has to follow the
// tree and not the index.
TEST_F(TreeEditorTest, UndoOfARemovalKeepsAStillValidSelection) {
  treeEditor->CreateTree();
  treeEditor->CreateTree();
  treeEditor->SetBendFactor(0.25f);  // the second prototype now differs from the first
  const auto second = data->TreePrototypes()[1];
  list->SetSelectedIndex(0);
  treeEditor->RemoveSelectedTree();
  ASSERT_EQ(Trees(), 1u);
  EXPECT_EQ(data->TreePrototypes()[0], second);
  list->SetSelectedIndex(0);
  Undo().Undo();
  EXPECT_EQ(Trees(), 2u);
  EXPECT_EQ(list->ItemsCount(), 2);
  EXPECT_EQ(treeEditor->SelectedTree(), second);
}

TEST_F(TreeEditorTest, WithNothingSelectedTheGettersGiveNoneAndZero) {
  EXPECT_EQ(treeEditor->SelectedTree(), nullptr);
  EXPECT_EQ(treeEditor->Prefab(), nullptr);
  EXPECT_EQ(treeEditor->BendFactor(), 0.0f);
  // With no tree selected both calls must pass without effect and without adding a prototype.
  treeEditor->SetBendFactor(3);
  treeEditor->RemoveSelectedTree();
  EXPECT_EQ(Trees(), 0u);
}

TEST_F(TreeEditorTest, AMissingDefaultTreeGivesAPrototypeWithoutTemplate) {
  // The tree's model file no longer loads (the fixture brings the loader back for the next test).
  VornEngine::Resources::RegisterLoader(".obj", [](const std::filesystem::path&) -> VornEngine::Object* {
    return nullptr;
  });
  treeEditor->CreateTree();
  Tick();
  ASSERT_EQ(Trees(), 1u);
  // The tree is still added; only its template is null, and so its row has no preview.
  EXPECT_EQ(data->TreePrototypes()[0]->objectTemplate.Get(), nullptr);
  EXPECT_EQ(ShownPreview(), nullptr);
}

TEST_F(TreeEditorTest, StepsDoNothingOnceTheTerrainDataWasReplaced) {
  treeEditor->CreateTree();
  auto* other = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
  terrain->SetTerrainData(other);
  // The step was recorded against the old data. With other data on the terrain it must change
  // neither: the old keeps its one tree and the new stays empty.
  EXPECT_NO_THROW(Undo().Undo());
  EXPECT_EQ(Trees(), 1u);
  EXPECT_TRUE(other->TreePrototypes().empty());
}

}  // namespace
}  // namespace Arbelt::QvTerrain::Tests
