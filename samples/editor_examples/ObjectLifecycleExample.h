#pragma once
// The object lifecycle example: a log line for every event of the registry of editable objects, and a small main
// menu of its own (undo and redo, and undoable commands on the selected objects) in place of the built-in file,
// edit, window and help menus.

#include <array>

#include "core/IQvE.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"

namespace Tavrin::Samples {

class ObjectLifecycleExample final : public VornEngine::ScriptBehaviour {
 protected:
  void OnFirstFrame() override;
  // The handlers come off with the connections, a no-op once the registry went.
  void OnDestroy() override;

 private:
  Arbelt::QvCommon::IQvE* m_editor = nullptr;
  std::array<VornEngine::ScopedConnection, 13> m_connections;
};

// Every method resolves the editor anew.
class ObjectLifecycleExampleMenu final : public VornEngine::ScriptBehaviour {
 public:
  bool CanUndo() const;
  void Undo();
  bool CanRedo() const;
  void Redo();
  // Every selection command is enabled by a non-empty selection.
  bool HasSelection() const;
  // Undo gives each object back the state it had before, not the opposite of the command's.
  void Activate() { SetActive(true); }
  void Deactivate() { SetActive(false); }
  void Destroy();
  void AddBoxCollider();
  void DestroyBoxCollider();
  void SetRandomName();
  // Its hiding rows only take built-in menus away: the menu never runs it.
  void HideMenu() {}

 private:
  void SetActive(bool active);
};

void RegisterObjectLifecycleExample();

// The scene of the lifecycle example, over the sample store: a few editable objects, one nested.
void BuildObjectLifecycleExampleScene();

}  // namespace Tavrin::Samples
