/*
 * Describes the editor runtime, its window classes, the drag and drop interfaces and the enums
 * they use, then starts the runtime's static set-up. Enums and interfaces come first and
 * components follow, with each window class entered after the class it derives from. QvEBase::Init
 * runs as the last step, when all the entries above have been made.
 */
#include "core/RegisterRuntimeTypes.h"

#include "core/CreateEditor.h"
#include "core/DragDropTarget.h"
#include "core/ExposeToEditor.h"
#include "core/IDragDrop.h"
#include "core/IDragDropTarget.h"
#include "core/QvEBase.h"
#include "core/QvEComponent.h"
#include "core/RenderTextureUsage.h"
#include "core/RuntimeCameraWindow.h"
#include "core/RuntimeWindow.h"
#include "core/RuntimeWindowType.h"
#include "core/Splash.h"
#include "core/Stats.h"
#include "platform/engine/Tags.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::QvCommon {

void RegisterRuntimeTypes() {
  // Used as the namespace of every entry below; the module on the next line carries the same text.
  constexpr const char* kNamespace = "Arbelt.QvCommon";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.QvCommon");
  // RegisterObjectRegistryTypes registers the same tag, so the check keeps this call from entering
  // it a second time when that function has run earlier.
  if (!VornEngine::Tags::IsRegistered(ExposeToEditor::HierarchyRootTag)) VornEngine::Tags::Register(ExposeToEditor::HierarchyRootTag);

  // The names are spelled exactly like the enumerators. A window kind added to RuntimeWindowType
  // needs its own pair here, or the registry has no name for it. RuntimeObjects and
  // RuntimeCameraWindow compare against Game and Scene by value, not through these names.
  module.Enum<RuntimeWindowType>(kNamespace, "RuntimeWindowType",
                                 {{"None", RuntimeWindowType::None},
                                  {"Game", RuntimeWindowType::Game},
                                  {"Scene", RuntimeWindowType::Scene},
                                  {"Hierarchy", RuntimeWindowType::Hierarchy},
                                  {"Project", RuntimeWindowType::Project},
                                  {"ProjectTree", RuntimeWindowType::ProjectTree},
                                  {"ProjectFolder", RuntimeWindowType::ProjectFolder},
                                  {"Inspector", RuntimeWindowType::Inspector},
                                  {"Console", RuntimeWindowType::Console},
                                  {"Animation", RuntimeWindowType::Animation},
                                  {"ToolsPanel", RuntimeWindowType::ToolsPanel},
                                  {"ImportFile", RuntimeWindowType::ImportFile},
                                  {"OpenProject", RuntimeWindowType::OpenProject},
                                  {"SelectAssetLibrary", RuntimeWindowType::SelectAssetLibrary},
                                  {"ImportAssets", RuntimeWindowType::ImportAssets},
                                  {"SaveScene", RuntimeWindowType::SaveScene},
                                  {"About", RuntimeWindowType::About},
                                  {"SaveAsset", RuntimeWindowType::SaveAsset},
                                  {"SaveFile", RuntimeWindowType::SaveFile},
                                  {"OpenFile", RuntimeWindowType::OpenFile},
                                  {"SelectObject", RuntimeWindowType::SelectObject},
                                  {"SelectColor", RuntimeWindowType::SelectColor},
                                  {"SelectAnimationProperties", RuntimeWindowType::SelectAnimationProperties},
                                  {"Settings", RuntimeWindowType::Settings},
                                  {"Empty", RuntimeWindowType::Empty},
                                  {"EmptyDialog", RuntimeWindowType::EmptyDialog},
                                  {"Custom", RuntimeWindowType::Custom}});
  // RuntimeCameraWindow::AwakeOverride reads this setting: On and Off decide by themselves, and
  // UsePipelineSettings leaves the choice to RenderPipelineInfo.
  module.Enum<RenderTextureUsage>(kNamespace, "RenderTextureUsage",
                                  {{"UsePipelineSettings", RenderTextureUsage::UsePipelineSettings},
                                   {"Off", RenderTextureUsage::Off},
                                   {"On", RenderTextureUsage::On}});

  module.Interface<IDragDrop>(kNamespace, "IDragDrop");
  module.Interface<IDragDropTarget>(kNamespace, "IDragDropTarget");

  // These fields are entered under their member names, prefix included, so renaming a member means
  // deciding whether the string should change too: anything that looks the field up by name
  // depends on the string.
  module.Component<QvEBase, VornEngine::ScriptBehaviour>(kNamespace, "QvEBase")
      .Field("m_createHierarchyRoot", &QvEBase::m_createHierarchyRoot)
      .Field("m_useBuiltinUndo", &QvEBase::m_useBuiltinUndo)
      .Field("m_isOpened", &QvEBase::m_isOpened);
  module.Component<DragDropTarget, VornEngine::ScriptBehaviour>(kNamespace, "DragDropTarget");
  // The second template argument is the direct base class, which makes the chain
  // RuntimeCameraWindow, RuntimeWindow, DragDropTarget, ScriptBehaviour. Each base is entered
  // before the class that names it, so keep these three lines in order.
  module.Component<RuntimeWindow, DragDropTarget>(kNamespace, "RuntimeWindow");
  module.Component<RuntimeCameraWindow, RuntimeWindow>(kNamespace, "RuntimeCameraWindow");
  module.Component<QvEComponent, VornEngine::ScriptBehaviour>(kNamespace, "QvEComponent");
  module.Interface<IQvEState>(kNamespace, "IQvEState");
  module.Component<CreateEditor, VornEngine::ScriptBehaviour>(kNamespace, "CreateEditor");
  module.Component<Splash, VornEngine::ScriptBehaviour>(kNamespace, "Splash");
  module.Component<Stats, VornEngine::ScriptBehaviour>(kNamespace, "Stats");

  // Kept at the end so that whatever Init does finds the types of this function already entered.
  QvEBase::Init();
}

}  // namespace Arbelt::QvCommon
