#pragma once
// Binds the animation window on the same object to the editor's selection: the window animates the active selected
// object, none when nothing is selected.

#include "animation/AnimationView.h"
#include "core/IRuntimeSelection.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {


class AnimationViewImpl : public VornEngine::ScriptBehaviour {
 public:
  AnimationView* View() const { return m_animationView.Get(); }

 protected:
  void OnDestroy() override;
  virtual void OnSelectionChanged(const QvCommon::ObjectArray& unselected);

 private:
  void OnFirstFrame() override;

  VornEngine::Ref<AnimationView> m_animationView;
  VornEngine::Connection m_selectionChanged;
};

}  // namespace Arbelt::DaRevadi
