#pragma once
// One row of the animated property tree: the label, and for a leaf the live value of the member with its editor,
// a text field with a drag handle for numbers and text or a check box for booleans. Edits write the member at once
// and are bracketed by the property's BeginEdit and EndEdit, which the window turns into keyframes. A row whose
// component is missing or destroyed shows only its label and takes no edits.

#include <memory>
#include <string>

#include "animation/RuntimeAnimationProperty.h"
#include "inspector/DragField.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi {

class AnimationPropertiesView;

class AnimationPropertyView : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene data ----
  VornEngine::Ref<VornEngine::UI::Text> m_label;
  // Its parent object is shown and hidden as a whole.
  VornEngine::Ref<VornEngine::UI::InputField> m_inputField;
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggle;
  VornEngine::Ref<DragField> m_dragField;
  // Shown only on the add-button row.
  VornEngine::Ref<VornEngine::UI::Button> m_addPropertyButton;
  // The tree the row belongs to; its add button adds through it.
  VornEngine::Ref<AnimationPropertiesView> View;

  const std::shared_ptr<QvCommon::RuntimeAnimationProperty>& Item() const { return m_item; }
  // Shown at once once the row has started, else on its first frame.
  void SetItem(std::shared_ptr<QvCommon::RuntimeAnimationProperty> item);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  void Bind();
  void ShowValue();
  void ShowEditors(bool input, bool toggle);
  bool IsLive() const;
  // The text as the member's type; ignored when it does not read as one.
  void WriteText(const std::string& text);
  void OnEndEdit(std::string text);
  void OnToggle(bool value);
  void OnBeginDrag();
  void OnEndDrag();
  void OnAddProperty();
  VornEngine::Delegate<void(std::string)> EndEditHandler();
  VornEngine::Delegate<void(bool)> ToggleHandler();
  VornEngine::Delegate<void()> AddPropertyHandler();

  std::shared_ptr<QvCommon::RuntimeAnimationProperty> m_item;
  VornEngine::Connection m_beginDrag;
  VornEngine::Connection m_endDrag;
  bool m_isDragging = false;
  bool m_started = false;
  float m_nextUpdate = 0;
};

}  // namespace Arbelt::DaRevadi
