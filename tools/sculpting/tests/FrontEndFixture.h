#pragma once
// The front end's fixture: the sculpt fixture plus the touch library, the toast strip, a UI canvas with a toolbar
// panel in the lower left corner (over which the pointer counts as over the UI), a brush cursor with a UI image,
// and the front end set up on its own object with the worker it makes.

#include <string>

#include "core/Tapwell.h"
#include "core/Toast.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/Text.h"
#include "tools/sculpting/Carvix_Realtime.h"
#include "tools/sculpting/Carvix_Thread.h"
#include "tools/sculpting/tests/SculptFixture.h"

namespace Carvix::Testing {

class FrontEndFixture : public SculptFixture {
 protected:
  void SetUp() override {
    SculptFixture::SetUp();
    VornEngine::SceneObject::Create("Tapwell")->AddComponent<Arbelt::QvCommon::Tapwell>();
    auto* toastObject = VornEngine::SceneObject::Create("Toast");
    toast = toastObject->AddComponent<Arbelt::QvCommon::Toast>();
    toast->cg = toastObject->AddComponent<VornEngine::UI::CanvasGroup>();
    auto* strip = VornEngine::SceneObject::Create("Strip");
    strip->AddComponent<VornEngine::UI::RectTransform>();
    toast->text = strip->AddComponent<VornEngine::UI::Text>();
    auto* canvas = VornEngine::SceneObject::Create("Canvas");
    auto* canvasRect = canvas->AddComponent<VornEngine::UI::RectTransform>();
    canvas->AddComponent<VornEngine::UI::Canvas>();
    canvas->AddComponent<VornEngine::UI::GraphicRaycaster>();
    VornEngine::UI::Canvas::ForceUpdateCanvases();
    auto* panel = VornEngine::SceneObject::Create("Toolbar");
    auto* rect = panel->AddComponent<VornEngine::UI::RectTransform>();
    rect->SetParent(canvasRect, false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({200, 200});
    rect->SetAnchoredPosition({100, 100});
    panel->AddComponent<VornEngine::UI::Image>();
    auto* events = VornEngine::SceneObject::Create("EventSystem");
    events->AddComponent<VornEngine::UI::EventSystem>();
    events->AddComponent<VornEngine::UI::StandaloneInputModule>();
    cursor = VornEngine::SceneObject::Create("Cursor");
    auto* image = VornEngine::SceneObject::Create("CursorImage");
    image->AddComponent<VornEngine::UI::RectTransform>()->SetParent(cursor->Transform(), false);
    cursorImage = image->AddComponent<VornEngine::UI::Image>();
    Tick();
  }

  // The front end on an object of its own, configured before it is created.
  Carvix_Realtime* FrontEnd(bool multithreading = true) {
    auto* object = VornEngine::SceneObject::Create("Sculpting");
    object->SetActive(false);
    auto* front = object->AddComponent<Carvix_Realtime>();
    front->mainCamera = camera;
    front->targetBrush = cursor;
    front->useMultithreading = multithreading;
    object->SetActive(true);
    return front;
  }
  // Ticks until the worker's thread runs (or, without multithreading, until its object exists).
  ::testing::AssertionResult WorkerReady(bool thread = true) {
    return TickUntil([&] { return Carvix_Thread::Instance && (!thread || Carvix_Thread::Instance->HasThread()); });
  }
  VornEngine::Vector2 ScreenOf(const VornEngine::Vector3& world) const {
    const VornEngine::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // Ticks in real time until the predicate holds, so that worker passes can land.
  ::testing::AssertionResult TickWhile(const std::function<bool()>& waiting, int frames = 3000) {
    return TickUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return !waiting();
        },
        frames);
  }
  std::string ToastText() const { return toast->text->GetText(); }

  Arbelt::QvCommon::Toast* toast = nullptr;
  VornEngine::SceneObject* cursor = nullptr;
  VornEngine::UI::Image* cursorImage = nullptr;
};

}  // namespace Carvix::Testing
