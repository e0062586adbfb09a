/*
 * Keeps the size field, the element rows and the lists of several targets in step. InitOverride
 * finds the element type and its editor template; without a template the row destroys itself. A
 * typed size goes from OnSizeValueChanged, which opens the edit, to OnSizeEndEdit and ApplySize,
 * which writes resized copies and rebuilds the rows if expanded. While CreateElementEditors runs,
 * m_listsWhileBuilding holds one read of each target's list for the rows to share. Derived classes
 * supply Resize, on which both ApplySize and Duplicate rest.
 */
#include "inspector/IListEditor.h"

#include <algorithm>

#include "inspector/ChildEditors.h"
#include "inspector/IntEditor.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/ListView.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::DaRevadi {

namespace {

// Moves only the left edge and keeps the bottom one; a missing component or one without a
// RectTransform is passed over.
void MoveLeftEdge(VornEngine::Component* component, int left) {
  auto* rect = component ? component->SceneObject()->GetComponent<VornEngine::UI::RectTransform>() : nullptr;
  if (rect) rect->SetOffsetMin(VornEngine::Vector2(static_cast<float>(left), rect->OffsetMin().y));
}

}  // namespace

// Copies the base part and the three widget references only. The element type, the template and
// the held lists belong to a binding and are left as they are; a new widget field must be added
// here.
IListEditor& IListEditor::operator=(const IListEditor& other) {
  CompositeEditor::operator=(other);
  SizeEditor = other.SizeEditor;
  SizeInput = other.SizeInput;
  SizeLabel = other.SizeLabel;
  return *this;
}

int IListEditor::CountOf(const Reflection::Value& list) {
  if (list.IsEmpty()) return -1;
  // Only read: the view needs the box, not a change of it.
  return Reflection::ListView(const_cast<Reflection::Value&>(list)).Count();
}

// The pointer leads into m_listsWhileBuilding, so it must not be kept past SetList or the end of
// CreateElementEditors, both of which clear that vector.
const Reflection::Value* IListEditor::ListWhileBuilding(int t) const {
  const bool held = t >= 0 && t < static_cast<int>(m_listsWhileBuilding.size());
  return held ? &m_listsWhileBuilding[static_cast<std::size_t>(t)] : nullptr;
}

void IListEditor::SetList(const Reflection::Value& list, int t) {
  // Cleared before the write, so that a row reading afterwards finds no held list instead of one
  // from before the change.
  m_listsWhileBuilding.clear();
  SetValue(list, t);
}

void IListEditor::CheckSize(int size) {
  if (size < 0) throw VornEngine::ArgumentOutOfRangeException("A list cannot have a negative size", "size");
}

Reflection::Value IListEditor::CreateInstance() const {
  return m_propertyType ? Reflection::ListView::CreateList(*m_propertyType) : Reflection::Value();
}

Reflection::Value IListEditor::Duplicate(const Reflection::Value& list) const {
  // Resizing to the same count is how the copy is made, since Resize must return a new list; no
  // list stays no list.
  return list.IsEmpty() ? list : Resize(list, CountOf(list));
}

// ---- Engine steps ----

void IListEditor::AwakeOverride() {
  CompositeEditor::AwakeOverride();
  MoveLeftEdge(SizeLabel.Get(), Indent);
}

void IListEditor::StartOverride() {
  CompositeEditor::StartOverride();
  if (SizeInput) {
    SizeInput->OnValueChanged().AddListener(SizeChangedHandler());
    SizeInput->OnEndEdit().AddListener(SizeEndHandler());
  }
}

void IListEditor::OnDestroyOverride() {
  if (SizeInput) {
    SizeInput->OnValueChanged().RemoveListener(SizeChangedHandler());
    SizeInput->OnEndEdit().RemoveListener(SizeEndHandler());
  }
  CompositeEditor::OnDestroyOverride();
}

// Adding and removing both go through this method, so they name the same object and method; the
// same holds for SizeEndHandler.
VornEngine::Delegate<void(std::string)> IListEditor::SizeChangedHandler() {
  return VornEngine::Delegate<void(std::string)>::Bind(this, &IListEditor::OnSizeValueChanged);
}

VornEngine::Delegate<void(std::string)> IListEditor::SizeEndHandler() {
  return VornEngine::Delegate<void(std::string)>::Bind(this, &IListEditor::OnSizeEndEdit);
}

