#pragma once
// The start screen's dialog that pages through the crash logs, newest first, copies one to the clipboard or deletes
// them all.

#include <string>
#include <vector>

#include "app/editing_screen/IErrorLogViewer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Tavrin {

class UIErrorLogViewer : public VornEngine::ScriptBehaviour, public IErrorLogViewer {
 public:
  static inline VornEngine::Ref<UIErrorLogViewer> Instance;

  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::SceneObject> Dialog;
  VornEngine::Ref<VornEngine::UI::Button> CloseButton;
  VornEngine::Ref<VornEngine::UI::Button> PrevButton;
  VornEngine::Ref<VornEngine::UI::Button> NextButton;
  VornEngine::Ref<VornEngine::UI::Button> CopyButton;
  VornEngine::Ref<VornEngine::UI::Text> CopyButtonText;
  VornEngine::Ref<VornEngine::UI::Text> ErrorText;

  // ---- State ----
  bool shown = false;
  std::string crashFolderPath;
  int currentIndex = 0;
  std::vector<std::string> crashFiles;  // newest first

  // ---- Actions ----
  void OpenCrashReportsIfNotAlreadyOpen() override;
  void NextButtonAction();
  void PreviousButtonAction();
  void CopyButtonAction();
  void ClearLogsButton();
  void CloseButtonAction();
  // Switches the on-screen touch circles.
  void ToggleTouchIndicator();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void List();
  void ShowCurrent();
};

}  // namespace Tavrin
