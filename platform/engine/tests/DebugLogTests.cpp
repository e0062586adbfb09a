/*
 * Exercises the static log by listening on its two subscriptions and by capturing stderr. The
 * fixture resets the log before and after each test, because its subscribers, stderr switch and
 * main thread are shared by the whole process. Delivered messages go through Record into one list
 * per subscription, with the thread that delivered them, and the tests compare those lists. Unless
 * a test names a main thread, both lists receive the same messages.
 */
#include "platform/engine/Debug.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Exceptions.h"

using VornEngine::Debug;
using VornEngine::LogType;

namespace {

// The thread is read inside the handler, so it is the one that delivered the message. The
// defaulted equality covers all three fields: a matching list also proves on which thread each
// message arrived.
struct Message {
  std::string text;
  LogType type;
  std::thread::id thread;
  bool operator==(const Message&) const = default;
};

// Records what each subscription receives. Stderr stays quiet unless a test captures it.
class DebugLogTests : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset must come before the subscriptions below, since it drops every subscriber.
    Debug::ResetForTests();
    Debug::SetStderrEnabled(false);
    m_main = Debug::MessageReceived().Subscribe(
        [this](const std::string& text, const std::string&, LogType type) { Record(main, text, type); });
    m_threaded = Debug::MessageReceivedThreaded().Subscribe(
        [this](const std::string& text, const std::string&, LogType type) { Record(threaded, text, type); });
  }
  // The handlers capture this, so they have to be gone before the fixture is destroyed.
  void TearDown() override { Debug::ResetForTests(); }

  void Record(std::vector<Message>& into, const std::string& text, LogType type) {
    // Handlers run on whichever thread logs, several at once in the concurrency test, and
    // push_back on a shared vector needs the lock. Tests read the lists without it only after
    // joining their threads.
    std::lock_guard lock(m_mutex);
    into.push_back({text, type, std::this_thread::get_id()});
  }
  // Leaves stderr switched on when it returns, so a test that wants silence afterwards must switch
  // it off again.
  static std::string CaptureStderrOf(const std::function<void()>& log) {
    Debug::SetStderrEnabled(true);
    ::testing::internal::CaptureStderr();
    log();
    return ::testing::internal::GetCapturedStderr();
  }

  std::mutex m_mutex;
  std::vector<Message> main;
  std::vector<Message> threaded;
  // The fixture is built on the thread that runs the test body, so this is the id of the test's
  // own thread.
  const std::thread::id self = std::this_thread::get_id();

 private:
  // Members are destroyed in reverse order, so both connections let go before the lists and the
  // mutex their handlers use.
  VornEngine::ScopedConnection m_main;
  VornEngine::ScopedConnection m_threaded;
};

TEST_F(DebugLogTests, EachCallLogsItsTypeToBothSubscriptions) {
  Debug::Log("plain");
  Debug::LogWarning("careful");
  Debug::LogError("broken");
  Debug::LogException(VornEngine::InvalidOperationException("bad state"));
  const std::vector<Message> expected = {
      {"plain", LogType::Log, self},
      {"careful", LogType::Warning, self},
      {"broken", LogType::Error, self},
      {"InvalidOperationException: bad state", LogType::Exception, self},
  };
  EXPECT_EQ(main, expected);
  EXPECT_EQ(threaded, expected);
  // Pins two numeric values, so reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int>(LogType::Error), 0);
  EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
}

TEST_F(DebugLogTests, ExceptionsReadAsTypeNameAndMessage) {
  struct Case {
    const char* name;
    std::exception_ptr exception;
    std::string expected;
  };
  // An engine exception is shown under its own type name, a standard one under the plain name
  // Exception with its what() text. The int 42 carries no message at all and gets a fixed
  // sentence.
  const std::vector<Case> cases = {
      {"engine type", std::make_exception_ptr(VornEngine::FileNotFoundException("no file")),
       "FileNotFoundException: no file"},
      {"standard type", std::make_exception_ptr(std::runtime_error("plain")), "Exception: plain"},
      {"not a std::exception", std::make_exception_ptr(42), "Exception: An exception of unknown type was thrown."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main.clear();
    Debug::LogException(c.exception);
    // An assertion that stops the test, since main[0] below must not be read from an empty list.
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0].text, c.expected);
    EXPECT_EQ(main[0].type, LogType::Exception);
  }
  main.clear();
  // A null exception_ptr holds nothing to rethrow, so the call logs no message.
  Debug::LogException(std::exception_ptr());
  EXPECT_TRUE(main.empty());
}

TEST_F(DebugLogTests, FormatsPositionalPlaceholders) {
  Debug::LogFormat("{0} + {0} = {1}", 2, 4);
  // The number in the braces picks the argument, whatever its place in the text: {1} is "hello"
  // and {0} is "world", giving "hello, world".
  Debug::LogWarningFormat("{1}, {0}", "world", "hello");
  Debug::LogErrorFormat("{0} failed", "save");
  ASSERT_EQ(main.size(), 3u);
  EXPECT_EQ(main[0], (Message{"2 + 2 = 4", LogType::Log, self}));
  EXPECT_EQ(main[1], (Message{"hello, world", LogType::Warning, self}));
  EXPECT_EQ(main[2], (Message{"save failed", LogType::Error, self}));

  // The first format never closes its brace. The second asks for index 1 when the single argument
  // has index 0. Both throw to the caller.
  EXPECT_THROW(Debug::LogFormat("{0", 1), VornEngine::FormatException);
  EXPECT_THROW(Debug::LogFormat("{1}", 1), VornEngine::FormatException);
}

