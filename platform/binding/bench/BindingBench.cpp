// Costs of the binding layer: notices reaching bound controls, rebinding template rows, connecting deep bindings,
// and the observable collection and typed sequence reads a virtualizing list leans on.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/binding/MemberBinding.h"
#include "platform/binding/ObservableCollection.h"
#include "platform/binding/PropertyChangeNotifier.h"
#include "platform/binding/PropertySync.h"
#include "platform/binding/RegisterBindingTypes.h"
#include "platform/binding/Template.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Reflection::Value;
using Tavrin::Testing::BenchEngine;

constexpr int kWatched = 10000;

// A view model with kWatched integer properties "P0" … "P9999", each announcing its own change.
class WideViewModel : public Binding::PropertyChangeNotifier {
 public:
  // Sized once to kWatched zeros, so Get and Set take indices from 0 to 9999 and do no check of
  // their own.
  WideViewModel() : m_values(kWatched, 0) {}
  int Get(int i) const { return m_values[static_cast<std::size_t>(i)]; }
  // Announces also when the value is equal, so each call costs one full notice. The store comes
  // first because watchers read the property back inside the notice.
  void Set(int i, int value) {
    m_values[static_cast<std::size_t>(i)] = value;
    RaisePropertyChanged(Name(i));
  }
  // The names are built on the first call and then shared, so Set adds no string formatting to the
  // measured time. Registration uses the same strings, which is what makes a notice match its
  // property.
  static const std::string& Name(int i) {
    static const std::vector<std::string> names = [] {
      std::vector<std::string> all;
      for (int n = 0; n < kWatched; ++n) all.push_back("P" + std::to_string(n));
      return all;
    }();
    return names[static_cast<std::size_t>(i)];
  }

 private:
  std::vector<int> m_values;
};

// A plain object that announces nothing: it is a target to write into, so the timings hold no
// notices from the receiving side.
class Control {
 public:
  int Value() const { return m_value; }
  void SetValue(int value) { m_value = value; }

 private:
  int m_value = 0;
};

// The view model behind the row and depth benchmarks. Its property name must stay "Value", as in
// the registration and in the reference that CellBinding uses.
class RowViewModel : public Binding::PropertyChangeNotifier {
 public:
  int Value() const { return m_value; }
  void SetValue(int value) { SetProperty(m_value, value, "Value"); }

 private:
  int m_value = 0;
};

// The component counterpart of Control, since CellBinding's view end point refers to a component
// in the scene.
class CellControl : public VornEngine::ScriptBehaviour {
 public:
  int Value() const { return m_value; }
  void SetValue(int value) { m_value = value; }

 private:
  int m_value = 0;
};

// A one-way binding as the toolkit's control bindings make them: an end point on each side, a synchroniser and a
// watcher.
class CellBinding : public Binding::MemberBinding {
 protected:
  // The synchroniser must exist before the first copy and before the watcher, whose callback uses
  // it. The first copy brings the control up to date without waiting for a change.
  void Connect() override {
    m_sync.emplace(MakeViewModelEndPoint("Bench.RowViewModel.Value", "", nullptr),
                   MakeViewEndPoint("CellControl.Value", "", nullptr, this));
    m_sync->SyncFromSource();
    m_watcher = m_sync->Source().Watch([this] { m_sync->SyncFromSource(); });
  }
  // Reverse order of Connect: the callback dereferences m_sync, so the watcher has to be gone
  // before the synchroniser is.
  void Disconnect() override {
    m_watcher.Dispose();
    m_sync.reset();
  }

 private:
  std::optional<Binding::PropertySync> m_sync;
  Binding::PropertyWatcher m_watcher;
};

// Offers its view model to bindings below it. The type name equals the part before the last point
// in CellBinding's reference "Bench.RowViewModel.Value".
class RowProvider : public VornEngine::ScriptBehaviour, public Binding::IViewModelProvider {
 public:
  Value GetViewModel() override { return ViewModel; }
  std::string GetViewModelTypeName() override { return "Bench.RowViewModel"; }
  Value ViewModel;
};

