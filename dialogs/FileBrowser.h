#pragma once
// The file browser the editor's file dialogs drive: a drop-down of the places to start from, the list of the current
// folder (the up entry, its sub-folders, then its files of the allowed extensions) and an input field holding the
// selected or typed path; the current folder is remembered in the settings store. The browser is confined to the
// folder it was opened on (RootDir): nothing outside it, links resolved, is listed, entered or handed out, and a
// refused path is told to the user. What OK means is its host's.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dialogs/FileIcon.h"
#include "dialogs/FolderConfinement.h"
#include "dialogs/FsEntry.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "platform/ui/Vesk_InputField.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {

class FileBrowser : public VornEngine::UI::UIBehaviour {
 public:
  static constexpr const char* kCurrentDirKey = "Arbelt.FileBrowser.CurrentDir";
  static constexpr const char* kUnableToOpen = "Unable to open folder";
  static constexpr const char* kOutsideRoot = "This folder is outside the folder the browser was opened on";
  static constexpr const char* kNoPermission = "You Don\u2019t Currently Have Permission to Access this Folder";

  // ---- Events ----
  // An entry other than the up entry was double-clicked: its full path.
  VornEngine::Event<const std::string&> DoubleClick;
  // The selected row's path; none for the up entry or no selection.
  VornEngine::Event<const std::optional<std::string>&> SelectionChanged;
  // The input field's text changed, typed or filled by a move.
  VornEngine::Event<const std::string&> PathChanged;

  // ---- Template data ----
  VornEngine::Ref<VornEngine::UI::Vesk_Dropdown> Drives;
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> Input;
  // Folder rows, files without an icon of their own, the up entry.
  VornEngine::Ref<VornEngine::Sprite> FolderIcon;
  VornEngine::Ref<VornEngine::Sprite> FileIcon;
  VornEngine::Ref<VornEngine::Sprite> EmptyIcon;

  // ---- Root ----
  // The folder the browser was opened on, normalised; the app's data folder unless set before the first frame.
  std::string RootDir() const;
  void SetRootDir(const std::string& folder);
  // The check every path the browser or its host takes must pass.
  const FolderConfinement& Confinement() const;

  // ---- Folder and typed path ----
  const std::string& CurrentDir() const { return m_currentDir; }
  // Moves into an existing folder inside the root other than the current one: lists it (a folder that cannot be
  // listed is told to the user and the previous one kept) and stores it under kCurrentDirKey; a folder outside the
  // root is refused with a message; anything else changes nothing.
  void SetCurrentDir(const std::string& folder);
  // The input field's text; empty without one.
  std::string Text() const;
  void SetText(const std::string& text);

  // ---- What is listed ----
  // None or empty: every file. Compared in lower case; a write lists the current folder again.
  const std::optional<std::vector<std::string>>& AllowedExt() const { return m_allowedExt; }
  void SetAllowedExt(std::optional<std::vector<std::string>> extensions);
  // False lists folders only, from the next listing on.
  bool ShowFiles() const { return m_showFiles; }
  void SetShowFiles(bool value) { m_showFiles = value; }
  // The first row for an extension (in any case) wins; a write lists the current folder again.
  const std::vector<DaRevadi::FileIcon>& Icons() const { return m_icons; }
  void SetIcons(std::vector<DaRevadi::FileIcon> icons);
  // The folder's rows as they are listed: the up entry when the folder's parent is inside the root, the sub-folders,
  // then (showing files) the files of the allowed extensions; each sorted by full path. Entries whose links lead
  // out of the root are left out. Throws the file errors of a folder that cannot be listed.
  std::vector<std::shared_ptr<FsEntry>> GetDirectoryContent(const std::string& folder) const;

  // Tells the user that a path outside the root was refused.
  void TellOutsideRoot() const;

  // ---- Host operations ----
  // The up entry selected with the unchanged input moves up; a typed folder inside the root is entered
  // (its path returned), a typed file inside it returned; an empty input is focused, a path outside the root is
  // refused and anything else puts the current folder back into the input; all three give none.
  std::optional<std::string> Open();
  // The typed path, as typed.
  std::string Save() const { return Text(); }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void BuildIconMap();
  // Lists the folder into the list control and selects its first row; false after telling the user why it failed.
  bool Bind(const std::string& folder);
  void TellUser(const std::string& header, const std::string& text) const;
  void FillDrives();
  void ShowDrive();
  void OnDriveChanged(int index);
  void OnInputChanged(std::string text);
  void OnInputSubmitted(std::string text);
  void OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const;
  void OnSelectionChanged(UIControls::SelectionChangedArgs& args);
  void OnItemDoubleClick(UIControls::ItemArgs& args);
  std::shared_ptr<FsEntry> SelectedEntry() const;

  std::vector<DaRevadi::FileIcon> m_icons;
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_treeView;
  std::unordered_map<std::string, VornEngine::Ref<VornEngine::Sprite>> m_extToIcon;
  std::string m_rootDir;
  mutable std::optional<FolderConfinement> m_confinement;
  std::string m_currentDir;
  std::optional<std::vector<std::string>> m_allowedExt;
  std::optional<std::unordered_set<std::string>> m_allowedExtHs;
  // The drop-down's folders, in its order: the root first.
  std::vector<std::string> m_driveFolders;
  std::vector<VornEngine::Connection> m_treeConnections;
  bool m_showFiles = true;
  bool m_started = false;
};

}  // namespace Arbelt::DaRevadi
