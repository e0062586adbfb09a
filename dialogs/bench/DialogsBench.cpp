// The file browser's speed bars: listing and binding a large folder, and one check of a path against its root.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "dialogs/FileBrowser.h"
#include "dialogs/FileBrowserTemplates.h"
#include "dialogs/FolderConfinement.h"
#include "dialogs/RegisterDialogsTypes.h"
#include "platform/device/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/bench_support/BenchEngine.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {
namespace {

using Files = ::Device::Files;

constexpr float kFrame = 1.0f / 30.0f;

// 500 sub-folders and 10,000 files, half of them of the listed extension.
std::string MakeLargeFolder() {
  const std::string folder = Files::GetFullPath(VornEngine::Application::DataFolder()) + "/large";
  for (int i = 0; i < 500; ++i) Files::CreateDirectory(folder + "/folder" + std::to_string(i));
  for (int i = 0; i < 10000; ++i) Files::WriteAllText(folder + "/file" + std::to_string(i) + (i % 2 ? ".obj" : ".txt"), "");
  return folder;
}

// Listing the folder again and handing its 5,501 rows to the list control, as a change of the allowed extensions
// does. Bar: 50 ms, with the folder in the file-system cache.
void BM_ListAndBindAFolderOf10000Files(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterDialogsTypes);
  const std::string folder = MakeLargeFolder();
  VornEngine::UI::UIFactory::CreateEventSystem();
  VornEngine::UI::RectTransform* canvas =
      VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  auto* rect = VornEngine::SceneObject::Create("Browser")->AddComponent<VornEngine::UI::RectTransform>();
  rect->SetParent(canvas, false);
  rect->SetSizeDelta({480, 320});
  FileBrowser* browser = FileBrowserTemplates::AddFileBrowser(rect);
  bench.Engine().Tick(kFrame);
  browser->SetCurrentDir(folder);
  bench.Engine().Tick(kFrame);
  const std::vector<std::string> extensions{".obj"};
  for (auto _ : state) browser->SetAllowedExt(extensions);
  auto* list = browser->SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>(true);
  if (list->Items()->size() != 5501) state.SkipWithError("the folder was not listed whole");
}
BENCHMARK(BM_ListAndBindAFolderOf10000Files)->Unit(benchmark::kMillisecond);

// A path four folders below the root, resolved and compared with it. Bar: 20 us.
void BM_CheckOnePathAgainstTheRoot(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterDialogsTypes);
  const std::string root = Files::GetFullPath(VornEngine::Application::DataFolder());
  Files::CreateDirectory(root + "/a/b/c/d");
  const FolderConfinement confinement(root);
  const std::string path = root + "/a/b/c/d/model.obj";
  for (auto _ : state) benchmark::DoNotOptimize(confinement.Contains(path));
  if (!confinement.Contains(path)) state.SkipWithError("the path was not found inside the root");
}
BENCHMARK(BM_CheckOnePathAgainstTheRoot)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
