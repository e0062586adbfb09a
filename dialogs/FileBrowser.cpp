/*
 * Lists one folder at a time in a tree, inside a root folder, and keeps the typed path, the drive
 * dropdown and the remembered folder in step with it. Moves between folders go through
 * SetCurrentDir, which checks the folder against the root, lists it through Bind and stores it for
 * the next run. Selecting a row writes its path into the input, and Open works from that text, so
 * a typed path and a selected row take the same way. OnFirstFrame connects the tree before it
 * lists the first folder and the other controls after it.
 */
#include "dialogs/FileBrowser.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/IOC.h"
#include "editor_shell/IWindowManager.h"
#include "platform/device/DriveInfo.h"
#include "platform/device/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Vesk_Text.h"

namespace Arbelt::DaRevadi {

using Files = ::Device::Files;

namespace {

using TextListener = VornEngine::Delegate<void(std::string)>;
using IndexListener = VornEngine::Delegate<void(int)>;

// Changes only the ASCII letters, ".PNG" to ".png", and leaves other bytes alone, so UTF-8 text
// stays intact.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return text;
}

// Only a link can lead out of a folder that is itself inside the root, so the others need no resolving.
bool IsLink(const std::string& path) {
  // symlink_status looks at the link itself; plain status would follow it and report the target's
  // type.
  std::error_code error;
  return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
}

}  // namespace

// ---- Root ----

std::string FileBrowser::RootDir() const { return Confinement().Root(); }

void FileBrowser::SetRootDir(const std::string& folder) {
  m_rootDir = folder;
  // The next call of Confinement() builds one for the new root.
  m_confinement.reset();
}

const FolderConfinement& FileBrowser::Confinement() const {
  // Made on first use; an empty root setting stands for the application's data folder. The
  // reference returned holds until SetRootDir drops the object.
  if (!m_confinement)
    m_confinement.emplace(m_rootDir.empty() ? VornEngine::Application::DataFolder() : m_rootDir);
  return *m_confinement;
}

// ---- Folder and typed path ----

void FileBrowser::SetCurrentDir(const std::string& folder) {
  // A folder that does not exist is ignored without a message. The comparison is repeated after
  // normalizing, since another spelling may name the folder already shown.
  if (folder == m_currentDir || !Files::DirectoryExists(folder)) return;
  const std::string normalized = FolderConfinement::Normalize(folder);
  if (normalized == m_currentDir) return;
  if (!Confinement().Contains(normalized)) return TellOutsideRoot();
  // The member changes before Bind because selecting the "..." row makes OnSelectionChanged write
  // m_currentDir into the input; with the old value the input would show the folder just left.
  const std::string previous = std::exchange(m_currentDir, normalized);
  if (!Bind(m_currentDir)) {
    // A folder that cannot be listed puts the previous one back, and nothing is stored for the
    // next run.
    m_currentDir = previous;
    if (!m_currentDir.empty()) Bind(m_currentDir);
    return;
  }
  // Before the first frame has ended the dropdown is not filled yet; FillDrives shows the drive
  // then.
  if (m_started) ShowDrive();
  VornEngine::SettingsStore::SetString(kCurrentDirKey, m_currentDir);
}

std::string FileBrowser::Text() const { return Input ? Input->Text() : std::string(); }

void FileBrowser::SetText(const std::string& text) {
  if (Input) Input->SetText(text);
}

// ---- What is listed ----

void FileBrowser::SetAllowedExt(std::optional<std::vector<std::string>> extensions) {
  m_allowedExt = std::move(extensions);
  m_allowedExtHs.reset();
  // Both no value and an empty list let every extension through. The set holds lower-case copies
  // for the lookup, while m_allowedExt keeps the spelling given.
  if (m_allowedExt) {
    m_allowedExtHs.emplace();
    for (const std::string& ext : *m_allowedExt) m_allowedExtHs->insert(Lower(ext));
  }
  if (!m_currentDir.empty()) Bind(m_currentDir);
}

void FileBrowser::SetIcons(std::vector<DaRevadi::FileIcon> icons) {
  m_icons = std::move(icons);
  BuildIconMap();
  if (!m_currentDir.empty()) Bind(m_currentDir);
}

void FileBrowser::BuildIconMap() {
  m_extToIcon.clear();
  // The first icon for an extension wins: with ".png" and then ".PNG", the second is dropped. Ext
  // must be written the way Files::GetExtension returns it.
  for (const DaRevadi::FileIcon& icon : m_icons) m_extToIcon.try_emplace(Lower(icon.Ext), icon.Icon);
}

