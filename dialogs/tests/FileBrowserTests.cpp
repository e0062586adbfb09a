// The file browser over a folder tree made in the test's data folder: its listing, its folder changes, Open, and
// its confinement to the folder it was opened on.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "dialogs/FileBrowser.h"
#include "dialogs/FileBrowserTemplates.h"
#include "dialogs/FolderConfinement.h"
#include "editor_shell/tests/RecordingWindowManager.h"
#include "platform/device/Files.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace Arbelt::DaRevadi {
namespace {

using Files = ::Device::Files;
using QvCommon::IOC;
namespace fs = std::filesystem;

// Runs the file browser over real folders and links on disk and checks what it lists, enters,
// remembers and returns. SetUp builds the tree and registers a recording window manager that
// catches the browser's messages. A test then calls Start, which puts a browser on the root,
// records its events and finds its tree view. From there tests act through setters, typed text or
// rows, and compare the current folder, the input text and the rows. The last folder is kept in
// the settings store, which some tests write before Start to play an earlier session.
class FileBrowserTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    IOC::Register<QvCommon::IWindowManager>(&windows);
    const std::string data = Files::GetFullPath(DataFolder().string());
    root = data + "/app";
    // Begins with the same characters as the root, so a check that compared plain string prefixes
    // would take "/app2/s.obj" for a path inside "/app".
    sibling = data + "/app2";
    outside = data + "/outside";
    // "#" and "%" have a meaning in URLs; as folder names here they must come through unchanged.
    for (const std::string& folder : {root + "/sub/deep", root + "/b#1", root + "/50%", sibling, outside})
      Files::CreateDirectory(folder);
    for (const std::string& file : {root + "/a.OBJ", root + "/b.mtl", root + "/readme", root + "/c.txt",
                                    root + "/sub/x.obj", outside + "/secret.obj", sibling + "/s.obj"})
      Files::WriteAllText(file, "x");
    // Two links lead out of the root to things that exist, the third leads out to a missing file,
    // and the last stays inside. Making a link does not need its target to exist.
    fs::create_directory_symlink(outside, root + "/out");
    fs::create_symlink(outside + "/secret.obj", root + "/secret.obj");
    fs::create_symlink(outside + "/missing.obj", root + "/dangling.obj");
    fs::create_directory_symlink(root + "/sub", root + "/alias");
  }
  void TearDown() override {
    // The registry was given a pointer to a member of this fixture, so the entry has to go before
    // the fixture does.
    IOC::Unregister<QvCommon::IWindowManager>(&windows);
    EngineTest::TearDown();
  }

  // A browser on the root, started by one frame.
  FileBrowser& Start(std::optional<std::vector<std::string>> extensions = std::nullopt) {
    VornEngine::UI::UIFactory::CreateEventSystem();
    VornEngine::UI::Canvas* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    auto* object = VornEngine::SceneObject::Create("Browser");
    auto* rect = object->AddComponent<VornEngine::UI::RectTransform>();
    rect->SetParent(canvas->Transform(), false);
    rect->SetSizeDelta({480, 320});
    browser = FileBrowserTemplates::AddFileBrowser(rect);
    // The root, the filter and the subscriptions are in place before the Tick below starts the
    // browser, so the first listing already follows them and its events are recorded.
    browser->SetRootDir(root);
    if (extensions) browser->SetAllowedExt(std::move(extensions));
    browser->PathChanged.Subscribe([this](const std::string& path) { typed.push_back(path); });
    browser->SelectionChanged.Subscribe([this](const std::optional<std::string>& path) { selected.push_back(path); });
    browser->DoubleClick.Subscribe([this](const std::string& path) { doubleClicked.push_back(path); });
    Tick();
    // A further Start in the same test moves browser and tree to the new browser, while the
    // recorded event lists keep growing.
    tree = browser->SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>(true);
    return *browser;
  }
  // The listed rows' names, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Reflection::Value& item : *tree->Items()) names.push_back(item.SharedAs<FsEntry>()->Name);
    return names;
  }
  // Looks a row up by its shown name, which for a file has no extension: "a" finds a.OBJ. A name
  // that is not listed gives null, so callers ask only for rows they expect in the current folder.
  std::shared_ptr<FsEntry> Row(const std::string& name) const {
    for (const Reflection::Value& item : *tree->Items())
      if (item.SharedAs<FsEntry>()->Name == name) return item.SharedAs<FsEntry>();
    return nullptr;
  }
  void DoubleClickRow(const std::string& name) {
    // Raises the tree's event by hand with the row's entry as its single item, in place of pointer
    // input.
    UIControls::ItemArgs args({Reflection::Value(Row(name))}, nullptr);
    tree->ItemDoubleClick.Raise(tree, args);
  }
  std::size_t Refusals() const {
    std::size_t count = 0;
    for (const auto& message : windows.messages)
      count += message == std::vector<std::string>{FileBrowser::kUnableToOpen, FileBrowser::kOutsideRoot};
    return count;
  }

  QvCommon::Testing::RecordingWindowManager windows;
  std::string root, sibling, outside;
  FileBrowser* browser = nullptr;
  UIControls::VirtualizingTreeView* tree = nullptr;
  std::vector<std::string> typed;
  std::vector<std::optional<std::string>> selected;
  std::vector<std::string> doubleClicked;
};

