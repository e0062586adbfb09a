#pragma once
// The base of every inspector row that edits one member of a target: the target and the accessor the member is
// read and written on, the label, the owner's callbacks, and the begin/end edit protocol whose records make one
// undo step per gesture. Least form: one target, the single-target Init; the inspector's own work completes it.

#include <functional>
#include <string>

#include "core/IRuntimeUndo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Value.h"
#include "platform/ui/Text.h"

namespace Arbelt::DaRevadi {

using PropertyEditorCallback = std::function<void()>;

class PropertyEditor : public VornEngine::ScriptBehaviour {
 public:
  // ---- Binding ----
  // Binds the control to the member of the target, read and written through the accessor, and shows the label (the
  // member's name when it is empty). With undo enabled every finished edit is one undo step.
  void Init(const Reflection::Value& target, const Reflection::Value& accessor,
            const Reflection::DataMemberInfo* memberInfo, QvCommon::TargetErasedCallback eraseTargetCallback = {},
            const std::string& label = {}, PropertyEditorCallback valueChangingCallback = {},
            PropertyEditorCallback valueChangedCallback = {}, PropertyEditorCallback endEditCallback = {},
            bool enableUndo = true);
  const Reflection::Value& Target() const { return m_target; }
  const Reflection::Value& Accessor() const { return m_accessor; }
  const Reflection::DataMemberInfo* MemberInfo() const { return m_memberInfo; }
  bool LockValue() const { return m_lockValue; }
  bool IsEditing() const { return m_isEditing; }

  // ---- Edit protocol ----
  void BeginEdit(bool record = true);
  void EndEdit(bool record = true);

  // The row's label; set by the row's template.
  VornEngine::Ref<VornEngine::UI::Text> Label;

 protected:
  void OnDestroy() override;
  // Shows the member's current value in the controls (after binding and on every re-read).
  virtual void InitOverride() {}
  void BeginRecord();
  void EndRecord();
  void RaiseValueChanging();
  void RaiseValueChanged();
  // Refused while binding.
  bool CanWrite() const;
  void SetLockValue(bool value) { m_lockValue = value; }
  QvCommon::IRuntimeUndo* Undo() const;

 private:
  Reflection::Value m_target;
  Reflection::Value m_accessor;
  const Reflection::DataMemberInfo* m_memberInfo = nullptr;
  QvCommon::TargetErasedCallback m_eraseTargetCallback;
  PropertyEditorCallback m_valueChangingCallback;
  PropertyEditorCallback m_valueChangedCallback;
  PropertyEditorCallback m_endEditCallback;
  bool m_enableUndo = false;
  bool m_isEditing = false;
  bool m_lockValue = false;
};

}  // namespace Arbelt::DaRevadi
