/*
 * Shows an event's stored listener calls as rows and writes edits back through the event member.
 * Binding runs the base class first and then BuildEditor, which copies each target's calls into
 * m_cachedCalls and makes one row per shared call index. Each row holds one accessor per target,
 * which reads from that cache and writes through it to the event. The add and remove buttons go
 * through EditEvents instead, which works on the events themselves and then rebuilds rows and
 * cache together. Awake must have found the row prefab before binding, or no rows appear.
 */
#include "inspector/VornEventBaseEditor.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/IOC.h"
#include "inspector/ChildEditors.h"
#include "inspector/IEditorsMap.h"
#include "platform/engine/Debug.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/ui/Toggle.h"
#include "ui_controls/VornEventHelper.h"

namespace Arbelt::DaRevadi {

namespace {

using Events = QvCommon::VornEventBaseExtensions;
using UIControls::VornEventHelper;
using VornEngine::UI::Button;

// Returns a reference, so the helper adds and removes listeners on the button's own event and not
// on a copy of it.
auto& ClickOf(Button& button) { return button.OnClick(); }

}  // namespace

// Copies the base state and the three control references only. The row prefab and the cached calls
// stay as they are, since AwakeOverride fills the first and BuildEditor the second.
VornEventBaseEditor& VornEventBaseEditor::operator=(const VornEventBaseEditor& other) {
  PropertyEditorOf<EventValue>::operator=(other);
  m_panel = other.m_panel;
  m_addButton = other.m_addButton;
  m_removeButton = other.m_removeButton;
  return *this;
}

// ---- Accessor ----

std::shared_ptr<QvCommon::PersistentCall> VornEventBaseEditor::PersistentCallAccessor::Value() const {
  // The row can be asked for its value when the editor is gone or the cache has been rebuilt with
  // fewer calls, so the editor and both indices are checked and a miss reads as null.
  const VornEventBaseEditor* editor = m_editor.Get();
  if (!editor || m_eventIndex < 0 || m_eventIndex >= static_cast<int>(editor->m_cachedCalls.size())) return nullptr;
  const Events::Calls& calls = editor->m_cachedCalls[static_cast<std::size_t>(m_eventIndex)];
  return m_callIndex >= 0 && m_callIndex < static_cast<int>(calls.size()) ? calls[static_cast<std::size_t>(m_callIndex)]
                                                                          : nullptr;
}

// The whole cached list of this target is written, not just one call, so the cache has to match
// the event at this point. The event is read before the cache is touched: without an event nothing
// changes in either.
void VornEventBaseEditor::PersistentCallAccessor::SetValue(const std::shared_ptr<QvCommon::PersistentCall>& value) {
  VornEventBaseEditor* editor = m_editor.Get();
  if (!editor || m_eventIndex < 0 || m_eventIndex >= static_cast<int>(editor->m_cachedCalls.size())) return;
  Events::Calls& calls = editor->m_cachedCalls[static_cast<std::size_t>(m_eventIndex)];
  const EventValue event = editor->GetValue(m_eventIndex);
  if (!event || m_callIndex < 0 || m_callIndex >= static_cast<int>(calls.size())) return;
  calls[static_cast<std::size_t>(m_callIndex)] = value;
  const EventValue copy = Duplicate(event);
  Events::SetPersistentCalls(*copy, calls);
  editor->SetValue(copy, m_eventIndex);
}

const Reflection::TypeInfo* VornEventBaseEditor::PersistentCallAccessor::VornEventType() const {
  const VornEventBaseEditor* editor = m_editor.Get();
  const EventValue event = editor ? editor->GetValue(0) : nullptr;
  return event ? Reflection::Value(event).Type() : nullptr;
}

// ---- Values ----

EventValue VornEventBaseEditor::FromMember(const Reflection::Value& boxed) const {
  return boxed.SharedAs<VornEngine::UI::VornEventBase>();
}

Reflection::Value VornEventBaseEditor::ToMember(const EventValue& value) const { return Reflection::Value(value); }

// The type comes from the event object itself, so a derived event stays of its derived type. Only
// the stored calls are carried over; everything else in the copy is as Create leaves it.
EventValue VornEventBaseEditor::Duplicate(const EventValue& event) {
  if (!event) return nullptr;
  const Reflection::Value copy = Reflection::Value(event).Type()->Create();
  EventValue duplicate = copy.SharedAs<VornEngine::UI::VornEventBase>();
  Events::SetPersistentCalls(*duplicate, Events::GetPersistentCalls(*event));
  return duplicate;
}

// Two missing events are equal, and a missing one differs from any present one, even one without
// calls.
bool VornEventBaseEditor::Equals(const EventValue& a, const EventValue& b) const {
  if (!a || !b) return !a && !b;
  return a->m_PersistentCalls == b->m_PersistentCalls;
}

// ---- Engine steps ----

void VornEventBaseEditor::AwakeOverride() {
  const Reflection::TypeInfo& callType = Reflection::TypeOf<QvCommon::PersistentCall>();
  auto* map = QvCommon::IOC::Resolve<IEditorsMap>();
  // A missing prefab is reported here once; BuildEditor then still fills the cache but makes no
  // rows.
  m_propertyEditorPrefab = map ? map->GetPropertyEditor(callType, false) : nullptr;
  if (!m_propertyEditorPrefab)
    VornEngine::Debug::LogError(fmt::format("PropertyEditor for {0} was not found", callType.FullName()));
}

void VornEventBaseEditor::StartOverride() {
  VornEventHelper::AddListener(m_addButton, ClickOf, AddHandler());
  VornEventHelper::AddListener(m_removeButton, ClickOf, RemoveHandler());
}

void VornEventBaseEditor::OnDestroyOverride() {
  VornEventHelper::RemoveListener(m_addButton, ClickOf, AddHandler());
  VornEventHelper::RemoveListener(m_removeButton, ClickOf, RemoveHandler());
}

// Binds a new delegate on every call. Removal in OnDestroyOverride therefore relies on delegates
// with the same object and method comparing equal, so both places must keep using this function.
VornEngine::Delegate<void()> VornEventBaseEditor::AddHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &VornEventBaseEditor::OnAddPersistentCall);
}

