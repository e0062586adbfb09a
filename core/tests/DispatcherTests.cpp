/*
 * Checks the queue that carries work from other threads to the main one. Workers post through the
 * static BeginInvoke, and the live dispatcher runs the posts during a frame. The queue does not
 * belong to a single dispatcher, so posts survive a change of dispatcher or a time without one.
 */
#include "core/Dispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/RegisterCoreUtilities.h"
#include "platform/engine/SceneObject.h"
#include "testing/EngineTest.h"

namespace {

using Arbelt::QvCommon::Dispatcher;

class DispatcherTests : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Arbelt::QvCommon::RegisterCoreUtilities();
  }
};

TEST_F(DispatcherTests, WorkerPostsRunNextFrameInOrder) {
  VornEngine::SceneObject::Create("D")->AddComponent<Dispatcher>();
  std::vector<int> ran;
  std::thread worker([&ran] {
    Dispatcher::BeginInvoke([&ran] { ran.push_back(1); });
    Dispatcher::BeginInvoke([&ran] { ran.push_back(2); });
  });
  // Joining first makes sure both posts are queued, and leaves the main thread alone with the
  // list.
  worker.join();
  EXPECT_TRUE(ran.empty());
  Tick();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  // A second frame shows that a post is removed once it has run.
  Tick();
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(DispatcherTests, ANewDispatcherTakesOverTheQueueAndDestroysTheOldOne) {
  Dispatcher* first = VornEngine::SceneObject::Create("D1")->AddComponent<Dispatcher>();
  // The reference turns false when its object is destroyed, which a plain pointer could not show.
  VornEngine::Ref<Dispatcher> firstRef(first);
  std::vector<int> ran;
  std::thread([&ran] { Dispatcher::BeginInvoke([&ran] { ran.push_back(1); }); }).join();
  Dispatcher* second = VornEngine::SceneObject::Create("D2")->AddComponent<Dispatcher>();
  EXPECT_EQ(Dispatcher::Current(), second);
  Tick();
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(ran, (std::vector<int>{1}));
}

TEST_F(DispatcherTests, WithoutADispatcherMainThreadRunsAtOnceAndWorkersWait) {
  ASSERT_EQ(Dispatcher::Current(), nullptr);
  std::vector<int> ran;
  Dispatcher::BeginInvoke([&ran] { ran.push_back(0); });
  EXPECT_EQ(ran, (std::vector<int>{0}));
  std::thread([&ran] { Dispatcher::BeginInvoke([&ran] { ran.push_back(1); }); }).join();
  EXPECT_EQ(ran.size(), 1u) << "never run on the worker, where it would touch the engine";
  VornEngine::SceneObject::Create("D")->AddComponent<Dispatcher>();
  Tick();
  EXPECT_EQ(ran, (std::vector<int>{0, 1}));
}

}  // namespace
