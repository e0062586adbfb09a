/*
 * Checks how project items are turned into what the interface shows: an import status, an icon
 * sprite, a typed item sequence and the image of a tree row. The fixture builds a small project
 * and registers doubles for the store and the settings, which the code under test reaches through
 * the container instead of being handed them. The adapters are then called directly with boxed
 * values, and the selector runs as a component beside an image. Sprites are compared by pointer,
 * so every icon in a test has to be its own object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/ThemeAsset.h"
#include "editor_shell/tests/ProjectItemFixtures.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Image.h"
#include "project_store/ImportAssetItem.h"
#include "testing/EngineTest.h"
#include "testing/ProjectAsyncDouble.h"
#include "testing/SettingsComponentDouble.h"
#include "view_models/ProjectItemAdapterOptions.h"
#include "view_models/ProjectItemAdapters.h"
#include "view_models/ProjectItemIconSelector.h"

namespace Arbelt::DaRevadi::Binding::Adapters {
namespace {

using DaRevadi::Testing::Asset;
using DaRevadi::Testing::Folder;
using QvSL::ImportStatus;
using QvSL::ProjectItem;
using ItemPtr = std::shared_ptr<ProjectItem>;

// Makes a new sprite over a new 2x2 texture, covering all of it with the pivot at the centre. Two
// calls give two different pointers, which is what lets a test tell one icon from another.
VornEngine::Sprite* NewSprite() {
  return VornEngine::Sprite::Create(VornEngine::Texture2D::Create(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
}

// The doubles are members registered by address, so they must stay registered no longer than the
// fixture lives. TearDown takes them out in reverse order before the base class shuts the engine
// down.
class ProjectItemPresentationTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    QvCommon::IOC::Register<QvCommon::ISettingsComponent>(&settings);
    root = std::make_shared<ProjectItem>("Assets");
    folder = Folder(root, "Models");
    asset = Asset(root, "cube", ".mesh");
    scene = Asset(root, "level", ".scene");
    // The store double learns here that this item is a scene. The plain asset is left out of the
    // set and so stands for the opposite case.
    project.scenes.insert(scene);
    conflict = std::make_shared<QvSL::ImportAssetItem>();
    conflict->Status = ImportStatus::Conflict;
  }
  void TearDown() override {
    QvCommon::IOC::Unregister<QvCommon::ISettingsComponent>(&settings);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    EngineTest::TearDown();
  }

  Tavrin::Testing::ProjectAsyncDouble project;
  Tavrin::Testing::SettingsComponentDouble settings;
  ItemPtr root, folder, asset, scene;
  std::shared_ptr<QvSL::ImportAssetItem> conflict;
};

TEST_F(ProjectItemPresentationTest, StatusAndIconFollowTheItemsKind) {
  auto* options = VornEngine::DataAsset::Create<ProjectItemAdapterOptions>();
  options->m_folderIcon = NewSprite();
  options->m_sceneIcon = NewSprite();
  struct Case {
    const char* name;
    Reflection::Value item;
    ImportStatus status;
    VornEngine::Sprite* icon;
  };
  // The folder icon is also the fallback: an empty value, a plain asset and an import item all
  // expect it, and the scene alone gets the other sprite. The import item is boxed as its base
  // pointer, so the status has to be found behind the base type.
  const std::vector<Case> cases = {
      {"nothing", {}, ImportStatus::None, options->FolderIcon()},
      {"folder", Reflection::Value(folder), ImportStatus::None, options->FolderIcon()},
      {"asset that is no scene", Reflection::Value(asset), ImportStatus::None, options->FolderIcon()},
      {"scene", Reflection::Value(scene), ImportStatus::None, options->SceneIncon()},
      {"conflicting import item", Reflection::Value(ItemPtr(conflict)), ImportStatus::Conflict, options->FolderIcon()},
  };
  const ProjectItemToImportStatusAdapter status;
  const ProjectItemToSpriteAdapter sprite;
  for (const Case& k : cases) {
    EXPECT_EQ(status.Convert(k.item, nullptr).Get<ImportStatus>(), k.status) << k.name;
    EXPECT_EQ(sprite.Convert(k.item, options).ReferenceAs<VornEngine::Sprite>(), k.icon) << k.name;
  }
  // With no store registered the same scene falls back to the folder icon, which shows that the
  // earlier answer was not cached.
  QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
  EXPECT_EQ(sprite.Convert(Reflection::Value(scene), options).ReferenceAs<VornEngine::Sprite>(), options->FolderIcon())
      << "the store is asked at each conversion";
  // TearDown unregisters this same pointer, so the registration is put back. The check above is an
  // EXPECT, so this line is reached even when it fails.
  QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
}

TEST_F(ProjectItemPresentationTest, TheItemSequenceIsCheckedItemByItemWhenRead) {
  const IEnumerableToIEnumerableOfProjectItemAdapter adapter;
  EXPECT_TRUE(adapter.Convert({}, nullptr).IsEmpty());
  // The second element is a sprite boxed as a plain engine object, so the source holds one valid
  // item and one that can't be cast.
  auto source = ::Binding::Sequence::Of(
      std::vector<Reflection::Value>{Reflection::Value(folder), Reflection::Value(static_cast<VornEngine::Object*>(NewSprite()))});
  const Reflection::Value converted = adapter.Convert(Reflection::Value(source), nullptr);
  const auto sequence = converted.SharedAs<const ::Binding::Sequence>();
  // ASSERT rather than EXPECT, because the lines below dereference the pointer.
  ASSERT_NE(sequence, nullptr) << "a foreign item fails only when it is reached";
  // Counting does not cast: the foreign element is included, and the exception comes from At(1)
  // alone.
  EXPECT_EQ(sequence->Count(), 2);
  EXPECT_EQ(sequence->At(0).SharedAs<ProjectItem>(), folder);
  EXPECT_THROW(sequence->At(1), VornEngine::InvalidCastException);
}

TEST_F(ProjectItemPresentationTest, TheIconSelectorFillsEmptyIconsOnceFromTheThemeAndIgnoresTheSameItem) {
  auto* theme = VornEngine::DataAsset::Create<ThemeAsset>();
  VornEngine::Sprite* small = NewSprite();
  VornEngine::Sprite* object = NewSprite();
  // The two keys matter: the folder below must receive the sprite stored under the first, and the
  // asset the one under the second.
  theme->AddIcon("QvEAsset_FolderSmall", small);
  theme->AddIcon("QvEAsset_Object", object);
  settings.SetSelectedTheme(theme);
  VornEngine::SceneObject* row = VornEngine::SceneObject::Create("Row");
  auto* image = row->AddComponent<VornEngine::UI::Image>();
  auto* selector = row->AddComponent<Views::ProjectItemIconSelector>();
  // The image is wired by hand before the first item is set, since the selector writes its icon
  // there.
  selector->m_image = image;

  selector->SetProjectItem(folder);
  EXPECT_EQ(image->Sprite(), small);
  selector->SetProjectItem(asset);
  EXPECT_EQ(image->Sprite(), object);
  // Clearing the image by hand makes a repeated write visible. If the second call with the same
  // asset did any work, the object icon would come back.
  image->SetSprite(nullptr);
  selector->SetProjectItem(asset);
  EXPECT_EQ(image->Sprite(), nullptr) << "the same item again changes nothing";
  selector->SetProjectItem(nullptr);
  EXPECT_EQ(image->Sprite(), nullptr);

  // The theme is gone, and root is another folder than the one shown first. Its icon can therefore
  // come only from the sprite the selector kept when it handled "Models".
  settings.SetSelectedTheme(nullptr);
  selector->SetProjectItem(root);
  EXPECT_EQ(image->Sprite(), small) << "the icon taken from the theme is kept";
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Binding::Adapters
