// Actions posted to the main thread: when they run, in what order, on which thread, and what a throwing one does.

#include <gmock/gmock.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Dispatcher.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using ::testing::ElementsAre;
using DispatcherTest = Tavrin::Testing::EngineTest;

TEST_F(DispatcherTest, PostsFromManyThreadsAllRunOnTheMainThreadNextFrameEachThreadInOrder) {
  constexpr int kThreads = 8;
  constexpr int kPosts = 500;
  // The lists need no lock, because the actions that fill them all run on one thread, inside Tick.
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread::id> runners;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < kPosts; ++i) {
        // t and i are copied, since both loop variables are gone by the time the action runs. The
        // lists are taken by reference and outlive the Tick below.
        Dispatcher::BeginInvoke([&, t, i] {
          seen[t].push_back(i);
          runners.push_back(std::this_thread::get_id());
        });
      }
    });
  }
  // All 8 * 500 = 4000 posts are queued before the frame starts, so a single Tick must run them
  // all.
  for (std::thread& worker : workers) worker.join();
  EXPECT_TRUE(runners.empty()) << "posting never runs the action inline";

  Tick();
  ASSERT_EQ(runners.size(), static_cast<size_t>(kThreads * kPosts));
  for (const std::thread::id& runner : runners) ASSERT_EQ(runner, std::this_thread::get_id());
  std::vector<int> inOrder(kPosts);
  for (int i = 0; i < kPosts; ++i) inOrder[i] = i;
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t], inOrder) << "thread " << t;
}

TEST_F(DispatcherTest, WhatARunningActionPostsWaitsForTheNextFrame) {
  std::vector<std::string> ran;
  Dispatcher::BeginInvoke([&] {
    ran.push_back("first");
    // Posted while the queue is being run. It waits for the next frame, so an action that keeps
    // posting itself cannot hold up the current one.
    Dispatcher::BeginInvoke([&] { ran.push_back("posted by first"); });
  });
  Dispatcher::BeginInvoke([&] { ran.push_back("second"); });
  Tick();
  EXPECT_THAT(ran, ElementsAre("first", "second"));
  Tick();
  EXPECT_THAT(ran, ElementsAre("first", "second", "posted by first"));
}

TEST_F(DispatcherTest, AThrowingActionIsLoggedAsAnExceptionAndTheRestStillRun) {
  std::vector<std::string> ran;
  Dispatcher::BeginInvoke([&] { ran.push_back("before"); });
  Dispatcher::BeginInvoke([] { throw std::runtime_error("queued action failed"); });
  // An int is not a std::exception, so a handler for that type alone would let it escape and lose
  // the action behind it.
  Dispatcher::BeginInvoke([] { throw 42; });
  Dispatcher::BeginInvoke([&] { ran.push_back("after"); });
  Tick();
  EXPECT_THAT(ran, ElementsAre("before", "after"));
  ExpectLog(LogType::Exception, "queued action failed");
  // Two actions threw. The check above accounts for the runtime_error, which leaves one entry for
  // the int.
  EXPECT_EQ(TakeAllLogs(LogType::Exception), 1) << "an exception of no known type is logged too";
}

TEST_F(DispatcherTest, OnlyTheEnginesThreadIsTheMainThread) {
  EXPECT_TRUE(Dispatcher::IsMainThread());
  bool onWorker = true;
  // The flag starts as true, so the test fails if the worker never writes it. The join comes
  // before the read.
  std::thread([&] { onWorker = Dispatcher::IsMainThread(); }).join();
  EXPECT_FALSE(onWorker);
}

TEST_F(DispatcherTest, AnEmptyActionIsRefused) {
  // The refusal comes when posting, in the caller's hands, and not later in the frame.
  EXPECT_THROW(Dispatcher::BeginInvoke({}), ArgumentNullException);
}

// Uses no fixture, so no engine runs here. Without one the first form throws, the Try form returns
// false, and both drop the action.
TEST(DispatcherWithoutEngine, PostingThrowsAndTheTryFormReportsFalse) {
  bool ran = false;
  EXPECT_THROW(Dispatcher::BeginInvoke([&] { ran = true; }), InvalidOperationException);
  EXPECT_FALSE(Dispatcher::TryBeginInvoke([&] { ran = true; }));
  EXPECT_FALSE(ran) << "without an engine nothing runs inline on the caller's thread";
  EXPECT_FALSE(Dispatcher::IsMainThread());
}

}  // namespace
