#include "editor_shell/RegisterEditorShellTypes.h"

#include "core/QvEBase.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/ISelectionComponentState.h"
#include "editor_shell/ISettingsComponent.h"
#include "editor_shell/IToolCmd.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/QvEDeps.h"
#include "editor_shell/QvStudio.h"
#include "editor_shell/SceneComponentExtension.h"
#include "editor_shell/SelectionComponentState.h"
#include "editor_shell/ToolCmd.h"
#include "platform/reflection/ModuleBuilder.h"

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
  // Command lists are tree items, which the registry boxes.
  module.Class<ToolCmd>(kNamespace, "ToolCmd").Implements<IToolCmd>();
  module.Enum<SystemOfMeasurement>(kNamespace, "SystemOfMeasurement",
                                   {{"Metric", SystemOfMeasurement::Metric}, {"Imperial", SystemOfMeasurement::Imperial}});
  module.Component<SelectionComponentState, VornEngine::ScriptBehaviour>(kNamespace, "SelectionComponentState")
      .Implements<ISelectionComponentState>();
  module.Component<QvEDeps, VornEngine::ScriptBehaviour>(kNamespace, "QvEDeps", {.executionPriority = -100});
  module.Component<QvStudio, QvEBase>(kNamespace, "QvStudio", {.executionPriority = -92});
  module.Component<EditorExtension, VornEngine::ScriptBehaviour>(kNamespace, "EditorExtension");
  module.Component<SceneComponentExtension, EditorExtension>(kNamespace, "SceneComponentExtension");
  QvEDeps::Init();
}

}  // namespace Arbelt::QvCommon
