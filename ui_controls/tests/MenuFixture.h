#pragma once
// Menu commands declared by a test module, and a canvas with an event system and the touch library for the menu
// controls.

#include <string>
#include <vector>

#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/MenuItemInfo.h"

namespace Arbelt::UIControls::Testing {

// Calls of the declared commands, by name.
std::vector<std::string>& CommandCalls();
// What the declared validator of File/Open answers.
extern bool g_canOpen;
// Registers the test module's menu definitions and lists it among the known modules (once per process).
void RegisterTestMenus();
// The component whose instance command is Target/Ping.
class MenuTarget;
VornEngine::Object* CreateMenuTarget();

class MenuTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetScreen(1280, 720, 96.0f);
    RegisterTestMenus();
    CommandCalls().clear();
    g_canOpen = true;
    VornEngine::SceneObject::Create("Tapwell")->AddComponent<QvCommon::Tapwell>();
    VornEngine::UI::UIFactory::CreateEventSystem();
    canvas = VornEngine::UI::UIFactory::CreateCanvas()->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    VornEngine::UI::Canvas::ForceUpdateCanvases();
  }

  static std::shared_ptr<MenuItemInfo> Entry(const std::string& path, const std::string& text = {}) {
    auto entry = std::make_shared<MenuItemInfo>();
    entry->Path = path;
    entry->Text = text;
    entry->Command = path;
    return entry;
  }
  static std::vector<std::string> Paths(const MenuItemList& items) {
    std::vector<std::string> paths;
    for (const auto& item : items) paths.push_back(item->Path);
    return paths;
  }

  VornEngine::UI::RectTransform* canvas = nullptr;
};

}  // namespace Arbelt::UIControls::Testing