TEST_F(FileBrowserTest, ListsFoldersThenAllowedFilesAndTheUpEntryOnlyBelowTheRoot) {
  // The cases are crossed on purpose: ".obj" has to match a.OBJ, and ".MTL" has to match b.mtl.
  Start(std::vector<std::string>{".obj", ".MTL"});
  EXPECT_EQ(browser->CurrentDir(), root);
  EXPECT_EQ(Names(), (std::vector<std::string>{"50%", "alias", "b#1", "sub", "a", "b"}))
      << "no up entry at the root; the links out (one dangling), readme and c.txt are left out";
  // The extension is stored in lower case, while the path below keeps the case found on disk.
  EXPECT_EQ(Row("a")->Ext, ".obj");
  EXPECT_EQ(Row("a")->Path, root + "/a.OBJ");
  EXPECT_EQ(Row("sub")->EntryType, FsEntryType::Directory);

  browser->SetCurrentDir(root + "/sub");
  EXPECT_EQ(Names(), (std::vector<std::string>{"...", "deep", "x"}));
  EXPECT_EQ(tree->SelectedIndex(), 0);
  EXPECT_EQ(browser->Text(), root + "/sub") << "the up entry shows the current folder";
  ASSERT_FALSE(selected.empty());
  // The up entry is selected by default but counts as no selection, so the event carries no path
  // although the input shows the folder.
  EXPECT_EQ(selected.back(), std::nullopt);
  EXPECT_EQ(typed.back(), root + "/sub");

  // No list at all lifts the filter, so c and readme appear. The links that lead out stay hidden,
  // so it is not the filter that hides them.
  browser->SetAllowedExt(std::nullopt);
  browser->SetCurrentDir(root);
  EXPECT_EQ(Names(), (std::vector<std::string>{"50%", "alias", "b#1", "sub", "a", "b", "c", "readme"}));
  EXPECT_EQ(Row("readme")->Ext, "");
  browser->SetShowFiles(false);
  browser->SetCurrentDir(root + "/sub");
  EXPECT_EQ(Names(), (std::vector<std::string>{"...", "deep"}));
}

TEST_F(FileBrowserTest, TheFirstIconRowForAnExtensionWinsInAnyCase) {
  FileBrowser& b = Start();
  const auto sprite = [] { return VornEngine::Sprite::Create(VornEngine::Texture2D::Create(2, 2), {0, 0, 2, 2}, {0, 0}); };
  VornEngine::Sprite* first = sprite();
  VornEngine::Sprite* second = sprite();
  // Both rows match a.OBJ when case is ignored, and the first has to win. The rows are read
  // straight afterwards, so the icons must reach a folder that is already listed.
  b.SetIcons({{".obj", first}, {".OBJ", second}});
  EXPECT_EQ(Row("a")->Icon.Get(), first);
  EXPECT_EQ(Row("c")->Icon, b.FileIcon) << "no row of its own: the generic file icon";
  EXPECT_EQ(Row("sub")->Icon, b.FolderIcon);
}

