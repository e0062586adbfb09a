// The console's speed bars: 10,000 messages logged within one frame on the main thread with the Console window and
// the footer open, the same logged by four worker threads and delivered by the dispatcher in one frame, and one log
// call while the console stores and nobody else listens.

#include <benchmark/benchmark.h>

#include <string>
#include <thread>
#include <vector>

#include "core/Dispatcher.h"
#include "core/IOC.h"
#include "core/Tapwell.h"
#include "editor_shell/ConsoleView.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/IRuntimeConsole.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kMessages = 10000;

// The editor with the shell's own contents (so the Console window is docked and the footer stands in its bar),
// past the frames in which the Console window binds its list.
class ConsoleShell {
 public:
  explicit ConsoleShell(bool builtInContents) : m_bench(Arbelt::QvCommon::RegisterEditorShellTypes) {
    VornEngine::Screen::SetSimulated(1920, 1080, 96.0f);
    VornEngine::UI::UIFactory::CreateEventSystem();
    SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    SceneObject::Create("Dispatcher")->AddComponent<QvCommon::Dispatcher>();
    EditorShellTemplates::Options options;
    options.builtInContents = builtInContents;
    editor = EditorShellTemplates::CreateEditor(options);
    for (int i = 0; i < 5; ++i) Tick();
    console = QvCommon::IOC::Resolve<IRuntimeConsole>();
  }

  void Tick() { m_bench.Engine().Tick(kFrame); }

  SceneObject* editor = nullptr;
  IRuntimeConsole* console = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_bench;
};

// Every third message a warning and every fifth an error, so all three counters and filters work.
void LogMessage(int i) {
  const std::string text = "Message " + std::to_string(i);
  if (i % 5 == 0) {
    VornEngine::Debug::LogError(text);
  } else if (i % 3 == 0) {
    VornEngine::Debug::LogWarning(text);
  } else {
    VornEngine::Debug::Log(text);
  }
}

void BM_TenThousandMainThreadMessagesInOneFrameWithTheConsoleOpen(benchmark::State& state) {
  ConsoleShell shell(true);
  if (!shell.editor->GetComponentInChildren<ConsoleView>(true)) state.SkipWithError("no Console window");
  for (auto _ : state) {
    for (int i = 0; i < kMessages; ++i) LogMessage(i);
    shell.Tick();
  }
  if (!shell.console || shell.console->Log().empty()) state.SkipWithError("the console kept nothing");
}
BENCHMARK(BM_TenThousandMainThreadMessagesInOneFrameWithTheConsoleOpen)->Unit(benchmark::kMillisecond);

void BM_TenThousandMessagesFromFourThreadsDeliveredInOneFrame(benchmark::State& state) {
  ConsoleShell shell(true);
  for (auto _ : state) {
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
      workers.emplace_back([w] {
        for (int i = w; i < kMessages; i += 4) LogMessage(i);
      });
    }
    for (std::thread& worker : workers) worker.join();
    shell.Tick();
  }
  if (!shell.console || shell.console->Log().empty()) state.SkipWithError("the console kept nothing");
}
BENCHMARK(BM_TenThousandMessagesFromFourThreadsDeliveredInOneFrame)->Unit(benchmark::kMillisecond);

void BM_OneLogCallWhileTheConsoleStoresAlone(benchmark::State& state) {
  ConsoleShell shell(false);
  if (!shell.console) {
    state.SkipWithError("no console service");
    return;
  }
  shell.console->SetStore(true);
  int i = 0;
  for (auto _ : state) VornEngine::Debug::Log("Message " + std::to_string(++i));
  if (shell.console->Log().empty()) state.SkipWithError("the console kept nothing");
}
BENCHMARK(BM_OneLogCallWhileTheConsoleStoresAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