VornEngine::Delegate<void()> VornEventBaseEditor::RemoveHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &VornEventBaseEditor::OnRemovePersistentCall);
}

// ---- Binding ----

void VornEventBaseEditor::InitOverride(const ObjectValues& targets, const ObjectValues& accessors,
                                       const Reflection::MemberInfo* memberInfo,
                                       const QvCommon::TargetErasedCallback& eraseTargetCallback,
                                       const std::optional<std::string>& label) {
  // The base must bind first, because BuildEditor reads the targets and their values.
  PropertyEditorOf<EventValue>::InitOverride(targets, accessors, memberInfo, eraseTargetCallback, label);
  BuildEditor();
}

void VornEventBaseEditor::BuildEditor() {
  // Old rows go before the check for targets, so an editor bound to nothing ends up with an empty
  // panel.
  if (m_panel) ChildEditors::DestroyAll(*m_panel->SceneObject()->Transform());
  const int targets = static_cast<int>(Targets().size());
  if (targets == 0) return;
  m_cachedCalls.clear();
  // Starts at the largest value so that the first target sets the count. Calls of 3 and 5 give 3
  // rows, and a missing event counts as an empty list and gives none. The return above keeps this
  // start value from reaching the loop.
  std::size_t count = SIZE_MAX;
  for (int t = 0; t < targets; ++t) {
    const EventValue event = GetValue(t);
    m_cachedCalls.push_back(event ? Events::GetPersistentCalls(*event) : Events::Calls());
    count = std::min(count, m_cachedCalls.back().size());
  }
  int made = 0;
  const Reflection::MemberInfo* value = &Reflection::Registry::Member(&PersistentCallAccessor::Value);
  for (int i = 0; m_panel && m_propertyEditorPrefab && i < static_cast<int>(count); ++i) {
    ObjectValues accessors;
    // One accessor per target, all with the same call index: with two targets, row 1 gets (0, 1)
    // and (1, 1).
    for (int t = 0; t < targets; ++t) accessors.emplace_back(std::make_shared<PersistentCallAccessor>(this, t, i));
    // The row's begin and end of recording are passed on to this editor, so an edit in a row is
    // recorded on the event member and not on the accessor.
    PropertyEditor* entry =
        ChildEditors::Create(*m_propertyEditorPrefab, *m_panel->SceneObject()->Transform(), accessors, value,
                             std::string(), [this] { OnBeginRecordValue(); }, [this] { OnEndRecordValue(); });
    if (!entry) continue;
    ++made;
    // OnRemovePersistentCall finds the selected row by its toggle. A row without one is still
    // shown and counted, but can't be selected.
    if (auto* toggle = entry->SceneObject()->GetComponentInChildren<VornEngine::UI::Toggle>()) {
      toggle->SetGroup(m_panel.Get());
    } else {
      VornEngine::Debug::LogError("Toggle control must be added to PersistentCallEditor");
    }
  }
  if (m_removeButton) m_removeButton->SetInteractable(made > 0);
}

