/*
 * Turns a button press into a running editor and undoes that when the editor closes. OnOpen
 * reaches CreateEditorNow directly or through the splash's callback; the new editor is then
 * watched through one subscription, whose handler shows the button's object again and destroys the
 * editor. At start, an editor of the template's type that is already in the scene is adopted.
 */
#include "core/CreateEditor.h"

#include <typeinfo>

#include "core/IOC.h"
#include "core/QvEBase.h"
#include "core/Splash.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Arbelt::QvCommon {

CreateEditor& CreateEditor::operator=(const CreateEditor& other) {
  ScriptBehaviour::operator=(other);
  m_createEditorButton = other.m_createEditorButton;
  m_editorPrefab = other.m_editorPrefab;
  m_splashPrefab = other.m_splashPrefab;
  return *this;
}

VornEngine::Delegate<void()> CreateEditor::OpenHandler() {
  return VornEngine::Delegate<void()>::Bind(this, &CreateEditor::OnOpen);
}

bool CreateEditor::IsCreated() const { return static_cast<bool>(m_editor); }

void CreateEditor::OnCreate() {
  IOC::RegisterFallback<IQvEState>(static_cast<IQvEState*>(this));
  if (m_editorPrefab) {
    const QvEBase& prefab = *m_editorPrefab.Get();
    const std::type_info& templateType = typeid(prefab);
    for (QvEBase* candidate : VornEngine::FindAll<QvEBase>()) {
      // The dynamic types must be equal; an editor of a class derived from the template's does not
      // count.
      if (typeid(*candidate) != templateType) continue;
      m_editor = candidate;
      if (m_editor->IsOpened()) {
        SubscribeToEditor();
        SceneObject()->SetActive(false);
      }
      break;
    }
  }
  if (m_createEditorButton) m_createEditorButton->OnClick().AddListener(OpenHandler());
}

void CreateEditor::OnDestroy() {
  IOC::UnregisterFallback<IQvEState>(static_cast<const IQvEState*>(this));
  if (m_createEditorButton) m_createEditorButton->OnClick().RemoveListener(OpenHandler());
  m_isOpenedConnection.Reset();
}

void CreateEditor::OnOpen() {
  VornEngine::Debug::Log("OnOpen");
  if (!m_splashPrefab) {
    CreateEditorNow();
    return;
  }
  Splash* splash = VornEngine::Object::Instantiate(m_splashPrefab.Get());
  VornEngine::Ref<CreateEditor> self(this);
  splash->Show([self] {
    // The splash may finish after this component is destroyed; the Ref then tests false, whereas a
    // captured this would dangle.
    if (self) self->CreateEditorNow();
  });
}

void CreateEditor::CreateEditorNow() {
  if (!m_editorPrefab) return;
  m_editor = VornEngine::Object::Instantiate(m_editorPrefab.Get());
  m_editor->SceneObject()->SetName("QvStudio");
  SubscribeToEditor();
  m_editor->SceneObject()->Transform()->SetAsFirstSibling();
  m_created.Raise(m_editor.Get());
  SceneObject()->SetActive(false);
}

void CreateEditor::SubscribeToEditor() {
  m_isOpenedConnection = m_editor->IsOpenedChanged().Subscribe(
      VornEngine::Delegate<void()>::Bind(this, &CreateEditor::OnIsOpenedChanged));
}

void CreateEditor::OnIsOpenedChanged() {
  if (!m_editor || m_editor->IsOpened()) return;
  // Dropped before the teardown below, so further changes of the closing editor do not come back
  // here.
  m_isOpenedConnection.Reset();
  // This component's object may be on its way out together with the scene.
  if (SceneObject()) SceneObject()->SetActive(true);
  QvEBase* editor = m_editor.Get();
  // Destruction waits for the end of the frame, so the Destroyed handlers still receive a usable
  // pointer.
  VornEngine::Object::Destroy(editor);
  m_destroyed.Raise(editor);
}

}  // namespace Arbelt::QvCommon
