#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "core/IOC.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/engine/Exceptions.h"
#include "project_store/ProjectAsyncWrapper.h"
#include "project_store/QvSLDeps.h"
#include "project_store/base/QvSLSettings.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using QvCommon::IOC;
using VornEngine::SceneObject;

class QvSLDepsTest : public Tavrin::Testing::EngineTest {
 protected:
  void TearDown() override {
    // The engine's stop destroys the holder, whose last step puts the start-up hook back.
    EngineTest::TearDown();
    IOC::UnregisterFallback<IProjectAsync>();
    IOC::UnregisterFallback<IProject>();
  }

  static std::vector<SceneObject*> Roots() { return VornEngine::SceneManager::GetActiveScene().RootObjects(); }
  static int CountNamed(const std::string& name) {
    int count = 0;
    for (SceneObject* root : Roots()) count += root->Name() == name ? 1 : 0;
    return count;
  }
};

// A Guid holder that counts the type maps it is asked for.
class CountingGuidHolder : public QvSLDepsGuids {
 public:
  ITypeMap<Formats::Guid>* TypeMap() override {
    ++typeMapCalls;
    return QvSLDepsGuids::TypeMap();
  }
  int typeMapCalls = 0;
};

TEST_F(QvSLDepsTest, TheFirstResolveSetsUpTheStoreAsTheFirstRoot) {
  SceneObject::Create("Existing");
  QvSLDeps<>::Init();
  EXPECT_EQ(VornEngine::FindFirst<QvSLDeps<>>(), nullptr) << "nothing is made before a resolve";

  IProjectAsync* project = IOC::Resolve<IProjectAsync>();
  ASSERT_NE(project, nullptr);
  ASSERT_EQ(Roots().front()->Name(), "QvSL");
  auto* holder = Roots().front()->GetComponent<QvSLDeps<>>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(project, static_cast<IProjectAsync*>(holder->ProjectAsync()));
  EXPECT_NE(dynamic_cast<ProjectAsyncImpl<>*>(project), nullptr);
  EXPECT_EQ(IOC::Resolve<IProjectAsync>(), project);
  EXPECT_EQ(IOC::Resolve<IProjectAsyncWithAssetLibraries>(), dynamic_cast<IProjectAsyncWithAssetLibraries*>(project));
  EXPECT_EQ(CountNamed("QvSL"), 1);

  // Each identifier kind's database answers both of its interfaces.
  IAssetDB<std::int64_t>* db = IOC::Resolve<IAssetDB<std::int64_t>>();
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(IOC::Resolve<IIDMap<std::int64_t>>(), static_cast<IIDMap<std::int64_t>*>(db));
  IAssetDB<>* legacy = IOC::Resolve<IAssetDB<>>();
  ASSERT_NE(legacy, nullptr);
  EXPECT_EQ(IOC::Resolve<IIDMap<>>(), static_cast<IIDMap<>*>(legacy));
  EXPECT_NE(static_cast<IIDMap<std::int64_t>*>(legacy), static_cast<IIDMap<std::int64_t>*>(db));
  EXPECT_EQ(db->CreateID(holder), (std::int64_t{1} << 33) | static_cast<std::uint32_t>(holder->InstanceId()));

  // The store stands on the holder's services; the description list is the start-up's one.
  EXPECT_EQ(IOC::Resolve<ITypeMap<std::int64_t>>(), holder->TypeMap());
  EXPECT_EQ(IOC::Resolve<ISerializer>(), holder->Serializer());
  EXPECT_EQ(IOC::Resolve<IStorageAsync<std::int64_t>>(), holder->StorageAsync());
  EXPECT_EQ(IOC::Resolve<IStorage<std::int64_t>>(), holder->Storage());
  EXPECT_NE(holder->Storage(), nullptr);
  EXPECT_EQ(IOC::Resolve<IProjectAsyncState<std::int64_t>>(), holder->ProjectAsyncState());
  EXPECT_NE(IOC::Resolve<IRuntimeSceneManager>(), nullptr);
  EXPECT_NE(IOC::Resolve<IPlayerPrefsStorage>(), nullptr);
  EXPECT_NE(IOC::Resolve<QvCommon::IMaterialUtil>(), nullptr);
  EXPECT_NE(IOC::Resolve<IAssetBundleLoader>(), nullptr);
  EXPECT_NE(IOC::Resolve<IVornObjectFactory>(), nullptr);
  EXPECT_EQ(IOC::Resolve<IIDGenerator<std::int64_t>>(), nullptr);
  EXPECT_EQ(holder->ShaderUtil(), IOC::Resolve<IRuntimeShaderUtil>());
  EXPECT_NE(dynamic_cast<ProjectAsyncWrapper<std::int64_t>*>(IOC::Resolve<IProject>()), nullptr);
  EXPECT_EQ(IOC::Resolve<IProject>(), holder->Project());
}