TEST_F(DebugLogTests, StderrGetsOneLinePerMessagePrefixedByType) {
  const std::string written = CaptureStderrOf([] {
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    Debug::LogException(std::runtime_error("oops"));
  });
  // Plain messages get no prefix. The last line says Exception twice: first as the prefix for the
  // log type, then as the name given to a standard exception in the text itself.
  EXPECT_EQ(written, "plain\nWarning: careful\nError: broken\nException: Exception: oops\n");

  const std::string silenced = CaptureStderrOf([] {
    // Has to happen inside the captured call, because CaptureStderrOf switches stderr on just
    // before it.
    Debug::SetStderrEnabled(false);
    Debug::LogError("hidden");
  });
  EXPECT_EQ(silenced, "");
  EXPECT_EQ(main.back().text, "hidden");  // switching stderr off leaves the subscribers alone
}

TEST_F(DebugLogTests, OnlyMainThreadMessagesReachMessageReceived) {
  Debug::SetMainThread(self);
  std::thread::id worker;
  std::thread([&] {
    worker = std::this_thread::get_id();
    Debug::Log("from worker");
  }).join();
  Debug::Log("from main");

  // Once a main thread is named, the worker's message goes to the threaded subscription alone. It
  // is not kept back and delivered later on the main thread. The join above fixes the order of the
  // two entries.
  EXPECT_EQ(main, (std::vector<Message>{{"from main", LogType::Log, self}}));
  EXPECT_EQ(threaded,
            (std::vector<Message>{{"from worker", LogType::Log, worker}, {"from main", LogType::Log, self}}));
}

TEST_F(DebugLogTests, WithoutAMainThreadEveryThreadCountsAsMain) {
  std::thread([] { Debug::Log("from worker"); }).join();
  ASSERT_EQ(main.size(), 1u);
  // The message is not moved to another thread: the handler of MessageReceived ran on the worker
  // itself.
  EXPECT_NE(main[0].thread, self);
}

TEST_F(DebugLogTests, ThreadsLogConcurrentlyWithoutLosingMessages) {
  constexpr int kThreads = 6;
  constexpr int kPerThread = 500;
  // With the test thread named as main, all 6 * 500 = 3000 worker messages must bypass the main
  // list.
  Debug::SetMainThread(self);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([t] {
      for (int i = 0; i < kPerThread; ++i) Debug::LogFormat("{0}:{1}", t, i);
    });
  for (auto& w : workers) w.join();

  EXPECT_TRUE(main.empty());
  ASSERT_EQ(threaded.size(), static_cast<size_t>(kThreads * kPerThread));
  // Each thread's messages arrive whole and in its own order.
  std::vector<int> nextOf(kThreads, 0);
  for (const Message& m : threaded) {
    // stoi stops at the colon, so "3:17" gives thread 3, and the text must then equal "3:" plus
    // nextOf[3]. Threads may interleave freely, but the numbers of one thread have to rise by one
    // without a gap.
    const int t = std::stoi(m.text);
    EXPECT_EQ(m.text, std::to_string(t) + ":" + std::to_string(nextOf[t]));
    ++nextOf[t];
  }
}

TEST_F(DebugLogTests, SubscriberThatLogsDoesNotRecurse) {
  const VornEngine::Connection logger = Debug::MessageReceived().Subscribe(
      [](const std::string& text, const std::string&, LogType) { Debug::LogWarning("saw " + text); });
  const std::string written = CaptureStderrOf([] { Debug::Log("outer"); });

  EXPECT_EQ(main, (std::vector<Message>{{"outer", LogType::Log, self}}));
  // The warning logged from inside the handler reaches neither subscription, not even the threaded
  // one, or the logger would call itself without end. It still goes to stderr, as the line below
  // shows.
  EXPECT_EQ(threaded, main);
  EXPECT_EQ(written, "outer\nWarning: saw outer\n");
}

TEST_F(DebugLogTests, SubscriberThatThrowsDoesNotSilenceTheOthers) {
  // Drops the fixture's own subscriptions, so that the throwing handler comes first. Otherwise the
  // recorder would already have run before the throw and prove nothing.
  Debug::ResetForTests();
  Debug::MessageReceived().Subscribe([](const std::string&, const std::string&, LogType) {
    throw VornEngine::InvalidOperationException("subscriber failed");
  });
  Debug::MessageReceived().Subscribe(
      [this](const std::string& text, const std::string&, LogType type) { Record(main, text, type); });

  const std::string written = CaptureStderrOf([] { EXPECT_NO_THROW(Debug::Log("hello")); });
  // The failure report is written to stderr only; the recorder sees just the original message.
  EXPECT_EQ(main, (std::vector<Message>{{"hello", LogType::Log, self}}));
  EXPECT_EQ(written,
            "hello\nException: InvalidOperationException: subscriber failed (thrown by a log subscriber)\n");

  // The guard is released after a throw: the next message reaches the subscribers again.
  Debug::SetStderrEnabled(false);
  Debug::Log("again");
  EXPECT_EQ(main.back().text, "again");
}

TEST_F(DebugLogTests, ResetForTestsRestoresAFreshLog) {
  Debug::SetMainThread(self);
  Debug::ResetForTests();
  // SetUp had switched stderr off, so this shows that the reset turns it back on.
  EXPECT_TRUE(Debug::StderrEnabled());
  EXPECT_FALSE(Debug::MessageReceived().HasSubscribers());
  EXPECT_FALSE(Debug::MessageReceivedThreaded().HasSubscribers());

  // No main thread any more: a worker's message reaches MessageReceived.
  Debug::SetStderrEnabled(false);
  int received = 0;
  Debug::MessageReceived().Subscribe([&](const std::string&, const std::string&, LogType) { ++received; });
  // Joining before the read makes the plain int enough, though another thread increments it.
  std::thread([] { Debug::Log("worker"); }).join();
  EXPECT_EQ(received, 1);
}

}  // namespace
