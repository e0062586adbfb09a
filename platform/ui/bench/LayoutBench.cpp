// Cost of laying out a screenful of rows: a column of 1,000 rows, each row a group of its own with a label-sized
// element, rebuilt after a change that moves and resizes every row.

#include <benchmark/benchmark.h>

#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterLayoutTypes.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using namespace VornEngine;
using namespace VornEngine::UI;

using Tavrin::Testing::BenchEngine;

void RegisterLayoutBenchTypes() {
  RegisterEngineTypes();
  RegisterLayoutTypes();
}

RectTransform* NewRect(RectTransform& parent) {
  auto* rect = SceneObject::Create("Rect")->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  return rect;
}

// 500 rows of two elements: 1,000 laid-out elements, 1,501 rectangles with the rows and the column.
void LayoutRebuildOf1000Elements(benchmark::State& state) {
  BenchEngine engine(RegisterLayoutBenchTypes);
  auto* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  RectTransform* columnRect = NewRect(static_cast<RectTransform&>(*canvas->Transform()));
  columnRect->SetSizeDelta({600, 20000});
  auto* column = columnRect->SceneObject()->AddComponent<VerticalLayoutGroup>();
  column->SetChildForceExpandHeight(false);
  for (int i = 0; i < 500; ++i) {
    RectTransform* row = NewRect(*columnRect);
    row->SceneObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
    for (int j = 0; j < 2; ++j) {
      auto* element = NewRect(*row)->SceneObject()->AddComponent<LayoutElement>();
      element->SetPreferredWidth(100.0f + static_cast<float>(j) * 50.0f);
      element->SetPreferredHeight(24);
      element->SetFlexibleWidth(static_cast<float>(j));
    }
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(*columnRect);
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    column->SetSpacing(wide ? 2.0f : 1.0f);
    columnRect->SetSizeDelta({wide ? 640.0f : 600.0f, 20000});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*columnRect);
  }
}
BENCHMARK(LayoutRebuildOf1000Elements)->Unit(benchmark::kMillisecond);

// The same tree when nothing changed: the rebuild must find that out cheaply and write nothing.
void UnchangedLayoutRebuildOf1000Elements(benchmark::State& state) {
  BenchEngine engine(RegisterLayoutBenchTypes);
  auto* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  RectTransform* columnRect = NewRect(static_cast<RectTransform&>(*canvas->Transform()));
  columnRect->SetSizeDelta({600, 30000});
  columnRect->SceneObject()->AddComponent<VerticalLayoutGroup>();
  for (int i = 0; i < 1000; ++i) {
    auto* element = NewRect(*columnRect)->SceneObject()->AddComponent<LayoutElement>();
    element->SetPreferredHeight(24);
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(*columnRect);
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(*columnRect);
}
BENCHMARK(UnchangedLayoutRebuildOf1000Elements)->Unit(benchmark::kMillisecond);

}  // namespace
