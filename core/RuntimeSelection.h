#pragma once
// The editor's selection. Assigning the list through the public setter records an undo step when the editor's undo
// is on (the undo record then makes the change); Select changes it without recording. Every effective change
// raises SelectionChanged with the previous list.

#include <unordered_set>

#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeSelectionInternal.h"
#include "core/InterfaceRef.h"

namespace Arbelt::QvCommon {

class RuntimeSelection : public IRuntimeSelection, public IRuntimeSelectionInternal {
 public:
  // Without an editor nothing is ever recorded.
  explicit RuntimeSelection(IQvE* editor = nullptr);

  // ---- Events ----
  RuntimeSelectionChanged& SelectionChanged() override { return m_selectionChanged; }

  // ---- Switches ----
  bool Enabled() const override { return m_isEnabled; }
  void SetEnabled(bool enabled) override { m_isEnabled = enabled; }
  bool EnableUndo() const override { return m_enableUndo; }
  void SetEnableUndo(bool enableUndo) override { m_enableUndo = enableUndo; }

  // ---- Content ----
  VornEngine::SceneObject* ActiveGameObject() const override;
  void SetActiveGameObject(VornEngine::SceneObject* value) override;
  VornEngine::Object* ActiveObject() const override { return m_activeObject.Get(); }
  void SetActiveObject(VornEngine::Object* value) override;
  const ObjectArray& Objects() const override { return m_objects; }
  void SetObjects(const ObjectArray& value) override;
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> GameObjects() const override;
  VornEngine::Transform* ActiveTransform() const override;
  int Length() const override { return static_cast<int>(m_objects.size()); }
  bool IsSelected(const VornEngine::Object* object) const override;
  void Select(VornEngine::Object* activeObject, const ObjectArray& objects) override;

  // ---- Raw access ----
  VornEngine::Object* INTERNAL_activeObjectProperty() const override { return m_activeObject.Get(); }
  void SetINTERNAL_activeObjectProperty(VornEngine::Object* value) override { m_activeObject = value; }
  const ObjectArray& INTERNAL_objectsProperty() const override { return m_objects; }
  void SetINTERNAL_objectsProperty(const ObjectArray& value) override { ApplyObjects(value); }

 private:
  bool IsSelectionChanged(const ObjectArray& value) const;
  void ApplyObjects(const ObjectArray& value);

  RuntimeSelectionChanged m_selectionChanged;
  bool m_isEnabled = true;
  bool m_enableUndo = true;
  VornEngine::Ref<VornEngine::Object> m_activeObject;
  ObjectArray m_objects;
  std::unordered_set<VornEngine::Ref<VornEngine::Object>> m_selectionHS;
  InterfaceRef<IQvE> m_editor;
};

}  // namespace Arbelt::QvCommon
