#pragma once
// Opens an editor cloned from a template when its button is pressed, optionally behind a splash, and hides the
// button's object while that editor is open. Registered as the fallback IQvEState, so others learn when the
// editor comes and goes.

#include "core/IQvEState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace Arbelt::QvCommon {

class QvEBase;
class Splash;

class CreateEditor : public VornEngine::ScriptBehaviour, public IQvEState {
 public:
  CreateEditor() = default;
  // A clone takes the configuration over; the editor it opened and the subscriptions stay with the original.
  CreateEditor& operator=(const CreateEditor& other);

  // ---- Configuration ----
  VornEngine::Ref<VornEngine::UI::Button> m_createEditorButton;
  VornEngine::Ref<QvEBase> m_editorPrefab;
  VornEngine::Ref<Splash> m_splashPrefab;

  // ---- IQvEState ----
  bool IsCreated() const override;
  VornEngine::Event<IQvE*>& Created() override { return m_created; }
  VornEngine::Event<IQvE*>& Destroyed() override { return m_destroyed; }

  // ---- Opening ----
  // The button's click handler.
  void OnOpen();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  VornEngine::Delegate<void()> OpenHandler();
  void CreateEditorNow();
  void OnIsOpenedChanged();
  void SubscribeToEditor();

  VornEngine::Ref<QvEBase> m_editor;
  VornEngine::ScopedConnection m_isOpenedConnection;
  VornEngine::Event<IQvE*> m_created;
  VornEngine::Event<IQvE*> m_destroyed;
};

}  // namespace Arbelt::QvCommon
