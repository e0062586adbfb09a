// Saving an object template with 200 dependencies over the store double, previews faked: the main thread's work
// from the call until the task completes (the store's own work is the double's, next to nothing).

#include <benchmark/benchmark.h>

#include <memory>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/QvStudio.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "editor_shell/ThemeAsset.h"
#include "editor_shell/test_support/ObjectFactoryDouble.h"
#include "editor_shell/test_support/RecordingPreviews.h"
#include "editor_shell/test_support/RecordingProject.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

using VornEngine::SceneObject;

constexpr int kDependencies = 200;

void BM_CreatePrefabWithTwoHundredDependencies(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(Arbelt::QvCommon::RegisterEditorShellTypes);
  Tavrin::Testing::RecordingProject project;
  Tavrin::Testing::RecordingPreviews previews;
  Tavrin::Testing::ObjectFactoryDouble factory;
  QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
  QvCommon::IOC::Register<QvCommon::IResourcePreviewUtility>(&previews);
  QvCommon::IOC::Register<QvSL::IVornObjectFactory>(&factory);
  SceneObject* editor = EditorShellTemplates::CreateEditor({});
  bench.Engine().Tick(1.0f / 30.0f);
  auto* studio = editor->GetComponent<QvCommon::QvStudio>();
  // Data assets stand for materials and meshes: no scene objects, so they go to the "Data" folder.
  for (int i = 0; i < kDependencies; ++i)
    project.dependenciesOfObject.emplace_back(VornEngine::DataAsset::Create<ThemeAsset>());
  auto* exposed = SceneObject::Create("Crate")->AddComponent<QvCommon::ExposeToEditor>();
  const auto folder = project.root->AddChild(std::make_shared<QvSL::ProjectItem>("Models"));
  for (auto _ : state) {
    VornEngine::Task<QvSL::ProjectItems> task = studio->CreatePrefabAsync(folder, exposed, true);
    for (int frame = 0; !task.IsCompleted() && frame < 10; ++frame) bench.Engine().Tick(1.0f / 30.0f);
    state.PauseTiming();
    if (!task.IsCompletedSuccessfully() || task.Result().size() != kDependencies + 1u) {
      state.SkipWithError("the template and its dependencies were not saved");
      break;
    }
    project.newSaves.clear();
    project.dependenciesAsked.clear();
    project.exceptMappedAsked.clear();
    previews.made.clear();
    state.ResumeTiming();
  }
  QvCommon::IOC::Unregister<QvSL::IVornObjectFactory>(&factory);
  QvCommon::IOC::Unregister<QvCommon::IResourcePreviewUtility>(&previews);
  QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
}
BENCHMARK(BM_CreatePrefabWithTwoHundredDependencies)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