TEST_F(QvSLDepsTest, DestroyingTheHolderCancelsItsStoreAndWithdrawsItsServices) {
  QvSLDeps<>::Init();
  IProjectAsync* project = IOC::Resolve<IProjectAsync>();
  ASSERT_NE(project, nullptr);
  IProject* callbacks = IOC::Resolve<IProject>();
  ASSERT_NE(callbacks, nullptr);
  IRuntimeShaderUtil* shaders = IOC::Resolve<IRuntimeShaderUtil>();
  auto created = project->Safe().CreateProjectAsync("Demo", {});
  ASSERT_TRUE(created.Wait(std::chrono::seconds(20)));
  auto opened = project->Safe().OpenProjectAsync("Demo", OpenProjectFlags::None, {});
  ASSERT_TRUE(opened.Wait(std::chrono::seconds(20)));
  ASSERT_TRUE(project->State().IsOpened());

  // Held here, the lock keeps the listing waiting however soon the storage would answer.
  auto lock = project->LockAsync({});
  ASSERT_TRUE(lock.Wait(std::chrono::seconds(20)));
  auto listing = project->Safe().GetProjectsAsync({});
  SceneObject::DestroyImmediate(VornEngine::FindFirst<QvSLDeps<>>()->SceneObject());
  ASSERT_TRUE(listing.Wait(std::chrono::seconds(20)));
  EXPECT_TRUE(listing.IsCanceled());
  EXPECT_FALSE(project->State().IsOpened());

  EXPECT_EQ(IOC::Resolve<ITypeMap<std::int64_t>>(), nullptr);
  EXPECT_EQ(IOC::Resolve<ISerializer>(), nullptr);
  EXPECT_EQ(IOC::Resolve<IStorage<std::int64_t>>(), nullptr);
  EXPECT_EQ(IOC::Resolve<IAssetDB<>>(), nullptr);
  EXPECT_EQ(IOC::Resolve<IIDMap<std::int64_t>>(), nullptr);
  EXPECT_EQ(IOC::Resolve<IRuntimeShaderUtil>(), shaders) << "the start-up's fallback stays";
  EXPECT_EQ(CountNamed("QvSL"), 0);
  EXPECT_THROW(callbacks->GetProjects({}), VornEngine::InvalidOperationException) << "the facade is disposed too";

  // The hook is back: the next request, of either form, sets up a new store.
  IProject* next = IOC::Resolve<IProject>();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(CountNamed("QvSL"), 1);
  EXPECT_EQ(next, VornEngine::FindFirst<QvSLDeps<>>()->Project());
}

TEST_F(QvSLDepsTest, TheStoresOwnObjectOutlivesTheScenesClearing) {
  QvSLDeps<>::Init();
  IProjectAsync* project = IOC::Resolve<IProjectAsync>();
  ASSERT_NE(project, nullptr);
  ASSERT_TRUE(project->Safe().CreateProjectAsync("Demo", {}).Wait(std::chrono::seconds(20)));
  ASSERT_TRUE(project->Safe().OpenProjectAsync("Demo", OpenProjectFlags::None, {}).Wait(std::chrono::seconds(20)));
  // Opening again, as opening another project does, clears the scene.
  VornEngine::Ref<SceneObject> model(SceneObject::Create("Model"));
  auto opened = project->Safe().OpenProjectAsync("Demo", OpenProjectFlags::Default, {});
  ASSERT_TRUE(opened.Wait(std::chrono::seconds(20)));
  Tick();
  EXPECT_TRUE(opened.IsCompletedSuccessfully());
  EXPECT_FALSE(model) << "the scene is cleared";
  EXPECT_EQ(CountNamed("QvSL"), 1) << "but for the store's own object";
  EXPECT_TRUE(project->State().IsOpened());
}

TEST_F(QvSLDepsTest, TheSwitchKeepsTheHookFromSettingUpTheStore) {
  QvSLDeps<>::Init();
  SceneObject::Create("Set-up")->AddComponent<DisableQvSLInitialization>();
  EXPECT_FALSE(QvSLSettings::RuntimeInitializeOnLoad);
  EXPECT_EQ(IOC::Resolve<IProjectAsync>(), nullptr);
  EXPECT_EQ(IOC::Resolve<IProject>(), nullptr);
  EXPECT_EQ(CountNamed("QvSL"), 0);

  IOC::UnregisterFallback<IProjectAsync>();
  QvSLDeps<>::Init();
  EXPECT_FALSE(IOC::IsFallbackRegistered<IProjectAsync>()) << "the hook is not even registered while off";
}

TEST_F(QvSLDepsTest, AGuidHolderInTheSceneAnswersAndMakesServicesOnlyWhenAsked) {
  Reflection::Registry::Module("Tests").Component<CountingGuidHolder, VornEngine::ScriptBehaviour>(
      "Tests", "CountingGuidHolder");
  QvSLDeps<>::Init();
  auto* holder = SceneObject::Create("Guids")->AddComponent<CountingGuidHolder>();
  EXPECT_EQ(holder->typeMapCalls, 0);
  ITypeMap<Formats::Guid>* typeMap = IOC::Resolve<ITypeMap<Formats::Guid>>();
  EXPECT_EQ(holder->typeMapCalls, 1);
  EXPECT_EQ(IOC::Resolve<ITypeMap<Formats::Guid>>(), typeMap);

  IProjectAsync* project = IOC::Resolve<IProjectAsync>();
  EXPECT_EQ(project, static_cast<IProjectAsync*>(holder->ProjectAsync()));
  EXPECT_EQ(CountNamed("QvSL"), 0) << "a holder is there already";
  EXPECT_EQ(IOC::Resolve<IProject>(), nullptr);
  EXPECT_EQ(IOC::Resolve<IProjectAsyncWithAssetLibraries>(), nullptr);
  EXPECT_NE(IOC::Resolve<IIDGenerator<Formats::Guid>>(), nullptr);
  IAssetDB<Formats::Guid>* db = IOC::Resolve<IAssetDB<Formats::Guid>>();
  EXPECT_NE(db->CreateID(holder), db->CreateID(holder));
  SceneObject::DestroyImmediate(holder->SceneObject());
  EXPECT_EQ(IOC::Resolve<IAssetDB<Formats::Guid>>(), nullptr);
}

}  // namespace
}  // namespace Arbelt::QvSL