// ---- Undo ----

void VornEventBaseEditor::OnBeginRecordValue() { BeginEdit(true); }

void VornEventBaseEditor::OnEndRecordValue() { EndEdit(true); }

void VornEventBaseEditor::EditEvents(const std::function<void(VornEngine::UI::VornEventBase&)>& change) {
  BeginEdit(true);
  for (int t = 0; t < static_cast<int>(Targets().size()); ++t) {
    // A target without an event is skipped, and the others are still changed.
    const EventValue copy = Duplicate(GetValue(t));
    if (!copy) continue;
    change(*copy);
    SetValue(copy, t);
  }
  EndEdit(true);
  // The edit bypassed the cache, so the rows and their accessors are stale until this rebuild.
  BuildEditor();
}

void VornEventBaseEditor::OnAddPersistentCall() {
  // The new call is made inside the change, so each target's event gets a call object of its own.
  EditEvents([](VornEngine::UI::VornEventBase& event) {
    Events::AddPersistentCall(event, QvCommon::PersistentCall::CreateNew());
  });
}

void VornEventBaseEditor::OnRemovePersistentCall() {
  if (!m_panel) return;
  const VornEngine::Transform* panel = m_panel->SceneObject()->Transform();
  if (panel->ChildCount() == 0) return;
  // The fallback is the last row, not the last call of each event: with 3 and 5 calls there are 3
  // rows, and index 2 is removed from both.
  int index = panel->ChildCount() - 1;
  for (int i = 0; i < panel->ChildCount(); ++i) {
    const auto* toggle = panel->GetChild(i)->SceneObject()->GetComponentInChildren<VornEngine::UI::Toggle>();
    if (toggle && toggle->IsOn()) {
      index = i;
      break;
    }
  }
  EditEvents([index](VornEngine::UI::VornEventBase& event) {
    // The index comes from the rows, so it is checked against each event's own list before
    // removal.
    if (index < static_cast<int>(Events::GetPersistentCalls(event).size())) Events::RemovePersistentCall(event, index);
  });
}

// ---- Refresh ----

void VornEventBaseEditor::ReloadOverride(bool force) {
  // An unforced reload stops here when the calls are unchanged, which spares the rebuild and the
  // callback. A forced one rebuilds without comparing.
  if (!force) {
    const EventValue event = GetValue();
    if (Equals(event, CurrentValue())) return;
    SetCurrentValue(event);
  }
  BuildEditor();
  RaiseReloadCallback();
}

}  // namespace Arbelt::DaRevadi
