#include "samples/editor_examples/EditorExampleScene.h"

#include <utility>

#include "animation/AnimationTemplates.h"
#include "core/IOC.h"
#include "core/RuntimeUndoInput.h"
#include "core/Tapwell.h"
#include "dialogs/AssetLibraryDialogsTemplates.h"
#include "dialogs/ImportFileTemplates.h"
#include "dialogs/ProjectDialogsTemplates.h"
#include "dialogs/SelectColorTemplates.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/WindowManager.h"
#include "editor_shell/dialog_windows/SettingsDialogTemplates.h"
#include "inspector/InspectorTemplates.h"
#include "inspector/InspectorView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIFactory.h"
#include "project_store/base/QvSLIgnore.h"
#include "samples/editor_examples/ExampleLayout.h"
#include "samples/editor_examples/PhoneScreen.h"
#include "samples/editor_examples/ProjectServiceRegistration.h"
#include "samples/editor_examples/PromptInput.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "terrain/TerrainEditorTemplates.h"

namespace Tavrin::Samples {

using VornEngine::SceneObject;

VornEngine::SceneObject& BuildEditorExampleScene(const EditorExampleOptions& options) {
  // The shell draws through the built-in pipeline; a window or a headless test starts it the same way.
  VornEngine::GraphicsSettings::SetRenderPipelineAsset(nullptr);
  Arbelt::QvCommon::RenderPipelineInfo::Initialize();
  // The store's new scene clears every root it would save, and opening a project makes one: the event system, the
  // input and the examples' components are the program's, not the scene's, and are never saved.
  VornEngine::UI::UIFactory::CreateEventSystem()->SceneObject()->AddComponent<Arbelt::QvSL::QvSLIgnore>();
  SceneObject* input = SceneObject::Create("Tapwell");
  input->AddComponent<Arbelt::QvSL::QvSLIgnore>();
  input->AddComponent<Arbelt::QvCommon::Tapwell>();
  // The undo and redo keys, as the app has them; otherwise only a scene window's gizmo would bring them along.
  SceneObject* undoKeys = SceneObject::Create("RuntimeUndo");
  undoKeys->AddComponent<Arbelt::QvSL::QvSLIgnore>();
  undoKeys->AddComponent<Arbelt::QvCommon::RuntimeUndoInput>();

  SceneObject& examples = *SceneObject::Create("Examples");
  examples.AddComponent<Arbelt::QvSL::QvSLIgnore>();
  if (options.project) {
    examples.AddComponent<ProjectServiceRegistration>()->Register(options.project);
  } else {
    VornEngine::Debug::LogWarning(
        "The editor example starts with no project open: no project store service is available to it yet.");
  }
  if (options.layout) examples.AddComponent<ExampleLayout>()->Build = options.layout;
  if (options.beforeEditor) options.beforeEditor(examples);

  Arbelt::DaRevadi::EditorShellTemplates::Options shell;
  shell.builtInContents = options.builtInContents;
  shell.settings = options.settings;
  shell.chrome = options.chrome;
  // The File menu's Import From File opens this dialog by name.
  shell.windows.customWindows.push_back(Arbelt::DaRevadi::ImportFileTemplates::ImportFileWindow());
  // Edit > Settings opens this dialog by name; it edits the settings service the editor object carries.
  if (options.settings) {
    shell.windows.customWindows.push_back(
        {.TypeName = Arbelt::DaRevadi::BuiltInWindowNames::Settings,
         .IsDialog = true,
         .Descriptor = Arbelt::DaRevadi::EditorShellTemplates::Descriptor(
             "Settings", Arbelt::DaRevadi::SettingsDialogTemplates::CreateSettingsDialogContent())});
  }
  // The examples ask for names through the window manager's prompt.
  shell.windows.inputDialog = PromptInput::CreateTemplate();
  SceneObject* editor = Arbelt::DaRevadi::EditorShellTemplates::CreateEditor(shell);
  // Read at the editor's creation step, which runs once the scene is built.
  editor->GetComponent<Arbelt::QvCommon::QvStudio>()->m_extraSettings = options.studio;
  if (options.builtInContents) {
    // The shell cannot reach the inspector and the dialogs, which stand above it: their windows join the shell's
    // own, as the windows an editor scene shows.
    Arbelt::DaRevadi::InspectorTemplates::AddInspectorServices(*editor);
    auto* windows = editor->GetComponent<Arbelt::DaRevadi::WindowManager>();
    for (const auto& [name, descriptor] : Arbelt::DaRevadi::ProjectDialogsTemplates::BuiltInContents())
      windows->OverrideWindow(name, descriptor);
    for (const auto& [name, descriptor] : Arbelt::DaRevadi::AnimationTemplates::BuiltInContents())
      windows->OverrideWindow(name, descriptor);
    for (const auto& [name, descriptor] : Arbelt::DaRevadi::SelectColorTemplates::BuiltInContents())
      windows->OverrideWindow(name, descriptor);
    for (const auto& [name, descriptor] : Arbelt::DaRevadi::AssetLibraryDialogsTemplates::BuiltInContents())
      windows->OverrideWindow(name, descriptor);
    windows->OverrideWindow(
        Arbelt::DaRevadi::BuiltInWindowNames::Inspector,
        Arbelt::DaRevadi::EditorShellTemplates::Descriptor(
            "Inspector", Arbelt::DaRevadi::InspectorTemplates::CreateInspectorContent()->SceneObject(),
            "QvE_View_Inspector"));
  }
  return examples;
}

void BuildEditorScene() {
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  const bool phone = PhoneScreen::IsPhone();
  if (phone) {
    options.layout = &PhoneScreen::Layout;
  }
  SceneObject& examples = BuildEditorExampleScene(options);
  // The terrain tools: the create menu's terrain, the terrain window and the inspector's terrain block.
  Arbelt::QvTerrain::TerrainEditorTemplates::CreateExtension();
  if (!phone) return;
  examples.AddComponent<PhoneUIScale>();
  if (auto* editor = VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>()) PhoneScreen::Arrange(*editor->SceneObject());
}

}  // namespace Tavrin::Samples
