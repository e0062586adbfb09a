// Scenes: loading at the frame's end, old objects destroyed with hooks, kept objects, unknown names.

#include <gmock/gmock.h>

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"
#include "testing/RecordingBehaviour.h"

namespace {

using namespace VornEngine;
using Tavrin::Testing::RecordingBehaviour;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Registers two scenes, each building one root object with a recording behaviour, so that a test
// can read from the journal which hooks a load ran and in what order.
class SceneTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Cleared before and after each test: a leftover registration would shift the build indexes
    // and the list of names that the tests compare.
    SceneManager::ClearRegistrations();
    SceneManager::Register("Start", [] { SceneObject::Create("StartObject")->AddComponent<RecordingBehaviour>(); });
    SceneManager::Register("Main", [] { SceneObject::Create("MainObject")->AddComponent<RecordingBehaviour>(); });
  }
  void TearDown() override {
    SceneManager::ClearRegistrations();
    EngineTest::TearDown();
  }
};

TEST_F(SceneTest, EngineStartsWithAnEmptyActiveSceneThatHasAPath) {
  Scene scene = SceneManager::GetActiveScene();
  EXPECT_TRUE(scene.IsValid());
  EXPECT_TRUE(scene.IsLoaded());
  EXPECT_FALSE(scene.Path().empty());
  EXPECT_EQ(scene.RootCount(), 0);
}

// No Tick runs here, so the scene has to be in place when LoadScene returns. "Main" is registered
// second and gets index 1, counting from 0. Its object has only been created and enabled; the
// first-frame hook waits for a frame.
TEST_F(SceneTest, LoadOutsideAFrameActsAtOnceWithRegistrationOrderAsBuildIndex) {
  SceneManager::LoadScene("Main");
  Scene scene = SceneManager::GetActiveScene();
  EXPECT_EQ(scene.Name(), "Main");
  EXPECT_EQ(scene.BuildIndex(), 1);
  ASSERT_EQ(scene.RootCount(), 1);
  EXPECT_EQ(scene.RootObjects()[0]->Name(), "MainObject");
  EXPECT_THAT(RecordingBehaviour::EntriesOf("MainObject"), ElementsAre("OnCreate", "OnEnable"));
}

TEST_F(SceneTest, LoadDuringAFrameHappensAtItsEndAndDestroysTheOldSceneWithHooks) {
  SceneManager::LoadScene("Start");
  Ref<SceneObject> old = SceneManager::GetActiveScene().RootObjects()[0];
  // Requests the load from inside the frame, while rendering. The name check makes it a single
  // request: once "Main" is active, the second Tick must not load it again.
  Engine().RenderHook().Subscribe([] {
    if (SceneManager::GetActiveScene().Name() == "Start") SceneManager::LoadScene("Main");
  });
  std::vector<std::string> events;
  // Handlers learn which scene went: it is no longer loaded but still answers its name and path.
  ScopedConnection unloaded = SceneManager::SceneUnloaded().Subscribe([&](Scene s) {
    events.push_back("unloaded " + s.Name() + " from " + s.Path() + (s.IsLoaded() ? " still loaded" : ""));
  });
  ScopedConnection loaded =
      SceneManager::SceneLoaded().Subscribe([&](Scene s) { events.push_back("loaded " + s.Name()); });
  // A scene value taken before the load, used below to show what it still answers once its scene
  // is gone.
  Scene start = SceneManager::GetActiveScene();

  Tick();
  // The reference tests false once its object is destroyed, so no raw pointer to the old object is
  // needed.
  EXPECT_FALSE(old);
  EXPECT_FALSE(start.IsValid());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Main");
  EXPECT_THAT(RecordingBehaviour::EntriesOf("StartObject"),
              ElementsAre("OnCreate", "OnEnable", "OnFirstFrame", "OnFixedStep", "OnUpdate", "OnLateUpdate", "OnDisable",
                          "OnDestroy"));
  // The old scene is reported gone before the new one is reported loaded.
  EXPECT_THAT(events, ElementsAre("unloaded Start from Scenes/Start.scene", "loaded Main"));
  EXPECT_EQ(start.Name(), "Start") << "a scene value keeps answering after its scene went";
  EXPECT_EQ(start.RootCount(), 0);
  // The new scene arrived at the end of the frame, too late for that frame's steps, so its
  // behaviour has seen only creation and enabling. The next Tick gives it its first full frame.
  EXPECT_THAT(RecordingBehaviour::EntriesOf("MainObject"), ElementsAre("OnCreate", "OnEnable"));
  Tick();
  EXPECT_THAT(RecordingBehaviour::EntriesOf("MainObject"),
              ElementsAre("OnCreate", "OnEnable", "OnFirstFrame", "OnFixedStep", "OnFixedStep", "OnUpdate",
                          "OnLateUpdate"));
}

// Only the parent is marked as kept; the child survives because it hangs below it. Both end up
// together in a scene other than the active one.
TEST_F(SceneTest, KeptObjectsSurviveLoads) {
  SceneObject* kept = SceneObject::Create("TouchCanvas");
  SceneObject* child = SceneObject::Create("child");
  child->Transform()->SetParent(kept->Transform(), false);
  SceneObject* dropped = SceneObject::Create("dropped");
  // Taken before the load, because the raw pointer to the dropped object dangles afterwards and
  // must not be read. The raw pointers to the kept pair stay usable.
  Ref<SceneObject> keptRef = kept, childRef = child, droppedRef = dropped;
  SceneManager::KeepAcrossSceneLoads(kept);
  SceneManager::LoadScene("Main");
  EXPECT_TRUE(keptRef);
  EXPECT_TRUE(childRef);
  EXPECT_FALSE(droppedRef);
  EXPECT_TRUE(child->Scene() == kept->Scene());
  EXPECT_FALSE(kept->Scene() == SceneManager::GetActiveScene());
}

// The message names the scene asked for and lists the known ones in the order of registration, not
// alphabetically.
TEST_F(SceneTest, UnknownSceneNameListsTheRegisteredOnes) {
  try {
    SceneManager::LoadScene("Nowhere");
    FAIL() << "expected an exception";
  } catch (const ArgumentException& e) {
    EXPECT_THAT(e.what(), HasSubstr("Nowhere"));
    EXPECT_THAT(e.what(), HasSubstr("Start, Main"));
  }
}

// Created as a, b, c; moving c to the front must give c, a, b, so the root list follows sibling
// order and not creation order.
TEST_F(SceneTest, RootsKeepTheirSiblingOrder) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  SceneObject* c = SceneObject::Create("c");
  c->Transform()->SetAsFirstSibling();
  EXPECT_THAT(SceneManager::GetActiveScene().RootObjects(), ElementsAre(c, a, b));
}

}  // namespace
