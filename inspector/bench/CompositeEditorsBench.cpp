// The composite editors' speed bars: resizing a long list, a size change over many targets with the rows rebuilt,
// expanding and re-reading a custom value of many fields, and building an event editor of many entries.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/PersistentCall.h"
#include "core/VornEventBaseExtensions.h"
#include "editor_shell/QvEDeps.h"
#include "inspector/CustomTypeEditor.h"
#include "inspector/EditorsMap.h"
#include "inspector/IListEditor.h"
#include "inspector/VornEventBaseEditor.h"
#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/Button.h"
#include "testing/bench_support/BenchEngine.h"

namespace Arbelt::DaRevadi {
namespace {

// One frame at 30 frames a second, about 33 ms, given to the engine as the time step.
constexpr float kFrame = 1.0f / 30.0f;

// Twenty plain fields for the custom value cases. The defaulted comparison goes field by field, so
// the values in freshly made holders are all equal.
struct Twenty {
  float f0 = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0, f8 = 0, f9 = 0;
  float f10 = 0, f11 = 0, f12 = 0, f13 = 0, f14 = 0, f15 = 0, f16 = 0, f17 = 0, f18 = 0, f19 = 0;
  bool operator==(const Twenty&) const = default;
};

// One target type for the list, array and custom value cases; each case binds just one of its
// members.
class Holder {
 public:
  std::vector<float> list;
  Reflection::Array<float> array;
  Twenty twenty;
};

using Clicked = VornEngine::UI::Button::ButtonClickedEvent;

// Holds its event by value and hands out copies, so an editor that changes what OnClick returned
// has changed nothing here until SetOnClick is called. SetOnClick reads through the pointer and
// must not be given null.
class Clickable : public VornEngine::ScriptBehaviour {
 public:
  std::shared_ptr<Clicked> OnClick() const { return std::make_shared<Clicked>(m_click); }
  void SetOnClick(std::shared_ptr<Clicked> event) { m_click = *event; }
  Clicked m_click;
};

// Passed to each case's engine. A member must be registered here before Registry::Member can look
// it up by its pointer.
void RegisterBenchTypes() {
  Arbelt::DaRevadi::RegisterInspectorDescriptorsTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Bench.Composite");
  // Reflection sees just the fields listed here, so the field count in the case names rests on
  // this list matching the struct.
  module.Struct<Twenty>("Bench.Composite", "Twenty")
      .Field("f0", &Twenty::f0)
      .Field("f1", &Twenty::f1)
      .Field("f2", &Twenty::f2)
      .Field("f3", &Twenty::f3)
      .Field("f4", &Twenty::f4)
      .Field("f5", &Twenty::f5)
      .Field("f6", &Twenty::f6)
      .Field("f7", &Twenty::f7)
      .Field("f8", &Twenty::f8)
      .Field("f9", &Twenty::f9)
      .Field("f10", &Twenty::f10)
      .Field("f11", &Twenty::f11)
      .Field("f12", &Twenty::f12)
      .Field("f13", &Twenty::f13)
      .Field("f14", &Twenty::f14)
      .Field("f15", &Twenty::f15)
      .Field("f16", &Twenty::f16)
      .Field("f17", &Twenty::f17)
      .Field("f18", &Twenty::f18)
      .Field("f19", &Twenty::f19);
  module.Class<Holder>("Bench.Composite", "Holder")
      .Field("list", &Holder::list)
      .Field("array", &Holder::array)
      .Field("twenty", &Holder::twenty);
  module.Component<Clickable, VornEngine::ScriptBehaviour>("Bench.Composite", "Clickable")
      .Property("OnClick", &Clickable::OnClick, &Clickable::SetOnClick);
}

// Each target is a separate holder with equal contents, so the targets agree on every value. Cases
// that bind only the custom value pass 0 items and leave both lists empty.
ObjectValues Holders(int count, int items) {
  ObjectValues targets;
  for (int i = 0; i < count; ++i) {
    auto holder = std::make_shared<Holder>();
    holder->list.assign(static_cast<std::size_t>(items), 1.0f);
    holder->array = Reflection::Array<float>(std::vector<float>(static_cast<std::size_t>(items), 1.0f));
    targets.emplace_back(holder);
  }
  return targets;
}

// The editor's services as the running program holds them, so a row finds them at once rather than by a search of
// the scene; and the map.
EditorsMap* Editor() {
  VornEngine::SceneObject::Create("Deps")->AddComponent<QvCommon::QvEDeps>();
  return VornEngine::SceneObject::Create("Editors")->AddComponent<EditorsMap>();
}

// V picks the row from the map, and E must be the component on that row's root object. Nothing
// here checks either step, so a type without a row or a wrong E fails at the first use of the
// result.
template <class E, class V>
E* Row(EditorsMap& map) {
  const VornEngine::SceneObject* prefab = map.GetPropertyEditor(Reflection::TypeOf<V>(), false);
  VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(prefab);
  return copy->GetComponent<E>();
}

// Handed to Resize100000 as functions rather than as references, so the lookup runs inside the
// case, after its engine has been given RegisterBenchTypes.
const Reflection::MemberInfo& ListMember() { return Reflection::Registry::Member(&Holder::list); }
const Reflection::MemberInfo& ArrayMember() { return Reflection::Registry::Member(&Holder::array); }

template <class V>
void Resize100000(benchmark::State& state, const Reflection::MemberInfo& (*member)()) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  EditorsMap* map = Editor();
  auto* editor = Row<IListEditor, V>(*map);
  editor->Init(Holders(1, 100000), &member(), {}, true);
  // Read once, outside the timing. Every iteration resizes this same value and nothing is written
  // back, so each one goes from 100,000 to 100,001 items instead of growing further.
  const Reflection::Value list = editor->GetValue(0);
  for (auto _ : state) benchmark::DoNotOptimize(editor->Resize(list, 100001));
}

// A new list or array of 100,001 items from one of 100,000. Bar: 5 ms.
void BM_ResizeList100000(benchmark::State& state) { Resize100000<std::vector<float>>(state, ListMember); }
BENCHMARK(BM_ResizeList100000)->Unit(benchmark::kMillisecond);
void BM_ResizeArray100000(benchmark::State& state) { Resize100000<Reflection::Array<float>>(state, ArrayMember); }
BENCHMARK(BM_ResizeArray100000)->Unit(benchmark::kMillisecond);

// One size change typed over 10 targets of 1,000 items, expanded, the rows built again. Bar: 33 ms.
void BM_SizeChangeOver10TargetsOf1000(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  EditorsMap* map = Editor();
  auto* editor = Row<IListEditor, std::vector<float>>(*map);
  // Set before Init so that the list is bound collapsed. It is then expanded ahead of the loop,
  // which keeps the first building of the rows out of the figure.
  editor->StartExpanded = false;
  const ObjectValues targets = Holders(10, 1000);
  editor->Init(targets, &ListMember(), {}, true);
  bench.Engine().Tick(kFrame);
  editor->Expander->SetIsOn(true);
  // The holders start with 1,000 items, so 1001 has to come first. Alternating makes every typed
  // size differ from the current one; typing the same size twice would measure an edit that
  // changes nothing.
  bool grow = true;
  for (auto _ : state) {
    editor->SizeInput->OnEndEdit().Invoke(grow ? "1001" : "1000");
    grow = !grow;
    // Only the size edit itself is timed; the frame after it runs with the clock stopped.
    state.PauseTiming();
    bench.Engine().Tick(kFrame);  // the old rows go
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SizeChangeOver10TargetsOf1000)->Unit(benchmark::kMillisecond);

// Expanding a custom value of 20 fields over 10 targets. Bar: 16 ms.
void BM_ExpandCustomValueOf20FieldsOver10Targets(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  EditorsMap* map = Editor();
  auto* editor = Row<CustomTypeEditor, Twenty>(*map);
  editor->Init(Holders(10, 0), &Reflection::Registry::Member(&Holder::twenty), {}, true);
  // A frame passes between binding and the first expansion, so what the new row does in its first
  // frame isn't timed.
  bench.Engine().Tick(kFrame);
  for (auto _ : state) {
    editor->Expander->SetIsOn(true);
    state.PauseTiming();
    // Collapsing and the frame after it are untimed. They must stay in the loop, since switching
    // on an expander that is already on would give the next iteration nothing to build.
    editor->Expander->SetIsOn(false);
    bench.Engine().Tick(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ExpandCustomValueOf20FieldsOver10Targets)->Unit(benchmark::kMillisecond);

// A re-read of that value, expanded, that finds it unchanged. Bar: 0.1 ms.
void BM_ReloadUnchangedCustomValue(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  EditorsMap* map = Editor();
  auto* editor = Row<CustomTypeEditor, Twenty>(*map);
  editor->Init(Holders(10, 0), &Reflection::Registry::Member(&Holder::twenty), {}, true);
  bench.Engine().Tick(kFrame);
  editor->Expander->SetIsOn(true);
  // Nothing in the loop writes to the holders, so every pass meets the same values. Expansion
  // happens once, before the timing.
  for (auto _ : state) editor->Reload(false);
}
// Reported in microseconds because the bar of 0.1 ms is only 100 of them.
BENCHMARK(BM_ReloadUnchangedCustomValue)->Unit(benchmark::kMicrosecond);

// Building an event editor of 50 entries over 2 targets. Bar: 16 ms.
void BM_BuildEventEditorOf50EntriesOver2Targets(benchmark::State& state) {
  Tavrin::Testing::BenchEngine bench(RegisterBenchTypes);
  EditorsMap* map = Editor();
  ObjectValues targets;
  for (int t = 0; t < 2; ++t) {
    auto* clickable = VornEngine::SceneObject::Create("Clickable")->AddComponent<Clickable>();
    QvCommon::VornEventBaseExtensions::Calls calls;
    for (int i = 0; i < 50; ++i) calls.push_back(QvCommon::PersistentCall::CreateNew());
    // Written straight to the field, because OnClick returns a copy and calls set on that would be
    // lost. Both events get 50 calls, so the shortest has 50 and the editor makes 50 rows with two
    // accessors each, 100 in all.
    QvCommon::VornEventBaseExtensions::SetPersistentCalls(clickable->m_click, calls);
    targets.emplace_back(clickable);
  }
  const Reflection::MemberInfo& member = Reflection::Registry::Member(&Clickable::OnClick);
  for (auto _ : state) {
    // The row is instantiated anew in each iteration and that is part of the figure, along with
    // the binding in Init that builds the entries.
    auto* editor = Row<VornEventBaseEditor, Clicked>(*map);
    editor->Init(targets, &member, {}, true);
    // Destroying the editor with its entries, and the frame after it, are left out of the figure.
    // Without them editors would pile up in the scene from one iteration to the next.
    state.PauseTiming();
    VornEngine::Object::DestroyImmediate(editor->SceneObject());
    bench.Engine().Tick(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildEventEditorOf50EntriesOver2Targets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Arbelt::DaRevadi