std::vector<std::shared_ptr<FsEntry>> FileBrowser::GetDirectoryContent(const std::string& folder) const {
  const FolderConfinement& root = Confinement();
  std::vector<std::shared_ptr<FsEntry>> entries;
  // The "..." row appears only when the parent is still inside the root: with root /data, /data/a
  // gets one and /data does not. It has no path, so other methods recognize it by its EntryType.
  const std::optional<std::string> parent = Files::GetDirectoryName(folder);
  if (parent && root.Contains(*parent))
    entries.push_back(std::make_shared<FsEntry>(FsEntry{std::nullopt, "...", std::nullopt, EmptyIcon, FsEntryType::Up}));
  const auto inside = [&root](const std::string& path) { return !IsLink(path) || root.Contains(path); };
  for (const std::string& path : Files::GetDirectories(folder)) {
    if (!inside(path)) continue;
    entries.push_back(std::make_shared<FsEntry>(
        FsEntry{path, Files::GetFileName(path), std::nullopt, FolderIcon, FsEntryType::Directory}));
  }
  if (!m_showFiles) return entries;
  const bool filtered = m_allowedExtHs && !m_allowedExtHs->empty();
  for (const std::string& path : Files::GetFiles(folder)) {
    std::string ext = Lower(Files::GetExtension(path));
    if (filtered && !m_allowedExtHs->contains(ext)) continue;
    if (!inside(path)) continue;
    const auto icon = m_extToIcon.find(ext);
    // The general file icon stands in for an unknown extension and for a mapped icon that is
    // empty.
    VornEngine::Ref<VornEngine::Sprite> sprite = icon != m_extToIcon.end() && icon->second ? icon->second : FileIcon;
    // The extension is moved out only now, after the filter and the icon lookup have read it. The
    // row's name leaves it out, but Path stays complete.
    entries.push_back(std::make_shared<FsEntry>(
        FsEntry{path, Files::GetFileNameWithoutExtension(path), std::move(ext), sprite, FsEntryType::File}));
  }
  return entries;
}

bool FileBrowser::Bind(const std::string& folder) {
  std::vector<std::shared_ptr<FsEntry>> entries;
  try {
    // The listing is complete before the tree is touched, so a failure leaves the old rows in
    // place; false means just that the listing threw.
    entries = GetDirectoryContent(folder);
  } catch (const VornEngine::UnauthorizedAccessException&) {
    TellUser(Files::GetFileName(folder), kNoPermission);
    return false;
  } catch (const std::exception& error) {
    TellUser(kUnableToOpen, error.what());
    return false;
  }
  UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  // With no row to select, no selection change would fill the input, so the folder is written
  // there directly.
  if (!tree || entries.empty()) {
    if (tree) tree->SetItems(UIControls::ItemList{});
    SetText(folder);
    return true;
  }
  UIControls::ItemList items;
  items.reserve(entries.size());
  for (std::shared_ptr<FsEntry>& entry : entries) items.emplace_back(std::move(entry));
  tree->SetItems(std::move(items));
  // Selecting the first row also updates the input through OnSelectionChanged.
  tree->SetSelectedIndex(0);
  return true;
}

void FileBrowser::TellOutsideRoot() const { TellUser(kUnableToOpen, kOutsideRoot); }

void FileBrowser::TellUser(const std::string& header, const std::string& text) const {
  if (auto* windows = QvCommon::IOC::Resolve<QvCommon::IWindowManager>()) windows->MessageBox(header, text, nullptr);
}

// ---- Host operations ----

std::optional<std::string> FileBrowser::Open() {
  // Without a selection (an empty folder lists no row) the typed path still counts.
  const std::shared_ptr<FsEntry> selected = SelectedEntry();
  std::string typed = Text();
  // Nothing typed gives no result; the input gets the focus so that the user can enter a path.
  if (typed.empty()) {
    if (Input) Input->ActivateInputField();
    return std::nullopt;
  }
  // With the "..." row selected, the input holds the current folder, and that pair means going up.
  // If the user has edited the text since, the typed path wins.
  if (selected && selected->EntryType == FsEntryType::Up && typed == m_currentDir &&
      Files::DirectoryExists(m_currentDir)) {
    typed = Files::GetDirectoryName(m_currentDir).value_or(m_currentDir);
    SetText(typed);
  }
  const bool isFolder = Files::DirectoryExists(typed);
  if (isFolder || Files::FileExists(typed)) {
    if (!Confinement().Contains(typed)) {
      TellOutsideRoot();
    } else if (isFolder) {
      SetCurrentDir(typed);
      // The folder now current is returned in its normalized form; when the typed one could not be
      // listed, this is still the previous one.
      return m_currentDir;
    } else {
      return typed;
    }
  }
  // Reached for a path that does not exist or lies outside the root; the input goes back to the
  // current folder.
  SetText(m_currentDir);
  return std::nullopt;
}

