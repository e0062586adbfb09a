#pragma once
// The base of the editors of composite values (custom values, arrays and lists): a label with an expander and,
// while expanded, a panel of rows, one per part of the value, each the editor the editors map gives for the part's
// type. The rows record no undo of their own: a row's begin of edit opens a recorded edit on this editor's member
// and replaces every target's value by a copy for the rows to write into, and its end closes it, so one gesture is
// one undo step on the composite member and the records keep the values as they were.

#include <optional>
#include <string>
#include <vector>

#include "inspector/DelayedExpansion.h"
#include "inspector/IEditorsMap.h"
#include "inspector/PropertyEditorOf.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi {

class CompositeEditor : public PropertyEditorOf<Reflection::Value>,
                        public VornEngine::UI::IPointerEnterHandler,
                        public VornEngine::UI::IPointerExitHandler {
 public:
  VornEngine::Ref<VornEngine::UI::RectTransform> Panel;
  VornEngine::Ref<VornEngine::UI::Toggle> Expander;
  // Whether the editor decides its first expansion itself when bound.
  bool StartExpanded = false;

  CompositeEditor& operator=(const CompositeEditor& other);

  // The expander's left offset; its bottom offset stays.
  void SetIndent(int indent) override;
  // Resting on the row during a drag expands it after a moment; leaving stops the wait.
  void OnPointerEnter(VornEngine::UI::PointerEventData& eventData) override;
  void OnPointerExit(VornEngine::UI::PointerEventData& eventData) override;
  bool IsExpanded() const { return Expander && Expander->IsOn(); }
  bool IsExpansionPending() const { return m_coExpand.IsPending(); }

 protected:
  void AwakeOverride() override;
  void StartOverride() override;
  void OnDestroyOverride() override;
  Reflection::Value FromMember(const Reflection::Value& boxed) const override { return boxed; }
  Reflection::Value ToMember(const Reflection::Value& value) const override { return value; }

  // ---- Rows ----
  // Shows or hides the panel; expanding builds the rows for the first target's value, collapsing removes them.
  virtual void OnExpanded(bool isExpanded);
  virtual void CreateElementEditors() = 0;
  // Sets the expander without its event and tells the change here: bound before its first frame, the editor has
  // no subscription yet.
  void SetExpanded(bool isExpanded);
  void BuildEditor();
  // A copy of a target's value for the rows to write into while the records keep the original.
  virtual Reflection::Value Duplicate(const Reflection::Value& value) const = 0;
  // Whether the copy still holds what the original held, where the copy is another instance (a class) that the
  // records would take for a change. By default nothing is known, and the copy stays.
  virtual bool HoldsTheSame(const Reflection::Value&, const Reflection::Value&) const { return false; }
  void OnBeginRecordValue();
  void OnEndRecordValue();
  PropertyEditorCallback BeginRecordCallback() {
    return [this] { OnBeginRecordValue(); };
  }
  PropertyEditorCallback EndRecordCallback() {
    return [this] { OnEndRecordValue(); };
  }

  IEditorsMap* EditorsMap() const { return m_editorsMap; }

 private:
  VornEngine::Delegate<void(bool)> ExpandedHandler();

  IEditorsMap* m_editorsMap = nullptr;
  DelayedExpansion m_coExpand;
  // Each target's value before the open edit replaced it by a copy.
  std::vector<Reflection::Value> m_originals;
};

}  // namespace Arbelt::DaRevadi
