#pragma once
// The editor extension that creates the modelling tool when none is registered, registers its custom tools and the
// modelling window type "Plykit", and opens that window on request.

#include <string>
#include <vector>

#include "editor_shell/EditorExtension.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {
class IWindowManager;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DeDudaziv {

class PlykitInit : public QvCommon::EditorExtension {
 public:
  // A custom tool's template and the template of its panel (may be unset).
  struct CustomTool {
    VornEngine::Ref<VornEngine::SceneObject> m_tool;
    VornEngine::Ref<VornEngine::SceneObject> m_panel;
    VornEngine::SceneObject* Tool() const { return m_tool.Get(); }
    VornEngine::SceneObject* Panel() const { return m_panel.Get(); }
  };

  static constexpr const char* kWindowTypeName = "Plykit";

  // The window type "Plykit", at most one open window, with the template as its content.
  static void RegisterWindow(QvCommon::IWindowManager& windowManager, const std::string& typeName,
                             const std::string& header, VornEngine::Sprite* icon, VornEngine::SceneObject* content,
                             bool isDialog);
  // A free window of the type, without region split, flexible size 0.3.
  static void OpenPlykit();
  // The name a custom tool is registered under: its IPlykitCustomTool's Name, else the template's own name.
  static std::string ToolName(const VornEngine::SceneObject& tool);

  // ---- Set with the scene ----
  VornEngine::Ref<VornEngine::SceneObject> m_plykitWindow;
  std::vector<VornEngine::Ref<VornEngine::SceneObject>> m_prefabs;
  std::vector<CustomTool> m_customTools;

 protected:
  // Each time the editor opens: the tool is made when missing and the windows registered (a taken name is kept).
  void OnEditorOpened() override;
  void OnDestroy() override;

 private:
  void Register();
};

}  // namespace Arbelt::DeDudaziv
