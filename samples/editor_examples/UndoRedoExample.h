#pragma once
// The undo example: operations that make their changes undoable through the editor's undo service, one undo group
// each (creating an object, destroying the selection, adding and destroying box colliders, renaming through a
// record of its own), and an "Example" menu over them.

#include "editor_shell/IQvStudio.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Tavrin::Samples {

class UndoRedoExample final : public VornEngine::ScriptBehaviour {
 public:
  bool CanUndo() const;
  bool CanRedo() const;
  void Undo();
  void Redo();
  void CreateObject();
  void DestroySelectedObjects();
  void AddComponent();
  void DestroyComponents();
  // Renames each selected object to a fresh identifier's text.
  void CreateGenericRecord();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override { m_editor = nullptr; }

 private:
  // The editor's current undo service; null before the first frame or without an editor.
  Arbelt::QvCommon::IRuntimeUndo* UndoService() const;

  Arbelt::QvCommon::IQvStudio* m_editor = nullptr;
};

// Its object also carries the example: adding the menu adds the example when it is missing.
class UndoRedoExampleMenu final : public VornEngine::ScriptBehaviour {
 public:
  bool CanUndo() const { return m_example && m_example->CanUndo(); }
  bool CanRedo() const { return m_example && m_example->CanRedo(); }
  void Undo() { if (m_example) m_example->Undo(); }
  void Redo() { if (m_example) m_example->Redo(); }
  void CreateObject() { if (m_example) m_example->CreateObject(); }
  // Every selection command is enabled by a non-empty editor selection.
  bool HasSelection() const;
  void DestroySelectedObjects() { if (m_example) m_example->DestroySelectedObjects(); }
  void AddComponent() { if (m_example) m_example->AddComponent(); }
  void DestroyComponents() { if (m_example) m_example->DestroyComponents(); }
  void CreateGenericRecord() { if (m_example) m_example->CreateGenericRecord(); }

 protected:
  void OnFirstFrame() override;

 private:
  VornEngine::Ref<UndoRedoExample> m_example;
};

void RegisterUndoRedoExample();

// The scene of the undo example, over the sample store.
void BuildUndoRedoExampleScene();

}  // namespace Tavrin::Samples
