#pragma once
// An item being bound to a row. The handler fills the row's presenters and may switch off what the row allows;
// the control copies the switches to the row afterwards.

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/Value.h"

namespace Arbelt::UIControls {

class ItemDataBindingArgs {
 public:
  virtual ~ItemDataBindingArgs() = default;

  Reflection::Value Item;
  // The row's display and editing parts; the row itself when it has none.
  VornEngine::Ref<VornEngine::SceneObject> ItemPresenter;
  VornEngine::Ref<VornEngine::SceneObject> EditorPresenter;

  // ---- Switches (all on by default) ----
  bool CanEdit() const { return m_canEdit; }
  void SetCanEdit(bool value) { m_canEdit = value; }
  bool CanDrag() const { return m_canDrag; }
  void SetCanDrag(bool value) { m_canDrag = value; }
  // Other items may be dropped into this one (trees).
  bool CanBeParent() const { return m_canDrop; }
  void SetCanBeParent(bool value) { m_canDrop = value; }
  // The item may be moved to another parent (trees).
  bool CanChangeParent() const { return m_canReparent; }
  void SetCanChangeParent(bool value) { m_canReparent = value; }
  bool CanSelect() const { return m_canSelect; }
  void SetCanSelect(bool value) { m_canSelect = value; }

 private:
  bool m_canEdit = true;
  bool m_canDrag = true;
  bool m_canDrop = true;
  bool m_canReparent = true;
  bool m_canSelect = true;
};

}  // namespace Arbelt::UIControls
