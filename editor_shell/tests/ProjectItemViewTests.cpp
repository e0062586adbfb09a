/*
 * Checks what the view of a project item shows in its image and how missing previews are made over
 * several frames. The fixture registers a store double and a settings double and fills a theme
 * with distinct icons, so a test can tell by pointer which icon was chosen. Tests give items a
 * type, a scene or a scene object through the store double's tables, then build a view or start a
 * preview routine. Destruction and the later batches go on with the frames, so Tick comes before
 * those results are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/RuntimeSelection.h"
#include "editor_shell/IResourcePreviewUtilityExtensions.h"
#include "editor_shell/ProjectItemView.h"
#include "editor_shell/ThemeAsset.h"
#include "editor_shell/test_support/RecordingPreviews.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/Image.h"
#include "project_store/AssetItem.h"
#include "testing/EngineTest.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/SettingsComponentDouble.h"

namespace Arbelt::DaRevadi::Testing {
namespace {

using QvSL::ProjectItem;
using Tavrin::Testing::RecordingPreviews;
using VornEngine::LogType;
using VornEngine::SceneObject;
using ItemPtr = std::shared_ptr<ProjectItem>;

// No preview is set here, so a new asset counts as one whose preview is still to be made. Tests
// that need distinct ids pass their own.
std::shared_ptr<QvSL::AssetItem<std::int64_t>> NewAsset(const std::string& name, std::int64_t id = 0) {
  auto asset = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  asset->SetName(name);
  asset->SetItemID(id);
  return asset;
}

// Real PNG bytes of a plain red square. The size works as a marker: tests use 2, 3 and 4, and the
// width of the decoded texture then tells which preview was loaded. The source texture is
// destroyed at once because the bytes alone are needed.
std::vector<std::uint8_t> Png(int size) {
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(size, size);
  texture->SetPixels(std::vector<VornEngine::Color>(static_cast<std::size_t>(size * size), VornEngine::Color{1, 0, 0, 1}));
  texture->Apply();
  std::vector<std::uint8_t> bytes;
  for (std::byte b : texture->EncodeToPNG()) bytes.push_back(static_cast<std::uint8_t>(b));
  VornEngine::Object::DestroyImmediate(texture);
  return bytes;
}

class ProjectItemViewTest : public Tavrin::Testing::EngineTest {
 protected:
  // The theme must exist before Icon is called, because Icon adds to it. The doubles are
  // registered before a test creates its first view.
  void SetUp() override {
    EngineTest::SetUp();
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
    theme = VornEngine::DataAsset::Create<ThemeAsset>();
    for (const char* name : {"QvEAsset_FolderLarge", "QvEAsset_SceneLarge", "QvEAsset_Object", "None"}) Icon(name);
    settings.SetSelectedTheme(theme);
    material = Reflection::FindTypeOf<VornEngine::Material>();
  }
  // The services leave the registry before the base class tears the engine down. The registered
  // pointers lead to members of this fixture and must not stay behind once it is gone.
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    EngineTest::TearDown();
  }
  // Makes a new sprite at each call, so comparing pointers is enough to identify an icon even
  // though the images are alike.
  VornEngine::Sprite* Icon(const std::string& name) {
    VornEngine::Sprite* sprite = VornEngine::Sprite::Create(VornEngine::Texture2D::Create(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
    theme->AddIcon(name, sprite);
    return sprite;
  }
  // A view on its image, made while inactive so the item is only kept until its creation step.
  ProjectItemView* View(const ItemPtr& item) {
    SceneObject* object = SceneObject::Create("Preview");
    object->SetActive(false);
    auto* image = object->AddComponent<VornEngine::UI::Image>();
    auto* view = object->AddComponent<ProjectItemView>();
    view->m_imgPreview = image;
    view->SetProjectItem(item);
    // By this point both the image and the item are set, so the creation step finds them.
    // Activating the object earlier would run that step without them.
    object->SetActive(true);
    return view;
  }
  static VornEngine::Sprite* Shown(ProjectItemView* view) { return view->m_imgPreview->Sprite(); }

  // Tests fill its tables directly: itemTypes for an asset's type, scenes for the scene assets,
  // objectItems for the item behind a scene object.
  Tavrin::Testing::ProjectAsyncDouble project;
  Tavrin::Testing::SettingsComponentDouble settings;
  ThemeAsset* theme = nullptr;
  const Reflection::TypeInfo* material = nullptr;
};

TEST_F(ProjectItemViewTest, TheIconFollowsTheItemsKindAndStoredPreview) {
  // The icon name is the prefix plus the type's full name. It is added here and removed further
  // down to reach the fallback.
  VornEngine::Sprite* materialIcon = Icon("QvEAsset_" + material->FullName());
  // An absent preview and an empty one are different states. With nullopt nothing is stored and
  // the item shows "None"; an empty vector is stored, meaning the preview could not be made, and
  // gives the type's icon.
  const auto typed = [&](const std::string& name, std::optional<std::vector<std::uint8_t>> preview,
                         const Reflection::TypeInfo* type) {
    auto asset = NewAsset(name);
    if (preview) asset->SetPreview(std::move(preview));
    project.itemTypes[asset] = type;
    return asset;
  };
  auto scene = NewAsset("Level");
  // Being listed here is what makes "Level" a scene; it gets no entry in itemTypes.
  project.scenes = {scene};
  struct Case {
    const char* name;
    ItemPtr item;
    VornEngine::Sprite* icon;
  };
  const std::vector<Case> cases = {
      {"a folder", std::make_shared<ProjectItem>("Folder"), theme->GetIcon("QvEAsset_FolderLarge")},
      {"a scene", scene, theme->GetIcon("QvEAsset_SceneLarge")},
      {"a material whose preview could not be made", typed("m", std::vector<std::uint8_t>{}, material), materialIcon},
      {"undecodable stored bytes", typed("bad", std::vector<std::uint8_t>{1, 2, 3}, material), materialIcon},
      {"no preview stored yet", typed("new", std::nullopt, material), theme->GetIcon("None")},
      {"a type the store does not know", typed("odd", std::vector<std::uint8_t>{}, nullptr), theme->GetIcon("None")},
  };
  for (const Case& c : cases) {
    ProjectItemView* view = View(c.item);
    EXPECT_EQ(Shown(view), c.icon) << c.name;
    EXPECT_EQ(view->Texture(), nullptr) << c.name;
  }
  // Decodable bytes take the place of the theme icon with a sprite of the view's own. For the 4 by
  // 4 image the centre is 4 / 2 = 2 on both axes.
  ProjectItemView* view = View(typed("png", Png(4), material));
  ASSERT_NE(view->Texture(), nullptr);
  EXPECT_EQ(view->Texture()->Width(), 4);
  EXPECT_EQ(Shown(view), view->OwnSprite());
  EXPECT_EQ(view->OwnSprite()->Pivot(), (VornEngine::Vector2{2, 2})) << "the centre, in pixels";
  EXPECT_TRUE(TakeLog(LogType::Warning, "could not be loaded"));

  // With the type's own icon gone, the lookup falls back to the general object icon.
  theme->RemoveIcon("QvEAsset_" + material->FullName());
  EXPECT_EQ(Shown(View(typed("m2", std::vector<std::uint8_t>{}, material))), theme->GetIcon("QvEAsset_Object"))
      << "a typed asset without its own icon";
  theme->RemoveIcon("None");
  EXPECT_EQ(Shown(View(typed("n", std::nullopt, material))), nullptr) << "a missing icon shows nothing";
}

TEST_F(ProjectItemViewTest, TheViewOwnsItsTextureAndFollowsOnlyTheShownItemsPreview) {
  auto first = NewAsset("first");
  first->SetPreview(Png(2));
  project.itemTypes[first] = material;
  auto second = NewAsset("second");
  project.itemTypes[second] = material;
  ProjectItemView* view = View(first);
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  VornEngine::Ref<VornEngine::Texture2D> texture(view->Texture());
  VornEngine::Ref<VornEngine::Sprite> sprite(view->OwnSprite());
  ASSERT_TRUE(texture);
  view->SetProjectItem(second);
  Tick();
  EXPECT_FALSE(texture) << "the first item's texture goes with it";
  EXPECT_FALSE(sprite);
  EXPECT_EQ(Shown(view), theme->GetIcon("None"));

  // The first item gets fresh, decodable bytes, so a view still listening to it would now have a
  // texture. The second item has none yet, hence the null.
  first->SetPreview(Png(2));
  first->RaisePreviewDataChanged();
  EXPECT_EQ(view->Texture(), nullptr) << "the old item is no longer followed";
  // Size 3 differs from the first item's 2, so the width proves whose bytes were loaded.
  second->SetPreview(Png(3));
  second->RaisePreviewDataChanged();
  ASSERT_NE(view->Texture(), nullptr);
  EXPECT_EQ(view->Texture()->Width(), 3);

  texture = view->Texture();
  VornEngine::Object::Destroy(view->SceneObject());
  Tick();
  EXPECT_FALSE(texture) << "destroyed with the view";

  ProjectItemView* bare = View(second);
  // The image is taken away after creation, so the change notice reaches a view with nowhere to
  // draw. It has to log a warning instead of using the null image.
  bare->m_imgPreview = nullptr;
  second->RaisePreviewDataChanged();
  EXPECT_TRUE(TakeLog(LogType::Warning, "ImgPreview is null"));
}

TEST_F(ProjectItemViewTest, MissingPreviewsAreMadeTenAtATimeOverFrames) {
  RecordingPreviews previews;
  SceneObject* host = SceneObject::Create("Host");
  auto* behaviour = host->AddComponent<ProjectItemView>();
  std::vector<ItemPtr> items;
  std::vector<SceneObject*> loaded;
  for (int i = 0; i < 25; ++i) {
    auto item = NewAsset("a" + std::to_string(i), i + 1);
    // The name lengths run from 1 to 5 and start over, and the recorder's preview holds the length
    // of the object's name. Item 7 gets 7 % 5 + 1 = 3, which is the byte checked below.
    SceneObject* object = SceneObject::Create(std::string(static_cast<std::size_t>(i % 5 + 1), 'x'));
    project.objectItems[object] = item;
    items.push_back(item);
    loaded.push_back(object);
  }
  // If this item were made again its preview would be {4}, so {9} surviving shows that it was
  // skipped. Of 25 assets 24 remain.
  items[3]->SetPreview(std::vector<std::uint8_t>{9});
  items.push_back(std::make_shared<ProjectItem>("Folder"));
  bool done = false;
  behaviour->StartRoutine(ProjectItemView::CoCreatePreviews(items, &project, &previews, [&] { done = true; }));
  int frames = 0;
  // The limit of 20 frames makes a routine that never finishes fail the test instead of hanging
  // it.
  while (!done && frames < 20) {
    Tick();
    ++frames;
  }
  EXPECT_TRUE(done);
  EXPECT_GE(frames, 3) << "it waits after items 0, 10 and 20";
  EXPECT_EQ(previews.made.size(), 24u) << "the stored preview and the folder are skipped";
  EXPECT_EQ(items[3]->GetPreview(), (std::vector<std::uint8_t>{9}));
  EXPECT_EQ(items[7]->GetPreview(), (std::vector<std::uint8_t>{3}));

  bool alone = false;
  behaviour->StartRoutine(ProjectItemView::CoCreatePreviews(items, nullptr, [&] { alone = true; }));
  // No Tick comes between, so the completion has to run inside StartRoutine.
  EXPECT_TRUE(alone) << "without a preview service only the completion runs";
}

TEST_F(ProjectItemViewTest, TheActiveObjectsItemLosesItsStoredPreviewSoThatItIsMadeAgain) {
  using ViewModels::IResourcePreviewUtilityExtensions;
  std::vector<ItemPtr> items{std::make_shared<ProjectItem>("Folder"), NewAsset("a", 1), NewAsset("b", 2)};
  SceneObject* active = SceneObject::Create("b");
  // Links the scene object to the third item, which is how the active object leads to the preview
  // to clear.
  project.objectItems[active] = items[2];
  for (const ItemPtr& item : items) item->SetPreview(std::vector<std::uint8_t>{7});
  QvCommon::RuntimeSelection selection;
  IResourcePreviewUtilityExtensions::ResetPreview(&selection, items);
  EXPECT_EQ(items[2]->GetPreview(), (std::vector<std::uint8_t>{7})) << "nothing without an active object";
  selection.SetActiveObject(active);
  IResourcePreviewUtilityExtensions::ResetPreview(&selection, items);
  EXPECT_FALSE(items[2]->GetPreview());
  EXPECT_EQ(items[1]->GetPreview(), (std::vector<std::uint8_t>{7}));

  RecordingPreviews previews;
  auto* host = SceneObject::Create("Host")->AddComponent<ProjectItemView>();
  // Items that still have a preview are passed over, so the cleared one is made even though the
  // whole list is handed in.
  host->StartRoutine(IResourcePreviewUtilityExtensions::CoCreatePreviews(&previews, items, nullptr, false, 10));
  Tick();
  ASSERT_EQ(previews.made.size(), 1u) << "only the cleared item is made again";
  EXPECT_EQ(previews.made.front().first, active);
}

TEST_F(ProjectItemViewTest, TheSharedRoutinePausesAtTheEndOfTheFrameAfterEachBatchAndRunsDoneOnce) {
  using ViewModels::IResourcePreviewUtilityExtensions;
  RecordingPreviews previews;
  auto* host = SceneObject::Create("Host")->AddComponent<ProjectItemView>();
  std::vector<ItemPtr> items;
  for (int i = 0; i < 25; ++i) {
    auto item = NewAsset("a" + std::to_string(i), i + 1);
    project.objectItems[SceneObject::Create("o" + std::to_string(i))] = item;
    items.push_back(item);
  }
  struct Case {
    int batchSize;
    std::vector<std::size_t> madeAfterEachFrame;  // the first before any frame
  };
  // A batch below 1 counts as 1: a pause after every item instead of a division by zero.
  for (const Case& k : {Case{10, {1, 11, 21, 25}}, Case{0, {1, 2, 3}}}) {
    previews.made.clear();
    // The case before filled the previews. Without clearing them the second case would find
    // nothing to make.
    for (const ItemPtr& item : items) item->SetPreview(std::nullopt);
    int done = 0;
    host->StartRoutine(
        IResourcePreviewUtilityExtensions::CoCreatePreviews(&previews, items, [&] { ++done; }, false, k.batchSize));
    // The count is read before the Tick, so frame 0 shows what StartRoutine did by itself. With
    // batches of 10 the pauses follow items 0, 10 and 20, giving 1, 11, 21 and then all 25.
    for (std::size_t frame = 0; frame < k.madeAfterEachFrame.size(); ++frame) {
      EXPECT_EQ(previews.made.size(), k.madeAfterEachFrame[frame]) << "batch " << k.batchSize << ", frame " << frame;
      Tick();
    }
    // With a batch of 0 most items are still waiting here, one for each frame, and 40 frames are
    // enough for 25. The extra Tick afterwards would expose a second call of done.
    for (int frame = 0; done == 0 && frame < 40; ++frame) Tick();
    Tick();
    EXPECT_EQ(done, 1) << "once, after the last item";
  }
  int alone = 0;
  host->StartRoutine(IResourcePreviewUtilityExtensions::CoCreatePreviews(nullptr, items, [&] { ++alone; }, true, 10));
  EXPECT_EQ(alone, 1) << "without a preview utility done runs at once";
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Testing
