#pragma once
// The dock panel test bench: a default three-tab layout on the first frame; buttons for that layout, adding and
// deleting tabs, a pop-up region, a modal dialog and stacking message boxes; keys S and L save and load the layout
// "Default" (kept as XML in the settings store), X closes every tab of the root region, C destroys the selected
// region (never the root region, which the panel cannot do without).

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/RegionSplitType.h"

namespace Arbelt::UIControls::DockPanels {

class TestCommands : public VornEngine::ScriptBehaviour {
 public:
  VornEngine::Ref<DialogManager> m_dialog;
  VornEngine::Ref<VornEngine::UI::Button> m_defaultLayout;
  VornEngine::Ref<VornEngine::UI::Button> m_addButton;
  VornEngine::Ref<VornEngine::UI::Button> m_deleteButton;
  VornEngine::Ref<VornEngine::UI::Button> m_showPopup;
  VornEngine::Ref<VornEngine::UI::Button> m_showDialog;
  VornEngine::Ref<VornEngine::UI::Button> m_showMsgBox;
  VornEngine::Ref<DockPanel> m_dockPanels;
  VornEngine::Ref<VornEngine::Sprite> m_sprite;
  std::string m_headerText;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_contentPrefab;
  RegionSplitType m_splitType = RegionSplitType::None;

  static constexpr const char* kLayoutKey = "Arbelt.DockPanel.Layout";

  // A copy takes the scene's settings, never the counter or the connections.
  TestCommands& operator=(const TestCommands& other);

  int Counter() const { return m_counter; }

  void SaveLayout(const std::string& name);
  void LoadLayout(const std::string& name);
  // None, after a warning, when nothing (or nothing the panel can build) is stored under the name.
  std::shared_ptr<LayoutInfo> GetLayout(const std::string& name);
  static bool LayoutExist(const std::string& name);

  // ---- The buttons' actions ----
  void OnDefaultLayout();
  void OnAddTab();
  void OnDeleteTab();
  void OnShowPopup();
  void OnShowDialog();
  void OnShowMsgBox();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { OnDefaultLayout(); }
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  using Action = void (TestCommands::*)();
  struct ButtonAction {
    VornEngine::Ref<VornEngine::UI::Button> TestCommands::*button;
    Action action;
  };
  static const ButtonAction kButtonActions[6];

  VornEngine::UI::RectTransform* NewContent() const;
  Tab* NewTab(const std::string& text, VornEngine::Sprite* icon) const;
  std::string NextHeader() { return m_headerText + " " + std::to_string(++m_counter); }
  std::shared_ptr<LayoutInfo> NewWindow(const std::string& header);
  // The selected region, or the first leaf region, that can take a docked tab; null when there is none.
  Region* SelectTargetRegion();
  void DestroySelectedRegion() const;

  int m_counter = 0;
};

}  // namespace Arbelt::UIControls::DockPanels
