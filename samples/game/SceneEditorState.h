#pragma once
// The editor state of a scene that builds its editor with itself (instead of opening one from a button): created
// while an editor is registered. Its creation and end events never fire, since the editor lives as long as the
// scene. Registered as the fallback editor state while it lives, so the game learns that it runs under an editor.

#include "core/IQvEState.h"
#include "platform/engine/Behaviour.h"

namespace Arbelt::Pawnling {

class SceneEditorState : public VornEngine::ScriptBehaviour, public QvCommon::IQvEState {
 public:
  SceneEditorState() = default;
  // A copy keeps no registration and no subscribers.
  SceneEditorState& operator=(const SceneEditorState& other) {
    ScriptBehaviour::operator=(other);
    return *this;
  }

  bool IsCreated() const override;
  VornEngine::Event<QvCommon::IQvE*>& Created() override { return m_created; }
  VornEngine::Event<QvCommon::IQvE*>& Destroyed() override { return m_destroyed; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  VornEngine::Event<QvCommon::IQvE*> m_created;
  VornEngine::Event<QvCommon::IQvE*> m_destroyed;
};

}  // namespace Arbelt::Pawnling
