#include "editor_shell/EditorShellTemplates.h"

#include <string>

#include "core/Localization.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"

namespace Arbelt::DaRevadi {

using VornEngine::SceneObject;

namespace {

SceneObject* CreateChild(SceneObject* parent, const std::string& name) {
  SceneObject* child = SceneObject::Create(name);
  child->Transform()->SetParent(parent->Transform(), false);
  return child;
}

void AddUICameras(SceneObject* editor) {
  SceneObject* backgroundCamera = CreateChild(editor, "UIBackgroundCamera");
  backgroundCamera->AddComponent<VornEngine::Camera>()->SetEnabled(false);
  backgroundCamera->SetActive(false);
  CreateChild(editor, "UICamera")->AddComponent<VornEngine::Camera>();
  CreateChild(editor, "UIBackground")->AddComponent<VornEngine::UI::Canvas>();
}

}  // namespace

SceneObject* EditorShellTemplates::CreateEditor(const Options& options) {
  SceneObject* editor = SceneObject::Create("Editor");
  editor->SetActive(false);
  editor->AddComponent<QvCommon::QvEDeps>();
  auto* studio = editor->AddComponent<QvCommon::QvStudio>();
  editor->AddComponent<QvCommon::Localization>();
  CreateChild(editor, "Models");
  if (options.uiCameras) AddUICameras(editor);
  if (options.progressIndicator) {
    SceneObject* indicator = CreateChild(editor, "ProgressIndicator");
    indicator->SetActive(false);
    studio->m_progressIndicator = indicator;
  }
  editor->SetActive(true);
  return editor;
}

}  // namespace Arbelt::DaRevadi
