#include "ui_controls/MultiToggle.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Find.h"
#include "ui_controls/MultiToggleLayer.h"
#include "ui_controls/MultiTogglePanel.h"
#include "ui_controls/RectTransformExtensions.h"

namespace Arbelt::UIControls {

using VornEngine::UI::RectTransform;
using VornEngine::UI::Toggle;
using Listener = Toggle::ToggleEvent::Listener;

MultiToggle& MultiToggle::operator=(const MultiToggle& other) {
  UIBehaviour::operator=(other);
  m_location = other.m_location;
  m_panel = other.m_panel;
  m_mainToggleIndex = other.m_mainToggleIndex;
  return *this;
}

void MultiToggle::OnCreate() {
  if (MultiToggleLayer* layer = VornEngine::FindFirst<MultiToggleLayer>()) m_layer = layer->Rect();
  if (MultiTogglePanel* panel = m_panel.Get()) panel->SceneObject()->SetActive(false);
}

void MultiToggle::OnFirstFrame() {
  MultiTogglePanel* panel = m_panel.Get();
  if (!panel) return;
  panel->Toggle = this;
  m_toggles.clear();
  for (Toggle* toggle : panel->SceneObject()->GetComponentsInChildren<Toggle>(true)) m_toggles.emplace_back(toggle);
  SelectToggle(m_mainToggleIndex);
  ListenToAlternatives(true);
}

void MultiToggle::SelectToggle(int index) {
  if (index < 0 || index >= static_cast<int>(m_toggles.size()) || !m_toggles[static_cast<std::size_t>(index)]) {
    VornEngine::Debug::LogError(fmt::format("No alternative toggle {} among {}", index, m_toggles.size()));
    return;
  }
  m_mainToggleIndex = index;
  if (Toggle* previous = m_mainToggle.Get()) {
    previous->OnValueChanged().RemoveListener(Listener::Bind(this, &MultiToggle::OnMainToggleValueChanged));
    Destroy(previous->SceneObject());
  }
  for (std::size_t i = 0; i < m_toggles.size(); ++i) {
    if (Toggle* toggle = m_toggles[i].Get()) toggle->SceneObject()->SetActive(static_cast<int>(i) != index);
  }
  const Toggle* chosen = m_toggles[static_cast<std::size_t>(index)].Get();
  VornEngine::SceneObject* copy = Instantiate(chosen->SceneObject(), Transform());
  Toggle* main = copy->GetComponent<Toggle>();
  main->OnValueChanged().RemoveAllListeners();
  main->SetGroup(nullptr);
  copy->SetActive(true);
  main->OnValueChanged().AddListener(Listener::Bind(this, &MultiToggle::OnMainToggleValueChanged));
  if (auto* rect = dynamic_cast<RectTransform*>(copy->Transform())) {
    RectTransformExtensions::Stretch(*rect);
    rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
  m_mainToggle = main;
}

void MultiToggle::OnMainToggleValueChanged(bool isOn) {
  MultiTogglePanel* panel = m_panel.Get();
  if (isOn && panel && !panel->SceneObject()->ActiveSelf()) {
    OpenPanel();
  } else if (Toggle* main = m_mainToggle.Get()) {
    main->SetIsOn(true);
  }
}

void MultiToggle::OpenPanel() {
  MultiTogglePanel& panel = *m_panel;
  auto* rect = dynamic_cast<RectTransform*>(panel.Transform());
  if (rect) {
    const bool horizontal = m_location == RectTransform::Edge::Left || m_location == RectTransform::Edge::Right;
    rect->SetInsetAndSizeFromParentEdge(m_location, -5.0f, horizontal ? rect->Rect().width : rect->Rect().height);
  }
  panel.SceneObject()->SetActive(true);
  if (RectTransform* layer = m_layer.Get()) panel.Transform()->SetParent(layer, true);
  if (Toggle* alternative = m_toggles[static_cast<std::size_t>(m_mainToggleIndex)].Get()) alternative->SetIsOn(true);
}

// The chosen alternative stays on while hidden, and a toggle group only reaches the shown ones, so the alternative
// just switched on is the first shown one that is on; it becomes the main toggle, the others go off and the choice
// closes the flyout.
void MultiToggle::OnToggleValueChanged(bool isOn) {
  ListenToAlternatives(false);
  if (isOn) {
    const int chosen = FirstShownOn();
    if (chosen >= 0) {
      for (std::size_t i = 0; i < m_toggles.size(); ++i) {
        if (m_toggles[i] && static_cast<int>(i) != chosen) m_toggles[i]->SetIsOnWithoutNotify(false);
      }
      SelectToggle(chosen);
    }
  } else if (Toggle* main = m_mainToggle.Get()) {
    main->SetIsOnWithoutNotify(false);
  }
  if (MultiTogglePanel* panel = m_panel.Get()) panel->Hide();
  ListenToAlternatives(true);
}

int MultiToggle::FirstShownOn() const {
  for (std::size_t i = 0; i < m_toggles.size(); ++i) {
    const Toggle* toggle = m_toggles[i].Get();
    if (toggle && toggle->IsOn() && toggle->SceneObject()->ActiveSelf()) return static_cast<int>(i);
  }
  return -1;
}

void MultiToggle::ListenToAlternatives(bool listen) {
  const Listener listener = Listener::Bind(this, &MultiToggle::OnToggleValueChanged);
  for (const auto& toggle : m_toggles) {
    if (!toggle) continue;
    if (listen) {
      toggle->OnValueChanged().AddListener(listener);
    } else {
      toggle->OnValueChanged().RemoveListener(listener);
    }
  }
}

}  // namespace Arbelt::UIControls
