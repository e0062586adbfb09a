// Files other apps hand over and the import picker: every document lands in "save" under a free name, whatever its
// name tries, the start screen opens once per batch after the editing scene is saved (a batch with a model opens a
// new document for it instead), and picks go to their action.

#include <gmock/gmock.h>

#include <filesystem>

#include "app/documents/MyNativeFileHandler.h"
#include "app/documents/UIDocumentScript.h"
#include "app/documents/tests/DocumentsTest.h"
#include "platform/device/AppFolders.h"
#include "platform/device/FileDelivery.h"
#include "platform/device/RecordingFilePicker.h"
#include "platform/device/Services.h"
#include "platform/engine/SceneManager.h"

namespace {

using namespace Tavrin;
using namespace Tavrin::Testing;
using VornEngine::LogType;
namespace fs = std::filesystem;

class FileHandlerTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VornEngine::SceneManager::Register("Start", [this] { ++m_startLoads; });
    VornEngine::SceneManager::Register("Main", [this] { ++m_mainLoads; });
    m_save = Device::AppFolders::Save();
  }
  std::string Saved(const std::string& name) const { return m_save + "/" + name; }
  int m_startLoads = 0;
  int m_mainLoads = 0;
  std::string m_save;
};

// A trailing number is raised until the name is free, and a name without one gets " 1". The number
// must follow a stem, so "3" becomes "3 1", and one in the middle, as in "Chair 2 copy", does not
// count.
TEST_F(FileHandlerTest, NextFilenames) {
  // With 4 and 5 taken, "House 3" has to step past both and land on 6.
  WriteFile(Saved("House 4.tavm"), "");
  WriteFile(Saved("House 5.tavm"), "");
  // Puts the search at the edge of a signed 64-bit number: from ...805 the next, ...806, is taken,
  // so ...807, the largest value, is the last that can be given. A name already at that value or
  // beyond cannot be raised, so its digits stay as part of the stem and " 1" follows.
  WriteFile(Saved("Big 9223372036854775806.tavm"), "");
  const std::pair<const char*, const char*> cases[] = {
      {"Chair.tavm", "Chair 1.tavm"},
      {"Chair 3.tavm", "Chair 4.tavm"},
      {"House 3.tavm", "House 6.tavm"},
      {"Chair 2 copy.tavm", "Chair 2 copy 1.tavm"},
      {"  Spaced   7.tavm", "Spaced 8.tavm"},
      {"3.tavm", "3 1.tavm"},
      {"Plan 0012.tavm", "Plan 13.tavm"},
      {"Big 9223372036854775805.tavm", "Big 9223372036854775807.tavm"},
      {"Huge 9223372036854775807.tavm", "Huge 9223372036854775807 1.tavm"},
      {"Huge 99999999999999999999.tavm", "Huge 99999999999999999999 1.tavm"},
      {"Arabic \xD9\xA3.tavm", "Arabic \xD9\xA3 1.tavm"},
  };
  for (const auto& [name, next] : cases) {
    EXPECT_EQ(UIDocumentScript::GetNextFilenameNoPath(name), Saved(next)) << name;
  }
}

// The name comes from another app, so only its last part counts, whether split by a slash or a
// backslash, and the result stays inside the save folder. The extension is stored in lower case,
// and a name that is nothing but the extension gets the stem "Untitled".
TEST_F(FileHandlerTest, HandedOverNames) {
  const std::pair<std::string, const char*> cases[] = {
      {"Chair.tavm", "Chair 1.tavm"},
      {"PLAN.TAVM", "PLAN 1.tavm"},
      {"../../evil.tavm", "evil 1.tavm"},
      {"/etc/abs.tavm", "abs 1.tavm"},
      {"dir\\win.tavm", "win 1.tavm"},
      {".tavm", "Untitled 1.tavm"},
  };
  for (const auto& [name, stored] : cases) {
    EXPECT_EQ(MyNativeFileHandler::TargetFor(name), Saved(stored)) << name;
  }
  // A control character, a name of 265 characters and a bare ".." give no target at all. The first
  // literal is split in two because "\x01b" would be read as one longer hex escape.
  for (const std::string& refused : {std::string("a\x01" "b.tavm"), std::string(260, 'x') + ".tavm", std::string("..")}) {
    EXPECT_FALSE(MyNativeFileHandler::TargetFor(refused)) << refused;
  }
}