void IListEditor::SetIndent(int indent) {
  CompositeEditor::SetIndent(indent);
  // Computed from Indent, not from the label's current edge, so the label's present offset does
  // not add to the result.
  MoveLeftEdge(SizeLabel.Get(), Indent + indent);
}

// ---- Binding ----

// A list inside a custom value or another list is declared by its accessor, not by the accessor's "object" Value.
void IListEditor::FindElementType(const Reflection::Value& accessor, const Reflection::MemberInfo* memberInfo) {
  // For any other kind of member the types found earlier stay in place.
  if (!dynamic_cast<const Reflection::DataMemberInfo*>(memberInfo)) return;
  m_propertyType = ValueTypeOf({accessor}, memberInfo);
  m_elementType = nullptr;
  if (!m_propertyType) return;
  m_elementType = m_propertyType->ElementType();
  // An array gives its element type directly; a generic list falls back to its first type
  // argument, so a list of int gives int.
  if (!m_elementType && m_propertyType->IsGenericType() && !m_propertyType->GenericArguments().empty())
    m_elementType = m_propertyType->GenericArguments()[0];
}

void IListEditor::InitOverride(const ObjectValues& targets, const ObjectValues& accessors,
                               const Reflection::MemberInfo* memberInfo,
                               const QvCommon::TargetErasedCallback& eraseTargetCallback,
                               const std::optional<std::string>& label) {
  if (!accessors.empty()) FindElementType(accessors[0], memberInfo);
  // Reset first, so that binding again cannot keep the template of an earlier element type.
  m_editorPrefab = nullptr;
  if (m_elementType && EditorsMap() && EditorsMap()->IsPropertyEditorEnabled(*m_elementType, false))
    m_editorPrefab = EditorsMap()->GetPropertyEditor(*m_elementType, false);
  if (m_elementType) CompositeEditor::InitOverride(targets, accessors, memberInfo, eraseTargetCallback, label);
  // Covers both an unknown element type, where the base binding was skipped above, and a known
  // type with no enabled editor.
  if (!m_editorPrefab) {
    VornEngine::Debug::LogWarning("Editor for " + (memberInfo ? memberInfo->Name() : std::string()) + " not found");
    VornEngine::Object::Destroy(SceneObject());
    return;
  }
  if (!StartExpanded) return;
  const int count = CountOf(GetValue());
  // With the limit of 8, seven items start expanded and eight start collapsed; no list counts as
  // -1 and starts expanded.
  SetExpanded(count < ExpandedItemLimit);
}

// No list counts as -1 and an empty list as 0, so the two differ: such a mix leaves the size field
// blank and keeps OnInitialized from writing.
bool IListEditor::AreSizesEqual() const {
  const int count = static_cast<int>(Targets().size());
  if (count == 0) return true;
  const int first = CountOf(GetValue(0));
  for (int t = 1; t < count; ++t)
    if (CountOf(GetValue(t)) != first) return false;
  return true;
}

void IListEditor::SetInputField(const Reflection::Value& list) {
  if (!SizeInput) return;
  if (!AreSizesEqual()) {
    // Set without notifying, so that filling the field does not come back through
    // OnSizeValueChanged and open an edit.
    SizeInput->SetTextWithoutNotify("");
  } else {
    SizeInput->SetTextWithoutNotify(list.IsEmpty() ? "0" : std::to_string(CountOf(list)));
  }
}

// Written once the binding's lock is released, outside undo: targets that all hold no list get an empty one; a
// refresh never writes.
void IListEditor::OnInitialized() {
  if (!m_editorPrefab || Targets().empty() || !AreSizesEqual() || !GetValue(0).IsEmpty()) return;
  for (int t = 0; t < static_cast<int>(Targets().size()); ++t)
    if (GetValue(t).IsEmpty()) SetValue(CreateInstance(), t);
}

// ---- Rows ----

void IListEditor::OnExpanded(bool isExpanded) {
  if (SizeEditor) SizeEditor->SetActive(isExpanded);
  CompositeEditor::OnExpanded(isExpanded);
}

std::shared_ptr<IListElementAccessor> IListEditor::CreateAccessor(int listIndex, int index) {
  return std::make_shared<IListElementAccessor>(this, listIndex, index, "Element " + std::to_string(index));
}

