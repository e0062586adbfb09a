/*
 * Works out from the screen's pixels and dpi whether it is phone-sized and which UI scale makes a
 * tab finger-high. Layout puts the built-in windows into one tab group, and Arrange shifts the
 * rectangles of an editor that already exists. PhoneUIScale hands the computed scale to the
 * settings component when the extension starts.
 */
#include "samples/editor_examples/PhoneScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/QvEAppearance.h"
#include "editor_shell/WindowManager.h"
#include "platform/ui/LayoutElement.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/Tab.h"
#include "platform/engine/Screen.h"
#include "ui_controls/LayoutInfo.h"

namespace Tavrin::Samples {

namespace {

constexpr float kMillimetresPerInch = 25.4f;

}  // namespace

bool PhoneScreen::IsPhone() {
  constexpr float kLongestPhoneShortSideInches = 3.5f;
  // The smaller side is taken so that turning the phone does not change the answer: 1080 x 2400
  // pixels at 400 dpi give 1080 / 400 = 2.7 inches either way, which is under the limit.
  const float shortSide = static_cast<float>(std::min(VornEngine::Screen::Width(), VornEngine::Screen::Height()));
  return shortSide / VornEngine::Screen::Dpi() < kLongestPhoneShortSideInches;
}

float PhoneScreen::FingerScale() {
  constexpr float kTabUnits = 24.0f;
  constexpr float kTabMillimetres = 6.0f;
  const float pixels = kTabMillimetres / kMillimetresPerInch * VornEngine::Screen::Dpi();
  // Rounded up to a tenth, as rounding down could fall short of 6 mm. At 400 dpi, 6 mm are about
  // 94.5 pixels, 94.5 / 24 is about 3.94, and the scale becomes 4.0.
  return std::ceil(pixels / kTabUnits * 10.0f) / 10.0f;
}

Arbelt::QvCommon::IWindowManager::Layout PhoneScreen::Layout(Arbelt::QvCommon::IWindowManager* wm) {
  using N = Arbelt::DaRevadi::BuiltInWindowNames;
  std::vector<std::shared_ptr<Arbelt::UIControls::LayoutInfo>> tabs;
  for (const std::string* type : {&N::Scene, &N::Hierarchy, &N::Inspector, &N::Project, &N::Console, &N::Game}) {
    // A window type for which no layout is made is left out, so the group holds no null tab.
    if (auto leaf = wm->CreateLayoutInfo(*type)) tabs.push_back(std::move(leaf));
  }
  return Arbelt::UIControls::LayoutInfo::Group(std::move(tabs));
}

void PhoneScreen::Arrange(VornEngine::SceneObject& editor) {
  constexpr float kRow = 24.0f;
  auto* manager = editor.GetComponent<Arbelt::DaRevadi::WindowManager>();
  auto* appearance = editor.GetComponent<Arbelt::DaRevadi::QvEAppearance>();
  if (!manager || !appearance) return;
  // The menu bar grows a second row, which the docked windows make room for, and the strip stands in it.
  if (VornEngine::UI::RectTransform* menu = appearance->m_mainMenu.Get()) menu->SetSizeDelta({0, 2 * kRow});
  if (auto* docked = manager->m_dockPanels ? dynamic_cast<VornEngine::UI::RectTransform*>(
                                               manager->m_dockPanels->Transform())
                                         : nullptr) {
    docked->SetOffsetMax({docked->OffsetMax().x, -2 * kRow});
  }
  if (VornEngine::UI::RectTransform* tools = manager->m_toolsRoot.Get()) {
    // The strip spans from 48 to 24 units below its anchor, the second of the two rows, and leaves
    // the first to the menus.
    tools->SetOffsetMin({0, -2 * kRow});
    tools->SetOffsetMax({0, -kRow});
  }
  Arbelt::UIControls::Tab* tab = manager->m_dockPanels ? manager->m_dockPanels->TabPrefab() : nullptr;
  if (auto* element = tab ? tab->GetComponent<VornEngine::UI::LayoutElement>() : nullptr) {
    // Set on the prefab, so that tabs made from it carry the minimum and a layout group cannot
    // squeeze them below their preferred width.
    element->SetMinWidth(element->PreferredWidth());
  }
}

void PhoneUIScale::OnInit() {
  EditorExtension::OnInit();
  auto* settings = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::ISettingsComponent>();
  if (!settings) return;
  // The prefix goes in before any value is set, so that the values are kept under the samples'
  // keys.
  settings->SetSettingsKeyPrefix("Tavrin.Samples.Editor.");
  settings->SetUIAutoScale(false);
  settings->SetUIScale(PhoneScreen::FingerScale());
  settings->EndEditUIScale();
}

}  // namespace Tavrin::Samples
