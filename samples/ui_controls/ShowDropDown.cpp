/*
 * Connects the button on its own object to the dock panel found above it, from the first frame
 * until destruction. Each click builds a new content object and a new tab and hands both to the
 * panel.
 */
#include "samples/ui_controls/ShowDropDown.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::UIControls::DockPanels {

namespace {
using Listener = VornEngine::UI::Button::ButtonClickedEvent::Listener;
}  // namespace

void ShowDropDown::OnFirstFrame() {
  m_showDropDownButton = GetComponent<VornEngine::UI::Button>();
  m_dockPanels = SceneObject()->GetComponentInParent<DockPanel>(false, true);
  if (m_showDropDownButton) m_showDropDownButton->OnClick().AddListener(Listener::Bind(this, &ShowDropDown::OnClick));
}

void ShowDropDown::OnDestroy() {
  // Removal binds the same object and method again, so this pair must match the one in
  // OnFirstFrame. The button is null when the first frame never came.
  if (m_showDropDownButton) m_showDropDownButton->OnClick().RemoveListener(Listener::Bind(this, &ShowDropDown::OnClick));
}

void ShowDropDown::OnClick() {
  if (!m_dockPanels) return;
  VornEngine::SceneObject* content = VornEngine::SceneObject::Create("Empty");
  auto* rect = content->AddComponent<VornEngine::UI::RectTransform>();
  content->AddComponent<VornEngine::UI::Image>()->SetColor(kContentColor);
  Tab* tab = VornEngine::Object::Instantiate(m_dockPanels->TabPrefab());
  m_dockPanels->AddDropdownRegion(tab, rect, GetComponent<VornEngine::UI::RectTransform>(), {300.0f, 400.0f}, false);
}

}  // namespace Arbelt::UIControls::DockPanels
