// Cancellation sources and tokens: asking, callbacks and their registrations, linked sources, other threads.

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using CancellationTest = Tavrin::Testing::EngineTest;

TEST_F(CancellationTest, ATokenTellsOnceItsSourceIsCancelled) {
  EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
  // The empty token has no source that could cancel it, so code can take a token and check it
  // without asking first whether one was given.
  EXPECT_NO_THROW(CancellationToken::None().ThrowIfCancellationRequested());

  CancellationTokenSource source;
  CancellationToken token = source.Token();
  EXPECT_TRUE(token.CanBeCanceled());
  EXPECT_FALSE(token.IsCancellationRequested());
  source.Cancel();
  // Cancelling twice is allowed and changes nothing more.
  source.Cancel();
  EXPECT_TRUE(source.IsCancellationRequested());
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST_F(CancellationTest, CallbacksRunOnceInRegistrationOrderUnlessUnregistered) {
  CancellationTokenSource source;
  std::vector<std::string> ran;
  // A registration is kept in a variable because its destructor unregisters the callback. The one
  // named gone is made in a scope of its own and is dropped at that scope's end, before Cancel.
  CancellationRegistration first = source.Token().Register([&] { ran.push_back("first"); });
  CancellationRegistration dropped = source.Token().Register([&] { ran.push_back("dropped"); });
  // This one throws between two others, to show that a failing callback neither stops those after
  // it nor escapes from Cancel; its exception goes to the log instead.
  CancellationRegistration failing = source.Token().Register([] { throw std::runtime_error("callback failed"); });
  CancellationRegistration last = source.Token().Register([&] { ran.push_back("last"); });
  dropped.Dispose();
  { CancellationRegistration gone = source.Token().Register([&] { ran.push_back("gone"); }); }

  source.Cancel();
  source.Cancel();
  EXPECT_THAT(ran, ElementsAre("first", "last"));
  ExpectLog(LogType::Exception, "callback failed");

  CancellationRegistration late = source.Token().Register([&] { ran.push_back("late"); });
  EXPECT_THAT(ran, ElementsAre("first", "last", "late")) << "registered after cancellation, it runs at once";
}

TEST_F(CancellationTest, ALinkedSourceFollowsEitherTokenButNotTheOtherWay) {
  CancellationTokenSource a, b;
  // Cancelling b is enough to cancel the linked source, while a, its other parent, stays as it
  // was.
  CancellationTokenSource linked = CancellationTokenSource::CreateLinked(a.Token(), b.Token());
  EXPECT_FALSE(linked.IsCancellationRequested());
  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_FALSE(a.IsCancellationRequested());

  CancellationTokenSource alone;
  // The empty token can stand in for a parent that is not there. Cancelling the child leaves its
  // parent alone.
  CancellationTokenSource ownLink = CancellationTokenSource::CreateLinked(alone.Token(), CancellationToken::None());
  ownLink.Cancel();
  EXPECT_FALSE(alone.IsCancellationRequested());

  EXPECT_TRUE(CancellationTokenSource::CreateLinked(b.Token(), CancellationToken::None()).IsCancellationRequested())
      << "linked to a cancelled token, it starts cancelled";
}

TEST_F(CancellationTest, ALinkedSourceThatIsGoneLeavesNothingBehind) {
  CancellationTokenSource parent;
  std::vector<std::string> ran;
  {
    CancellationTokenSource linked = CancellationTokenSource::CreateLinked(parent.Token(), CancellationToken::None());
    // Locals are destroyed in reverse order, so the registration goes first and then the linked
    // source. The parent outlives both, and its Cancel must not reach what they held.
    CancellationRegistration registration = linked.Token().Register([&] { ran.push_back("linked"); });
  }
  parent.Cancel();
  EXPECT_THAT(ran, IsEmpty());
}

TEST_F(CancellationTest, CancelledOnAWorkerCallbacksRunThereAndDisposeWaitsForARunningOne) {
  CancellationTokenSource source;
  // The latch opens only once the callback is running. Without it Dispose could come before Cancel
  // and unregister the callback, which would then never run and leave finished false.
  std::latch entered(1);
  std::atomic<bool> finished{false};
  // A plain variable is enough here: it is written on the worker and read only after join.
  std::thread::id ranOn;
  CancellationRegistration registration = source.Token().Register([&] {
    ranOn = std::this_thread::get_id();
    entered.count_down();
    // The pause keeps the callback busy while the main thread calls Dispose, so a Dispose that did
    // not wait would return with finished still false.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    finished = true;
  });
  std::thread canceller([&] { source.Cancel(); });
  // The id is taken before join, since a joined thread object reports only the empty id.
  const std::thread::id cancellerId = canceller.get_id();
  entered.wait();
  registration.Dispose();
  EXPECT_TRUE(finished) << "whatever the callback touches may be torn down once Dispose returns";
  canceller.join();
  EXPECT_EQ(ranOn, cancellerId);
}

}  // namespace