TEST_F(FileBrowserTest, NormalisesToTheFullPathWithoutTrailingSeparators) {
  const std::string cwd = fs::current_path().string();
  // The three trailing separators go at once, but "/" keeps its only one. "%20" stays as typed and
  // does not become a space, and a relative path is completed from the working directory.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"/data/app/", "/data/app"},       {"/data/app///", "/data/app"},   {"/data/./app", "/data/app"},
      {"/data/x/../app", "/data/app"},   {"/data/b#1", "/data/b#1"},      {"/data/50%/a%20b", "/data/50%/a%20b"},
      {"/", "/"},                        {"/data/..", "/"},               {"rel", cwd + "/rel"},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(FolderConfinement::Normalize(path), expected) << path;
}

TEST_F(FileBrowserTest, NoPathOutsideTheRootIsEnteredOrOpened) {
  FileBrowser& b = Start();
  ASSERT_EQ(b.Drives->Options().size(), 1u) << "no mount point of this machine lies under the root";
  EXPECT_EQ(b.Drives->Options()[0].Text(), root);
  b.SetCurrentDir(root + "/sub");
  // In order: the root's parent, a climb with "..", the outgoing link without and with a trailing
  // separator, the sibling with the common prefix, a separate folder, and the top of the file
  // system.
  const std::vector<std::string> attempts{Files::GetFullPath(DataFolder().string()), root + "/../..", root + "/out",
                                          root + "/out/", sibling, outside, "/"};
  for (const std::string& attempt : attempts) {
    // Each attempt has to be refused twice, once by the folder setter and once by Open, so the
    // count goes from 0 to 2 in the first round and from 2 to 4 in the next.
    const std::size_t before = Refusals();
    b.SetCurrentDir(attempt);
    EXPECT_EQ(b.CurrentDir(), root + "/sub") << attempt;
    b.SetText(attempt);
    EXPECT_EQ(b.Open(), std::nullopt) << attempt;
    EXPECT_EQ(b.CurrentDir(), root + "/sub") << attempt;
    // A refused Open also puts the current folder back into the input, so the rejected path does
    // not stay there.
    EXPECT_EQ(b.Text(), root + "/sub") << attempt;
    EXPECT_EQ(Refusals(), before + 2) << attempt;
  }
  for (const std::string& file : {root + "/secret.obj", sibling + "/s.obj", outside + "/secret.obj"}) {
    b.SetText(file);
    EXPECT_EQ(b.Open(), std::nullopt) << file;
  }
  // The accepted folder is still the stored one, so none of the refused attempts was remembered.
  EXPECT_EQ(VornEngine::SettingsStore::GetString(FileBrowser::kCurrentDirKey), root + "/sub");

  b.SetText(root + "/alias");
  // The path comes back as typed, through the link, and not as the folder the link points to.
  EXPECT_EQ(b.Open(), root + "/alias") << "a link that stays inside is a folder like any other";
  b.SetText(root + "/a.OBJ");
  EXPECT_EQ(b.Open(), root + "/a.OBJ");
}

