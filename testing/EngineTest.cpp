#include "testing/EngineTest.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/device/FileDelivery.h"
#include "platform/device/Services.h"
#include "platform/engine/ApplicationHost.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/WallClock.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "testing/KeepGraphicsLibrariesLoaded.h"
#include "testing/RecordingBehaviour.h"
#include "testing/TestStart.h"

namespace Tavrin::Testing {

using VornEngine::Debug;
using VornEngine::LogType;

namespace {
bool IsFailure(LogType type) { return type == LogType::Error || type == LogType::Exception || type == LogType::Assert; }

const char* TypeLabel(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "?";
}
}  // namespace

void EngineTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tavrin-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) FAIL() << "cannot make a temporary data folder";
  // Spelled as the application resolves its data folder, so a test may compare the two: a TMPDIR such as "/tmp/."
  // would otherwise give "/tmp/./tavrin-test-…" here and "/tmp/tavrin-test-…" there.
  m_dataFolder = std::filesystem::path(pattern).lexically_normal();
  setenv("TAVRIN_DATA_DIR", m_dataFolder.c_str(), 1);
  // The source tree's assets, unless the test (or whoever runs the tests) names others: a build folder outside the
  // source tree has none of its own.
  setenv("TAVRIN_ASSETS_DIR", TAVRIN_SOURCE_ASSETS_DIR, 0);
  Debug::ResetForTests();
  Debug::SetStderrEnabled(false);
  VornEngine::Resources::RestoreKeptRegistrationsForTests();
  VornEngine::SystemInfo::ResetGraphicsForTests();
  VornEngine::Physics::ResetForTests();
  VornEngine::WallClock::Reset();
  // Registration announces itself once per process in the app; a test captures only what its own code logs. The
  // fixture's own engine set-up (its graphics device) needs the graphics layer's types whatever the binary tests.
  VornEngine::RegisterGraphicsTypes();
  StartLibraries(*this);
  // The libraries' registrations run once a process; what they made stays for every test after this one.
  VornEngine::Resources::KeepRegistrationsForTests();
  m_logConnection = VornEngine::ScopedConnection(Debug::MessageReceivedThreaded().Subscribe(
      [this](const std::string& message, const std::string&, LogType type) {
        std::lock_guard lock(m_logMutex);
        m_logs.push_back({type, message, std::this_thread::get_id()});
      }));
  RecordingBehaviour::Register();
  RecordingBehaviour::Journal().clear();
  VornEngine::Random::InitState(12345);
  Device::Services::InstallRecordingFakes();
  Device::FileDelivery::Instance().ResetForTests();
  StartEngine();
}

void EngineTest::StartEngine() {
  VornEngine::EngineOptions options;
  options.headless = true;
  options.realClock = [this] { return m_realTime; };
  m_engine = std::make_unique<VornEngine::Engine>(std::move(options));
  VornEngine::InputSystem::Install(*m_engine);
  VornEngine::Screen::SetSimulated(1280, 720, 96.0f);
  InstallGraphicsDevice();
}

void EngineTest::InstallGraphicsDevice() {
  m_recording = std::make_shared<VornEngine::RecordingDevice>();
  m_gl.reset();
  if (UsesGlDevice()) {
    try {
      m_gl = VornEngine::GlDevice::Offscreen();
      KeepGraphicsLibrariesLoaded();
      VornEngine::GraphicsDevices::Install(*m_engine, m_gl);
      return;
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  VornEngine::GraphicsDevices::Install(*m_engine, m_recording);
}

void EngineTest::StopEngine() { m_engine.reset(); }

void EngineTest::TearDown() {
  StopEngine();
  m_libraryConnections.clear();
  m_logConnection.Reset();
  std::vector<CapturedLog> logs = Logs();
  for (const CapturedLog& log : logs) {
    if (IsFailure(log.type)) ADD_FAILURE() << "Unexpected " << TypeLabel(log.type) << " logged: " << log.message;
  }
  if (HasFailure()) {
    std::string all;
    for (const CapturedLog& log : logs) all += std::string("  ") + TypeLabel(log.type) + ": " + log.message + "\n";
    if (!all.empty()) std::fprintf(stderr, "Captured logs:\n%s", all.c_str());
  }
  Debug::ResetForTests();
  std::error_code ignored;
  std::filesystem::remove_all(m_dataFolder, ignored);
  unsetenv("TAVRIN_DATA_DIR");
}

// ---- Frames ----

void EngineTest::Tick(float dt) { m_engine->Tick(dt); }

void EngineTest::Tick(int frames, float dt) {
  for (int i = 0; i < frames; ++i) m_engine->Tick(dt);
}

::testing::AssertionResult EngineTest::TickUntil(const std::function<bool()>& predicate, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return ::testing::AssertionSuccess();
    m_engine->Tick(dt);
    // Frames cost next to nothing here, so on a loaded machine a wait of many frames could pass before a worker
    // thread (a store's file work) had run at all: each frame not yet enough also gives the workers a moment.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (predicate()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the condition did not hold within " << maxFrames << " frames";
}

void EngineTest::RestartEngine() {
  StopEngine();
  StartEngine();
}

void EngineTest::KeepConnection(VornEngine::ScopedConnection connection) {
  m_libraryConnections.push_back(std::move(connection));
}

// ---- Toasts ----

void EngineTest::RecordToast(std::string_view text) {
  if (!text.empty()) m_toasts.push_back({std::string(text), VornEngine::Time::FrameCount()});
}

bool EngineTest::TakeToast(std::string_view text) {
  for (auto it = m_toasts.begin(); it != m_toasts.end(); ++it) {
    if (it->text == text) {
      m_toasts.erase(it);
      return true;
    }
  }
  return false;
}

// ---- Logs ----

std::vector<CapturedLog> EngineTest::Logs() const {
  std::lock_guard lock(m_logMutex);
  return m_logs;
}

bool EngineTest::TakeLog(LogType type, std::string_view text) {
  std::lock_guard lock(m_logMutex);
  for (auto it = m_logs.begin(); it != m_logs.end(); ++it) {
    if (it->type == type && it->message.find(text) != std::string::npos) {
      m_logs.erase(it);
      return true;
    }
  }
  return false;
}

void EngineTest::ExpectLog(LogType type, std::string_view text) {
  EXPECT_TRUE(TakeLog(type, text)) << "expected a " << TypeLabel(type) << " containing \"" << text << "\"";
}

int EngineTest::TakeAllLogs(LogType type) {
  std::lock_guard lock(m_logMutex);
  auto count = std::erase_if(m_logs, [type](const CapturedLog& log) { return log.type == type; });
  return static_cast<int>(count);
}

// ---- Simulated world ----

void EngineTest::SimulateFocus(bool focused) { m_engine->App().SimulateFocus(focused); }
void EngineTest::SimulatePause(bool paused) { m_engine->App().SimulatePause(paused); }
void EngineTest::SimulateWindowClose() { m_engine->App().SimulateWindowClose(); }
void EngineTest::SetScreen(int width, int height, float dpi) { VornEngine::Screen::SetSimulated(width, height, dpi); }

}  // namespace Tavrin::Testing
