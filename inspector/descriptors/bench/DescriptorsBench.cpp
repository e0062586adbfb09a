// The conditional blocks' speed bars: a block over many components built again after a row that decides which
// rows exist was changed (the descriptor's rows and every property editor).

#include <benchmark/benchmark.h>

#include <vector>

#include "editor_shell/QvEDeps.h"
#include "inspector/ComponentEditor.h"
#include "inspector/EditorsMap.h"
#include "inspector/EnumEditor.h"
#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/Image.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// The block the inspector shows for the components, built.
template <class T>
ComponentEditor* Block(Tavrin::Testing::BenchEngine& bench, const std::vector<T*>& components) {
  VornEngine::SceneObject::Create("Deps")->AddComponent<QvCommon::QvEDeps>();
  auto* map = VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
  bench.Engine().Tick(kFrame);
  VornEngine::SceneObject* prefab = map->GetObjectEditor(Reflection::TypeOf<T>(), false);
  auto* block = VornEngine::Object::Instantiate(prefab)->GetComponent<ComponentEditor>();
  Models::ObjectValues values;
  for (T* component : components) values.emplace_back(component);
  block->SetComponents(values);
  bench.Engine().Tick(kFrame);
  return block;
}

// Writes the block's type row back and forth between two values; each write builds the block again.
template <class T>
void TypeChanges(benchmark::State& state, Tavrin::Testing::BenchEngine& bench, ComponentEditor* block, int first,
                 int second) {
  bool flip = false;
  for (auto _ : state) {
    auto* type = dynamic_cast<EnumEditor*>(block->GetPropertyEditor(Reflection::TypeOf<T>().GetProperty("type")));
    type->SetValue(flip ? first : second);
    flip = !flip;
    state.PauseTiming();
    bench.Engine().Tick(kFrame);  // the old rows go
    state.ResumeTiming();
  }
}

// 50 lights switched between directional and spot (10 and 17 rows). Bar: 16 ms.
void BM_LightBlockOf50RebuiltAfterATypeChange(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes);
  std::vector<VornEngine::Light*> lights;
  for (int i = 0; i < 50; ++i) {
    lights.push_back(VornEngine::SceneObject::Create("Light")->AddComponent<VornEngine::Light>());
    lights.back()->SetType(VornEngine::LightType::Directional);
    lights.back()->SetShadows(VornEngine::LightShadows::Soft);
  }
  ComponentEditor* block = Block(bench, lights);
  TypeChanges<VornEngine::Light>(state, bench, block, static_cast<int>(VornEngine::LightType::Directional),
                                 static_cast<int>(VornEngine::LightType::Spot));
}
BENCHMARK(BM_LightBlockOf50RebuiltAfterATypeChange)->Unit(benchmark::kMillisecond);

// 200 images of one texture switched between simple and filled (7 and 12 rows). Bar: 16 ms.
void BM_ImageBlockOf200RebuiltAfterATypeChange(benchmark::State& state) {
  using VornEngine::UI::Image;
  Tavrin::Testing::BenchEngine bench(Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes);
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(16, 16);
  VornEngine::Sprite* sprite =
      VornEngine::Sprite::Create(texture, VornEngine::Rect(0, 0, 16, 16), VornEngine::Vector2(0.5f, 0.5f));
  std::vector<Image*> images;
  for (int i = 0; i < 200; ++i) {
    images.push_back(VornEngine::SceneObject::Create("Image")->AddComponent<Image>());
    images.back()->SetSprite(sprite);
    images.back()->SetFillMethod(Image::FillMethod::Radial360);
  }
  ComponentEditor* block = Block(bench, images);
  TypeChanges<Image>(state, bench, block, static_cast<int>(Image::Type::Simple), static_cast<int>(Image::Type::Filled));
}
BENCHMARK(BM_ImageBlockOf200RebuiltAfterATypeChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
