/*
 * Edits a value made of several members as a foldout whose child editors exist only while it is
 * open. Opening or closing goes through OnExpanded, which shows or hides the panel and creates or
 * destroys the children. During an edit each target holds a duplicate of its value, with the
 * original kept in m_originals until the record ends.
 */
#include "inspector/CompositeEditor.h"

#include <algorithm>

#include "core/IOC.h"
#include "inspector/ChildEditors.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

CompositeEditor& CompositeEditor::operator=(const CompositeEditor& other) {
  PropertyEditorOf<Reflection::Value>::operator=(other);
  Panel = other.Panel;
  Expander = other.Expander;
  StartExpanded = other.StartExpanded;
  return *this;
}

// ---- Engine steps ----

void CompositeEditor::AwakeOverride() { m_editorsMap = QvCommon::IOC::Resolve<IEditorsMap>(); }

void CompositeEditor::StartOverride() {
  if (Expander) Expander->OnValueChanged().AddListener(ExpandedHandler());
}

void CompositeEditor::OnDestroyOverride() {
  if (Expander) Expander->OnValueChanged().RemoveListener(ExpandedHandler());
  // Also stops an expansion still pending from a drag over the row.
  m_coExpand.Stop(*this);
}

VornEngine::Delegate<void(bool)> CompositeEditor::ExpandedHandler() {
  return VornEngine::Delegate<void(bool)>::Bind(this, &CompositeEditor::OnExpanded);
}

void CompositeEditor::SetIndent(int indent) {
  auto* rect = Expander ? Expander->SceneObject()->GetComponent<VornEngine::UI::RectTransform>() : nullptr;
  if (rect) rect->SetOffsetMin(VornEngine::Vector2(static_cast<float>(indent), rect->OffsetMin().y));
}

// ---- Rows ----

void CompositeEditor::SetExpanded(bool isExpanded) {
  if (!Expander || Expander->IsOn() == isExpanded) return;
  // Set without notification and followed by a direct call, so OnExpanded runs exactly once.
  Expander->SetIsOnWithoutNotify(isExpanded);
  OnExpanded(isExpanded);
}

void CompositeEditor::OnExpanded(bool isExpanded) {
  if (Panel) Panel->SceneObject()->SetActive(isExpanded);
  // Refreshes the stored value before the children are created.
  SetCurrentValue(GetValue());
  if (isExpanded) {
    CreateElementEditors();
  } else if (Panel) {
    ChildEditors::DestroyAll(*Panel);
  }
}

void CompositeEditor::BuildEditor() {
  if (Panel) ChildEditors::DestroyAll(*Panel);
  CreateElementEditors();
}

// ---- Undo ----

void CompositeEditor::OnBeginRecordValue() {
  // A second begin during one edit would duplicate the working copies and lose the true originals.
  if (IsEditing()) return;
  BeginEdit(true);
  m_originals.clear();
  for (int i = 0; i < static_cast<int>(Targets().size()); ++i) {
    m_originals.push_back(GetValue(i));
    SetValue(Duplicate(m_originals.back()), i);
  }
}

// A copy that still holds what its original held gives the original back, so a row edit that changed nothing
// records no step.
void CompositeEditor::OnEndRecordValue() {
  if (IsEditing()) {
    // The smaller count keeps the index inside both lists if the number of targets changed during
    // the edit.
    for (int i = 0; i < static_cast<int>(std::min(m_originals.size(), Targets().size())); ++i) {
      const Reflection::Value copy = GetValue(i);
      if (!(copy == m_originals[i]) && HoldsTheSame(m_originals[i], copy)) SetValue(m_originals[i], i);
    }
  }
  m_originals.clear();
  EndEdit(true);
}

// ---- Dragging over ----

void CompositeEditor::OnPointerEnter(VornEngine::UI::PointerEventData&) {
  m_coExpand.OnPointerEnter(*this, Expander.Get());
}

void CompositeEditor::OnPointerExit(VornEngine::UI::PointerEventData&) { m_coExpand.Stop(*this); }

}  // namespace Arbelt::DaRevadi
