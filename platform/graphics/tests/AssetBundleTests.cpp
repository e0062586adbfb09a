// Asset bundles: zip archives whose entries are made into assets by the resource loaders of their extensions.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Transform.h"
#include "platform/formats/ZipWriter.h"
#include "platform/graphics/AssetBundle.h"
#include "platform/graphics/Texture2D.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
namespace fs = std::filesystem;

// Packs a small folder into a zip, opens it through the asynchronous loader and checks what its
// entries turn into. WriteBundle makes the source files with Write and zips them; Open starts the
// load and runs frames until the callback has come. The tests then ask the bundle for assets by
// name, unload it, or give Open an archive it cannot read. All files lie in the test's own data
// folder.
class AssetBundleTest : public Tavrin::Testing::EngineTest {
 protected:
  // Binary mode keeps PNG bytes unchanged. The stream is a temporary, so the file is flushed and
  // closed when the statement ends, before the folder is zipped.
  void Write(const fs::path& file, const std::string& contents) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
  }

  // A text asset "BundleID" 7, a 2 x 1 picture and a model of two groups.
  fs::path WriteBundle() {
    fs::path source = DataFolder() / "source";
    Write(source / "BundleID.txt", "7");
    Texture2D* picture = Texture2D::Create(2, 1);
    std::vector<std::byte> png = picture->EncodeToPNG();
    // The length is passed along because PNG data holds zero bytes, at which a string built from
    // the pointer alone would stop.
    Write(source / "Pictures/wood.png", std::string(reinterpret_cast<const char*>(png.data()), png.size()));
    // Both groups share the four vertices: "seat" is a quad and "back" a triangle. Each group
    // later appears as one mesh and one material.
    Write(source / "Models/chair.obj",
          "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\ng seat\nf 1 2 3 4\ng back\nf 1 2 3\n");
    fs::path archive = DataFolder() / "furniture.bundle";
    Formats::ZipWriter::CreateFromFolder(source, archive);
    return archive;
  }

  std::shared_ptr<AssetBundle> Open(const fs::path& archive) {
    bool done = false;
    std::shared_ptr<AssetBundle> opened;
    // A flag apart from the pointer marks the end, because a failed load calls back with null and
    // must end the wait too.
    AssetBundle::LoadFromFileAsync(archive, [&](std::shared_ptr<AssetBundle> bundle) {
      opened = std::move(bundle);
      done = true;
    });
    // The archive is read on a worker in real time, which frames do not take.
    EXPECT_TRUE(TickUntil(
        [&] {
          if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return done;
        },
        2500));
    return opened;
  }
};

TEST_F(AssetBundleTest, EntriesLoadAsTheirKindsOnceAndModelsBringTheirSubAssets) {
  std::shared_ptr<AssetBundle> bundle = Open(WriteBundle());
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{"BundleID.txt", "Models/chair.obj", "Pictures/wood.png"}));

  // An entry is found without its extension as well as with it, and both names give the same
  // object: an asset is made once and then kept.
  auto* id = dynamic_cast<TextAsset*>(bundle->LoadAsset("BundleID"));
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->Text(), "7");
  EXPECT_EQ(bundle->LoadAsset("BundleID.txt"), id);
  auto* picture = dynamic_cast<Texture2D*>(bundle->LoadAsset("Pictures/wood.png"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 2);
  // The folder is part of the name, so the bare file name finds nothing.
  EXPECT_EQ(bundle->LoadAsset("wood.png"), nullptr);

  // The main asset comes first, then its parts: 1 object + 2 meshes + 2 materials = 5.
  std::vector<Object*> model = bundle->LoadAssetWithSubAssets("Models/chair.obj");
  ASSERT_EQ(model.size(), 5u);
  auto* chair = dynamic_cast<SceneObject*>(model[0]);
  ASSERT_NE(chair, nullptr);
  // The model is an inactive template to make copies from, not an object taking part in the scene.
  EXPECT_TRUE(chair->IsTemplate());
  EXPECT_FALSE(chair->ActiveSelf());
  EXPECT_EQ(chair->Transform()->ChildCount(), 2);
  std::vector<std::string> subAssets;
  for (std::size_t i = 1; i < model.size(); ++i) {
    subAssets.push_back(model[i]->Name() + ":" + AssetTypeFullName(*model[i]));
  }
  // Meshes come before materials, each kind in the order of the groups in the file.
  EXPECT_EQ(subAssets, (std::vector<std::string>{"seat:VornEngine.Mesh", "back:VornEngine.Mesh",
                                                 "seat:VornEngine.Material", "back:VornEngine.Material"}));
  // Only main assets are listed, in the order of the entry names, and they are the objects already
  // handed out above.
  EXPECT_EQ(bundle->LoadAllAssets(), (std::vector<Object*>{id, chair, picture}));
}

TEST_F(AssetBundleTest, UnloadForgetsTheAssetsAndDestroysThemOnlyWhenAsked) {
  for (bool destroy : {false, true}) {
    std::shared_ptr<AssetBundle> bundle = Open(WriteBundle());
    ASSERT_TRUE(bundle);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    std::vector<Ref<Object>> made;
    for (Object* object : bundle->LoadAssetWithSubAssets("Models/chair.obj")) made.emplace_back(object);
    made.emplace_back(bundle->LoadAsset("BundleID"));
    // Either way the bundle forgets its names and loads nothing more. The argument decides only
    // whether the assets already made are destroyed with it.
    bundle->Unload(destroy);
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_EQ(bundle->LoadAsset("BundleID"), nullptr);
    for (const Ref<Object>& object : made) EXPECT_EQ(static_cast<bool>(object), !destroy);
    // Kept assets no longer have a bundle to clean them up, so the test does it. The check skips
    // those already gone.
    for (const Ref<Object>& object : made) {
      if (object) Object::DestroyImmediate(object.Get());
    }
  }
}

TEST_F(AssetBundleTest, AMissingOrDamagedArchiveGivesNullAndIsLogged) {
  // The bytes start with the signature of a zip entry, so looking at the start alone would take
  // this for an archive.
  Write(DataFolder() / "damaged.bundle", "PK\x03\x04 not a zip at all");
  for (const char* name : {"missing.bundle", "damaged.bundle"}) {
    EXPECT_EQ(Open(DataFolder() / name), nullptr) << name;
    EXPECT_TRUE(TakeLog(LogType::Warning, name)) << name;
  }
}

}  // namespace