TEST_F(FileBrowserTest, ARememberedFolderOutsideTheRootOrGoneIsPassedOver) {
  for (const std::string& remembered : {outside, sibling, root + "/gone"}) {
    VornEngine::SettingsStore::SetString(FileBrowser::kCurrentDirKey, remembered);
    FileBrowser& b = Start();
    EXPECT_EQ(b.CurrentDir(), root) << remembered;
    // A remembered folder is dropped without a message, unlike one the user asks for, which is
    // refused with one.
    EXPECT_TRUE(windows.messages.empty()) << remembered;
    VornEngine::Object::DestroyImmediate(b.SceneObject());
  }
  // The trailing separator is stored on purpose: a remembered path is normalised before it becomes
  // the current folder.
  VornEngine::SettingsStore::SetString(FileBrowser::kCurrentDirKey, root + "/sub/");
  EXPECT_EQ(Start().CurrentDir(), root + "/sub");
}

TEST_F(FileBrowserTest, AFolderChangeStoresOnlyAnotherReadableFolder) {
  FileBrowser& b = Start();
  b.SetCurrentDir(root + "/sub");
  // Not a path but a probe: a write by the browser would replace it, so finding it later proves
  // that neither the same folder nor a missing one was stored.
  VornEngine::SettingsStore::SetString(FileBrowser::kCurrentDirKey, "marker");
  b.SetCurrentDir(root + "/sub");
  b.SetCurrentDir(root + "/missing");
  EXPECT_EQ(VornEngine::SettingsStore::GetString(FileBrowser::kCurrentDirKey), "marker");
  EXPECT_EQ(b.CurrentDir(), root + "/sub");

  // Permission bits do not hold back the superuser, so the locked folder would open and the checks
  // below could not hold. The checks above have already run by then.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  const std::string locked = root + "/locked";
  Files::CreateDirectory(locked);
  fs::permissions(locked, fs::perms::none);
  b.SetCurrentDir(locked);
  // Access is given back before the checks, because a failing ASSERT leaves the test at once and
  // would leave behind a folder that cannot be read.
  fs::permissions(locked, fs::perms::owner_all);
  ASSERT_FALSE(windows.messages.empty());
  EXPECT_EQ(windows.messages.back(), (std::vector<std::string>{"locked", FileBrowser::kNoPermission}));
  EXPECT_EQ(b.CurrentDir(), root + "/sub");
  EXPECT_EQ(Names().front(), "...") << "the previous folder is listed again";
  EXPECT_EQ(VornEngine::SettingsStore::GetString(FileBrowser::kCurrentDirKey), "marker");
}

TEST_F(FileBrowserTest, DoubleClicksAndOpenMoveThroughTheList) {
  FileBrowser& b = Start();
  DoubleClickRow("sub");
  EXPECT_EQ(b.CurrentDir(), root + "/sub");
  EXPECT_EQ(doubleClicked, std::vector<std::string>{root + "/sub"});
  DoubleClickRow("x");
  EXPECT_EQ(doubleClicked.back(), root + "/sub/x.obj");
  DoubleClickRow("...");
  EXPECT_EQ(b.CurrentDir(), root);
  EXPECT_EQ(doubleClicked.size(), 2u) << "the up entry raises no double click";

  // Entering a folder selects its up entry and puts the folder's path into the input. With both
  // untouched, Open goes to the parent and returns that path.
  b.SetCurrentDir(root + "/sub/deep");
  ASSERT_EQ(b.Text(), root + "/sub/deep");
  EXPECT_EQ(b.Open(), root + "/sub") << "the up entry with the unchanged input moves up";
  EXPECT_EQ(b.CurrentDir(), root + "/sub");

  // The rows are "...", "deep" and "x", so the last index is 3 - 1 = 2, the file x.obj.
  tree->SetSelectedIndex(static_cast<int>(Names().size()) - 1);
  EXPECT_EQ(b.Text(), root + "/sub/x.obj");
  EXPECT_EQ(selected.back(), root + "/sub/x.obj");
  EXPECT_EQ(b.Open(), root + "/sub/x.obj");
  b.SetText("");
  EXPECT_EQ(b.Open(), std::nullopt);
  b.SetText(root + "/nothing");
  EXPECT_EQ(b.Open(), std::nullopt);
  EXPECT_EQ(b.Text(), root + "/sub");
}

}  // namespace
}  // namespace Arbelt::DaRevadi
