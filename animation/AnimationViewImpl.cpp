/*
 * Hands the editor's active selected object to the AnimationView beside it, once at the first
 * frame and again on each selection change, both through OnSelectionChanged.
 */
#include "animation/AnimationViewImpl.h"

#include <functional>

#include "animation/AnimationView.h"
#include "core/IQvE.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

namespace {

QvCommon::IRuntimeSelection* SelectionOf(const AnimationView* view) {
  QvCommon::IQvE* editor = view ? view->Editor() : nullptr;
  return editor ? editor->Selection() : nullptr;
}

}  // namespace

void AnimationViewImpl::OnFirstFrame() {
  m_animationView = SceneObject()->GetComponent<AnimationView>();
  if (QvCommon::IRuntimeSelection* selection = SelectionOf(m_animationView.Get())) {
    m_selectionChanged = selection->SelectionChanged().Subscribe(std::function<void(const QvCommon::ObjectArray&)>(
        [this](const QvCommon::ObjectArray& unselected) { OnSelectionChanged(unselected); }));
  }
  // Takes over what is already selected without waiting for a change. The empty list does no harm,
  // as the handler reads the selection itself and ignores its argument.
  OnSelectionChanged({});
}

// The handler captures this, so it must not outlive the component.
void AnimationViewImpl::OnDestroy() { m_selectionChanged.Disconnect(); }

void AnimationViewImpl::OnSelectionChanged(const QvCommon::ObjectArray&) {
  AnimationView* view = m_animationView.Get();
  if (!view) return;
  QvCommon::IRuntimeSelection* selection = SelectionOf(view);
  view->SetTargetGameObject(selection ? selection->ActiveGameObject() : nullptr);
}

}  // namespace Arbelt::DaRevadi
