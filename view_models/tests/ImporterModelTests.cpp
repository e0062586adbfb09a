/*
 * Checks how ImporterModel discovers importers through reflection, picks one by extension, works
 * out the target path and runs the import as a task, and how ProjectFileImporterAsync fetches
 * bytes from an address or a file. The importers are doubles registered in one module, and those
 * that succeed write their paths to a shared static log that the tests compare as a whole. The
 * model finds the project and the tree selection through IOC, so these have to be registered
 * before the code that looks them up runs and unregistered before the doubles go away. Work that
 * spans frames or waits for a server moves on while a test ticks the engine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/IOC.h"
#include "core/KnownAssemblies.h"
#include "editor_shell/tests/ShellFixture.h"
#include "platform/device/WebDownload.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "project_store/AssetItem.h"
#include "testing/EngineTest.h"
#include "testing/LocalHttpServer.h"
#include "testing/ProjectAsyncDouble.h"
#include "view_models/ImporterModel.h"
#include "view_models/ProjectFileImporterAsync.h"
#include "view_models/base/IProjectTreeModel.h"

namespace Arbelt::DaRevadi::Models {
namespace {

constexpr const char* kModule = "Tests.Importers";

struct Imports {
  // The model builds the importers from their registered types, so the tests hold no instances to
  // question; this process-wide list is where they report instead. It has to be cleared before
  // each test that reads it, or entries from an earlier one would break the exact comparisons.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
};

// ".jpg" written as the user of an outside format might: upper case, no dot.
class UpperJpgImporter : public FileImporterAsync {
 public:
  std::string FileExt() const override { return "JPG"; }
  std::string IconPath() const override { return {}; }
  VornEngine::Task<> ImportAsync(std::string filePath, std::string targetPath, VornEngine::CancellationToken) override {
    Imports::Log().push_back("task " + filePath + " -> " + targetPath);
    co_return;
  }
};

// Imports over two frames; ".bad" fails on the second.
class FrameImporter : public FileImporter {
 public:
  std::string FileExt() const override { return ".frm"; }
  std::string IconPath() const override { return {}; }
  // The entry is logged after the yield, once the routine is resumed, so the task wrapped around
  // it cannot be complete when ImportAsync returns.
  VornEngine::Routine Import(std::string filePath, std::string targetPath) override {
    co_yield nullptr;
    Imports::Log().push_back("frames " + filePath + " -> " + targetPath);
  }
};

class FailingFrameImporter : public FileImporter {
 public:
  std::string FileExt() const override { return "bad"; }
  std::string IconPath() const override { return {}; }
  VornEngine::Routine Import(std::string, std::string) override {
    // Yielding first moves the throw out of the call that starts the import and into a later
    // engine step, where the caller's own try block could not catch it.
    co_yield nullptr;
    throw FileImporterException("The file is damaged");
  }
};

class ThrowingImporter : public FileImporterAsync {
 public:
  // Throws while the model is creating its importers. Two more are registered after this one, so a
  // discovery loop that stopped here would lose .bad and .tst.
  ThrowingImporter() { throw VornEngine::InvalidOperationException("no decoder"); }
  std::string FileExt() const override { return ".thr"; }
  std::string IconPath() const override { return {}; }
  VornEngine::Task<> ImportAsync(std::string, std::string, VornEngine::CancellationToken) override { co_return; }
};

// The asset type an importer below writes.
class TestAsset {};

class TestProjectImporter : public ProjectFileImporterAsync {
 public:
  std::string FileExt() const override { return ".tst"; }
  std::string IconPath() const override { return {}; }
  const Reflection::TypeInfo& TargetType() const override { return Reflection::TypeOf<TestAsset>(); }
  using ProjectFileImporterAsync::ImportAsync;

 protected:
  // The base class hands the project to this overload. Declaring it hides the other ImportAsync
  // overloads of the base by name, which is why the using-declaration above brings them back.
  VornEngine::Task<> ImportAsync(std::string filePath, std::string targetPath, QvSL::IProjectAsync&,
                                 VornEngine::CancellationToken) override {
    Imports::Log().push_back("project " + filePath + " -> " + targetPath);
    co_return;
  }
};

// SetUp calls this for every test, but the static flag lets the types be registered once per
// process. The order of the Class calls matters: the discovery test expects .jpg, .frm, .bad,
// .tst, which is this order with ThrowingImporter left out.
void RegisterTestImporters() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kModule);
  module.Class<UpperJpgImporter>("Tests", "UpperJpgImporter").Base<FileImporterAsync>();
  module.Class<FrameImporter>("Tests", "FrameImporter").Base<FileImporter>();
  module.Class<ThrowingImporter>("Tests", "ThrowingImporter").Base<FileImporterAsync>();
  module.Class<FailingFrameImporter>("Tests", "FailingFrameImporter").Base<FileImporter>();
  module.Class<TestAsset>("Tests", "TestAsset");
  module.Class<TestProjectImporter>("Tests", "TestProjectImporter").Base<ProjectFileImporterAsync>();
  QvCommon::KnownAssemblies::Add(kModule);
}

class TreeModelDouble : public IProjectTreeModel {
 public:
  ContextMenuEvent& ContextMenuOpened() override { return m_menu; }
  bool HasSelectedItems() const override { return selected != nullptr; }
  ItemPtr SelectedItem() const override { return selected; }
  void SetSelectedItem(std::shared_ptr<QvSL::ProjectItem> item) override { selected = std::move(item); }
  // Stays empty even while an item is selected, so code under test sees a selection through
  // SelectedItem and HasSelectedItems, not through this list.
  const Items& SelectedItems() const override { return m_items; }
  ItemPtr selected;

 private:
  ContextMenuEvent m_menu;
  Items m_items;
};

class ImporterModelTest : public Tavrin::Testing::EngineTest {
 protected:
  // Types, project and IOC entry come before the model, because discovery runs while the component
  // is being added: its errors are collected right afterwards, without a Tick.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterTestImporters();
    Imports::Log().clear();
    project.rootFolder = std::make_shared<QvSL::ProjectItem>();
    project.rootFolder->m_name = "Assets";
    // Gives the root a child list, empty but present, for the folders and assets that tests add
    // below it.
    project.rootFolder->Children.emplace();
    QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
    models = VornEngine::SceneObject::Create("Models");
    model = models->AddComponent<ImporterModel>();
    TakeAllLogs(VornEngine::LogType::Warning);
    // Takes the errors out of the log and keeps their number, so that the discovery test can check
    // it later.
    instantiateErrors = TakeAllLogs(VornEngine::LogType::Error);
  }
  // The model is destroyed while the project it was created with is still registered. The null
  // check covers a SetUp that ended before the object was made.
  void TearDown() override {
    if (models) VornEngine::SceneObject::DestroyImmediate(models);
    QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
    EngineTest::TearDown();
  }

  Tavrin::Testing::ProjectAsyncDouble project;
  VornEngine::SceneObject* models = nullptr;
  ImporterModel* model = nullptr;
  int instantiateErrors = 0;
};

TEST_F(ImporterModelTest, DiscoveryStoresLowerCaseDottedExtensionsAndGoesOnPastAThrowingImporter) {
  EXPECT_EQ(instantiateErrors, 1);
  const auto& exts = model->Extensions();
  // "JPG" is stored as ".jpg" and "bad" as ".bad", while the names already in the right form stay
  // as they are.
  EXPECT_EQ(exts, (std::vector<std::string>{".jpg", ".frm", ".bad", ".tst"}));
  EXPECT_EQ(model->Icons().size(), exts.size());
  EXPECT_NE(model->GetImporter(".JPG"), nullptr);
  EXPECT_NE(dynamic_cast<UpperJpgImporter*>(model->GetImporter(".jpg")), nullptr);
  // A frame-routine importer is not handed out, and an unknown or dropped extension has none.
  EXPECT_EQ(model->GetImporter(".frm"), nullptr);
  EXPECT_EQ(model->GetImporter(".thr"), nullptr);
  EXPECT_EQ(QvCommon::IOC::Resolve<IImporterModel>(), model);
  // A second model must not take over the registration, and destroying it must not remove the
  // first model's entry. An unregister that went by interface alone would fail the last check.
  auto* second = VornEngine::SceneObject::Create("Other")->AddComponent<ImporterModel>();
  VornEngine::SceneObject::DestroyImmediate(second->SceneObject());
  TakeAllLogs(VornEngine::LogType::Warning);
  TakeAllLogs(VornEngine::LogType::Error);
  EXPECT_EQ(QvCommon::IOC::Resolve<IImporterModel>(), model) << "only its own registration goes";
}

// The first argument is the importer already held, the second the newcomer. The newcomer wins
// unless the held priority is greater than its own, to which 1 is added if it is task-based. So a
// tie goes to the newcomer, a held 2 beats a task's 0 + 1, and a held 1 beats a frame importer's 0
// but not a task's.
TEST_F(ImporterModelTest, APriorityBonusCountsForATaskNewcomerOnly) {
  struct Frames : FileImporter {
    explicit Frames(int p) : p(p) {}
    std::string FileExt() const override { return ".x"; }
    std::string IconPath() const override { return {}; }
    int Priority() const override { return p; }
    VornEngine::Routine Import(std::string, std::string) override { co_return; }
    int p;
  };
  struct Tasks : FileImporterAsync {
    explicit Tasks(int p) : p(p) {}
    std::string FileExt() const override { return ".x"; }
    std::string IconPath() const override { return {}; }
    int Priority() const override { return p; }
    VornEngine::Task<> ImportAsync(std::string, std::string, VornEngine::CancellationToken) override { co_return; }
    int p;
  };
  EXPECT_TRUE(ImporterModel::Replaces(Frames(1), Tasks(0)));   // 1 is not greater than 0 + 1
  EXPECT_FALSE(ImporterModel::Replaces(Tasks(0), Frames(-1)));
  EXPECT_TRUE(ImporterModel::Replaces(Tasks(0), Frames(1)));
  EXPECT_TRUE(ImporterModel::Replaces(Tasks(0), Frames(0)));
  EXPECT_FALSE(ImporterModel::Replaces(Frames(2), Tasks(0)));
  EXPECT_TRUE(ImporterModel::Replaces(Tasks(1), Tasks(0)));
  EXPECT_FALSE(ImporterModel::Replaces(Frames(1), Frames(0)));
}

// Without a registered tree model the path starts at the root, whose own name "Assets" is not part
// of it. The extension goes, and so do leading dots and trailing spaces: "..hidden .jpg" becomes
// "hidden".
TEST_F(ImporterModelTest, ImportsLandInTheSelectedFolderElseTheRootUnderASafeName) {
  EXPECT_EQ(ImporterModel::TargetPathOf("/sdcard/photo.jpg"), "photo");
  EXPECT_EQ(ImporterModel::TargetPathOf("/sdcard/..hidden .jpg"), "hidden");
  TreeModelDouble tree;
  tree.selected = project.rootFolder->GetOrCreateFolder("Textures/Walls");
  QvCommon::IOC::Register<IProjectTreeModel>(&tree);
  EXPECT_EQ(ImporterModel::TargetPathOf("/sdcard/photo.jpg"), "Textures/Walls/photo");
  QvCommon::IOC::Unregister<IProjectTreeModel>(&tree);
}

TEST_F(ImporterModelTest, ImportAsyncRunsTaskAndFrameImportersAndNamesAMissingImportersPath) {
  VornEngine::Task<> task = model->ImportAsync("/in/a.JPG", ".JPG", {});
  // UpperJpgImporter never suspends, so its task is finished on return, without a Tick.
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  VornEngine::Task<> frames = model->ImportAsync("/in/b.frm", ".frm", {});
  EXPECT_FALSE(frames.IsCompleted());
  ASSERT_TRUE(TickUntil([&] { return frames.IsCompleted(); }));
  EXPECT_TRUE(frames.IsCompletedSuccessfully());
  EXPECT_EQ(Imports::Log(), (std::vector<std::string>{"task /in/a.JPG -> a", "frames /in/b.frm -> b"}));

  // A missing importer is reported through a faulted task, not by a throw from the call itself.
  // The inner catch checks the message and rethrows, so that EXPECT_THROW can check the type as
  // well.
  VornEngine::Task<> missing = model->ImportAsync("/in/c.obj", ".obj", {});
  ASSERT_TRUE(missing.IsFaulted());
  EXPECT_THROW(
      {
        try {
          std::rethrow_exception(missing.Exception());
        } catch (const VornEngine::ArgumentException& e) {
          EXPECT_STREQ(e.what(), "Importer for /in/c.obj not found");
          throw;
        }
      },
      VornEngine::ArgumentException);
}

TEST_F(ImporterModelTest, AFailingFrameImportFailsTheTaskWithItsException) {
  VornEngine::Task<> task = model->ImportAsync("/in/d.bad", ".bad", {});
  ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(task.Exception()), FileImporterException);
}

// "brick" with extension .tst already exists in the selected folder, so the project is asked for a
// free path and the import goes to "Walls/brick 1". "stone" has no such neighbour and keeps its
// name; had the stub's answer been used there too, it would end in " 1".
TEST_F(ImporterModelTest, AProjectImportBesideAnAssetOfItsTypeGetsAUniquePath) {
  auto folder = project.rootFolder->GetOrCreateFolder("Walls");
  auto asset = std::make_shared<QvSL::AssetItem<std::int64_t>>();
  asset->m_name = "brick";
  asset->Ext = ".tst";
  folder->AddChild(asset);
  project.typeExts[&Reflection::TypeOf<TestAsset>()] = ".tst";
  std::shared_ptr<QvSL::ProjectItem> askedFolder;
  project.uniquePath = [&](const std::string& path, const std::shared_ptr<QvSL::ProjectItem>& in) {
    askedFolder = in;
    return path + " 1";
  };
  TreeModelDouble tree;
  tree.selected = folder;
  QvCommon::IOC::Register<IProjectTreeModel>(&tree);
  IFileImporterAsync* importer = model->GetImporter(".tst");
  ASSERT_NE(importer, nullptr);
  EXPECT_TRUE(model->ImportAsync("/in/brick.tst", *importer, {}).IsCompletedSuccessfully());
  EXPECT_TRUE(model->ImportAsync("/in/stone.tst", *importer, {}).IsCompletedSuccessfully());
  // The tree is a local object, so its registration has to end before the test returns.
  QvCommon::IOC::Unregister<IProjectTreeModel>(&tree);
  EXPECT_EQ(askedFolder, folder);
  EXPECT_EQ(Imports::Log(),
            (std::vector<std::string>{"project /in/brick.tst -> Walls/brick 1", "project /in/stone.tst -> Walls/stone"}));
}

class DownloadBytesTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The test server runs on this machine, so local addresses have to be allowed for these tests.
    // TearDown switches them off again, since the setting is static and would carry over to later
    // tests.
    Device::WebDownload::SetLocalAddressesAllowed(true);
  }
  void TearDown() override {
    Device::WebDownload::SetLocalAddressesAllowed(false);
    EngineTest::TearDown();
  }
  // The bytes as text, or the failure's type and message.
  std::string Download(const std::string& address) {
    VornEngine::Task<std::vector<std::uint8_t>> task = ProjectFileImporterAsync::DownloadBytesAsync(address, {});
    for (int i = 0; i < 4000 && !task.IsCompleted(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Tick();
    }
    try {
      std::vector<std::uint8_t> bytes = task.Result();
      return std::string(bytes.begin(), bytes.end());
    } catch (const VornEngine::Exception& e) {
      return std::string(e.TypeName()) + ": " + e.what();
    }
  }
  Tavrin::Testing::LocalHttpServer server;
};

TEST_F(DownloadBytesTest, AddressesAreDownloadedByTheWebRuleAndPlainPathsReadAsFiles) {
  const std::string file = (std::filesystem::temp_directory_path() / "tavrin_download_bytes_test.bin").string();
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the download reads it.
  std::ofstream(file, std::ios::binary) << "local";
  EXPECT_EQ(Download(file), "local");
  std::filesystem::remove(file);
  EXPECT_EQ(Download(server.Url("/body")), "hello");
  EXPECT_EQ(Download(server.Url("/missing")), "WebRequestException: HTTP 404");
  EXPECT_EQ(Download("file://" + file), "WebRequestException: Only http and https addresses can be imported: file");
  EXPECT_EQ(server.Requests(), 2);
}

class ImporterModelShellTest : public Testing::ShellTest {};

// No test code adds the model here: starting the shell has to create it, on the object named
// "Models", and register it.
TEST_F(ImporterModelShellTest, TheShellsFallbackAddsTheModelToTheEditorsModels) {
  Start();
  auto* model = dynamic_cast<ImporterModel*>(QvCommon::IOC::Resolve<IImporterModel>());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->SceneObject()->Name(), "Models");
  EXPECT_EQ(QvCommon::IOC::Resolve<IImporterModel>(), model);
  TakeAllLogs(VornEngine::LogType::Warning);
  TakeAllLogs(VornEngine::LogType::Error);
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Models
