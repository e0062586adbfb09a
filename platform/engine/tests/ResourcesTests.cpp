// Resources by name: files under a test assets folder, objects made by code, loaders by extension, the cache per
// engine, loads in a later frame, and names that would reach outside the assets folder.

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

// A test assets folder beside a file that no resource name may reach:
//   <root>/secret.txt
//   <root>/assets/Tests/hello.txt, B.txt, sub/deep.txt, .hidden.txt, .git/config.txt, picture.DAT
//   <root>/assets/Editor.StringResources.en-US.xml
class ResourcesTest : public Tavrin::Testing::EngineTest {
 protected:
  // The folder tree and the environment variable must be in place before the base SetUp, so that
  // the engine starts with the assets folder already pointing here.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tavrin-assets-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in the buffer with the name it picked, so it needs a writable
    // string, and pattern holds the real path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Spelled as the application resolves it: a TMPDIR such as "/tmp/." would differ by its dot.
    m_root = fs::path(pattern).lexically_normal();
    Write("secret.txt", "outside");
    Write("assets/Tests/hello.txt", "Hello\n");
    Write("assets/Tests/B.txt", "upper");
    Write("assets/Tests/sub/deep.txt", "deep");
    Write("assets/Tests/.hidden.txt", "hidden");
    Write("assets/Tests/.git/config.txt", "hidden folder");
    Write("assets/Tests/picture.DAT", "pixels");
    Write("assets/Editor.StringResources.en-US.xml", "<StringResources/>");
    setenv("TAVRIN_ASSETS_DIR", (m_root / "assets").c_str(), 1);
    EngineTest::SetUp();
  }
  // The engine goes down before its files do. Registered factories outlive an engine, so without
  // the reset a "Tests/hello" factory from one test could hide the file of that name in the next.
  void TearDown() override {
    EngineTest::TearDown();
    Resources::ResetForTests();
    unsetenv("TAVRIN_ASSETS_DIR");
    fs::remove_all(m_root);
  }
  void Write(const std::string& relative, std::string_view text) {
    fs::create_directories((m_root / relative).parent_path());
    // Binary mode keeps the bytes as given, on which the size check of 6 for "Hello\n" depends.
    std::ofstream(m_root / relative, std::ios::binary) << text;
  }
  static TextAsset* MakeText(std::string text) {
    auto* asset = DataAsset::Create<TextAsset>();
    asset->SetContents(std::move(text));
    return asset;
  }
  static std::vector<std::string> Texts(const std::vector<TextAsset*>& assets) {
    std::vector<std::string> texts;
    // Dereferences each entry, so the list must hold no nulls.
    for (TextAsset* asset : assets) texts.push_back(asset->Text());
    return texts;
  }

  fs::path m_root;
};

TEST_F(ResourcesTest, AFileLoadsAsTextAssetNamedAfterItAndStaysTheSameObject) {
  // Names carry no extension: "Tests/hello" finds hello.txt.
  TextAsset* hello = Resources::Load<TextAsset>("Tests/hello");
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(hello->Text(), "Hello\n");
  EXPECT_EQ(hello->Bytes().size(), 6u);
  EXPECT_EQ(hello->Name(), "hello");
  EXPECT_EQ(Resources::Load<TextAsset>("Tests/hello"), hello);
  EXPECT_EQ(Resources::Load<Object>("Tests/hello"), hello);
  // Different spellings of one path must reach the same cached object, not load a second copy.
  EXPECT_EQ(Resources::Load<TextAsset>("./Tests//hello"), hello);

  Ref<TextAsset> kept(hello);
  // The raw pointer hello dangles from here on; the Ref notices the destruction and tests as
  // false.
  Object::DestroyImmediate(hello);
  EXPECT_FALSE(kept);
  // The cache must not hand out the destroyed object, so this load reads the file again.
  TextAsset* again = Resources::Load<TextAsset>("Tests/hello");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Text(), "Hello\n");

  // Only the last extension, .xml, is dropped. The earlier dots, as in ".en-US", belong to the
  // name.
  TextAsset* table = Resources::Load<TextAsset>("Editor.StringResources.en-US");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Text(), "<StringResources/>");
}

