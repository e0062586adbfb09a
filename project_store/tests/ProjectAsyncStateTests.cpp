/*
 * Tests the state that lies beneath the project store and the scene manager that empties or renews
 * the scene. The state tests cover its template root, item cache, cancellation source and lock,
 * each on a fresh state, for both identifier types. The scene manager test builds the same set of
 * root objects twice, under the two values of a setting, and compares which of them survive.
 * Tokens and references are taken before the call that ends them, because afterwards the state
 * gives out new ones or none.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "project_store/AssetItem.h"
#include "project_store/ProjectAsyncState.h"
#include "project_store/RuntimeSceneManager.h"
#include "project_store/base/QvSLIgnore.h"
#include "project_store/base/QvSLInclude.h"
#include "project_store/base/QvSLSettings.h"
#include "project_store/tests/AssetDBFixture.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using VornEngine::HideFlags;
using VornEngine::SceneObject;

// Builds the n-th test identifier in the tested type, so one test body serves integers and Guids
// alike.
template <class TID>
TID IDOf(int n) {
  return TestIds::Id<TID>(n);
}

// Adds nothing to the engine fixture and exists to carry the type parameter; each test makes its
// own state and owner.
template <class TID>
class ProjectAsyncStateTest : public Tavrin::Testing::EngineTest {};
using IdentifierTypes = ::testing::Types<std::int64_t, Formats::Guid>;
TYPED_TEST_SUITE(ProjectAsyncStateTest, IdentifierTypes);

TYPED_TEST(ProjectAsyncStateTest, KeepsAnInactiveTemplateRootUnderItsOwnerAndDestroysItOnDispose) {
  // The template root needs a parent, so a missing owner is refused in the constructor.
  EXPECT_THROW(ProjectAsyncState<TypeParam>(nullptr), VornEngine::ArgumentNullException);
  SceneObject* owner = SceneObject::Create("QvSL");
  ProjectAsyncState<TypeParam> state(owner);
  VornEngine::Transform* root = state.RuntimePrefabsRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->SceneObject()->Name(), "DynamicResourceRoot");
  EXPECT_EQ(root->Parent(), owner->Transform());
  EXPECT_FALSE(root->SceneObject()->ActiveSelf());

  // Every field checked after Dispose is filled first, since an empty one would pass even if
  // Dispose left it alone.
  state.SetProjectPath("Demo");
  state.SetProjectInfo(std::make_shared<ProjectInfo>());
  state.SetRootFolder(std::make_shared<ProjectItem>());
  state.AddProjectItemToCache(IDOf<TypeParam>(1), std::make_shared<AssetItem<TypeParam>>());
  // Taken before Dispose: afterwards the state returns another token, and the end of this one
  // could no longer be seen.
  const VornEngine::CancellationToken before = state.CancellationToken();
  state.Dispose();
  EXPECT_TRUE(before.IsCancellationRequested());
  // Dispose leaves a token that can no longer be cancelled, unlike Cancel, which puts a fresh
  // source in place.
  EXPECT_FALSE(state.CancellationToken().CanBeCanceled());
  EXPECT_EQ(state.ProjectPath(), "");
  EXPECT_EQ(state.ProjectInfo(), nullptr);
  EXPECT_EQ(state.RootFolder(), nullptr);
  EXPECT_TRUE(state.ProjectItemsCache().empty());
  EXPECT_EQ(state.RuntimePrefabsRoot(), nullptr);
  // The refusal is thrown by the call itself and does not wait in a returned task.
  EXPECT_THROW((void)state.LockAsync({}, {}, {}), VornEngine::InvalidOperationException);
  // The root is already null for callers, but its scene object leaves the owner only with the
  // frame.
  this->Tick();
  EXPECT_EQ(owner->Transform()->ChildCount(), 0);
}

// The two ways of writing differ on purpose in what they do with a taken key: adding throws,
// setting replaces.
TYPED_TEST(ProjectAsyncStateTest, CacheAddsOnceSetsOverAndFailsOnMissingKeys) {
  ProjectAsyncState<TypeParam> state(SceneObject::Create("QvSL"));
  auto first = std::make_shared<AssetItem<TypeParam>>();
  auto second = std::make_shared<AssetItem<TypeParam>>();
  const TypeParam id = IDOf<TypeParam>(7);
  state.AddProjectItemToCache(id, first);
  EXPECT_THROW(state.AddProjectItemToCache(id, second), VornEngine::ArgumentException);
  // The refused add must leave the earlier item in place.
  EXPECT_EQ(state.At(id), first);
  state.SetAt(id, second);
  EXPECT_EQ(state.At(id), second);
  std::shared_ptr<ProjectItem> found;
  EXPECT_TRUE(state.TryGetProjectItemFromCache(id, found));
  EXPECT_EQ(found, second);
  // A missing key makes At throw, while the Try form below answers false for the same key.
  EXPECT_THROW((void)state.At(IDOf<TypeParam>(8)), VornEngine::KeyNotFoundException);
  EXPECT_FALSE(state.TryGetProjectItemFromCache(IDOf<TypeParam>(8), found));
  EXPECT_TRUE(state.RemoveProjectItemFromCache(id));
  // Removing a key that is already gone is no error; the result only tells whether something was
  // removed.
  EXPECT_FALSE(state.RemoveProjectItemFromCache(id));
  EXPECT_FALSE(state.ContainsProjectItemWithKey(id));
}

// Work under way sees its token end, while work started afterwards gets a token that is still
// live. Without the fresh source one Cancel would stop all later operations too.
TYPED_TEST(ProjectAsyncStateTest, CancelEndsTheCurrentSourceAndStartsAFreshOne) {
  ProjectAsyncState<TypeParam> state(SceneObject::Create("QvSL"));
  const VornEngine::CancellationToken first = state.CancellationToken();
  state.Cancel();
  EXPECT_TRUE(first.IsCancellationRequested());
  EXPECT_FALSE(state.CancellationToken().IsCancellationRequested());
  EXPECT_NO_THROW(state.ThrowIfCancellationRequested());
}

TYPED_TEST(ProjectAsyncStateTest, LockRunsTheCallbacksAroundTheHolder) {
  ProjectAsyncState<TypeParam> state(SceneObject::Create("QvSL"));
  std::vector<std::string> calls;
  // With the lock free the task is complete on return, and its callback has run.
  auto held = state.LockAsync([&] { calls.push_back("locked 1"); }, [&] { calls.push_back("released 1"); }, {});
  // Gives no release callback, so an empty one has to be accepted.
  auto waiting = state.LockAsync([&] { calls.push_back("locked 2"); }, {}, {});
  ASSERT_TRUE(held.IsCompleted());
  EXPECT_FALSE(waiting.IsCompleted());
  held.Result().Dispose();
  // The wait has a limit, so a lock that is not handed on fails the test and does not hang it.
  EXPECT_TRUE(waiting.Wait(std::chrono::seconds(5)));
  // The release callback of the old holder comes before the lock callback of the new one.
  EXPECT_EQ(calls, (std::vector<std::string>{"locked 1", "released 1", "locked 2"}));
}

class RuntimeSceneManagerTest : public Tavrin::Testing::EngineTest {};

TEST_F(RuntimeSceneManagerTest, ClearsEveryRootButThoseTheStoreNeverSaves) {
  // keptAlways is the expected survival with the included-only setting off, keptIncludedOnly with
  // it on; the loop at the end picks one of them.
  struct Case {
    std::string name;
    HideFlags flags;
    bool ignore;
    bool include;
    bool keptAlways;
    bool keptIncludedOnly;
  };
  // What would be saved is what gets cleared. With the setting on, a plain root is not saved and
  // so stays, and only the included one goes. Being hidden in the hierarchy makes no difference,
  // while the two other flags and the ignore component protect a root in both passes.
  const std::vector<Case> cases = {
      {"plain", HideFlags::None, false, false, false, true},
      {"hidden in hierarchy", HideFlags::HiddenInHierarchy, false, false, false, true},
      {"not saved in build", HideFlags::NotSavedInBuild, false, false, true, true},
      {"not unloaded", HideFlags::NotUnloadedWhenUnused, false, false, true, true},
      {"ignored", HideFlags::None, true, false, true, true},
      {"included", HideFlags::None, false, true, false, false},
  };
  for (bool includedOnly : {false, true}) {
    // A static setting, so it has to be set again at the start of each pass.
    QvSLSettings::SaveIncludedObjectsOnly = includedOnly;
    // These references turn false once their object is destroyed, which is how survival is read
    // below.
    std::vector<VornEngine::Ref<SceneObject>> roots;
    for (const Case& c : cases) {
      SceneObject* root = SceneObject::Create(c.name);
      root->SetHideFlags(c.flags);
      if (c.ignore) root->AddComponent<QvSLIgnore>();
      if (c.include) root->AddComponent<QvSLInclude>();
      roots.emplace_back(root);
    }
    RuntimeSceneManager manager;
    int created = 0;
    // One counter serves both handlers: the first must find 0 and the second 1. A swapped order or
    // a second raise would meet a different number and fail.
    auto creating = manager.NewSceneCreating().Subscribe([&] { EXPECT_EQ(created++, 0); });
    auto done = manager.NewSceneCreated().Subscribe([&] { EXPECT_EQ(created++, 1); });
    manager.ClearScene();
    EXPECT_EQ(created, 0) << "clearing alone raises no new-scene events";
    manager.CreateNewScene();
    EXPECT_EQ(created, 2);
    // The root at index 0 is "plain", which is due to go in the first pass and may stay in the
    // second.
    EXPECT_TRUE(roots[0]) << "destroying waits for the end of the frame";
    this->Tick();
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const bool kept = includedOnly ? cases[i].keptIncludedOnly : cases[i].keptAlways;
      EXPECT_EQ(static_cast<bool>(roots[i]), kept) << cases[i].name << (includedOnly ? ", included only" : "");
      // Survivors are removed by hand, so the second pass meets only the roots it made itself.
      if (roots[i]) VornEngine::Object::DestroyImmediate(roots[i].Get());
    }
  }
}

}  // namespace
}  // namespace Arbelt::QvSL