void IListEditor::CreateElementEditors() {
  const int targets = static_cast<int>(Targets().size());
  if (!Panel || !m_editorPrefab || targets == 0) return;
  ObjectValues lists;
  int count = -1;
  for (int t = 0; t < targets; ++t) {
    lists.push_back(GetValue(t));
    const int items = CountOf(lists.back());
    // A row writes its index in all targets' lists, so one target without a list means no rows at
    // all.
    if (items < 0) return;
    // Lists of 5 and 3 items give three rows, so that each row's index exists in both.
    count = count < 0 ? items : std::min(count, items);
  }
  // Filled only after the early returns, so none of them can leave old lists behind.
  m_listsWhileBuilding = std::move(lists);
  const Reflection::MemberInfo* value = &Reflection::Registry::Member(&IListElementAccessor::Value);
  for (int i = 0; i < count; ++i) {
    ObjectValues accessors;
    // One accessor per target, all for index i, which lets a single row edit that item across the
    // targets.
    for (int t = 0; t < targets; ++t) accessors.emplace_back(CreateAccessor(t, i));
    const std::string label = accessors[0].ReferenceAs<IListElementAccessor>()->Name();
    ChildEditors::Create(*m_editorPrefab, *Panel, accessors, value, label, BeginRecordCallback(), EndRecordCallback());
  }
  m_listsWhileBuilding.clear();
}

// ---- Size ----

void IListEditor::OnSizeValueChanged(std::string) { BeginEdit(true); }

void IListEditor::OnSizeEndEdit(std::string text) {
  const std::optional<int> size = IntEditor::Parse(text);
  // Text that is no number, or a negative one, is replaced by a count read from the value and
  // never reaches ApplySize.
  if (!size || *size < 0) {
    const Reflection::Value list = GetValue();
    if (SizeInput) SizeInput->SetTextWithoutNotify(list.IsEmpty() ? "0" : std::to_string(CountOf(list)));
    // The edit typing opened changed nothing; closing it keeps no step.
    EndEdit(true);
    return;
  }
  ApplySize(*size);
}

void IListEditor::ApplySize(int size) {
  // The old rows go first, because their accessors hold indexes that a smaller list may no longer
  // have.
  if (Panel) ChildEditors::DestroyAll(*Panel);
  // One edit spans the whole loop, so resizing several targets makes a single undo step.
  BeginEdit(true);
  const bool fill = size > 0 && FillsNewSlots();
  for (int t = 0; t < static_cast<int>(Targets().size()); ++t) {
    const Reflection::Value list = GetValue(t);
    Reflection::Value resized = Resize(list, size);
    if (fill) {
      Reflection::ListView items(resized);
      // Only added slots are filled: growing from 3 to 5 creates items 3 and 4, shrinking creates
      // none, and a target with no list starts at 0 instead of -1. The view works on the resized
      // copy, so the old list stays as it was for undo.
      for (int i = std::max(CountOf(list), 0); i < size; ++i) items.Set(i, m_elementType->Create());
    }
    SetValue(resized, t);
  }
  EndEdit(true);
  SetInputField(GetValue());
  if (IsExpanded()) CreateElementEditors();
}

bool IListEditor::FillsNewSlots() const {
  // The null test matters to ApplySize too, which uses m_elementType without checking it once this
  // has returned true.
  return m_elementType && m_elementType->HeldAs() == Reflection::Storage::Shared &&
         m_elementType->HasParameterlessConstructor();
}

// ---- Refresh ----

void IListEditor::ReloadOverride(bool force) {
  // A collapsed list has no rows to renew, so the lists are not even read.
  if (!IsExpanded()) return;
  const Reflection::Value list = GetValue();
  const Reflection::Value& current = CurrentValue();
  if (list.IsEmpty() && current.IsEmpty()) return;
  // Changing one of three items is not a reshape: the rows are rebuilt because the lists differ,
  // but the size text is left alone unless the reload is forced.
  const bool reshaped = list.IsEmpty() || current.IsEmpty() || CountOf(list) != CountOf(current);
  if (!force && !reshaped && list == current) return;
  SetCurrentValue(list);
  if (force || reshaped) SetInputField(list);
  BuildEditor();
  RaiseReloadCallback();
}

}  // namespace Arbelt::DaRevadi
