#include "editor_shell/RegisterEditorShellTypes.h"

#include "core/QvEBase.h"
#include "core/QvEBaseInput.h"
#include "core/RuntimeObjects.h"
#include "editor_shell/BubbleUpPointerExit.h"
#include "editor_shell/BuiltInWindows.h"
#include "editor_shell/ContextMenu.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/GameViewCamera.h"
#include "editor_shell/IContextMenu.h"
#include "editor_shell/IEditCmd.h"
#include "editor_shell/IGameObjectCmd.h"
#include "editor_shell/ILayersLoader.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/IRuntimeConsole.h"
#include "editor_shell/ISelectionComponentState.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/IToolCmd.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/QvEAppearance.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "editor_shell/QvStudioInput.h"
#include "editor_shell/RegisterThemeTypes.h"
#include "editor_shell/RuntimeConsole.h"
#include "editor_shell/SceneComponentExtension.h"
#include "editor_shell/SelectionComponentState.h"
#include "editor_shell/ToolCmd.h"
#include "editor_shell/WindowManager.h"
#include "editor_shell/WindowOverlay.h"
#include "editor_shell/Workspace.h"
#include "platform/reflection/ModuleBuilder.h"
#include "project_store/base/QvSLIgnore.h"
#include "project_store/base/QvSLInclude.h"

namespace Arbelt::QvCommon {

void RegisterEditorShellTypes() {
  constexpr const char* kNamespace = "Arbelt.QvCommon";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvCommon");
  module.Interface<IQvStudio>(kNamespace, "IQvStudio");
  module.Interface<ISelectionComponentState>(kNamespace, "ISelectionComponentState");
  module.Interface<IWindowManager>(kNamespace, "IWindowManager");
  module.Interface<IQvEAppearance>(kNamespace, "IQvEAppearance");
  module.Interface<ISettingsComponent>(kNamespace, "ISettingsComponent");
  module.Interface<IToolCmd>(kNamespace, "IToolCmd");
  module.Interface<IContextMenu>(kNamespace, "IContextMenu");
  // Command lists are tree items, which the registry boxes.
  module.Class<ToolCmd>(kNamespace, "ToolCmd").Implements<IToolCmd>();
  module.Enum<SystemOfMeasurement>(kNamespace, "SystemOfMeasurement",
                                   {{"Metric", SystemOfMeasurement::Metric}, {"Imperial", SystemOfMeasurement::Imperial}});
  module.Component<SelectionComponentState, VornEngine::ScriptBehaviour>(kNamespace, "SelectionComponentState")
      .Implements<ISelectionComponentState>();
  module.Component<QvEDeps, VornEngine::ScriptBehaviour>(kNamespace, "QvEDeps", {.executionPriority = -100});
  module.Component<QvStudio, QvEBase>(
      kNamespace, "QvStudio",
      {.executionPriority = -92, .requiredComponents = {std::type_index(typeid(RuntimeObjects))}});
  module.Component<EditorExtension, VornEngine::ScriptBehaviour>(kNamespace, "EditorExtension");
  module.Component<SceneComponentExtension, EditorExtension>(kNamespace, "SceneComponentExtension");

  constexpr const char* kShellNamespace = "Arbelt.DaRevadi";
  module.Interface<DaRevadi::IRuntimeConsole>(kShellNamespace, "IRuntimeConsole");
  module.Interface<DaRevadi::IGameObjectCmd>(kShellNamespace, "IGameObjectCmd");
  module.Interface<DaRevadi::IEditCmd>(kShellNamespace, "IEditCmd");
  module.Interface<DaRevadi::ILayersLoader>(kShellNamespace, "ILayersLoader");
  module.Component<DaRevadi::RuntimeConsole, VornEngine::ScriptBehaviour>(kShellNamespace, "RuntimeConsole")
      .Implements<DaRevadi::IRuntimeConsole>();
  module.Component<DaRevadi::QvEAppearance, VornEngine::ScriptBehaviour>(kShellNamespace, "QvEAppearance")
      .Implements<IQvEAppearance>();
  module.Component<DaRevadi::QvStudioInput, QvEBaseInput>(kShellNamespace, "QvStudioInput");
  module.Component<DaRevadi::WindowManager, VornEngine::ScriptBehaviour>(kShellNamespace, "WindowManager",
                                                                       {.executionPriority = -89})
      .Implements<IWindowManager>();
  module.Component<DaRevadi::BuiltInWindows, VornEngine::ScriptBehaviour>(kShellNamespace, "BuiltInWindows");
  module.Component<DaRevadi::Workspace, VornEngine::ScriptBehaviour>(kShellNamespace, "Workspace");
  module.Component<DaRevadi::WindowOverlay, VornEngine::ScriptBehaviour>(kShellNamespace, "WindowOverlay");
  module.Component<DaRevadi::BubbleUpPointerExit, VornEngine::ScriptBehaviour>(kShellNamespace, "BubbleUpPointerExit");
  module.Component<DaRevadi::ContextMenu, VornEngine::ScriptBehaviour>(kShellNamespace, "ContextMenu")
      .Implements<IContextMenu>();
  module.Component<DaRevadi::GameViewCamera, VornEngine::ScriptBehaviour>(kShellNamespace, "GameViewCamera");
  DaRevadi::RegisterThemeTypes(module);

  // The store's scene markers, which the shell is the first to put on objects.
  constexpr const char* kStoreNamespace = "Arbelt.QvSL";
  module.Component<QvSL::QvSLIgnore, VornEngine::ScriptBehaviour>(kStoreNamespace, "QvSLIgnore");
  module.Component<QvSL::QvSLInclude, VornEngine::ScriptBehaviour>(kStoreNamespace, "QvSLInclude");
  QvEDeps::Init();
}

}  // namespace Arbelt::QvCommon