// The libraries' types are registered before the bench's own, which name ScriptBehaviour,
// MemberBinding and the binding interfaces.
void RegisterBenchTypes() {
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  Binding::RegisterBindingTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Bench");
  auto wide = module.Class<WideViewModel>("Bench", "WideViewModel").Implements<Binding::INotifyPropertyChanged>();
  // One property per index. The accessors capture i by value because they are called long after
  // the loop has ended.
  for (int i = 0; i < kWatched; ++i) {
    wide.Property(
        WideViewModel::Name(i), [i](const WideViewModel& model) { return model.Get(i); },
        [i](WideViewModel& model, int value) { model.Set(i, value); });
  }
  module.Class<Control>("Bench", "Control").Property("Value", &Control::Value, &Control::SetValue);
  module.Class<RowViewModel>("Bench", "RowViewModel")
      .Implements<Binding::INotifyPropertyChanged>()
      .Property("Value", &RowViewModel::Value, &RowViewModel::SetValue);
  module.Component<CellControl, VornEngine::ScriptBehaviour>("Bench", "CellControl")
      .Property("Value", &CellControl::Value, &CellControl::SetValue);
  module.Component<CellBinding, Binding::MemberBinding>("Bench", "CellBinding");
  module.Component<RowProvider, VornEngine::ScriptBehaviour>("Bench", "RowProvider")
      .Implements<Binding::IViewModelProvider>();
  Binding::RegisterObservableCollection<int>(module, "Bench", "ObservableCollection<int>");
}

// kWatched properties, each watched and synchronised into its own control.
struct WideBinding {
  WideBinding() : model(std::make_shared<WideViewModel>()) {
    // Watchers keep references to elements of syncs, so the vector must not reallocate or grow
    // once they are made. That is also why watching has a loop of its own, after the last
    // synchroniser is in place.
    syncs.reserve(kWatched);
    for (int i = 0; i < kWatched; ++i) {
      controls.push_back(std::make_shared<Control>());
      // End points built directly, with no adapter, options or context: both sides are int
      // properties, so nothing needs converting.
      syncs.emplace_back(Binding::PropertyEndPoint(Value(model), WideViewModel::Name(i), nullptr, nullptr,
                                                   Binding::EndPointKind::ViewModel, nullptr),
                         Binding::PropertyEndPoint(Value(controls.back()), "Value", nullptr, nullptr,
                                                   Binding::EndPointKind::View, nullptr));
    }
    for (Binding::PropertySync& sync : syncs)
      watchers.push_back(sync.Source().Watch([&sync] { sync.SyncFromSource(); }));
  }
  // Members are destroyed in reverse order: the watchers go first, while the synchronisers their
  // callbacks refer to still exist.
  std::shared_ptr<WideViewModel> model;
  std::vector<std::shared_ptr<Control>> controls;
  std::vector<Binding::PropertySync> syncs;
  std::vector<Binding::PropertyWatcher> watchers;
};

// Times a single change, at index 5000, while all the other properties are watched too; it shows
// whether the cost of a notice depends on the number of watchers.
void BM_OneNoticeAmongTenThousandWatchers(benchmark::State& state) {
  // Declared before the bindings here and below, so it outlives them.
  BenchEngine engine(RegisterBenchTypes);
  WideBinding bound;
  int value = 0;
  for (auto _ : state) bound.model->Set(kWatched / 2, ++value);
  // Checked after the timed loop: a binding that did nothing would otherwise look very fast.
  if (bound.controls[kWatched / 2]->Value() != value) state.SkipWithError("the control did not follow");
}
BENCHMARK(BM_OneNoticeAmongTenThousandWatchers)->Unit(benchmark::kMicrosecond);

// One iteration changes all 10000 properties, so the reported time is that of a whole frame, not
// of one notice.
void BM_FrameOfTenThousandChanges(benchmark::State& state) {
  BenchEngine engine(RegisterBenchTypes);
  WideBinding bound;
  int value = 0;
  for (auto _ : state) {
    ++value;
    for (int i = 0; i < kWatched; ++i) bound.model->Set(i, value);
  }
  // The first and last controls stand for the rest, so a loop that stopped short would show.
  if (bound.controls.front()->Value() != value || bound.controls.back()->Value() != value)
    state.SkipWithError("the controls did not follow");
}
BENCHMARK(BM_FrameOfTenThousandChanges)->Unit(benchmark::kMillisecond);

