// Crash logs: which messages become files, their exact names and texts, names that never collide, a folder that
// never grows past 50 files, the viewer's pages and labels, and the start screen's two one-time messages.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "app/documents/CrashLogs.h"
#include "app/documents/FatalSignalLog.h"
#include "app/documents/FileErrorMessageScript.h"
#include "app/documents/MyLocalCrashReporter.h"
#include "app/documents/TutorialMessageScript.h"
#include "app/documents/UIErrorLogViewer.h"
#include "app/documents/tests/DocumentsTest.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/WallClock.h"
#include "platform/input/Clipboard.h"

namespace {

// Under a sanitizer the handler a crash is passed on to is the sanitizer's, which reports and exits with its own
// status instead of dying by the signal.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSanitizerExitStatus = 1;
#elif defined(__SANITIZE_THREAD__)
constexpr int kSanitizerExitStatus = 66;
#else
constexpr int kSanitizerExitStatus = -1;
#endif

using namespace Tavrin;
using namespace Tavrin::Testing;
using VornEngine::LogType;
using ::testing::ElementsAre;
namespace fs = std::filesystem;
using namespace std::chrono;

class CrashLogTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_folder = Device::AppFolders::Crash();
    // 2025-03-07 09:05:04.007 UTC, shown two hours ahead.
    m_now = sys_days(year(2025) / 3 / 7) + hours(9) + minutes(5) + seconds(4) + milliseconds(7);
    VornEngine::WallClock::Set([this] { return m_now; }, hours(2));
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const std::string& path : Device::Files::GetFiles(m_folder, "*.log")) {
      names.push_back(Device::Files::GetFileName(path));
    }
    return names;
  }
  void Handle(const std::string& message, LogType type = LogType::Error, const std::string& stack = "") {
    MyLocalCrashReporter::HandleLog(m_folder, message, stack, type);
  }
  // Files created one after another, so their creation times differ.
  void MakeLogs(int count) {
    for (int i = 0; i < count; ++i) {
      WriteFile(m_folder + "/" + std::to_string(1000 + i) + ".log", "log " + std::to_string(i));
      std::this_thread::sleep_for(milliseconds(2));
    }
  }
  std::string m_folder;
  system_clock::time_point m_now;
};

TEST_F(CrashLogTest, OnlyErrorsAndExceptionsWithTextBecomeFilesNamedAndWrittenExactly) {
  Handle("a warning", LogType::Warning);
  Handle("a log", LogType::Log);
  Handle("");
  Handle(" \t\n");
  Handle("System.ThreadAbortException: stop");
  EXPECT_TRUE(Names().empty());
  Handle("boom", LogType::Error, "at Main()");
  Handle("thrown", LogType::Exception);
  Handle("again");
  EXPECT_THAT(Names(), ElementsAre("crash_2025-03-07_11-05-04-007.log", "crash_2025-03-07_11-05-04-007_1.log",
                                   "crash_2025-03-07_11-05-04-007_2.log"));
  EXPECT_EQ(ReadFile(m_folder + "/crash_2025-03-07_11-05-04-007.log"), "[03/07/2025 11:05:04] Error: boom\nat Main()\n");
  EXPECT_EQ(ReadFile(m_folder + "/crash_2025-03-07_11-05-04-007_1.log"), "[03/07/2025 11:05:04] Exception: thrown\n\n");
  Handle(std::string(100'000, 'x'));
  EXPECT_EQ(fs::file_size(m_folder + "/crash_2025-03-07_11-05-04-007_3.log"), MyLocalCrashReporter::MAX_TEXT_BYTES);
}

TEST_F(CrashLogTest, WritersOnManyThreadsKeepTheNewest50WholeFiles) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([this, t] {
      for (int i = 0; i < 10; ++i) Handle("error " + std::to_string(t * 10 + i));
    });
  }
  for (std::thread& thread : threads) thread.join();
  const std::vector<std::string> names = Names();
  EXPECT_EQ(names.size(), MyLocalCrashReporter::MAX_FILES);
  for (const std::string& name : names) {
    const std::string text = ReadFile(m_folder + "/" + name);
    EXPECT_TRUE(text.starts_with("[03/07/2025 11:05:04] Error: error ") && text.ends_with("\n\n")) << name;
  }
}

