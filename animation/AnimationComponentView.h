#pragma once
// A row of the property selection dialog: a component's header, or one of its animatable members with an add
// button that copies the member into the clip and drops the row from the dialog.

#include <memory>

#include "animation/RuntimeAnimationProperty.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Arbelt::DaRevadi {

class AnimationPropertiesView;
class IAnimationSelectPropertiesDialog;

class AnimationComponentView : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::Text> m_label;
  VornEngine::Ref<VornEngine::UI::Button> m_addPropertyButton;
  VornEngine::Ref<VornEngine::UI::CanvasGroup> m_addButtonCanvasGroup;

  VornEngine::Ref<AnimationPropertiesView> View;
  // The dialog the row lives in, so it goes with the row.
  IAnimationSelectPropertiesDialog* Dialog = nullptr;

  const std::shared_ptr<QvCommon::RuntimeAnimationProperty>& Item() const { return m_item; }
  // None is ignored.
  void SetItem(std::shared_ptr<QvCommon::RuntimeAnimationProperty> item);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnAdd();
  VornEngine::Delegate<void()> AddHandler();

  std::shared_ptr<QvCommon::RuntimeAnimationProperty> m_item;
};

}  // namespace Arbelt::DaRevadi