void BM_ReinitialiseRowOfEightBindings(benchmark::State& state) {
  BenchEngine engine(RegisterBenchTypes);
  VornEngine::SceneObject* row = VornEngine::SceneObject::Create("Row");
  // The template sits on the row and the bindings on its children, because a template serves its
  // descendants and not its own object.
  auto* holder = row->AddComponent<Binding::Template>();
  for (int i = 0; i < 8; ++i) {
    VornEngine::SceneObject* cell = VornEngine::SceneObject::Create("Cell");
    // Parented before the binding is added, so that the binding already has the template above it
    // and waits for InitChildBindings.
    cell->Transform()->SetParent(row->Transform(), false);
    cell->AddComponent<CellControl>();
    cell->AddComponent<CellBinding>();
  }
  std::vector<Value> models;
  for (int i = 0; i < 2; ++i) models.emplace_back(std::make_shared<RowViewModel>());
  int turn = 0;
  // The index runs 1, 0, 1, 0, so consecutive turns hand over different view models and each turn
  // really rebinds the row.
  for (auto _ : state) holder->InitChildBindings(models[static_cast<std::size_t>(++turn % 2)]);
}
BENCHMARK(BM_ReinitialiseRowOfEightBindings)->Unit(benchmark::kMicrosecond);

// The binding sits on the lowest of 21 objects, twenty parents below the one provider, with
// nothing in between that offers a view model.
void BM_ConnectTwentyLevelsBelowTheViewModel(benchmark::State& state) {
  BenchEngine engine(RegisterBenchTypes);
  VornEngine::SceneObject* level = VornEngine::SceneObject::Create("Top");
  level->AddComponent<RowProvider>()->ViewModel = Value(std::make_shared<RowViewModel>());
  for (int i = 0; i < 20; ++i) {
    VornEngine::SceneObject* below = VornEngine::SceneObject::Create("Level");
    below->Transform()->SetParent(level->Transform(), false);
    level = below;
  }
  level->AddComponent<CellControl>();
  auto* binding = level->AddComponent<CellBinding>();
  // The same binding is initialised again each time, so building the scene stays out of the
  // measurement.
  for (auto _ : state) binding->Initialize();
}
BENCHMARK(BM_ConnectTwentyLevelsBelowTheViewModel)->Unit(benchmark::kMicrosecond);

void BM_ObservableCollectionAdd(benchmark::State& state) {
  BenchEngine engine(RegisterBenchTypes);
  for (auto _ : state) {
    // A new collection for each iteration, so the time includes growing from empty to 100000 items
    // as well as making and destroying it.
    Binding::ObservableCollection<int> collection;
    int notices = 0;
    // One subscriber, so that each Add has someone to notify. The connection is declared last and
    // therefore ends before the counter and the collection it refers to.
    auto connection = collection.CollectionChanged().Subscribe(
        [&](Binding::INotifyCollectionChanged*, const Binding::NotifyCollectionChangedEventArgs&) { ++notices; });
    for (int i = 0; i < 100000; ++i) collection.Add(i);
    benchmark::DoNotOptimize(notices);
  }
  // Counts single additions, which lets the report give a rate per item beside the time per
  // iteration.
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ObservableCollectionAdd)->Unit(benchmark::kMillisecond);

// The items are boxed once, outside the loop. Each turn then unboxes all 100000 into a new vector
// of shared pointers, with a type check and a reference count for each item.
void BM_TypedReadOfSharedItems(benchmark::State& state) {
  BenchEngine engine(RegisterBenchTypes);
  std::vector<Value> items;
  for (int i = 0; i < 100000; ++i) items.emplace_back(std::make_shared<RowViewModel>());
  std::shared_ptr<const Binding::Sequence> sequence = Binding::Sequence::Of(std::move(items));
  for (auto _ : state) benchmark::DoNotOptimize(sequence->As<std::shared_ptr<RowViewModel>>());
}
BENCHMARK(BM_TypedReadOfSharedItems)->Unit(benchmark::kMillisecond);

}  // namespace
