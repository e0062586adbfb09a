#pragma once
// The part every scene input driver shares: a tap or click in the scene window picks, a finished box selection is
// applied. A press becomes a pick only when it is released in the same window without a second finger joining it;
// picking waits while the user navigates or drags a tool other than the box selection.

#include <vector>

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

namespace VornEngine {
class SceneObject;
}  // namespace VornEngine

namespace Arbelt::QvCommon {

class IInput;
class IQvE;
class RuntimeSelectionComponent;

class RuntimeSelectionInputBase : public VornEngine::ScriptBehaviour {
 public:
  RuntimeSelectionComponent* Component() const { return m_component.Get(); }
  // Applies the objects of a finished box selection.
  virtual void OnBoxSelection(const std::vector<VornEngine::SceneObject*>& objects);

 protected:
  // ---- Engine steps ----
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnLateUpdate() override;

  // ---- Actions ----
  virtual void BeginSelectAction();
  // True once, on the release that ends a pending press.
  virtual bool SelectAction();
  // Forgets a pending press, as leaving the window does.
  void CancelSelectAction() { m_isPointerPressed = false; }
  virtual void SelectGO();
  virtual void OnSelectGO();
  virtual void SelectAll();

  IInput* Input() const;
  IQvE* Editor() const { return m_editor.Get(); }

 private:
  VornEngine::Ref<RuntimeSelectionComponent> m_component;
  InterfaceRef<IQvE> m_editor;
  bool m_isPointerPressed = false;
  VornEngine::ScopedConnection m_boxSelection;
};

}  // namespace Arbelt::QvCommon