TEST_F(ResourcesTest, WhatIsMissingOrOfAnotherTypeIsNull) {
  EXPECT_EQ(Resources::Load<TextAsset>("Tests/missing"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Tests"), nullptr);  // a folder
  EXPECT_EQ(Resources::Load<TextAsset>("Tests/"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>(""), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Tests/.hidden"), nullptr);
  // The file exists but gives a TextAsset, so asking for a Component finds nothing.
  EXPECT_EQ(Resources::Load<Component>("Tests/hello"), nullptr);
  // An ordinary miss is silent, unlike the refused names in the next test, which each log a
  // warning.
  EXPECT_THAT(Logs(), IsEmpty());
}

// A name made from outside text, such as a locale, must not read files elsewhere.
TEST_F(ResourcesTest, NamesThatWouldLeaveTheAssetsFolderFindNothingAndWarn) {
  // The length 16 keeps the embedded zero in the string: 11 characters, the zero, then 4 more. The
  // backslash name is refused although hello exists, and the last name is what
  // "Editor.StringResources." becomes with a locale of "../../secret".
  const std::vector<std::string> names = {"../secret",
                                          "Tests/../../secret",
                                          "..",
                                          "/" + (m_root / "secret").string(),
                                          "Tests\\hello",
                                          std::string("Tests/hello\0.txt", 16),
                                          "Editor.StringResources.../../secret"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Resources::Load<TextAsset>(name), nullptr);
    ExpectLog(LogType::Warning, "finds nothing");
  }
  EXPECT_THAT(Resources::LoadAll<TextAsset>("Tests/../.."), IsEmpty());
  ExpectLog(LogType::Warning, "finds nothing");
}

TEST_F(ResourcesTest, ObjectsMadeByCodeComeFirstAndAreMadeOncePerEngine) {
  int made = 0;
  Resources::Register<TextAsset>("Tests/hello", [&made] {
    ++made;
    return MakeText("made by code");
  });
  EXPECT_EQ(Resources::Load<TextAsset>("Tests/hello")->Text(), "made by code");
  EXPECT_EQ(Resources::Load<TextAsset>("Tests/hello"), Resources::Load<TextAsset>("Tests/hello"));
  // Three loads so far, but one call of the factory: the object is cached after the first.
  EXPECT_EQ(made, 1);

  RestartEngine();  // factories stay; the objects belonged to the old engine
  EXPECT_EQ(Resources::Load<TextAsset>("Tests/hello")->Text(), "made by code");
  EXPECT_EQ(made, 2);

  // Not a component: the file of that name is no component either.
  EXPECT_EQ(Resources::Load<Component>("Tests/hello"), nullptr);
  // Registering a bad name throws, where loading one only warns and returns null.
  EXPECT_THROW(Resources::Register<TextAsset>("../x", [] { return MakeText(""); }), ArgumentException);
  EXPECT_THROW(Resources::Register<TextAsset>("x", nullptr), ArgumentNullException);
}

TEST_F(ResourcesTest, AFailingFactoryIsLoggedAndFindsNothing) {
  Resources::Register<TextAsset>("Broken", []() -> TextAsset* { throw std::runtime_error("factory failed"); });
  // The factory's exception does not reach the caller of Load; it becomes a log entry and a null
  // result.
  EXPECT_EQ(Resources::Load<TextAsset>("Broken"), nullptr);
  ExpectLog(LogType::Exception, "factory failed");
}

TEST_F(ResourcesTest, ALoaderRegisteredForAnExtensionMakesItsFiles) {
  std::vector<fs::path> seen;
  // Registered in lower case while the file is picture.DAT, so extensions match without regard to
  // case.
  Resources::RegisterLoader(".dat", [&seen](const fs::path& file) -> Object* {
    seen.push_back(file);
    return MakeText("decoded");
  });
  TextAsset* picture = Resources::Load<TextAsset>("Tests/picture");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Text(), "decoded");
  // MakeText sets no name, so it is Resources that names the object after the file.
  EXPECT_EQ(picture->Name(), "picture");
  // One call, with the full path and the file's own spelling of the extension.
  EXPECT_THAT(seen, ElementsAre(m_root / "assets/Tests/picture.DAT"));
}

TEST_F(ResourcesTest, LoadAllGivesAFoldersResourcesInOrdinalNameOrder) {
  Resources::Register<TextAsset>("Tests/code", [] { return MakeText("code"); });
  Resources::Register<TextAsset>("Other/code", [] { return MakeText("elsewhere"); });
  // Ordinal order puts capitals first: B, code, hello, picture, sub/deep. Subfolders are included,
  // hidden files and "Other/code" are not, and picture.DAT loads as plain text because no loader
  // is registered for it in this test.
  EXPECT_THAT(Texts(Resources::LoadAll<TextAsset>("Tests")), ElementsAre("upper", "code", "Hello\n", "pixels", "deep"));
  EXPECT_THAT(Texts(Resources::LoadAll<TextAsset>("Tests/sub/")), ElementsAre("deep"));
  // Index 2 is hello in that order. LoadAll and Load share one cache, so the pointers are equal.
  EXPECT_EQ(Resources::LoadAll<TextAsset>("Tests")[2], Resources::Load<TextAsset>("Tests/hello"));
  EXPECT_THAT(Resources::LoadAll<Component>("Tests"), IsEmpty());
  EXPECT_THAT(Resources::LoadAll<TextAsset>("Nowhere"), IsEmpty());
}

TEST_F(ResourcesTest, AnAsyncLoadCallsBackInALaterFrame) {
  std::vector<TextAsset*> delivered;
  auto deliver = [&delivered](TextAsset* asset) { delivered.push_back(asset); };

  Resources::LoadAsync<TextAsset>("Tests/hello", deliver);
  // The callback does not run inside the LoadAsync call, even for a file that is there.
  EXPECT_THAT(delivered, IsEmpty());
  Tick();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0], Resources::Load<TextAsset>("Tests/hello"));

  // Asked for in phase 1, before that frame's dispatcher runs: still not in that frame.
  ScopedConnection ask(Engine().InputHook().Subscribe([&] {
    Resources::LoadAsync<TextAsset>("Tests/missing", deliver);
    // Drops the subscription from within its own callback, so the request is made once and not
    // again on the next Tick.
    ask.Reset();
  }));
  Tick();
  // This Tick made the request; the count is still 1 because delivery waits for the next one.
  EXPECT_EQ(delivered.size(), 1u);
  Tick();
  // A missing resource still calls back, with null, so a caller is not left waiting.
  EXPECT_THAT(delivered, ElementsAre(delivered[0], nullptr));
}

