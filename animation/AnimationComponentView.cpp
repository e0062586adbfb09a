/*
 * Binds one dialog row to a property and passes a click on its button first to the properties
 * view, which copies the property, then to the dialog, which drops it. Whether the row is a header
 * or a member is read from the property's Parent, which is expired for a header.
 */
#include "animation/AnimationComponentView.h"

#include <utility>

#include "animation/AnimationPropertiesView.h"
#include "animation/IAnimationSelectPropertiesDialog.h"

namespace Arbelt::DaRevadi {

void AnimationComponentView::OnCreate() {
  if (m_addPropertyButton) m_addPropertyButton->OnClick().AddListener(AddHandler());
}

void AnimationComponentView::OnDestroy() {
  if (m_addPropertyButton) m_addPropertyButton->OnClick().RemoveListener(AddHandler());
}

// Builds an equal delegate for adding and removing, so no copy of it has to be stored.
VornEngine::Delegate<void()> AnimationComponentView::AddHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &AnimationComponentView::OnAdd);
}

void AnimationComponentView::SetItem(std::shared_ptr<QvCommon::RuntimeAnimationProperty> item) {
  if (!item) return;
  m_item = std::move(item);
  const bool isProperty = !m_item->Parent.expired();
  if (m_label) m_label->SetText(isProperty ? m_item->PropertyDisplayName : m_item->ComponentDisplayName);
  // Both states are set on each bind, so a row that showed a header before gets its button back
  // for a member.
  if (m_addPropertyButton) m_addPropertyButton->SetInteractable(isProperty);
  if (m_addButtonCanvasGroup) m_addButtonCanvasGroup->SetAlpha(isProperty ? 1.0f : 0.0f);
}

void AnimationComponentView::OnAdd() {
  // The row may be rebound or destroyed by the dialog below: keep the property alive through both calls.
  const std::shared_ptr<QvCommon::RuntimeAnimationProperty> item = m_item;
  if (!item || item->Parent.expired()) return;
  if (View) View->AddProperty(*item);
  if (Dialog) Dialog->RemoveProperty(item);
}

}  // namespace Arbelt::DaRevadi
