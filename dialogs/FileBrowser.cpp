#include "dialogs/FileBrowser.h"

#include "platform/device/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/SettingsStore.h"

namespace Arbelt::DaRevadi {

using Files = ::Device::Files;

namespace {

// The full path without trailing separators; the file-system root keeps its one.
std::string Normalize(const std::string& folder) {
  std::string path = Files::GetFullPath(folder);
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

using TextListener = VornEngine::Delegate<void(std::string)>;

}  // namespace

void FileBrowser::SetCurrentDir(const std::string& folder) {
  if (folder == m_currentDir || !Files::DirectoryExists(folder)) return;
  m_currentDir = Normalize(folder);
  SetText(m_currentDir);
  VornEngine::SettingsStore::SetString(kCurrentDirKey, m_currentDir);
}

std::string FileBrowser::Text() const { return Input ? Input->Text() : std::string(); }

void FileBrowser::SetText(const std::string& text) {
  if (Input) Input->SetText(text);
}

std::optional<std::string> FileBrowser::Open() {
  const std::string typed = Text();
  if (typed.empty()) {
    if (Input) Input->ActivateInputField();
    return std::nullopt;
  }
  if (Files::DirectoryExists(typed)) {
    SetCurrentDir(typed);
    return m_currentDir;
  }
  if (Files::FileExists(typed)) return typed;
  SetText(m_currentDir);
  return std::nullopt;
}

void FileBrowser::OnFirstFrame() {
  if (m_currentDir.empty()) SetCurrentDir(VornEngine::SettingsStore::GetString(kCurrentDirKey));
  if (m_currentDir.empty()) SetCurrentDir(VornEngine::Application::DataFolder());
  if (Input) {
    Input->OnValueChanged().AddListener(TextListener::Bind(this, &FileBrowser::OnInputChanged));
    Input->OnSubmit().AddListener(TextListener::Bind(this, &FileBrowser::OnInputSubmitted));
  }
}

void FileBrowser::OnDestroy() {
  if (Input) {
    Input->OnValueChanged().RemoveListener(TextListener::Bind(this, &FileBrowser::OnInputChanged));
    Input->OnSubmit().RemoveListener(TextListener::Bind(this, &FileBrowser::OnInputSubmitted));
  }
}

void FileBrowser::OnInputChanged(std::string text) { PathChanged.Raise(text); }

void FileBrowser::OnInputSubmitted(std::string text) { SetCurrentDir(text); }

}  // namespace Arbelt::DaRevadi
