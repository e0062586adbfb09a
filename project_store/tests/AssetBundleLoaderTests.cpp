// The loader of the bundles shipped in the read-only data folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/formats/ZipWriter.h"
#include "platform/graphics/AssetBundle.h"
#include "project_store/AssetBundleLoader.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

namespace fs = std::filesystem;
using Bundle = IAssetBundleLoader::Bundle;

// Runs AssetBundleLoader against real files under the test's data folder: listing, sharing an
// opened bundle and refusing names. The loaders are pointed at Streaming(), which does not exist
// until a test writes into it. Tests tick frames through WaitFor where a bundle is really opened,
// and check straight after the call where the answer must come at once.
class AssetBundleLoaderTest : public Tavrin::Testing::EngineTest {
 protected:
  fs::path Streaming() const { return DataFolder() / "streaming"; }

  static void Touch(const fs::path& file, const std::string& contents = "") {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return;
    // an existing file is overwritten.
    std::ofstream(file, std::ios::binary) << contents;
  }

  // A bundle of one text entry, with its manifest.
  void WriteBundle(const fs::path& file) {
    // The entry lies outside the streaming folder, so a listing does not meet it.
    Touch(DataFolder() / "entries" / "BundleID.txt", "7");
    fs::create_directories(file.parent_path());
    Formats::ZipWriter::CreateFromFolder(DataFolder() / "entries", file);
    // The suffix is appended to the whole name: props gets props.manifest.
    Touch(file.string() + ".manifest");
  }

  // Opening reads on a worker in real time, which frames do not take.
  void WaitFor(const bool& done) {
    EXPECT_TRUE(TickUntil(
        [&] {
          // done is a reference, so each check sees what the callback has written since. The sleep
          // gives the worker real time between ticks.
          if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return done;
        },
        2500));
  }

  std::vector<std::string> Names(AssetBundleLoader& loader) {
    // The placeholder tells a callback that gave an empty list from one that did not run before
    // GetAssetBundles returned.
    std::vector<std::string> names{"not called"};
    loader.GetAssetBundles([&](std::vector<std::string> given) { names = std::move(given); });
    return names;
  }
};

TEST_F(AssetBundleLoaderTest, ListsTheFilesThatHaveAManifestAndSaysWhenTheFolderIsMissing) {
  AssetBundleLoader loader(Streaming());
  EXPECT_EQ(Names(loader), std::vector<std::string>{});
  EXPECT_TRUE(TakeLog(VornEngine::LogType::Log, "there are no asset bundles to load"));

  WriteBundle(Streaming() / "props");
  WriteBundle(Streaming() / "furniture");
  Touch(Streaming() / "orphan.manifest");  // no bundle beside it
  Touch(Streaming() / "lonely");           // no manifest
  // Without its suffix this name is empty, so it names no bundle.
  Touch(Streaming() / ".manifest");
  fs::create_directories(Streaming() / "folder");
  Touch(Streaming() / "folder.manifest");
  // Furniture comes first although props was written first: the order is by name.
  EXPECT_EQ(Names(loader), (std::vector<std::string>{"furniture", "props"}));
}

TEST_F(AssetBundleLoaderTest, OpensABundleOnceWhileItIsHeldAndGivesNullForAMissingFile) {
  WriteBundle(Streaming() / "props");
  AssetBundleLoader loader(Streaming());
  Bundle first;
  Bundle second;
  bool done = false;
  loader.Load("props", [&](Bundle bundle) { first = std::move(bundle); });
  // Asked for before any frame has ticked for the first request. Only this callback sets done, so
  // the test also needs the first callback to have run by then.
  loader.Load("props", [&](Bundle bundle) {
    second = std::move(bundle);
    done = true;
  });
  WaitFor(done);
  ASSERT_TRUE(first);
  EXPECT_EQ(second, first);
  EXPECT_EQ(first->GetAllAssetNames(), std::vector<std::string>{"BundleID.txt"});

  Bundle again;
  loader.Load("props", [&](Bundle bundle) { again = std::move(bundle); });
  // No frame is ticked here, so the callback has to run inside Load, while first still holds the
  // bundle.
  EXPECT_EQ(again, first) << "an opened bundle is given at once";

  bool missingCalled = false;
  loader.Load("missing", [&](Bundle bundle) {
    missingCalled = true;
    EXPECT_EQ(bundle, nullptr);
  });
  EXPECT_TRUE(missingCalled);
}

TEST_F(AssetBundleLoaderTest, ANameThatIsNotOnePlainFileNameIsRefusedAndNothingIsOpened) {
  // Real bundles wait where each name would lead if it were joined as it is.
  WriteBundle(DataFolder() / "outside");
  WriteBundle(Streaming() / "sub" / "inner");
  AssetBundleLoader loader(Streaming());
  // The last name is absolute: joining an absolute path to a folder with std::filesystem drops the
  // folder and would lead straight to the outside bundle.
  for (const std::string& name : std::vector<std::string>{"../outside", "sub/inner", "sub\\inner", "", ".", "..",
                                                         (DataFolder() / "outside").string()}) {
    bool called = false;
    loader.Load(name, [&](Bundle bundle) {
      called = true;
      EXPECT_EQ(bundle, nullptr) << name;
    });
    EXPECT_TRUE(called) << name;
    EXPECT_TRUE(TakeLog(VornEngine::LogType::Warning, "Unable to load asset bundle " + name)) << name;
  }
}

}  // namespace
}  // namespace Arbelt::QvSL
