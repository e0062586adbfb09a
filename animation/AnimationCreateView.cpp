/*
 * Passes the button's clicks on as the view's own Click event, listening from creation until
 * destruction.
 */
#include "animation/AnimationCreateView.h"

namespace Arbelt::DaRevadi {

void AnimationCreateView::OnCreate() {
  if (m_createButton) m_createButton->OnClick().AddListener(ClickHandler());
}

void AnimationCreateView::OnDestroy() {
  if (m_createButton) m_createButton->OnClick().RemoveListener(ClickHandler());
}

VornEngine::Delegate<void()> AnimationCreateView::ClickHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &AnimationCreateView::OnClick);
}

}  // namespace Arbelt::DaRevadi