std::shared_ptr<FsEntry> FileBrowser::SelectedEntry() const {
  const UIControls::VirtualizingTreeView* tree = m_treeView.Get();
  return tree ? tree->SelectedItem().SharedAs<FsEntry>() : nullptr;
}

// ---- Drives ----

void FileBrowser::FillDrives() {
  const FolderConfinement& root = Confinement();
  // The root is at index 0, so the list is never empty, and the dropdown takes its options from it
  // in the same order, which lets an index serve for both.
  m_driveFolders = {root.Root()};
  for (const ::Device::DriveInfo& drive : ::Device::DriveInfo::GetDrives()) {
    const bool offered = drive.IsReady && drive.Type != ::Device::DriveType::Other;
    const std::string folder = FolderConfinement::Normalize(drive.Name);
    // With root /, a ready drive at /mnt/usb is offered; with root /home it is not. A folder
    // already in the list is not added twice.
    if (offered && folder != root.Root() && root.Contains(folder) &&
        std::find(m_driveFolders.begin(), m_driveFolders.end(), folder) == m_driveFolders.end())
      m_driveFolders.push_back(folder);
  }
  VornEngine::UI::Vesk_Dropdown* drives = Drives.Get();
  if (!drives) return;
  drives->ClearOptions();
  drives->AddOptions(m_driveFolders);
  ShowDrive();
}

// The deepest offered folder holding the current one; the root holds every folder the browser may show.
void FileBrowser::ShowDrive() {
  VornEngine::UI::Vesk_Dropdown* drives = Drives.Get();
  if (!drives) return;
  int shown = 0;
  std::size_t depth = 0;
  const std::filesystem::path current(m_currentDir);
  for (std::size_t i = 0; i < m_driveFolders.size(); ++i) {
    const std::filesystem::path folder(m_driveFolders[i]);
    // Whole path components are compared, so /data does not count as holding /database, as a plain
    // text prefix would.
    const auto [folderEnd, currentEnd] = std::mismatch(folder.begin(), folder.end(), current.begin(), current.end());
    // Folders that match all lie on the way to the current one, so the longest is the deepest. For
    // /mnt/usb/a, "/" matches with length 1 and then /mnt/usb with length 8, which is shown.
    if (folderEnd == folder.end() && m_driveFolders[i].size() >= depth) {
      shown = static_cast<int>(i);
      depth = m_driveFolders[i].size();
    }
  }
  // A notification would run OnDriveChanged and move the browser from a subfolder up to the
  // drive's own folder.
  drives->SetValueWithoutNotify(shown);
}

void FileBrowser::OnDriveChanged(int index) {
  // An index outside the list is ignored.
  if (index >= 0 && static_cast<std::size_t>(index) < m_driveFolders.size()) SetCurrentDir(m_driveFolders[index]);
}

// ---- Life ----

void FileBrowser::OnFirstFrame() {
  // Bind looks up icons in this map, so it is built before the first listing.
  BuildIconMap();
  m_treeView = SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>(true);
  // Connected before the first listing, so that its rows get their labels and its first selection
  // reaches the input.
  if (UIControls::VirtualizingTreeView* tree = m_treeView.Get()) {
    using VornEngine::Object;
    m_treeConnections.push_back(tree->ItemDataBinding.Subscribe(
        [this](Object*, UIControls::VirtualizingTreeViewItemDataBindingArgs& args) { OnItemDataBinding(args); }));
    m_treeConnections.push_back(tree->SelectionChanged.Subscribe(
        [this](Object*, UIControls::SelectionChangedArgs& args) { OnSelectionChanged(args); }));
    m_treeConnections.push_back(
        tree->ItemDoubleClick.Subscribe([this](Object*, UIControls::ItemArgs& args) { OnItemDoubleClick(args); }));
    tree->CanUnselectAll = false;
    tree->CanEdit = false;
    tree->CanRemove = false;
    tree->CanDrag = false;
  }
  // A folder set before the first frame is dropped when it lies outside the root that holds now.
  if (!m_currentDir.empty() && !Confinement().Contains(m_currentDir)) m_currentDir.clear();
  if (m_currentDir.empty()) {
    // A remembered folder is only a suggestion: one outside the root, or gone, is passed over without a word.
    const std::string remembered = VornEngine::SettingsStore::GetString(kCurrentDirKey);
    if (!remembered.empty() && Files::DirectoryExists(remembered) && Confinement().Contains(remembered))
      SetCurrentDir(remembered);
  }
  if (m_currentDir.empty()) {
    SetCurrentDir(RootDir());
  } else {
    // A folder set before this frame was listed without a tree, so it is listed again now that the
    // tree is known.
    Bind(m_currentDir);
  }
  // Runs once the current folder is settled, as ShowDrive picks the option from it; the listener
  // comes afterwards, so filling the dropdown does not change the folder.
  FillDrives();
  if (Drives) Drives->OnValueChanged().AddListener(IndexListener::Bind(this, &FileBrowser::OnDriveChanged));
  // Added after the first listing, so the opening text raises no PathChanged.
  if (Input) {
    Input->OnValueChanged().AddListener(TextListener::Bind(this, &FileBrowser::OnInputChanged));
    Input->OnSubmit().AddListener(TextListener::Bind(this, &FileBrowser::OnInputSubmitted));
  }
  m_started = true;
}

