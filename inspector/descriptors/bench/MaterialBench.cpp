// The material editor's speed bars: the panel of the standard material built for a selection of materials, and a
// rendering-mode write with its blend setup and keywords over many materials.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/test_support/RecordingProject.h"
#include "inspector/EditorsMap.h"
#include "inspector/descriptors/MaterialEditor.h"
#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"
#include "inspector/descriptors/StandardMaterialValueConverter.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

std::vector<VornEngine::Material*> StandardMaterials(int count) {
  std::vector<VornEngine::Material*> materials;
  for (int i = 0; i < count; ++i) materials.push_back(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")));
  return materials;
}

// The material editor of "Standard" over 10 selected materials, from its copy to its rows. Bar: 33 ms.
void BM_StandardMaterialEditorOver10Materials(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes);
  Tavrin::Testing::RecordingProject project;
  QvCommon::IOC::Register<QvSL::IProjectAsync>(&project);
  EditorShellTemplates::CreateEditor({});
  auto* map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
  bench.Engine().Tick(kFrame);
  const std::vector<VornEngine::Material*> materials = StandardMaterials(10);
  auto* studio = QvCommon::IOC::Resolve<QvCommon::IQvStudio>();
  const QvCommon::ObjectArray selected(materials.begin(), materials.end());
  studio->Selection()->Select(materials.front(), selected);
  VornEngine::SceneObject* editorTemplate = map->GetMaterialEditor(VornEngine::Shader::Find("Standard"), false);
  int rows = 0;
  for (auto _ : state) {
    VornEngine::SceneObject* editor = VornEngine::Object::Instantiate(editorTemplate);
    bench.Engine().Tick(kFrame);  // the first frame builds the rows
    state.PauseTiming();
    rows = editor->GetComponent<MaterialEditor>()->EditorsPanel->ChildCount();
    VornEngine::Object::Destroy(editor);
    bench.Engine().Tick(kFrame);
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
  QvCommon::IOC::Unregister<QvSL::IProjectAsync>(&project);
}
BENCHMARK(BM_StandardMaterialEditorOver10Materials)->Unit(benchmark::kMillisecond);

// One rendering-mode write (blend setup and keywords) on 100 materials through their converters. Bar: 2 ms.
void BM_ModeWriteOn100Materials(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes);
  std::vector<StandardMaterialValueConverter> converters(100);
  const std::vector<VornEngine::Material*> materials = StandardMaterials(100);
  for (std::size_t i = 0; i < converters.size(); ++i) converters[i].SetMaterial(materials[i]);
  bool cutout = true;
  for (auto _ : state) {
    const auto mode = cutout ? StandardMaterialValueConverter::BlendMode::Cutout
                             : StandardMaterialValueConverter::BlendMode::Opaque;
    for (StandardMaterialValueConverter& converter : converters) converter.SetMode(mode);
    cutout = !cutout;
  }
}
BENCHMARK(BM_ModeWriteOn100Materials)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
