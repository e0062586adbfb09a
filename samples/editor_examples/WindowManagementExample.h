#pragma once
// The window management example: an "Example" menu that opens the standard dialogs, floating, docked and pop-up
// windows, destroys windows and maximizes or restores the scene window's region through the window manager.

#include "core/IQvE.h"
#include "editor_shell/EditorExtension.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/Routine.h"
#include "ui_controls/RegionSplitType.h"

namespace Tavrin::Samples {

class WindowManagementExample final : public Arbelt::QvCommon::EditorExtension {
 public:
  void ShowMessageBox();
  void ShowConfirmation();
  void ShowPrompt();
  void ShowDialog();
  void CreateFloatingScene() { CreateScene(true, Arbelt::UIControls::RegionSplitType::None); }
  void CreateFloatingComplex();
  void CreateDockedScene() { CreateScene(false, Arbelt::UIControls::RegionSplitType::None); }
  void CreateLeftScene() { CreateScene(false, Arbelt::UIControls::RegionSplitType::Left); }
  void CreateRightScene() { CreateScene(false, Arbelt::UIControls::RegionSplitType::Right); }
  void CreateTopScene() { CreateScene(false, Arbelt::UIControls::RegionSplitType::Top); }
  void CreateBottomScene() { CreateScene(false, Arbelt::UIControls::RegionSplitType::Bottom); }
  void CreatePopup();
  void DestroyScene();
  void DestroyScenes();
  void DestroyActiveWindow();
  void MaximizeSceneRegion() { MaximizeScene(true); }
  void RestoreSceneRegion() { MaximizeScene(false); }

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  // False, with an error logged, before the services were resolved.
  bool Ready() const;
  void CreateScene(bool floating, Arbelt::UIControls::RegionSplitType split);
  void MaximizeScene(bool maximize);
  // One routine for every open dialog: a second dialog does not start a second one, so a press closes one dialog.
  void CloseDialogsByKey();
  VornEngine::Routine CloseByKey();
  VornEngine::Routine PopupAtNextPress();

  Arbelt::QvCommon::IQvE* m_editor = nullptr;
  Arbelt::QvCommon::IWindowManager* m_wm = nullptr;
  bool m_closingByKey = false;
};

void RegisterWindowManagementExample();

// The scene of the window management example, over the sample store.
void BuildWindowManagementScene();

}  // namespace Tavrin::Samples
