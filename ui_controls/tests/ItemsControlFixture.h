#pragma once
// A virtualizing list from the template factory in a canvas, with an event system, driven by the scripted mouse
// and keyboard. Items are the integers 0 .. n - 1.

#include <array>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/ItemControlTemplates.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingItemsControlOf.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::UIControls::Testing {

using List = VirtualizingItemsControlOf<ItemDataBindingArgs>;

class ItemsControlTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VornEngine::UI::UIFactory::CreateEventSystem();
    canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    VornEngine::UI::Canvas::ForceUpdateCanvases();
  }

  // A list of 130 units: six rows of 20 in view.
  static ItemControlTemplates::Options SixRows() {
    ItemControlTemplates::Options options;
    options.size.y = 130.0f;
    return options;
  }
  void Make(int count, ItemControlTemplates::Options options = SixRows()) {
    options.activate = false;
    list = ItemControlTemplates::CreateVirtualizingList(canvas, options);
    list->SceneObject()->SetActive(true);
    list->SetItems(Ints(count));
    list->SelectionChanged.Subscribe(
        [this](VornEngine::Object*, SelectionChangedArgs& args) { changes.push_back(args); });
    Tick();
    Tick();
  }

  static ItemList Ints(int count, int from = 0) {
    ItemList items;
    for (int i = from; i < from + count; ++i) items.emplace_back(i);
    return items;
  }

  // The control under test: the list, or a derived fixture's own control.
  virtual VirtualizingItemsControl* Control() const { return list; }
  VirtualizingScrollRect& Scroll() const { return *Control()->ScrollRect(); }
  VirtualizingItemContainer* RowOf(int item) const { return Control()->GetItemContainer(Reflection::Value(item)); }

  // The screen point at a fraction of a row's height down from its top edge.
  VornEngine::Vector2 PointOn(int item, float down = 0.5f) const {
    std::array<VornEngine::Vector3, 4> corners;
    RowOf(item)->RectTransform()->GetWorldCorners(corners);
    const float top = corners[1].y;
    const float bottom = corners[0].y;
    return {(corners[0].x + corners[2].x) / 2, top - (top - bottom) * down};
  }
  VornEngine::Vector2 BelowRows() const {
    std::array<VornEngine::Vector3, 4> corners;
    Scroll().Viewport()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, corners[0].y + 5};
  }

  void Press(VornEngine::Vector2 at, int button = 0) {
    Input().MoveMouse(at);
    Input().PressMouseButton(button);
    Tick();
  }
  void Release(int button = 0) {
    Input().ReleaseMouseButton(button);
    Tick();
  }
  void Click(VornEngine::Vector2 at, int button = 0) {
    Press(at, button);
    Release(button);
    Tick(10, 0.1f);  // past the double-click time and the delayed edit
  }
  void ClickWith(VornEngine::KeyCode key, int item) {
    Input().PressKey(key);
    Tick();
    Click(PointOn(item));
    Input().ReleaseKey(key);
    Tick();
  }

  std::vector<int> Selected() const {
    std::vector<int> ints;
    if (Control()->SelectedItems()) {
      for (const Reflection::Value& item : *Control()->SelectedItems()) ints.push_back(item.Get<int>());
    }
    return ints;
  }

  VornEngine::UI::RectTransform* canvas = nullptr;
  List* list = nullptr;
  std::vector<SelectionChangedArgs> changes;
};

}  // namespace Arbelt::UIControls::Testing
