/*
 * Connects the modelling tool to the editor's services, which it looks up through IOC and skips
 * when they are absent. Opening the editor obtains or creates the tool, hands it the custom tool
 * templates, then registers the window type and the prefabs. Destruction takes the custom tools
 * out again by recomputing their names. The window type has to be registered before a window of it
 * can be opened.
 */
#include "modelling_tool/PlykitInit.h"

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/IWindowManagerExt.h"
#include "mesh/ManualUVEditor.h"
#include "modelling_tool/PlykitTool.h"
#include "modelling_tool/base/IPlykitCustomTool.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"

namespace Arbelt::DeDudaziv {

using QvCommon::IOC;

// Registration and removal both derive the key here, so a template's name must stay the same
// between the two. A template named "Bend" without an IPlykitCustomTool gives "Bend".
std::string PlykitInit::ToolName(const VornEngine::SceneObject& tool) {
  if (const auto* custom = tool.GetComponentInChildren<IPlykitCustomTool>(true)) return custom->Name();
  return tool.Name();
}

void PlykitInit::OnEditorOpened() {
  EditorExtension::OnEditorOpened();
  QvCommon::IQvE* editor = IOC::Resolve<QvCommon::IQvE>();
  IPlykitTool* tool = IOC::Resolve<IPlykitTool>();
  // Creation needs the editor's root as parent. With neither tool nor editor, the loop below skips
  // every entry, yet Register still runs.
  if (!tool && editor) {
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("PlykitTool");
    object->Transform()->SetParent(editor->Root(), false);
    tool = object->AddComponent<PlykitTool>();
    object->AddComponent<PlykitIntegration::ManualUVEditor>();
  }
  auto* appearance = IOC::Resolve<QvCommon::IQvEAppearance>();
  for (const CustomTool& entry : m_customTools) {
    VornEngine::SceneObject* toolTemplate = entry.Tool();
    if (!toolTemplate || !tool) continue;
    // The panel may be null here; only the appearance registration below requires one.
    tool->RegisterCustomTool(ToolName(*toolTemplate), toolTemplate, entry.Panel());
    if (appearance && entry.Panel()) appearance->RegisterPrefab(entry.Panel());
  }
  Register();
}

void PlykitInit::Register() {
  auto* localization = IOC::Resolve<QvCommon::ILocalization>();
  // Loaded before the header lookup below, which reads a localized string.
  if (localization) localization->LoadStringResources("DeDudaziv.StringResources");
  auto* windowManager = IOC::Resolve<QvCommon::IWindowManager>();
  auto* appearance = IOC::Resolve<QvCommon::IQvEAppearance>();
  if (VornEngine::SceneObject* content = m_plykitWindow.Get()) {
    const std::string header =
        QvCommon::ILocalizationExt::GetString(localization, "ID_DeDudaziv_WM_Header_Builder", "Builder");
    auto* icon = VornEngine::Resources::Load<VornEngine::Sprite>("hammer-24");
    if (windowManager) RegisterWindow(*windowManager, kWindowTypeName, header, icon, content, false);
    if (appearance) appearance->RegisterPrefab(content);
  }
  // The prefabs go only to the appearance service, so nothing remains without it; the window type
  // is already registered by then.
  if (!appearance) return;
  for (const auto& prefab : m_prefabs)
    if (VornEngine::SceneObject* live = prefab.Get()) appearance->RegisterPrefab(live);
}

void PlykitInit::RegisterWindow(QvCommon::IWindowManager& windowManager, const std::string& typeName,
                                const std::string& header, VornEngine::Sprite* icon, VornEngine::SceneObject* content,
                                bool isDialog) {
  DaRevadi::IWindowManagerExt::RegisterWindow(windowManager, typeName, header, icon, content, isDialog, 1);
}

void PlykitInit::OpenPlykit() {
  if (auto* windowManager = IOC::Resolve<QvCommon::IWindowManager>())
    windowManager->CreateWindow(kWindowTypeName, true, UIControls::RegionSplitType::None, 0.3f, nullptr);
}

void PlykitInit::OnDestroy() {
  EditorExtension::OnDestroy();
  // Resolved afresh, since the tool found or created at opening is not kept in a field.
  IPlykitTool* tool = IOC::Resolve<IPlykitTool>();
  if (!tool) return;
  for (const CustomTool& entry : m_customTools)
    if (const VornEngine::SceneObject* toolTemplate = entry.Tool()) tool->UnregisterCustomTool(ToolName(*toolTemplate));
}

}  // namespace Arbelt::DeDudaziv
