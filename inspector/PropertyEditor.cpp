#include "inspector/PropertyEditor.h"

#include "core/IOC.h"
#include "core/IQvE.h"

namespace Arbelt::DaRevadi {

void PropertyEditor::Init(const Reflection::Value& target, const Reflection::Value& accessor,
                          const Reflection::DataMemberInfo* memberInfo,
                          QvCommon::TargetErasedCallback eraseTargetCallback, const std::string& label,
                          PropertyEditorCallback valueChangingCallback, PropertyEditorCallback valueChangedCallback,
                          PropertyEditorCallback endEditCallback, bool enableUndo) {
  m_enableUndo = enableUndo;
  m_valueChangingCallback = std::move(valueChangingCallback);
  m_valueChangedCallback = std::move(valueChangedCallback);
  m_endEditCallback = std::move(endEditCallback);
  m_lockValue = true;
  m_target = target;
  m_accessor = accessor;
  m_memberInfo = memberInfo;
  m_eraseTargetCallback = std::move(eraseTargetCallback);
  if (Label) Label->SetText(!label.empty() || !memberInfo ? label : memberInfo->Name());
  if (memberInfo && !target.IsEmpty()) InitOverride();
  m_lockValue = false;
}

QvCommon::IRuntimeUndo* PropertyEditor::Undo() const {
  QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  return editor ? editor->Undo() : nullptr;
}

bool PropertyEditor::CanWrite() const { return !m_lockValue && m_memberInfo && !m_target.IsEmpty(); }

void PropertyEditor::RaiseValueChanging() {
  if (m_valueChangingCallback) m_valueChangingCallback();
}

void PropertyEditor::RaiseValueChanged() {
  if (m_valueChangedCallback) m_valueChangedCallback();
}

void PropertyEditor::BeginEdit(bool record) {
  if (m_isEditing || m_lockValue) return;
  if (record) BeginRecord();
  m_isEditing = true;
}

void PropertyEditor::BeginRecord() {
  QvCommon::IRuntimeUndo* undo = Undo();
  if (m_enableUndo && undo && m_memberInfo) undo->BeginRecordValue(m_target, m_accessor, m_memberInfo);
}

// One gesture, one group: the value record is closed inside a group this step opens when none is open.
void PropertyEditor::EndEdit(bool record) {
  if (!m_isEditing) return;
  QvCommon::IRuntimeUndo* undo = Undo();
  const bool openGroup = m_enableUndo && undo && !undo->IsRecording();
  if (openGroup) undo->BeginRecord();
  if (record) EndRecord();
  if (openGroup) undo->EndRecord();
  if (m_endEditCallback) m_endEditCallback();
  m_isEditing = false;
}

void PropertyEditor::EndRecord() {
  QvCommon::IRuntimeUndo* undo = Undo();
  if (!m_enableUndo || !undo || !m_memberInfo || m_target.IsEmpty()) return;
  undo->EndRecordValue(m_target, m_accessor, m_memberInfo, m_eraseTargetCallback);
}

// An editor that goes while editing keeps what the user did as one step.
void PropertyEditor::OnDestroy() { EndEdit(true); }

}  // namespace Arbelt::DaRevadi
