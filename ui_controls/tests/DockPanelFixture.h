#pragma once
// A dock panel from the template factory over an overlay canvas at a fixed screen size, with an event system.

#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/Region.h"
#include "ui_controls/Tab.h"

namespace Arbelt::UIControls::Testing {

class DockPanelTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(1280, 720, 96.0f);
    VornEngine::UI::UIFactory::CreateEventSystem();
    canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    VornEngine::UI::Canvas::ForceUpdateCanvases();
    panel = DockTemplates::CreateDockPanel(canvas);
  }

  Region& Root() const { return *panel->RootRegion(); }

  // A window's content: a rectangle outside any region until it is added.
  VornEngine::UI::RectTransform* NewContent(const std::string& name) const {
    return VornEngine::SceneObject::Create(name)->AddComponent<VornEngine::UI::RectTransform>();
  }
  std::shared_ptr<LayoutInfo> Leaf(const std::string& name) const {
    return std::make_shared<LayoutInfo>(NewContent(name), name, nullptr);
  }
  // Adds a window named `name` to the region, as a tab or on a side.
  VornEngine::UI::RectTransform* AddWindow(Region& region, const std::string& name,
                                           RegionSplitType split = RegionSplitType::None, float share = 0.3f) {
    VornEngine::UI::RectTransform* content = NewContent(name);
    region.Add(nullptr, name, content, false, split, share);
    return content;
  }

  VornEngine::UI::RectTransform* canvas = nullptr;
  DockPanel* panel = nullptr;
};

}  // namespace Arbelt::UIControls::Testing
