// The game, scene, input and about windows' scene data and the slots the shell fills with its own window contents.

#include "editor_shell/AboutDialog.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/InputDialog.h"
#include "editor_shell/RuntimeGameWindow.h"
#include "editor_shell/SceneView.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "scene_view/base/RenderTextureCamera.h"

namespace Arbelt::DaRevadi {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;

namespace {
// Pins the anchors to the parent's opposite corners and adds no size of its own, so the rectangle
// matches the parent and follows its resizing: in a 300 by 40 parent it is 300 by 40. The argument
// is dereferenced unchecked and must not be null.
void Stretch(RectTransform* rect) {
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
}
}  // namespace

// The output area and the note both cover the whole window and overlap. The output is parented
// first and the note second, so the note comes later among the root's children. The window
// component is handed both directly and needs no lookup by name.
SceneObject* EditorShellTemplates::CreateGameContent() {
  SceneObject* root = SceneObject::CreateTemplate("Game");
  auto* rect = root->AddComponent<RectTransform>();
  auto* window = root->AddComponent<RuntimeGameWindow>();
  auto* output = SceneObject::Create("Output")->AddComponent<RectTransform>();
  output->SetParent(rect, false);
  Stretch(output);
  window->m_renderTextureOutput = output;
  VornEngine::UI::Text* note = VornEngine::UI::UIFactory::CreateText(rect, "No cameras rendering");
  note->SceneObject()->SetName("NoCamerasRendering");
  note->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  Stretch(note->RectTransform());
  // The field takes the note's scene object, not its Text component.
  window->m_noCamerasRenderingTxt = note->SceneObject();
  return root;
}

SceneObject* EditorShellTemplates::CreateSceneContent() {
  SceneObject* root = SceneObject::CreateTemplate("Scene");
  root->AddComponent<RectTransform>();
  auto* window = root->AddComponent<SceneView>();
  // A plain transform: the workspace keeps it under the components root, out of the interface.
  SceneObject* cameraObject = SceneObject::CreateTemplate("Scene Camera");
  cameraObject->Transform()->SetParent(root->Transform(), false);
  // Five units up and ten back. The line from there to the origin falls by atan(5/10), about 26.6
  // degrees, so the 25 degree pitch puts the origin close to the middle of the view.
  cameraObject->Transform()->SetLocalPosition({0, 5, -10});
  cameraObject->Transform()->SetLocalEulerAngles({25, 0, 0});
  window->SetCamera(cameraObject->AddComponent<VornEngine::Camera>());
  // The interface is an overlay over every camera, so the view is drawn into a texture that an image inside the
  // window shows: drawn to the screen, it lay under the windows' panels and nothing of it was seen.
  window->SetRenderTextureUsage(QvCommon::RenderTextureUsage::On);
  // Goes on the camera's own object, after the Camera has been added. The output root is the
  // window root's RectTransform, so that component has to exist by now.
  cameraObject->AddComponent<QvCommon::RenderTextureCamera>()->SetOutputRoot(root->GetComponent<RectTransform>());
  return root;
}

SceneObject* EditorShellTemplates::CreateInputDialogContent() {
  SceneObject* root = SceneObject::CreateTemplate("InputDialog");
  auto* rect = root->AddComponent<RectTransform>();
  rect->SetSizeDelta({300, 40});
  auto* dialog = root->AddComponent<InputDialog>();
  dialog->m_inputField = VornEngine::UI::UIFactory::CreatePackageInputField(rect);
  dialog->m_inputField->SceneObject()->SetName("Input");
  // Stretch needs a non-null rectangle, so this relies on the input field's transform being a
  // RectTransform.
  Stretch(dynamic_cast<RectTransform*>(dialog->m_inputField->Transform()));
  return root;
}

SceneObject* EditorShellTemplates::CreateAboutContent() {
  SceneObject* root = SceneObject::CreateTemplate("About");
  auto* rect = root->AddComponent<RectTransform>();
  rect->SetSizeDelta({300, 120});
  root->AddComponent<AboutDialog>();
  VornEngine::UI::Text* label = VornEngine::UI::UIFactory::CreateText(rect, "Tavrin");
  label->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  Stretch(label->RectTransform());
  return root;
}

// Makes a new descriptor on each call and passes the content through as given, null included.
// MaxWindows is 1 for every window described here.
std::shared_ptr<QvCommon::WindowDescriptor> EditorShellTemplates::Descriptor(const std::string& header,
                                                                          SceneObject* content,
                                                                          const std::string& icon) {
  auto descriptor = std::make_shared<QvCommon::WindowDescriptor>();
  descriptor->Header = header;
  // An empty icon name skips the load and leaves Icon at its default. The names BuiltInContents
  // passes are among those EditorShellIcons::Register registers, so that call has to come before
  // this one.
  if (!icon.empty()) descriptor->Icon = VornEngine::Resources::Load<VornEngine::Sprite>(icon);
  descriptor->MaxWindows = 1;
  descriptor->ContentPrefab = content;
  return descriptor;
}

// Nothing is cached: each call builds every template again, in the order listed. The Project entry
// builds its own tree and folder panes inside CreateProjectContent, so they are separate objects
// from the ProjectTree and ProjectFolder entries. Animation has a header and an icon but null
// content, so whoever reads the list must accept a null ContentPrefab. The input dialog's content
// is not in the list and is created by its own call.
std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>> EditorShellTemplates::BuiltInContents() {
  return {
      {BuiltInWindowNames::Console, Descriptor("Console", CreateConsoleContent(), "QvE_View_Console")},
      {BuiltInWindowNames::Hierarchy, Descriptor("Hierarchy", CreateHierarchyContent(), "QvE_View_Hierarchy")},
      {BuiltInWindowNames::ToolsPanel, Descriptor("", CreateToolsPanelContent())},
      {BuiltInWindowNames::Game, Descriptor("Game", CreateGameContent(), "QvE_View_GameView")},
      {BuiltInWindowNames::Scene, Descriptor("Scene", CreateSceneContent(), "QvE_View_Scene")},
      {BuiltInWindowNames::About, Descriptor("About", CreateAboutContent())},
      {BuiltInWindowNames::Project, Descriptor("Project", CreateProjectContent(), "QvE_View_Project")},
      {BuiltInWindowNames::ProjectTree, Descriptor("Project", CreateProjectTreeContent(), "QvE_View_Project")},
      {BuiltInWindowNames::Animation, Descriptor("Animation", nullptr, "QvE_View_Animation")},
      {BuiltInWindowNames::ProjectFolder, Descriptor("Assets", CreateProjectFolderContent())},
  };
}

}  // namespace Arbelt::DaRevadi
