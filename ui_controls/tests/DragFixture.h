#pragma once
// Row drags through the scripted mouse on the list fixture, with the drag events recorded by name.

#include <string>
#include <vector>

#include "ui_controls/VirtualizingItemDropMarker.h"
#include "ui_controls/tests/ItemsControlFixture.h"

namespace Arbelt::UIControls::Testing {

class DragTest : public ItemsControlTest {
 protected:
  void Record() {
    const auto note = [this](const std::string& name) { return [this, name](auto&&...) { events.push_back(name); }; };
    Control()->ItemBeginDrag.Subscribe(note("begin"));
    Control()->ItemDragEnter.Subscribe(note("enter"));
    Control()->ItemDragExit.Subscribe(note("exit"));
    Control()->ItemBeginDrop.Subscribe(note("beginDrop"));
    Control()->ItemDrop.Subscribe([this](VornEngine::Object*, ItemDropArgs& args) {
      events.push_back("drop");
      dropAction = args.Action;
    });
    Control()->ItemEndDrag.Subscribe(note("end"));
  }

  // Presses at from and moves to to in small steps, one frame each; the release is the caller's.
  void DragTo(VornEngine::Vector2 from, VornEngine::Vector2 to) {
    Press(from);
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step) {
      Input().MoveMouse(from + (to - from) * (static_cast<float>(step) / kSteps));
      Tick();
    }
  }
  void DragAndDrop(VornEngine::Vector2 from, VornEngine::Vector2 to) {
    DragTo(from, to);
    Release();
  }

  std::vector<int> Order() const {
    std::vector<int> ints;
    for (const Reflection::Value& item : *Control()->Items()) ints.push_back(item.Get<int>());
    return ints;
  }
  // The events without the repeated exits and enters of the rows crossed on the way.
  std::vector<std::string> Ends() const {
    std::vector<std::string> ends(events.begin(), events.begin() + 2);
    ends.insert(ends.end(), events.end() - 3, events.end());
    return ends;
  }
  VirtualizingItemDropMarker& Marker() const { return *Control()->DropMarker(); }

  std::vector<std::string> events;
  ItemDropAction dropAction = ItemDropAction::None;
};

}  // namespace Arbelt::UIControls::Testing
