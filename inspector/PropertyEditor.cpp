/*
 * Binds an inspector row to one member on one or more targets and turns the user's changes into
 * recorded edits. Init stores the callbacks and binds the targets; after that a gesture runs from
 * BeginEdit through the writes to EndEdit. Records go to the editor's undo or, when undo is off,
 * to the owner's record callbacks. Two flags keep refreshing and editing apart: m_lockValue is set
 * while the row fills its own controls and stops edits from starting, and m_isEditing is set
 * during a gesture and stops reloads.
 */
#include "inspector/PropertyEditor.h"

#include <fmt/format.h>

#include "core/IOC.h"
#include "inspector/ComponentEditor.h"
#include "inspector/CustomTypeFieldAccessor.h"
#include "inspector/IListElementAccessor.h"
#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/ui/RectTransform.h"
#include "view_models/base/IInspectorModel.h"

namespace Arbelt::DaRevadi {

namespace {

bool IsFieldOrProperty(const Reflection::MemberInfo& member) {
  return member.Kind() == Reflection::MemberKind::Field || member.Kind() == Reflection::MemberKind::Property;
}

}  // namespace

// ---- Binding ----

void PropertyEditor::Init(const ObjectValues& targets, const ObjectValues& accessors,
                          const Reflection::MemberInfo* memberInfo, QvCommon::TargetErasedCallback eraseTargetCallback,
                          const std::optional<std::string>& label, PropertyEditorCallback valueChangingCallback,
                          PropertyEditorCallback valueChangedCallback, PropertyEditorCallback endEditCallback,
                          bool enableUndo, const std::vector<PropertyDescriptor>& childDescriptors,
                          PropertyEditorCallback beginRecordCallback, PropertyEditorCallback endRecordCallback,
                          PropertyEditorCallback afterRedoCallback, PropertyEditorCallback afterUndoCallback,
                          PropertyEditorCallback reloadCallback) {
  // Reads and writes go through a field's or a property's accessors; anything else is the owner's mistake, told
  // before the editor changes.
  if (memberInfo && !AcceptsMember(*memberInfo))
    throw VornEngine::ArgumentException(
        fmt::format("{0}.{1} is neither a field nor a property", memberInfo->DeclaringType().FullName(),
                    memberInfo->Name()),
        "memberInfo");
  m_enableUndo = enableUndo;
  m_valueChangingCallback = std::move(valueChangingCallback);
  m_valueChangedCallback = std::move(valueChangedCallback);
  m_endEditCallback = std::move(endEditCallback);
  m_beginRecordCallback = std::move(beginRecordCallback);
  m_endRecordCallback = std::move(endRecordCallback);
  m_afterRedoCallback = std::move(afterRedoCallback);
  m_afterUndoCallback = std::move(afterUndoCallback);
  m_reloadCallback = std::move(reloadCallback);
  // An empty list keeps the descriptors of the previous Init, while a non-empty one replaces them.
  // Of two descriptors for the same member the later one stays.
  if (!childDescriptors.empty()) {
    m_childDescriptors.clear();
    for (const PropertyDescriptor& descriptor : childDescriptors)
      m_childDescriptors.insert_or_assign(descriptor.MemberInfo, descriptor);
  }
  // Filling the controls can make them report changes. Under the lock BeginEdit does nothing and
  // CanWrite is false, so binding is not taken for a user's edit.
  m_lockValue = true;
  InitOverride(targets, accessors, memberInfo, eraseTargetCallback, label);
  // The single-target overload runs after the list overload and sees only the first target, even
  // when several are bound.
  if (!targets.empty() && !accessors.empty())
    InitOverride(targets[0], accessors[0], memberInfo, eraseTargetCallback, label);
  m_lockValue = false;
  // Called after the lock is lifted, so an override can already start an edit.
  OnInitialized();
}

void PropertyEditor::Init(const Reflection::Value& target, const Reflection::Value& accessor,
                          const Reflection::MemberInfo* memberInfo, QvCommon::TargetErasedCallback eraseTargetCallback,
                          const std::optional<std::string>& label, PropertyEditorCallback valueChangingCallback,
                          PropertyEditorCallback valueChangedCallback, PropertyEditorCallback endEditCallback,
                          bool enableUndo, const std::vector<PropertyDescriptor>& childDescriptors,
                          PropertyEditorCallback beginRecordCallback, PropertyEditorCallback endRecordCallback,
                          PropertyEditorCallback afterRedoCallback, PropertyEditorCallback afterUndoCallback,
                          PropertyEditorCallback reloadCallback) {
  Init(ObjectValues{target}, ObjectValues{accessor}, memberInfo, std::move(eraseTargetCallback), label,
       std::move(valueChangingCallback), std::move(valueChangedCallback), std::move(endEditCallback), enableUndo,
       childDescriptors, std::move(beginRecordCallback), std::move(endRecordCallback), std::move(afterRedoCallback),
       std::move(afterUndoCallback), std::move(reloadCallback));
}

void PropertyEditor::Init(const ObjectValues& targets, const Reflection::MemberInfo* memberInfo,
                          const std::optional<std::string>& label, bool enableUndo,
                          const PropertyEditorCallbacks& callbacks) {
  // The targets double as accessors here: the member is read and written on the same objects that
  // the undo records name.
  Init(targets, targets, memberInfo, callbacks.eraseTarget, label, callbacks.valueChanging, callbacks.valueChanged,
       callbacks.endEdit, enableUndo, {}, callbacks.beginRecord, callbacks.endRecord, callbacks.afterRedo,
       callbacks.afterUndo, callbacks.reload);
}

bool PropertyEditor::AcceptsMember(const Reflection::MemberInfo& member) const { return IsFieldOrProperty(member); }

void PropertyEditor::InitOverride(const ObjectValues& targets, const ObjectValues& accessors,
                                  const Reflection::MemberInfo* memberInfo,
                                  const QvCommon::TargetErasedCallback& eraseTargetCallback,
                                  const std::optional<std::string>& label) {
  // Dropping the old subscriptions first keeps a rebound row from reacting to its former targets.
  m_targetSubscriptions.clear();
  m_targets = targets;
  m_accessors = accessors;
  SubscribeToTargets();
  // With no targets the member, its type and the erase callback stay from the last binding. Reads
  // still give nothing and CanWrite is false, because both need a target.
  if (targets.empty()) {
    if (Label && label && !label->empty()) Label->SetText(*label);
    return;
  }
  m_memberInfoType = ValueTypeOf(targets, memberInfo);
  // A list element shows its own name, whatever label was passed.
  if (const auto* element = targets[0].ReferenceAs<IListElementAccessor>()) {
    if (Label) Label->SetText(element->Name());
  } else {
    // A missing label and an empty one differ: without a label the member's name is shown, while
    // an empty string blanks the text, as PersistentCallEditor does for its parts.
    if (Label) Label->SetText(label ? *label : memberInfo ? memberInfo->Name() : std::string());
  }
  m_memberInfo = memberInfo;
  m_eraseTargetCallback = eraseTargetCallback;
}

void PropertyEditor::SubscribeToTargets() {
  // The handlers capture this, so the subscriptions must not outlive the editor; OnDestroy clears
  // them. Targets that do not notify are skipped.
  for (const Reflection::Value& target : m_targets)
    if (auto* notifier = target.ReferenceAs<Binding::INotifyPropertyChanged>())
      m_targetSubscriptions.emplace_back(notifier->PropertyChanged().Subscribe(
          [this](Binding::INotifyPropertyChanged*, const Binding::PropertyChangedEventArgs& args) {
            OnTargetPropertyChanged(args.PropertyName);
          }));
}

void PropertyEditor::OnTargetPropertyChanged(const std::string& propertyName) {
  // The row's own writes can raise this notification in the middle of a gesture, and a reload then
  // would disturb the control in use.
  if (!m_memberInfo || propertyName != m_memberInfo->Name() || m_isEditing) return;
  m_lockValue = true;
  ReloadOverride(false);
  m_lockValue = false;
}

// The accessors of composite editors stand for members of other types than their own "object" Value.
const Reflection::TypeInfo* PropertyEditor::ValueTypeOf(const ObjectValues& targets,
                                                        const Reflection::MemberInfo* memberInfo) {
  const Reflection::Value first = targets.empty() ? Reflection::Value() : targets[0];
  if (const auto* element = first.ReferenceAs<IListElementAccessor>()) return element->Type();
  if (const auto* field = first.ReferenceAs<CustomTypeFieldAccessor>()) return field->Type();
  return memberInfo ? memberInfo->MemberType() : nullptr;
}

Reflection::Value PropertyEditor::Target() const { return m_targets.empty() ? Reflection::Value() : m_targets[0]; }

Reflection::Value PropertyEditor::Accessor() const {
  return m_accessors.empty() ? Reflection::Value() : m_accessors[0];
}

// ---- Member access ----

// A destroyed target or accessor has nothing to read, write or record.
bool PropertyEditor::IsLive(std::size_t index) const {
  return index < m_targets.size() && index < m_accessors.size() && !m_targets[index].IsEmpty() &&
         !m_accessors[index].IsEmpty();
}

Reflection::Value PropertyEditor::ReadMember(std::size_t index) const {
  if (!m_memberInfo || !IsLive(index)) return {};
  // The unchecked cast relies on Init, which throws for a member that AcceptsMember refuses.
  return static_cast<const Reflection::DataMemberInfo*>(m_memberInfo)->GetValue(m_accessors[index]);
}

// Neither the lock nor the member is tested here, and m_memberInfo is dereferenced, so a member
// must be bound. A missing accessor makes the write do nothing.
void PropertyEditor::WriteMember(std::size_t index, const Reflection::Value& value) {
  if (index >= m_accessors.size() || m_accessors[index].IsEmpty()) return;
  static_cast<const Reflection::DataMemberInfo*>(m_memberInfo)->SetValue(m_accessors[index], value);
}

// Only the first target is looked at; the accessors of the others are checked one by one in
// WriteMember.
bool PropertyEditor::CanWrite() const { return !m_lockValue && m_memberInfo && !Target().IsEmpty(); }

// Null when there is no editor or it has no undo, so callers test the result.
QvCommon::IRuntimeUndo* PropertyEditor::Undo() const {
  QvCommon::IQvE* editor = m_editor.Get();
  return editor ? editor->Undo() : nullptr;
}

// ---- Refresh ----

void PropertyEditor::Reload(bool force) {
  if (m_isEditing) return;
  m_lockValue = true;
  ReloadOverride(force);
  m_lockValue = false;
}

void PropertyEditor::RaiseValueChanging() {
  if (m_valueChangingCallback) m_valueChangingCallback();
}

void PropertyEditor::RaiseValueChanged() {
  if (m_valueChangedCallback) m_valueChangedCallback();
}

void PropertyEditor::RaiseReloadCallback() {
  if (m_reloadCallback) m_reloadCallback();
}

// ---- Edit protocol ----

void PropertyEditor::BeginEdit(bool record) {
  // A second BeginEdit within a gesture does nothing, so the records keep the values from its
  // start.
  if (m_isEditing || m_lockValue) return;
  // The records are opened before the caller writes, so that they can take the old values.
  if (record) BeginRecord();
  m_isEditing = true;
  NotifyInspectorModel(true);
}

void PropertyEditor::BeginRecord() {
  // With undo off the owner does the recording, so a nested part's change becomes part of the
  // owner's edit.
  if (!m_enableUndo) {
    if (m_beginRecordCallback) m_beginRecordCallback();
    return;
  }
  QvCommon::IRuntimeUndo* undo = Undo();
  if (!undo) return;
  for (std::size_t i = 0; i < m_targets.size() && i < m_accessors.size(); ++i)
    if (IsLive(i)) undo->BeginRecordValue(m_targets[i], m_accessors[i], m_memberInfo);
}

// One gesture, one group: the value records are closed inside a group this step opens when none is open.
void PropertyEditor::EndEdit(bool record) {
  if (!m_isEditing) return;
  QvCommon::IRuntimeUndo* undo = Undo();
  // A group that is already open belongs to someone else: the step joins it and leaves it open.
  // EndRecord makes the same test, finds the group opened here and adds none of its own.
  const bool openGroup = m_enableUndo && undo && !undo->IsRecording();
  if (openGroup) undo->BeginRecord();
  if (record) EndRecord();
  NotifyInspectorModel(false);
  if (openGroup) undo->EndRecord();
  if (m_endEditCallback) m_endEditCallback();
  // The flag is cleared last, so a Reload called from the end-edit callback still returns without
  // effect.
  m_isEditing = false;
}

void PropertyEditor::EndRecord() {
  if (!m_enableUndo) {
    if (m_endRecordCallback) m_endRecordCallback();
    return;
  }
  QvCommon::IRuntimeUndo* undo = Undo();
  if (m_targets.empty() || !undo) return;
  // One group around the loop makes a change to several targets a single step: with three live
  // targets, three value records are undone together.
  const bool openGroup = !undo->IsRecording();
  if (openGroup) undo->BeginRecord();
  // The redo and undo callbacks are passed on only as a pair; if one is missing, the records get
  // neither.
  const bool withActions = m_afterRedoCallback && m_afterUndoCallback;
  for (std::size_t i = 0; i < m_targets.size() && i < m_accessors.size(); ++i) {
    if (!IsLive(i)) continue;
    QvCommon::UndoAction afterRedo;
    QvCommon::UndoAction afterUndo;
    if (withActions) {
      afterRedo = m_afterRedoCallback;
      afterUndo = m_afterUndoCallback;
    }
    undo->EndRecordValue(m_targets[i], m_accessors[i], m_memberInfo, m_eraseTargetCallback, afterRedo, afterUndo);
  }
  if (openGroup) undo->EndRecord();
}

// The open gesture becomes the step being undone; its end-edit callback does not run on this path.
void PropertyEditor::OnBeforeUndo() {
  if (!m_isEditing) return;
  QvCommon::IRuntimeUndo* undo = Undo();
  // When a group is open the records go into it. Otherwise one is opened here, provided this
  // editor records its own undo. In both cases the inspector model is told before the flag falls.
  if (undo && undo->IsRecording()) {
    EndRecord();
    NotifyInspectorModel(false);
  } else {
    const bool openGroup = m_enableUndo && undo;
    if (openGroup) undo->BeginRecord();
    EndRecord();
    NotifyInspectorModel(false);
    if (openGroup) undo->EndRecord();
  }
  m_isEditing = false;
}

void PropertyEditor::NotifyInspectorModel(bool begin) const {
  auto* model = QvCommon::IOC::Resolve<Models::IInspectorModel>();
  if (!model) return;
  // The model is told which components are edited, and these come from the enclosing
  // ComponentEditor. A row outside one is edited without notice to the model.
  const ComponentEditor* componentEditor = SceneObject()->GetComponentInParent<ComponentEditor>(true);
  if (!componentEditor) return;
  if (begin)
    model->NotifyBeginEdit(componentEditor->Components());
  else
    model->NotifyEndEdit(componentEditor->Components());
}

// ---- Scene data ----

PropertyEditor& PropertyEditor::operator=(const PropertyEditor& other) {
  // Only the base part and the row's settings are copied. Targets, callbacks and edit state are
  // not, so the copy needs its own Init.
  VornEngine::ScriptBehaviour::operator=(other);
  Label = other.Label;
  Indent = other.Indent;
  m_convertUnits = other.m_convertUnits;
  return *this;
}

// ---- Label ----

namespace {

// Null at each step where the chain ends: no component, no transform parent.
VornEngine::SceneObject* ParentOf(const VornEngine::Component* component) {
  const VornEngine::Transform* parent = component ? component->SceneObject()->Transform()->Parent() : nullptr;
  return parent ? parent->SceneObject() : nullptr;
}

}  // namespace

bool PropertyEditor::IsLabelVisible() const {
  const VornEngine::SceneObject* parent = ParentOf(Label.Get());
  return parent && parent->ActiveSelf();
}

// The label's parent object is switched, not the label itself, and IsLabelVisible reads the same
// object. Without a label or a parent nothing happens.
void PropertyEditor::SetIsLabelVisible(bool value) {
  if (VornEngine::SceneObject* parent = ParentOf(Label.Get())) parent->SetActive(value);
}

void PropertyEditor::SetIndent(int indent) {
  if (!Label) return;
  VornEngine::UI::RectTransform* rect = Label->RectTransform();
  if (!rect) return;
  // Only the x offset takes the indent; y is written back as it was.
  rect->SetOffsetMin(VornEngine::Vector2(static_cast<float>(indent), rect->OffsetMin().y));
}

// ---- Engine steps ----

void PropertyEditor::OnCreate() {
  // Starts from the row's own indent; OnParentChanged adds that of the enclosing editor.
  m_effectiveIndent = Indent;
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  AwakeOverride();
  // Undo() goes through m_editor, so the subscription has to come after the editor is resolved.
  if (QvCommon::IRuntimeUndo* undo = Undo()) m_beforeUndo = undo->BeforeUndo().Subscribe([this] { OnBeforeUndo(); });
}

void PropertyEditor::OnFirstFrame() { StartOverride(); }

// An editor that goes while editing keeps what the user did as one step.
void PropertyEditor::OnDestroy() {
  // The undo handler is detached first, so OnBeforeUndo cannot run during the teardown. EndEdit
  // returns at once when no gesture is open.
  m_beforeUndo.Reset();
  EndEdit(true);
  OnDestroyOverride();
  m_targetSubscriptions.clear();
}

// Nested rows (list elements, members of composite values) step right by their own indent per level.
void PropertyEditor::OnParentChanged() {
  const PropertyEditor* enclosing = SceneObject()->GetComponentInParent<PropertyEditor>(true, true);
  // Without an enclosing editor the current indent is kept.
  if (!enclosing) return;
  // The enclosing sum already holds the levels above it: with an Indent of 10 on each level, the
  // rows stand at 10, 20 and 30.
  m_effectiveIndent = Indent + enclosing->m_effectiveIndent;
  SetIndent(m_effectiveIndent);
}

}  // namespace Arbelt::DaRevadi
