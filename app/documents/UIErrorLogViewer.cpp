/*
 * Pages through a list of crash log paths taken when the dialog opens. Opening trims the folder,
 * lists it and shows the newest log. Moving or clearing changes currentIndex or the list and then
 * calls ShowCurrent, which reads the file and sets the buttons to match. currentIndex stays within
 * crashFiles, or at 0 when that is empty.
 */
#include "app/documents/UIErrorLogViewer.h"

#include <fmt/format.h>

#include "app/documents/CrashLogs.h"
#include "app/documents/MyLocalCrashReporter.h"
#include "app/editing_screen/TouchCircleDrawer.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/engine/Debug.h"
#include "platform/input/Clipboard.h"

namespace Tavrin {

namespace {

using Device::Files;

void Enable(const VornEngine::Ref<VornEngine::UI::Button>& button, bool enabled) {
  if (button) button->SetInteractable(enabled);
}

void Show(const VornEngine::Ref<VornEngine::UI::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace

void UIErrorLogViewer::OnFirstFrame() {
  Instance = this;
  auto bind = [this](const VornEngine::Ref<VornEngine::UI::Button>& button, void (UIErrorLogViewer::*action)()) {
    if (button) button->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(this, action));
  };
  bind(CloseButton, &UIErrorLogViewer::CloseButtonAction);
  bind(PrevButton, &UIErrorLogViewer::PreviousButtonAction);
  bind(NextButton, &UIErrorLogViewer::NextButtonAction);
  bind(CopyButton, &UIErrorLogViewer::CopyButtonAction);
}

void UIErrorLogViewer::OnDestroy() {
  // Another viewer may have taken Instance since, so only the one still registered clears it.
  if (Instance.Get() == this) Instance = nullptr;
}

void UIErrorLogViewer::OpenCrashReportsIfNotAlreadyOpen() {
  if (shown) return;
  shown = true;
  if (Dialog) Dialog->SetActive(true);
  crashFolderPath = Device::AppFolders::Crash();
  // Trimming comes before listing, so that crashFiles reflects the folder as Trim leaves it.
  MyLocalCrashReporter::Trim(crashFolderPath);
  List();
  currentIndex = 0;
  ShowCurrent();
}

void UIErrorLogViewer::List() { crashFiles = CrashLogs::NewestFirst(crashFolderPath); }

void UIErrorLogViewer::ShowCurrent() {
  if (crashFiles.empty()) {
    Show(ErrorText, "No crash reports found");
    Enable(PrevButton, false);
    Enable(NextButton, false);
    Enable(CopyButton, false);
    Show(CopyButtonText, "Copy");
    return;
  }
  const int count = static_cast<int>(crashFiles.size());
  // With 3 logs and currentIndex 0, previous is disabled, next is enabled and the copy label reads
  // "Copy (1/3)".
  Enable(PrevButton, currentIndex > 0);
  Enable(NextButton, currentIndex < count - 1);
  Enable(CopyButton, true);
  const std::string& path = crashFiles[currentIndex];
  // Stays empty when the file is gone or cannot be read. The error text is then blanked, so the
  // previous log's text does not remain under the new position.
  std::string text;
  if (Files::FileExists(path)) {
    // The reporter writes no more than this; anything else under a log's name (larger, a FIFO) is not shown.
    try {
      text = Files::ReadAllText(path, MyLocalCrashReporter::MAX_TEXT_BYTES);
    } catch (const std::exception& error) {
      VornEngine::Debug::LogError(fmt::format("The crash log {0} is not shown: {1}", path, error.what()));
    }
  } else {
    VornEngine::Debug::LogError("File does not exist: " + path);
  }
  Show(ErrorText, std::move(text));
  Show(CopyButtonText, fmt::format("Copy ({0}/{1})", currentIndex + 1, count));
}

void UIErrorLogViewer::NextButtonAction() {
  if (currentIndex + 1 < static_cast<int>(crashFiles.size())) ++currentIndex;
  ShowCurrent();
}

void UIErrorLogViewer::PreviousButtonAction() {
  if (currentIndex > 0) --currentIndex;
  ShowCurrent();
}

void UIErrorLogViewer::CopyButtonAction() {
  if (ErrorText) VornEngine::Clipboard::SetText(ErrorText->GetText());
}

void UIErrorLogViewer::ClearLogsButton() {
  // The folder is listed afresh, so logs written since the dialog opened go too. A file that
  // cannot be deleted is logged without stopping the rest, and List then picks up whatever is
  // left.
  for (const std::string& path : CrashLogs::NewestFirst(crashFolderPath)) {
    try {
      Files::DeleteFile(path);
    } catch (const std::exception& error) {
      VornEngine::Debug::LogWarning(fmt::format("Cannot delete the crash log {0}: {1}", path, error.what()));
    }
  }
  List();
  currentIndex = 0;
  ShowCurrent();
}

void UIErrorLogViewer::CloseButtonAction() {
  // Clearing the flag lets the next opening list the folder again and start at the newest log.
  shown = false;
  if (Dialog) Dialog->SetActive(false);
}

void UIErrorLogViewer::ToggleTouchIndicator() { TouchCircleDrawer::ToggleTouch(); }

}  // namespace Tavrin