TEST_F(ResourcesTest, UnloadingAnAssetDestroysItAndTheNextLoadMakesAFreshOne) {
  int made = 0;
  Resources::Register<TextAsset>("Tests/made", [&made] {
    ++made;
    return MakeText("made");
  });
  Ref<TextAsset> first(Resources::Load<TextAsset>("Tests/made"));
  // Unloading destroys the object itself, so the Ref that still points at it compares equal to
  // null.
  Resources::UnloadAsset(first.Get());
  EXPECT_EQ(first, nullptr);
  EXPECT_NE(Resources::Load<TextAsset>("Tests/made"), nullptr);
  EXPECT_EQ(made, 2);

  // Not a loaded resource, or nothing at all: left alone.
  Ref<TextAsset> loose(MakeText("loose"));
  // This object was made directly and did not come from Load, so UnloadAsset must not destroy it.
  Resources::UnloadAsset(loose.Get());
  Resources::UnloadAsset(nullptr);
  EXPECT_NE(loose, nullptr);
}

TEST_F(ResourcesTest, UnloadingUnusedAssetsCompletesOnceInTheNextFrameAndKeepsLoadedOnes) {
  Ref<TextAsset> loaded(Resources::Load<TextAsset>("Tests/hello"));
  std::shared_ptr<AsyncOperation> operation = Resources::UnloadUnusedAssets();
  int completed = 0;
  // Subscribed before the first Tick, because completion happens during that frame.
  operation->Completed.Subscribe([&](AsyncOperation& done) {
    EXPECT_TRUE(done.IsDone());
    ++completed;
  });
  EXPECT_FALSE(operation->IsDone());
  Tick();
  // The second Tick shows that Completed does not fire again.
  Tick();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_EQ(completed, 1);
  EXPECT_NE(loaded, nullptr);
}

TEST_F(ResourcesTest, ShippedDataIsTheDataFolderBesideTheAssets) {
  // The path comes from the assets folder's parent: <root>/assets gives <root>/data. SetUp creates
  // no such folder, so it need not exist for this call.
  EXPECT_EQ(fs::path(Application::ShippedDataFolder()), m_root / "data");
}

// Starts the engine with an assets path that does not exist, again set before the base SetUp. It
// needs no temporary folder, and its one test registers nothing that would have to be reset.
class ResourcesWithoutAssetsTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    setenv("TAVRIN_ASSETS_DIR", "/nonexistent/assets", 1);
    EngineTest::SetUp();
  }
  void TearDown() override {
    EngineTest::TearDown();
    unsetenv("TAVRIN_ASSETS_DIR");
  }
};

// Code-made resources registered at start-up (string tables among them) are found without assets; files are not.
TEST_F(ResourcesWithoutAssetsTest, NothingIsFoundAndNothingFails) {
  // A missing assets folder behaves like a missing file: null for one name and an empty list for a
  // folder, with no exception.
  EXPECT_EQ(Resources::Load<TextAsset>("Tests/hello"), nullptr);
  EXPECT_THAT(Resources::LoadAll<TextAsset>("Tests"), IsEmpty());
}

}  // namespace