TEST_F(CrashLogTest, TheReporterTrimsAtStartAndCatchesErrorsFromTheLog) {
  MakeLogs(60);
  VornEngine::SceneObject::Create("Reporter")->AddComponent<MyLocalCrashReporter>();
  std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 50u);
  EXPECT_EQ(names.front(), "1010.log");  // the ten oldest went
  VornEngine::Debug::LogError("caught");
  TakeLog(LogType::Error, "caught");
  names = Names();
  EXPECT_EQ(names.size(), 50u);
  EXPECT_EQ(names.front(), "1011.log");
  EXPECT_EQ(ReadFile(CrashLogs::NewestFirst(m_folder).front()), "[03/07/2025 11:05:04] Error: caught\n\n");

  // A second reporter removes itself; the first keeps reporting.
  VornEngine::SceneObject* second = VornEngine::SceneObject::Create("Second");
  second->AddComponent<MyLocalCrashReporter>();
  Tick();
  EXPECT_EQ(VornEngine::SceneObject::Find("Second"), nullptr);
  EXPECT_TRUE(MyLocalCrashReporter::Instance);
}

class CrashViewerTest : public CrashLogTest {
 protected:
  void SetUp() override {
    CrashLogTest::SetUp();
    auto button = [](const char* name) {
      VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
      object->AddComponent<VornEngine::UI::RectTransform>();
      return object->AddComponent<VornEngine::UI::Button>();
    };
    auto text = [](const char* name) {
      VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
      object->AddComponent<VornEngine::UI::RectTransform>();
      return object->AddComponent<VornEngine::UI::Text>();
    };
    viewer = VornEngine::SceneObject::Create("Viewer")->AddComponent<UIErrorLogViewer>();
    viewer->Dialog = VornEngine::SceneObject::Create("Dialog");
    viewer->PrevButton = button("Prev");
    viewer->NextButton = button("Next");
    viewer->CopyButton = button("Copy");
    viewer->CloseButton = button("Close");
    viewer->CopyButtonText = text("CopyText");
    viewer->ErrorText = text("ErrorText");
    Tick();
  }
  std::string Label() const { return viewer->CopyButtonText->GetText(); }
  UIErrorLogViewer* viewer = nullptr;
};

TEST_F(CrashViewerTest, PagesNewestFirstWithLabelsAndButtonStates) {
  MakeLogs(3);
  viewer->OpenCrashReportsIfNotAlreadyOpen();
  EXPECT_EQ(Label(), "Copy (1/3)");
  EXPECT_EQ(viewer->ErrorText->GetText(), "log 2");
  EXPECT_FALSE(viewer->PrevButton->Interactable());
  EXPECT_TRUE(viewer->NextButton->Interactable());
  viewer->NextButtonAction();
  viewer->NextButtonAction();
  EXPECT_EQ(Label(), "Copy (3/3)");
  EXPECT_EQ(viewer->ErrorText->GetText(), "log 0");
  EXPECT_FALSE(viewer->NextButton->Interactable());
  EXPECT_TRUE(viewer->PrevButton->Interactable());
  viewer->CopyButtonAction();
  EXPECT_EQ(VornEngine::Clipboard::Text(), "log 0");
  // Opening again while shown does nothing.
  viewer->OpenCrashReportsIfNotAlreadyOpen();
  EXPECT_EQ(Label(), "Copy (3/3)");

  fs::remove(m_folder + "/1001.log");
  viewer->PreviousButtonAction();
  ExpectLog(LogType::Error, "File does not exist: ");
  EXPECT_EQ(viewer->ErrorText->GetText(), "");
  // A FIFO or a file larger than any log under a log's name is not read, and never holds the viewer up.
  ASSERT_EQ(::mkfifo((m_folder + "/1001.log").c_str(), 0600), 0);
  viewer->NextButtonAction();
  viewer->PreviousButtonAction();
  ExpectLog(LogType::Error, "is not a regular file");
  EXPECT_EQ(viewer->ErrorText->GetText(), "");
  fs::remove(m_folder + "/1001.log");
  WriteFile(m_folder + "/1001.log", std::string(MyLocalCrashReporter::MAX_TEXT_BYTES + 1, 'x'));
  viewer->NextButtonAction();
  viewer->PreviousButtonAction();
  ExpectLog(LogType::Error, "is larger than the 65536 bytes");
  EXPECT_EQ(viewer->ErrorText->GetText(), "");

  viewer->ClearLogsButton();
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(viewer->ErrorText->GetText(), "No crash reports found");
  EXPECT_EQ(Label(), "Copy");
  EXPECT_FALSE(viewer->CopyButton->Interactable());
  EXPECT_FALSE(viewer->PrevButton->Interactable());
  viewer->CloseButtonAction();
  EXPECT_FALSE(viewer->Dialog->ActiveSelf());
  EXPECT_FALSE(viewer->shown);
}

