#pragma once
// Overlay canvases with graphics on them, and the UI draws the recording device saw.

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/graphics/RecordedFrame.h"
#include "platform/graphics/RecordingDevice.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasBatcher.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/tests/UiLayoutFixture.h"

namespace VornEngine::UI::Testing {

class UiGraphicsTest : public UiLayoutTest {
 protected:
  void SetUp() override {
    UiLayoutTest::SetUp();
    SetScreen(800, 600, 96);
  }

  Canvas* NewCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Canvas* canvas = SceneObject::Create(name)->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }
  static RectTransform& RectOf(const Component& c) { return static_cast<RectTransform&>(*c.Transform()); }

  // A graphic of type T under the parent, its rectangle's lower left at (x, y) of the parent's centre.
  template <class T>
  T* Add(const std::string& name, Component& parent, Vector2 position, Vector2 size) {
    RectTransform* rect = NewRect(name, &RectOf(parent), size);
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(position);
    return rect->SceneObject()->template AddComponent<T>();
  }

  // The UI draws of the last frame, in order.
  std::vector<DrawCommand> UIDraws() {
    std::vector<DrawCommand> draws;
    const RecordedFrame* frame = Recording().LastFrame();
    if (!frame) return draws;
    for (const RecordedDraw* draw : frame->AllDraws()) {
      if (draw->command.source == DrawSource::Canvas) draws.push_back(draw->command);
    }
    return draws;
  }
};

}  // namespace VornEngine::UI::Testing
