#pragma once
// The selection example: switches between selecting root objects and parts, steps the selection forwards and
// backwards through the editable objects, clears it, and logs every selection change. Its operations are for the
// scene's buttons.

#include "core/IQvE.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin::Samples {

class SelectionExample final : public VornEngine::ScriptBehaviour {
 public:
  bool IsRootSelectionMode() const;
  void SetIsRootSelectionMode(bool value);
  void ClearSelection();
  void SelectNext();
  void SelectPrevious();

  // The list is the registry's, taken anew at each call (roots only in root mode); an empty list gives none and
  // leaves the index. An index beyond a list that shrank since is brought back into range.
  VornEngine::SceneObject* GetNext();
  VornEngine::SceneObject* GetPrevious();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnSelectionChanged();

  Arbelt::QvCommon::IQvE* m_editor = nullptr;
  // The last object stepped to; -1 before any step and after the selection became empty.
  int m_index = -1;
  VornEngine::ScopedConnection m_selectionChanged;
};

void RegisterSelectionExample();

// The scene of the selection example: a few editable objects, some nested, and buttons for the operations.
void BuildSelectionExampleScene();

}  // namespace Tavrin::Samples
