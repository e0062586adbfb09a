#include "ui_controls/HeaderPanel.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "ui_controls/TransformChildrenChangeListener.h"

namespace Arbelt::UIControls {

using VornEngine::UI::LayoutElement;
using VornEngine::UI::RectTransform;

namespace {

float TallestChild(const VornEngine::Transform& parent) {
  float height = 0.0f;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (auto* element = parent.GetChild(i)->SceneObject()->GetComponent<LayoutElement>()) {
      height = std::max(height, std::max(element->PreferredHeight(), element->MinHeight()));
    }
  }
  return height;
}

}  // namespace

HeaderPanel& HeaderPanel::operator=(const HeaderPanel& other) {
  UIBehaviour::operator=(other);
  IsVisible = other.IsVisible;
  m_tabPanel = other.m_tabPanel;
  return *this;
}

void HeaderPanel::OnCreate() { m_layoutElement = SceneObject()->GetComponent<LayoutElement>(); }

void HeaderPanel::OnFirstFrame() {
  if (RectTransform* strip = m_tabPanel.Get()) {
    auto* listener = strip->SceneObject()->GetComponent<TransformChildrenChangeListener>();
    if (!listener) listener = strip->SceneObject()->AddComponent<TransformChildrenChangeListener>();
    m_childrenChanged = listener->TransformChildrenChanged.Subscribe([this] { Recalculate(); });
  }
  Recalculate();
}

void HeaderPanel::Recalculate() {
  if (!m_layoutElement) return;
  const VornEngine::Transform* strip = m_tabPanel.Get();
  const float height = strip && strip->ChildCount() > 0 ? TallestChild(*strip) : TallestChild(*Transform());
  m_layoutElement->SetPreferredHeight(IsVisible ? height : 0.0f);
}

}  // namespace Arbelt::UIControls
