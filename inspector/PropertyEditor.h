#pragma once
// The base of every inspector row that edits one member of one or several targets: the targets and the accessors
// the member is read and written on, the label and its indent, the owner's callbacks, and the begin/end edit
// protocol whose records make one undo step per gesture, told to the inspector model when the row sits in a
// component editor.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/IRuntimeUndo.h"
#include "inspector/PropertyDescriptor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/Value.h"
#include "platform/ui/Text.h"

namespace Arbelt::DaRevadi {

using ObjectValues = std::vector<Reflection::Value>;

// The callbacks of the short Init form, by name; the rest of the binding is the accessor = target rule.
struct PropertyEditorCallbacks {
  PropertyEditorCallback beginRecord;
  PropertyEditorCallback endRecord;
  PropertyEditorCallback afterRedo;
  PropertyEditorCallback afterUndo;
  PropertyEditorCallback valueChanging;
  PropertyEditorCallback valueChanged;
  PropertyEditorCallback endEdit;
  PropertyEditorCallback reload;
  QvCommon::TargetErasedCallback eraseTarget;
};

class PropertyEditor : public VornEngine::ScriptBehaviour {
 public:
  using ChildDescriptorMap = std::unordered_map<const Reflection::MemberInfo*, PropertyDescriptor>;

  // ---- Binding ----
  // Binds the controls to the member of the targets, read and written through the accessors (one per target),
  // and shows the label (the member's name when there is none). With undo enabled every finished edit is one undo
  // step; without it the begin-record and end-record callbacks run instead. A member that is neither a field nor a
  // property throws ArgumentException before anything changes.
  void Init(const ObjectValues& targets, const ObjectValues& accessors, const Reflection::MemberInfo* memberInfo,
            QvCommon::TargetErasedCallback eraseTargetCallback = {}, const std::optional<std::string>& label = {},
            PropertyEditorCallback valueChangingCallback = {}, PropertyEditorCallback valueChangedCallback = {},
            PropertyEditorCallback endEditCallback = {}, bool enableUndo = true,
            const std::vector<PropertyDescriptor>& childDescriptors = {}, PropertyEditorCallback beginRecordCallback = {},
            PropertyEditorCallback endRecordCallback = {}, PropertyEditorCallback afterRedoCallback = {},
            PropertyEditorCallback afterUndoCallback = {}, PropertyEditorCallback reloadCallback = {});
  // One target and its accessor.
  void Init(const Reflection::Value& target, const Reflection::Value& accessor,
            const Reflection::MemberInfo* memberInfo, QvCommon::TargetErasedCallback eraseTargetCallback = {},
            const std::optional<std::string>& label = {}, PropertyEditorCallback valueChangingCallback = {},
            PropertyEditorCallback valueChangedCallback = {}, PropertyEditorCallback endEditCallback = {},
            bool enableUndo = true, const std::vector<PropertyDescriptor>& childDescriptors = {},
            PropertyEditorCallback beginRecordCallback = {}, PropertyEditorCallback endRecordCallback = {},
            PropertyEditorCallback afterRedoCallback = {}, PropertyEditorCallback afterUndoCallback = {},
            PropertyEditorCallback reloadCallback = {});
  // Each target is its own accessor; no child descriptors.
  void Init(const ObjectValues& targets, const Reflection::MemberInfo* memberInfo,
            const std::optional<std::string>& label, bool enableUndo, const PropertyEditorCallbacks& callbacks = {});

  const ObjectValues& Targets() const { return m_targets; }
  const ObjectValues& Accessors() const { return m_accessors; }
  // The first target and accessor, or nothing.
  Reflection::Value Target() const;
  Reflection::Value Accessor() const;
  const Reflection::MemberInfo* MemberInfo() const { return m_memberInfo; }
  const Reflection::TypeInfo* MemberInfoType() const { return m_memberInfoType; }
  const ChildDescriptorMap& ChildDescriptors() const { return m_childDescriptors; }
  QvCommon::IQvE* Editor() const { return m_editor.Get(); }
  bool LockValue() const { return m_lockValue; }
  bool IsEditing() const { return m_isEditing; }
  int EffectiveIndent() const { return m_effectiveIndent; }

  // ---- Refresh ----
  // Re-reads the value and refreshes the controls; nothing while an edit is open.
  void Reload(bool force = false);

  // ---- Edit protocol ----
  void BeginEdit(bool record = true);
  void EndEdit(bool record = true);