void FileBrowser::OnDestroy() {
  for (VornEngine::Connection& connection : m_treeConnections) connection.Disconnect();
  m_treeConnections.clear();
  // Removal takes a delegate made anew from the same object and method as the one added.
  if (Drives) Drives->OnValueChanged().RemoveListener(IndexListener::Bind(this, &FileBrowser::OnDriveChanged));
  if (Input) {
    Input->OnValueChanged().RemoveListener(TextListener::Bind(this, &FileBrowser::OnInputChanged));
    Input->OnSubmit().RemoveListener(TextListener::Bind(this, &FileBrowser::OnInputSubmitted));
  }
}

// ---- Control events ----

void FileBrowser::OnInputChanged(std::string text) { PathChanged.Raise(text); }

void FileBrowser::OnInputSubmitted(std::string text) { SetCurrentDir(text); }

void FileBrowser::OnItemDataBinding(UIControls::VirtualizingTreeViewItemDataBindingArgs& args) const {
  const std::shared_ptr<FsEntry> entry = args.Item.SharedAs<FsEntry>();
  VornEngine::SceneObject* row = args.ItemPresenter.Get();
  if (!entry || !row) return;
  // A row template may use either text component; the second is tried only when the first is
  // missing.
  if (auto* label = row->GetComponentInChildren<VornEngine::UI::Text>(true)) {
    label->SetText(entry->Name);
  } else if (auto* packageLabel = row->GetComponentInChildren<VornEngine::UI::Vesk_Text>(true)) {
    packageLabel->SetText(entry->Name);
  }
  if (auto* picture = row->GetComponentInChildren<VornEngine::UI::Image>(true)) {
    picture->SetSprite(entry->Icon.Get());
    // The lookup includes inactive objects, since a row's icon may be hidden until a row shows it.
    picture->SceneObject()->SetActive(true);
  }
  args.HasChildren = false;
}

void FileBrowser::OnSelectionChanged(UIControls::SelectionChangedArgs& args) {
  const std::shared_ptr<FsEntry> entry = args.NewItem().SharedAs<FsEntry>();
  // The "..." row has no path of its own, so the input shows the current folder, which Open takes
  // as a wish to go up.
  if (entry) SetText(entry->EntryType == FsEntryType::Up ? m_currentDir : entry->Path.value_or(std::string()));
  // Listeners get no value both for the "..." row and when nothing is selected.
  SelectionChanged.Raise(entry ? entry->Path : std::nullopt);
}

void FileBrowser::OnItemDoubleClick(UIControls::ItemArgs& args) {
  if (args.Items.empty()) return;
  // The shared pointer keeps the entry alive while SetCurrentDir replaces the tree's items; its
  // path is read again after that.
  const std::shared_ptr<FsEntry> entry = args.Items.front().SharedAs<FsEntry>();
  if (!entry) return;
  switch (entry->EntryType) {
    case FsEntryType::Up:
      if (std::optional<std::string> parent = Files::GetDirectoryName(m_currentDir)) SetCurrentDir(*parent);
      // Going up returns here and raises no DoubleClick.
      return;
    case FsEntryType::Directory:
      SetCurrentDir(entry->Path.value_or(std::string()));
      break;
    case FsEntryType::File:
      break;
  }
  // For a folder this comes after the browser has tried to enter it, so a listener reading the
  // current folder sees the outcome; a file is only reported.
  DoubleClick.Raise(entry->Path.value_or(std::string()));
}

}  // namespace Arbelt::DaRevadi
