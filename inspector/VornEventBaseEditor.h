#pragma once
// A UI event member (a button's click, a toggle's change, …): one entry row per stored listener call, with add and
// remove buttons. Over several targets it shows as many entries as the shortest event has, and every change is one
// undo step on the event member. Events are values here: each change is made on a copy of the event (read through
// the member) with its stored calls rewritten, and the copy written back whole.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PersistentCall.h"
#include "core/VornEventBaseExtensions.h"
#include "inspector/PropertyEditorOf.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VornEventBase.h"

namespace Arbelt::DaRevadi {

using EventValue = std::shared_ptr<VornEngine::UI::VornEventBase>;

class VornEventBaseEditor : public PropertyEditorOf<EventValue> {
 public:
  // The target of one entry row: listener call `m_callIndex` of the event of target `m_eventIndex`.
  class PersistentCallAccessor {
   public:
    PersistentCallAccessor(VornEventBaseEditor* editor, int eventIndex, int callIndex)
        : m_eventIndex(eventIndex), m_callIndex(callIndex), m_editor(editor) {}
    std::shared_ptr<QvCommon::PersistentCall> Value() const;
    // Into this accessor's own event (the entry row writes every accessor), written back as a copy of the event.
    void SetValue(const std::shared_ptr<QvCommon::PersistentCall>& value);
    // The runtime type of the first target's event.
    const Reflection::TypeInfo* VornEventType() const;

   private:
    int m_eventIndex;
    int m_callIndex;
    VornEngine::Ref<VornEventBaseEditor> m_editor;
  };

  VornEngine::Ref<VornEngine::UI::ToggleGroup> m_panel;
  VornEngine::Ref<VornEngine::UI::Button> m_addButton;
  VornEngine::Ref<VornEngine::UI::Button> m_removeButton;

  VornEventBaseEditor& operator=(const VornEventBaseEditor& other);

  // A new event of the same runtime type with the same stored calls; none for none.
  static EventValue Duplicate(const EventValue& event);
  void OnAddPersistentCall();
  // The selected entry, else the last one; nothing without entries.
  void OnRemovePersistentCall();

 protected:
  void AwakeOverride() override;
  void StartOverride() override;
  void OnDestroyOverride() override;
  void InitOverride(const ObjectValues& targets, const ObjectValues& accessors, const Reflection::MemberInfo* memberInfo,
                    const QvCommon::TargetErasedCallback& eraseTargetCallback,
                    const std::optional<std::string>& label) override;
  using PropertyEditorOf<EventValue>::InitOverride;
  void ReloadOverride(bool force) override;
  bool Equals(const EventValue& a, const EventValue& b) const override;
  EventValue FromMember(const Reflection::Value& boxed) const override;
  Reflection::Value ToMember(const EventValue& value) const override;

 private:
  void BuildEditor();
  void OnBeginRecordValue();
  void OnEndRecordValue();
  // One recorded edit that changes a copy of every target's event and writes it back.
  void EditEvents(const std::function<void(VornEngine::UI::VornEventBase&)>& change);
  VornEngine::Delegate<void()> AddHandler();
  VornEngine::Delegate<void()> RemoveHandler();

  VornEngine::Ref<VornEngine::SceneObject> m_propertyEditorPrefab;
  std::vector<QvCommon::VornEventBaseExtensions::Calls> m_cachedCalls;
};

}  // namespace Arbelt::DaRevadi
