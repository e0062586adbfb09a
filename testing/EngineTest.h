#pragma once
// The shared test fixture: per test a fresh headless engine after the libraries the test binary starts
// (testing/TestStart.h), a fresh temporary data folder, a seeded random generator, a simulated screen and a manual real clock. Every log message is captured; an
// error or exception that a test does not take fails it, and all logs are printed when a test fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LogType.h"
#include "platform/graphics/GlDevice.h"
#include "platform/graphics/RecordingDevice.h"
#include "testing/ScriptedInput.h"

namespace Tavrin::Testing {

struct CapturedLog {
  VornEngine::LogType type;
  std::string message;
  std::thread::id thread;
};

// A toast the strip took: its text and the frame it was shown in.
struct CapturedToast {
  std::string text;
  int frame;
};

class EngineTest : public ::testing::Test {
 public:
  // ---- What the binary's libraries connect for the test (testing/TestStart.h) ----
  // Held until the test's engine has stopped.
  void KeepConnection(VornEngine::ScopedConnection connection);
  // Takes a toast the strip shows now, for Toasts().
  void RecordToast(std::string_view text);

 protected:
  void SetUp() override;
  void TearDown() override;

  VornEngine::Engine& Engine() { return *m_engine; }

  // ---- Frames ----
  void Tick(float dt = 1.0f / 30.0f);
  void Tick(int frames, float dt);
  // Ticks until the predicate holds; fails the test when it has not after maxFrames frames. Each frame it ticks
  // is followed by a millisecond's sleep, for work on other threads.
  ::testing::AssertionResult TickUntil(const std::function<bool()>& predicate, int maxFrames = 300,
                                       float dt = 1.0f / 30.0f);
  // Tears the engine down (every hook runs) and starts a new one on the same data folder.
  void RestartEngine();

  // ---- Logs ----
  std::vector<CapturedLog> Logs() const;
  // Removes and returns whether a captured message of the type contains the text.
  bool TakeLog(VornEngine::LogType type, std::string_view text);
  void ExpectLog(VornEngine::LogType type, std::string_view text);
  // Removes every captured message of the type; returns how many there were.
  int TakeAllLogs(VornEngine::LogType type);

  // ---- Toasts (the strip must exist: a toast without one shows nothing; the binary connects it,
  // testing/EditorTestStart.h) ----
  const std::vector<CapturedToast>& Toasts() const { return m_toasts; }

  // Removes the first captured toast with exactly this text; whether there was one.
  bool TakeToast(std::string_view text);
  void ClearToasts() { m_toasts.clear(); }

  // ---- Simulated world ----
  void SimulateFocus(bool focused);
  void SimulatePause(bool paused);
  void SimulateWindowClose();
  void AdvanceRealTime(double seconds) { m_realTime += seconds; }
  void SetScreen(int width, int height, float dpi);
  // Keys, mouse and touches for the next Tick; each engine starts with none held.
  ScriptedInput& Input() { return m_input; }
  const std::filesystem::path& DataFolder() const { return m_dataFolder; }

  // ---- Graphics ----
  // The recording back end each test engine draws through (a new one per engine).
  VornEngine::RecordingDevice& Recording() { return *m_recording; }
  // Pixel tests override this to draw through the offscreen GL device instead; when no GL context can be made the
  // test fails with a message naming the missing packages, and its engine records instead.
  virtual bool UsesGlDevice() const { return false; }
  // The offscreen GL device of a pixel test; null otherwise or when it could not be made.
  VornEngine::GlDevice* Gl() { return m_gl.get(); }

 private:
  void StartEngine();
  void StopEngine();
  // Gives the new engine its graphics device. Pixel tests will choose an offscreen GL device here instead of the
  // recording one.
  void InstallGraphicsDevice();

  std::filesystem::path m_dataFolder;
  double m_realTime = 0.0;
  std::unique_ptr<VornEngine::Engine> m_engine;
  std::shared_ptr<VornEngine::RecordingDevice> m_recording;
  std::shared_ptr<VornEngine::GlDevice> m_gl;
  ScriptedInput m_input;
  VornEngine::ScopedConnection m_logConnection;
  std::vector<VornEngine::ScopedConnection> m_libraryConnections;
  std::vector<CapturedToast> m_toasts;
  mutable std::mutex m_logMutex;
  std::vector<CapturedLog> m_logs;
};

}  // namespace Tavrin::Testing
