// The texture picker's speed bar: an idle frame of a panel's pickers polling their bound properties. The case with
// no pickers is the frame's own cost, to be taken off.

#include <benchmark/benchmark.h>

#include "editor_shell/EditorShellTemplates.h"
#include "inspector/EditorsMap.h"
#include "inspector/TexturePicker.h"
#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/RawImage.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class Textured : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<VornEngine::Texture> texture;
};

void RegisterBenchTypes() {
  Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes();
  Reflection::Registry::Module("Bench.Textures")
      .Component<Textured, VornEngine::ScriptBehaviour>("Bench.Textures", "Textured")
      .Field("texture", &Textured::texture);
}

// One frame with the given number of pickers (preview, object field, drop area) polling unchanged properties.
// Bar: 0.2 ms for 20 pickers above the frame without any.
void BM_IdleFrameOfPollingTexturePickers(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  EditorShellTemplates::CreateEditor({});
  auto* map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(4, 4);
  for (int i = 0; i < state.range(0); ++i) {
    auto* owner = VornEngine::SceneObject::Create("Textured")->AddComponent<Textured>();
    owner->texture = texture;
    VornEngine::SceneObject* root = VornEngine::SceneObject::Create("Texture Picker");
    auto* picker = root->AddComponent<TexturePicker>();
    VornEngine::SceneObject* preview = VornEngine::SceneObject::Create("Preview");
    preview->Transform()->SetParent(root->Transform(), false);
    picker->m_texturePreview = preview->AddComponent<VornEngine::UI::RawImage>();
    VornEngine::SceneObject* field =
        VornEngine::Object::Instantiate(map->GetPropertyEditor(Reflection::TypeOf<VornEngine::Texture2D>(), false));
    field->Transform()->SetParent(root->Transform(), false);
    picker->m_objectEditor = field->GetComponent<ObjectEditor>();
    VornEngine::SceneObject* area = VornEngine::SceneObject::Create("Drop Area");
    area->Transform()->SetParent(root->Transform(), false);
    picker->m_dropArea = area->AddComponent<TexturePickerDropArea>();
    picker->Init(Reflection::Value(owner), &Reflection::Registry::Member(&Textured::texture), true);
  }
  bench.Engine().Tick(kFrame);
  bench.Engine().Tick(kFrame);
  for (auto _ : state) bench.Engine().Tick(kFrame);
  state.counters["pickers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_IdleFrameOfPollingTexturePickers)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