  // ---- Overridable settings ----
  virtual bool IsAutoReloadEnabled() const { return false; }
  virtual void SetIsAutoReloadEnabled(bool) {}
  virtual bool ConvertUnits() const { return m_convertUnits; }
  virtual void SetConvertUnits(bool value) { m_convertUnits = value; }
  // The active state of the label's parent element; false without a label.
  virtual bool IsLabelVisible() const;
  virtual void SetIsLabelVisible(bool value);
  // The label's left offset in pixels; its vertical offset stays.
  virtual void SetIndent(int indent);

  // ---- Scene data ----
  // A copy of a template takes the scene data only; bindings, callbacks and subscriptions are made anew.
  PropertyEditor& operator=(const PropertyEditor& other);
  VornEngine::Ref<VornEngine::UI::Text> Label;
  // This row's own indent in pixels; nested rows add the enclosing row's effective indent.
  int Indent = 10;

 protected:
  // ---- Hooks ----
  virtual void AwakeOverride() {}
  virtual void StartOverride() {}
  virtual void OnDestroyOverride() {}
  virtual void InitOverride(const ObjectValues& targets, const ObjectValues& accessors,
                            const Reflection::MemberInfo* memberInfo,
                            const QvCommon::TargetErasedCallback& eraseTargetCallback,
                            const std::optional<std::string>& label);
  virtual void ReloadOverride(bool /*force*/) {}
  // Runs once Init has released the value lock: the place for a write the binding itself needs.
  virtual void OnInitialized() {}
  virtual void OnBeforeUndo();
  virtual void InitOverride(const Reflection::Value& /*target*/, const Reflection::Value& /*accessor*/,
                            const Reflection::MemberInfo* /*memberInfo*/,
                            const QvCommon::TargetErasedCallback& /*eraseTargetCallback*/,
                            const std::optional<std::string>& /*label*/) {}

  // Whether Init takes the member: fields and properties (a row that calls methods takes those too).
  virtual bool AcceptsMember(const Reflection::MemberInfo& member) const;

  // ---- For value editors ----
  // The type of the value a row edits: a list element's element type, a custom value's member's declared type,
  // else the member's own.
  static const Reflection::TypeInfo* ValueTypeOf(const ObjectValues& targets, const Reflection::MemberInfo* memberInfo);
  void BeginRecord();
  void EndRecord();
  void RaiseValueChanging();
  void RaiseValueChanged();
  void RaiseReloadCallback();
  void SetLockValue(bool value) { m_lockValue = value; }
  // Writes refused while binding or reloading, without a first target or on a destroyed one.
  bool CanWrite() const;
  // The member on accessor `index`: nothing when the target is none or destroyed, or the accessor is none.
  Reflection::Value ReadMember(std::size_t index) const;
  // Writes accessor `index` in place (a value-type accessor keeps the change); skips a missing accessor.
  void WriteMember(std::size_t index, const Reflection::Value& value);
  QvCommon::IRuntimeUndo* Undo() const;

  // ---- Engine steps ----
  void OnCreate() final;
  void OnFirstFrame() final;
  void OnDestroy() final;
  void OnParentChanged() final;

 private:
  bool IsLive(std::size_t index) const;
  void SubscribeToTargets();
  void OnTargetPropertyChanged(const std::string& propertyName);
  void NotifyInspectorModel(bool begin) const;

  QvCommon::TargetErasedCallback m_eraseTargetCallback;
  PropertyEditorCallback m_valueChangingCallback;
  PropertyEditorCallback m_valueChangedCallback;
  PropertyEditorCallback m_endEditCallback;
  PropertyEditorCallback m_beginRecordCallback;
  PropertyEditorCallback m_endRecordCallback;
  PropertyEditorCallback m_afterRedoCallback;
  PropertyEditorCallback m_afterUndoCallback;
  PropertyEditorCallback m_reloadCallback;
  int m_effectiveIndent = 0;
  bool m_enableUndo = false;
  bool m_isEditing = false;
  bool m_lockValue = false;
  bool m_convertUnits = false;
  ObjectValues m_targets;
  ObjectValues m_accessors;
  const Reflection::MemberInfo* m_memberInfo = nullptr;
  const Reflection::TypeInfo* m_memberInfoType = nullptr;
  ChildDescriptorMap m_childDescriptors;
  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  VornEngine::ScopedConnection m_beforeUndo;
  std::vector<VornEngine::ScopedConnection> m_targetSubscriptions;
};

}  // namespace Arbelt::DaRevadi
