#pragma once
// The file browser the editor's file dialogs drive: the current folder (remembered in the settings store), the typed
// path in its input field, the extensions and file icons to list with, and the three notices its host listens to.
// What OK means is its host's. This is the browser's least form: it lists nothing yet, so DoubleClick and
// SelectionChanged come only from the list that will raise them.

#include <optional>
#include <string>
#include <vector>

#include "dialogs/FileIcon.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/Vesk_InputField.h"

namespace Arbelt::DaRevadi {

class FileBrowser : public VornEngine::UI::UIBehaviour {
 public:
  static constexpr const char* kCurrentDirKey = "Arbelt.FileBrowser.CurrentDir";

  // ---- Events ----
  // An entry other than the up entry was double-clicked: its full path.
  VornEngine::Event<const std::string&> DoubleClick;
  // The selected row's path; none for the up entry or no selection.
  VornEngine::Event<const std::optional<std::string>&> SelectionChanged;
  // The input field's text changed, typed or filled by a move.
  VornEngine::Event<const std::string&> PathChanged;

  // ---- Template data ----
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> Input;

  // ---- Folder and typed path ----
  const std::string& CurrentDir() const { return m_currentDir; }
  // Moves into an existing folder other than the current one (stored under kCurrentDirKey) and shows it in the
  // input; anything else changes nothing.
  void SetCurrentDir(const std::string& folder);
  // The input field's text; empty without one.
  std::string Text() const;
  void SetText(const std::string& text);

  // ---- What is listed ----
  // None or empty: every file.
  const std::optional<std::vector<std::string>>& AllowedExt() const { return m_allowedExt; }
  void SetAllowedExt(std::optional<std::vector<std::string>> extensions) { m_allowedExt = std::move(extensions); }
  bool ShowFiles() const { return m_showFiles; }
  void SetShowFiles(bool value) { m_showFiles = value; }
  const std::vector<FileIcon>& Icons() const { return m_icons; }
  void SetIcons(std::vector<FileIcon> icons) { m_icons = std::move(icons); }

  // ---- Host operations ----
  // A typed folder is entered (its path returned), a typed file returned; an empty input is focused and anything
  // else puts the current folder back into the input; both give none.
  std::optional<std::string> Open();
  // The typed path, as typed.
  std::string Save() const { return Text(); }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void OnInputChanged(std::string text);
  void OnInputSubmitted(std::string text);

  std::vector<FileIcon> m_icons;
  std::string m_currentDir;
  std::optional<std::vector<std::string>> m_allowedExt;
  bool m_showFiles = true;
};

}  // namespace Arbelt::DaRevadi
