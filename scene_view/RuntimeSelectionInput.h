#pragma once
// The desktop selection driver: holding the modifier key adds to (or toggles in) the selection, the modifier with
// the select-all key selects every object.

#include "platform/input/KeyCode.h"
#include "scene_view/RuntimeSelectionInputBase.h"

namespace Arbelt::QvCommon {

class RuntimeSelectionInput : public RuntimeSelectionInputBase {
 public:
  VornEngine::KeyCode ModifierKey() const { return m_modifierKey; }
  VornEngine::KeyCode SelectAllKey = VornEngine::KeyCode::A;

  void OnBoxSelection(const std::vector<VornEngine::SceneObject*>& objects) override;

 protected:
  void OnLateUpdate() override;
  void OnSelectGO() override;

  // ---- Queries ----
  virtual bool MultiselectAction() const;
  virtual bool SelectAllAction() const;

  VornEngine::KeyCode m_modifierKey = VornEngine::KeyCode::LeftControl;
};

}  // namespace Arbelt::QvCommon
