// The file browser's folder, typed path and Open as its hosts drive them, over a folder of the test's data folder.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/FileBrowser.h"
#include "platform/device/Files.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using Files = ::Device::Files;

class FileBrowserTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = DataFolder().string() + "/browse";
    Files::CreateDirectory(root + "/sub");
    Files::WriteAllText(root + "/model.obj", "v 0 0 0\n");
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("Browser");
    auto* rect = object->AddComponent<VornEngine::UI::RectTransform>();
    browser = object->AddComponent<FileBrowser>();
    browser->Input = VornEngine::UI::UIFactory::CreatePackageInputField(rect);
    browser->PathChanged.Subscribe([this](const std::string& path) { typed.push_back(path); });
  }

  std::string root;
  FileBrowser* browser = nullptr;
  std::vector<std::string> typed;
};

TEST_F(FileBrowserTest, StartsInTheRememberedFolderElseTheDataFolder) {
  Tick();
  EXPECT_EQ(browser->CurrentDir(), Files::GetFullPath(DataFolder().string()));

  VornEngine::SettingsStore::SetString(FileBrowser::kCurrentDirKey, root + "/sub/");
  auto* second = VornEngine::SceneObject::Create("Second")->AddComponent<FileBrowser>();
  Tick();
  EXPECT_EQ(second->CurrentDir(), root + "/sub") << "normalised: no trailing separator";
}

TEST_F(FileBrowserTest, AFolderChangeIsShownAndRememberedOnlyForAnotherExistingFolder) {
  Tick();
  browser->SetCurrentDir(root);
  EXPECT_EQ(browser->Text(), root);
  EXPECT_EQ(VornEngine::SettingsStore::GetString(FileBrowser::kCurrentDirKey), root);
  ASSERT_FALSE(typed.empty());
  EXPECT_EQ(typed.back(), root) << "the input's change is the host's PathChanged";

  const std::size_t notices = typed.size();
  browser->SetCurrentDir(root + "/missing");
  browser->SetCurrentDir(root);
  EXPECT_EQ(browser->CurrentDir(), root);
  EXPECT_EQ(typed.size(), notices);
  EXPECT_EQ(VornEngine::SettingsStore::GetString(FileBrowser::kCurrentDirKey), root);
}

TEST_F(FileBrowserTest, OpenEntersATypedFolderReturnsATypedFileAndRestoresAnythingElse) {
  Tick();
  browser->SetCurrentDir(root);
  struct Case {
    std::string typed;
    std::optional<std::string> result;
    std::string currentDir;
    std::string textAfter;
  };
  const std::vector<Case> cases{
      {root + "/model.obj", root + "/model.obj", root, root + "/model.obj"},
      {root + "/nothing.obj", std::nullopt, root, root},
      {root + "/sub", root + "/sub", root + "/sub", root + "/sub"},
      {"", std::nullopt, root, ""},
  };
  for (const Case& c : cases) {
    browser->SetCurrentDir(root);
    browser->SetText(c.typed);
    EXPECT_EQ(browser->Open(), c.result) << c.typed;
    EXPECT_EQ(browser->CurrentDir(), c.currentDir) << c.typed;
    EXPECT_EQ(browser->Text(), c.textAfter) << c.typed;
    EXPECT_EQ(browser->Save(), browser->Text());
  }
}

}  // namespace
}  // namespace Arbelt::DaRevadi