TEST_F(EngineTest, TheTwoMessagesShowOnceAndRememberTheirClosing) {
  VornEngine::SettingsStore::SetInt("UnableToLoadFile", 1);
  auto* error = VornEngine::SceneObject::Create("Error")->AddComponent<FileErrorMessageScript>();
  auto* tutorial = VornEngine::SceneObject::Create("Tutorial")->AddComponent<TutorialMessageScript>();
  Tick();
  EXPECT_TRUE(error->SceneObject()->ActiveSelf());
  EXPECT_TRUE(tutorial->SceneObject()->ActiveSelf());
  error->CloseErrorMessage();
  tutorial->CloseErrorMessage();
  EXPECT_FALSE(error->SceneObject()->ActiveSelf());
  EXPECT_EQ(VornEngine::SettingsStore::GetInt("UnableToLoadFile"), 0);
  EXPECT_EQ(VornEngine::SettingsStore::GetInt("FirstFileLoad2024", 1), 0);

  auto* errorAgain = VornEngine::SceneObject::Create("Error 2")->AddComponent<FileErrorMessageScript>();
  auto* tutorialAgain = VornEngine::SceneObject::Create("Tutorial 2")->AddComponent<TutorialMessageScript>();
  Tick();
  EXPECT_FALSE(errorAgain->SceneObject()->ActiveSelf());
  EXPECT_FALSE(tutorialAgain->SceneObject()->ActiveSelf());
}

// A crash that never reaches the log still leaves a file: a bad access, and an uncaught exception's abort with its
// text. The process still ends by the signal. Each case runs in a child process of its own.
TEST(FatalSignalLogTest, FatalSignalsLeaveACrashLogAndStillEndTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    int signal;
    void (*crash)();
    const char* expected;
  };
  const Case cases[] = {
      {"segv", SIGSEGV, [] { raise(SIGSEGV); }, "SIGSEGV"},
      {"uncaught", SIGABRT, [] { std::thread([] { throw std::runtime_error("the mesh was gone"); }).join(); },
       "Uncaught exception: the mesh was gone"},
  };
  // The child runs the test again from the start up to its own death test, so it must find the same folders (named
  // after the parent, which the environment passes down) and leave them alone; the checks come after every death
  // test, which the child never reaches.
  if (!std::getenv("TAVRIN_FATAL_LOG_TEST")) setenv("TAVRIN_FATAL_LOG_TEST", std::to_string(getpid()).c_str(), 1);
  const std::string run = std::getenv("TAVRIN_FATAL_LOG_TEST");
  auto folderOf = [&](const Case& c) {
    return fs::path(::testing::TempDir()) / ("tavrin_fatal_" + run + "_" + std::string(c.name));
  };
  for (const Case& c : cases) {
    fs::create_directories(folderOf(c));
    EXPECT_EXIT(
        {
          FatalSignalLog::Install(folderOf(c).string());
          c.crash();
        },
        [&c](int status) {
          return (WIFSIGNALED(status) && WTERMSIG(status) == c.signal) ||
                 (WIFEXITED(status) && WEXITSTATUS(status) == kSanitizerExitStatus);
        },
        "crash log was written")
        << c.name;
  }
  for (const Case& c : cases) {
    std::vector<fs::path> logs;
    for (const auto& entry : fs::directory_iterator(folderOf(c))) logs.push_back(entry.path());
    ASSERT_EQ(logs.size(), 1u) << c.name;
    EXPECT_THAT(logs[0].filename().string(), ::testing::StartsWith("crash_fatal_"));
    const std::string text = Device::Files::ReadAllText(logs[0].string());
    EXPECT_THAT(text, ::testing::HasSubstr(c.expected)) << c.name;
    EXPECT_THAT(text, ::testing::HasSubstr("Stack:")) << c.name;
    fs::remove_all(folderOf(c));
  }
}

}  // namespace