TEST_F(FileHandlerTest, ABatchStoresEveryDocumentAndOpensStartOnce) {
  VornEngine::SceneObject::Create("Handler")->AddComponent<MyNativeFileHandler>();
  Tick();
  ExpectLog(LogType::Log, "Subscribed to file action");
  WriteFile(Saved("House 4.tavm"), "mine");
  // "House 3" goes to 5 as 4 is on disk, and the file there keeps its text. The refused third name
  // logs an error but does not stop the two good ones from being stored or Start from opening.
  MyNativeFileHandler::OnFilesOpened({{"House 3.tavm", {'a'}}, {"PLAN.TAVM", {'p'}}, {"bad\x01.tavm", {'b'}}});
  ExpectLog(LogType::Error, "has a name no file can have");
  EXPECT_EQ(m_startLoads, 1);
  EXPECT_EQ(ReadFile(Saved("House 5.tavm")), "a");
  EXPECT_EQ(ReadFile(Saved("House 4.tavm")), "mine");
  EXPECT_EQ(ReadFile(Saved("PLAN 1.tavm")), "p");

  // With a model the documents are stored too, and a new document opens for the model, which is never copied.
  MyNativeFileHandler::OnFilesOpened({{"Shed.tavm", {'s'}}, {"model.obj", {'o'}}});
  EXPECT_EQ(ReadFile(Saved("Shed 1.tavm")), "s");
  // Still 1 from the first batch: a batch with a model loads Main and leaves Start alone.
  EXPECT_EQ(m_startLoads, 1);
  EXPECT_EQ(m_mainLoads, 1);
  EXPECT_FALSE(fs::exists(Saved("model 1.obj")));

  // Neither a document nor a model: refused with a toast, nothing stored, and the screen stays.
  MyNativeFileHandler::OnFilesOpened({{"notes.txt", {'n'}}});
  ExpectLog(LogType::Warning, "Unable to open notes.txt: only documents (.tavm) and OBJ models can be opened");
  EXPECT_EQ(m_startLoads, 1);
  EXPECT_EQ(m_mainLoads, 1);
  EXPECT_FALSE(fs::exists(Saved("notes 1.txt")));

  // A second handler in a later scene subscribes nothing more.
  VornEngine::SceneObject::Create("Handler 2")->AddComponent<MyNativeFileHandler>();
  // The frame lets the second handler start, which is when it would log a subscription.
  Tick();
  EXPECT_FALSE(TakeLog(LogType::Log, "Subscribed to file action"));
}

TEST_F(FileHandlerTest, PicksGoToTheirActionAndADismissalToNone) {
  auto* handler = VornEngine::SceneObject::Create("Handler")->AddComponent<MyNativeFileHandler>();
  Tick();
  std::vector<std::string> objs, documents;
  auto obj = [&](const Device::PickedFile& file) { objs.push_back(file.Name); };
  auto tavm = [&](const Device::PickedFile& file) { documents.push_back(file.Name); };
  Device::RecordingFilePicker& picker = Device::Services::RecordedFilePicker();
  // The answers are scripted in the order the requests will use them up, one for each of the four
  // rounds below. The upper-case "OBJ" must still reach the model action.
  picker.ScriptPick({"chair.OBJ", "OBJ", {}, ""});
  picker.ScriptPick({"plan.tavm", "tavm", {}, ""});
  picker.ScriptPick({"notes.txt", "txt", {}, ""});
  picker.ScriptDismissal();
  for (int i = 0; i < 4; ++i) {
    handler->OpenFile(obj, tavm);
    Tick();
    Tick();
  }
  EXPECT_THAT(objs, ::testing::ElementsAre("chair.OBJ"));
  EXPECT_THAT(documents, ::testing::ElementsAre("plan.tavm"));
  // An assertion that ends the test, since the next line indexes the first request.
  ASSERT_EQ(picker.Requests().size(), 4u);
  EXPECT_THAT(picker.Requests()[0], ::testing::ElementsAre(Device::FileType::Obj(), Device::FileType::Tavm()));
  // The text file reaches neither action and leaves only a log line with its name.
  ExpectLog(LogType::Log, "notes.txt");
}

class FileHandlerInEditingTest : public DocumentsTest {};

TEST_F(FileHandlerInEditingTest, TheEditingSceneIsSavedBeforeStartOpens) {
  int startLoads = 0;
  std::string savedAtStart;
  VornEngine::SceneManager::Register("Start", [&] {
    ++startLoads;
    // Read inside the scene's callback, at the moment Start opens. Reading the file after the call
    // would also pass if the save came too late.
    savedAtStart = ReadFile(Document());
  });
  Cube("Unsaved edit");
  MyNativeFileHandler::OnFilesOpened({{"Other.tavm", {'{', '}'}}});
  EXPECT_EQ(startLoads, 1);
  EXPECT_THAT(savedAtStart, ::testing::HasSubstr("Unsaved edit~"));

}


// A save that fails (the thumbnail, then the document) says why and asks before leaving the edits behind.
TEST_F(FileHandlerInEditingTest, AFailedSaveAsksBeforeStartOpens) {
  int startLoads = 0;
  VornEngine::SceneManager::Register("Start", [&] { ++startLoads; });
  Cube("Edit that cannot be saved");
  // Only the document's write fails, with the disk-full error. Other files, the thumbnail among
  // them, report success without being written, so the save gets as far as the document.
  StateSaver::TestHooks().writeFile = [](const fs::path& file, std::string_view,
                                         const VornEngine::AtomicWriteOptions&) {
    return file.extension() == ".tavm" ? std::optional(VornEngine::AtomicWriteError{ENOSPC, "cannot write"})
                                       : std::nullopt;
  };
  MyNativeFileHandler::OnFilesOpened({{"Third.tavm", {'{', '}'}}});
  TakeAllLogs(LogType::Error);
  Tick();
  // Start must wait for the answer to the dialog, even after a frame has passed.
  EXPECT_EQ(startLoads, 0);
  const std::string toast = TakeToast();
  EXPECT_THAT(toast, ::testing::StartsWith("Unable to save: "));
  // The system's text for ENOSPC, so the user is told the cause and not just that the save failed.
  EXPECT_THAT(toast, ::testing::HasSubstr("No space left on device"));
  EXPECT_EQ(DialogText(), "The document could not be saved. Leave without saving?");
  // Confirms leaving without saving; only then may Start load, and just once.
  Arbelt::QvCommon::ConfirmDialog::Submit();
  Tick();
  EXPECT_EQ(startLoads, 1);
}
}  // namespace
