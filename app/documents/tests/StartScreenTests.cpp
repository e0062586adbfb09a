// The start screen as a user meets it, on the recording back end: the tiles of the folder "save", search and the
// four sorts, new documents, the long press and its panel, renames as typed, duplicates, deletes and shares, and
// opening a document into the editing scene and coming back.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <tuple>

#include "app/documents/DocumentText.h"
#include "app/documents/StartScene.h"
#include "app/documents/StateSaver.h"
#include "app/documents/UIDocumentScript.h"
#include "app/documents/UIStartScreen.h"
#include "app/documents/tests/DocumentsTest.h"
#include "app/editing_screen/ScreenLayout.h"
#include "platform/device/AppFolders.h"
#include "platform/device/RecordingShareSheet.h"
#include "platform/device/Services.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/formats/Png.h"
#include "platform/graphics/RecordedFrame.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIVertex.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace {

using namespace Tavrin;
using namespace Tavrin::Testing;
using VornEngine::LogType;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

class StartScreenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_save = Device::AppFolders::Save();
    VornEngine::SceneManager::Register("Start", [] { BuildStartScene(); });
    VornEngine::SceneManager::Register("Main", [this] { ++m_mainLoads; });
  }
  // A document last written that many seconds before one fixed whole second, so equal ages are equal times.
  std::string Document(const std::string& name, int ageSeconds = 0, std::size_t bytes = 2) {
    const std::string path = m_save + "/" + name + ".tavm";
    WriteFile(path, std::string(bytes, ' '));
    fs::last_write_time(path, m_base - std::chrono::seconds(ageSeconds));
    return path;
  }
  const fs::file_time_type m_base =
      std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now()) - std::chrono::seconds(1);
  void OpenStart() {
    VornEngine::SceneManager::LoadScene("Start");
    Tick();
    Tick();
  }
  static UIStartScreen& Screen() { return *UIStartScreen::Instance; }
  // The names of the shown tiles, in the grid's order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    VornEngine::Transform* grid = Screen().GridView.Get();
    for (int i = 0; i < grid->ChildCount(); ++i) {
      VornEngine::SceneObject* tile = grid->GetChild(i)->SceneObject();
      if (!tile->ActiveSelf()) continue;
      names.push_back(tile->GetComponent<UIDocumentScript>()->FileReference->Name);
    }
    return names;
  }
  static std::shared_ptr<TavmFile> Tile(const std::string& name) {
    for (const auto& file : Screen().files) {
      if (file->Name == name) return file;
    }
    return nullptr;
  }
  // The screen point at the centre of a tile's tap area.
  static VornEngine::Vector2 TapPoint(const std::string& name) {
    auto* rect = Tile(name)->TileObject->Transform()->Find("DocClickInvisible")->SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
    std::array<VornEngine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // Holds the pointer for that long, moving it by the offset early on, then releases it.
  // Frames of 1/32 s add up exactly, so a hold of 0.5 s is exactly the threshold.
  void Hold(VornEngine::Vector2 at, float seconds, VornEngine::Vector2 moveBy = {0, 0}, float dt = 1.0f / 32) {
    Input().MoveMouse(at);
    Input().PressMouseButton(0);
    Tick(dt);
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) {
      if (i == 2) Input().MoveMouse(at + moveBy);
      Tick(dt);
    }
    Input().ReleaseMouseButton(0);
    Tick(dt);
    Tick(dt);
  }
  std::string m_save;
  int m_mainLoads = 0;
};

TEST(StartScreenTextTest, SizesAndSecondCuts) {
  const std::pair<std::int64_t, const char*> sizes[] = {
      {0, "0B"},          {1023, "1023B"},           {1024, "1KB"},   {1536, "1.5KB"},
      {1000, "1000B"},    {1'048'576, "1MB"},       {1'572'864, "1.5MB"},
      {1024 + 51, "1KB"},  // 1.0498 rounds to 1.0
      {-2048, "-2KB"},    {std::int64_t{1} << 60, "1EB"},
  };
  for (const auto& [bytes, text] : sizes) EXPECT_EQ(UIStartScreen::BytesToString(bytes), text) << bytes;
  const auto base = std::chrono::sys_days(std::chrono::year(2025) / 1 / 1);
  const std::pair<std::chrono::system_clock::duration, std::chrono::system_clock::duration> cuts[] = {
      {std::chrono::milliseconds(1999), std::chrono::seconds(1)},
      {std::chrono::nanoseconds(1'999'999'999), std::chrono::seconds(1)},  // below a 100 ns tick too
      {std::chrono::nanoseconds(99), std::chrono::seconds(0)},
      {std::chrono::seconds(0), std::chrono::seconds(0)},
      {std::chrono::nanoseconds(-1), std::chrono::seconds(-1)},  // down, never toward zero
  };
  for (const auto& [offset, cut] : cuts) {
    EXPECT_EQ(UIStartScreen::Trim(base + offset, 10'000'000), base + cut) << offset.count();
  }
}

// The window is cleared whole every frame before the screen's panels draw, so the gaps between them never keep a
// picture of the screen shown before.
TEST_F(StartScreenTest, EveryFrameClearsTheWholeWindowFirst) {
  OpenStart();
  Tick();
  const VornEngine::RecordedFrame* frame = Recording().LastFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_FALSE(frame->cameras.empty());
  const VornEngine::RecordedCameraRender& first = frame->cameras.front();
  ASSERT_FALSE(first.clears.empty());
  const VornEngine::RecordedClear& clear = first.clears.front();
  EXPECT_TRUE(clear.colour);
  EXPECT_TRUE(first.info.toScreen) << "the window itself";
  EXPECT_EQ(clear.viewport, VornEngine::Rect(0, 0, static_cast<float>(VornEngine::Screen::Width()),
                                             static_cast<float>(VornEngine::Screen::Height())));
}

// The title reads on its bar: light text on the panel's dark, opaque so nothing shows through.
TEST_F(StartScreenTest, TheTitleReadsOnItsBar) {
  OpenStart();
  VornEngine::SceneObject* bar = VornEngine::SceneObject::Find("TitleBar");
  ASSERT_NE(bar, nullptr);
  const VornEngine::Color backing = bar->GetComponent<VornEngine::UI::Image>()->Color();
  EXPECT_EQ(backing.a, 1.0f);
  const auto* title = bar->Transform()->GetChild(0)->SceneObject()->GetComponent<VornEngine::UI::Text>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetText(), "Documents");
  EXPECT_GE(ScreenLayout::Contrast(title->Color(), backing), ScreenLayout::kMinLabelContrast);
}

TEST_F(StartScreenTest, TilesListTheFolderNewestFirstWithDatesSizesAndPictures) {
  OpenStart();
  EXPECT_TRUE(Screen().files.empty());

  Document("Old", 300, 1536);
  const std::string pictured = Document("Pictured", 100);
  const std::vector<std::uint8_t> pixels(4 * 4, 255);
  const std::vector<std::uint8_t> png = Formats::Png::Encode(pixels, 2, 2, Formats::Png::Channels::Rgba);
  WriteFile(pictured + ".png", std::string(png.begin(), png.end()));
  const std::string broken = Document("Broken picture", 200);
  WriteFile(broken + ".png", "not a png");
  WriteFile(m_save + "/Stray.tavm.temp", "{");
  OpenStart();
  TakeAllLogs(LogType::Warning);
  EXPECT_THAT(Shown(), ElementsAre("Pictured", "Broken picture", "Old"));
  EXPECT_FALSE(fs::exists(m_save + "/Stray.tavm.temp"));  // swept, never listed

  auto text = [](const std::shared_ptr<TavmFile>& file, const char* part) {
    return file->TileObject->Transform()->Find(part)->SceneObject()->GetComponent<VornEngine::UI::Text>()->GetText();
  };
  EXPECT_EQ(text(Tile("Old"), "DocSize"), "1.5KB");
  EXPECT_EQ(text(Tile("Old"), "DocDate").size(), 10u);  // MM/dd/yyyy
  EXPECT_TRUE(Tile("Pictured")->Screenshot);
  EXPECT_FALSE(Tile("Broken picture")->Screenshot);
  EXPECT_FALSE(Tile("Old")->Screenshot);
  auto* image = Tile("Pictured")->TileObject->Transform()->Find("DocImage")->SceneObject()->GetComponent<VornEngine::UI::Image>();
  EXPECT_NE(image->Sprite(), nullptr);
  // The square picture stays square in the tile's wider picture slot.
  image->RebuildNow();
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  for (const VornEngine::UI::UIVertex& corner : image->Vertices()) {
    left = std::min(left, corner.position.x), right = std::max(right, corner.position.x);
    bottom = std::min(bottom, corner.position.y), top = std::max(top, corner.position.y);
  }
  ASSERT_GT(right - left, 0);
  EXPECT_FLOAT_EQ(right - left, top - bottom);
}

// A tile's date and size stand on a strip of the tile, their letters a padding in from its sides: on the bare page
// the line read as lying outside the tile, the date flush against the screen's edge.
TEST_F(StartScreenTest, TheDateAndSizeLineStandsInsideItsTile) {
  Document("Old", 300, 1536);
  OpenStart();
  VornEngine::Transform* tile = Tile("Old")->TileObject->Transform();
  const auto worldRect = [](VornEngine::Transform* part) {
    std::array<VornEngine::Vector3, 4> corners;
    static_cast<VornEngine::UI::RectTransform*>(part)->GetWorldCorners(corners);
    return VornEngine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  };
  VornEngine::Transform* strip = tile->Find("DocInfo");
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(strip->SceneObject()->GetComponent<VornEngine::UI::Image>());
  const VornEngine::Rect backing = worldRect(strip);
  for (const char* part : {"DocDate", "DocSize"}) {
    SCOPED_TRACE(part);
    auto* text = tile->Find(part)->SceneObject()->GetComponent<VornEngine::UI::Text>();
    ASSERT_FALSE(text->Layout().quads.empty());
    auto& rect = *static_cast<VornEngine::UI::RectTransform*>(text->Transform());
    const VornEngine::Rect own = worldRect(&rect);
    const float scale = own.width / rect.Rect().width;
    for (const VornEngine::UI::TextQuad& quad : text->Layout().quads) {
      const float left = own.XMin() + (quad.min.x - rect.Rect().x) * scale;
      const float right = own.XMin() + (quad.max.x - rect.Rect().x) * scale;
      const float bottom = own.YMin() + (quad.min.y - rect.Rect().y) * scale;
      const float top = own.YMin() + (quad.max.y - rect.Rect().y) * scale;
      EXPECT_GE(left, backing.XMin() + 5 * scale);
      EXPECT_LE(right, backing.XMax() - 5 * scale);
      EXPECT_GE(bottom, backing.YMin());
      EXPECT_LE(top, backing.YMax());
    }
  }
}

// The tiles keep the screen's margin from its edges and from the search bar above them, on a desktop window and on a
// phone either way up (they started at the screen's very left edge).
TEST_F(StartScreenTest, TheTilesKeepTheMarginFromTheScreensEdges) {
  namespace UI = VornEngine::UI;
  for (const auto& [width, height, dpi] : {std::tuple{1600, 1000, 96.0f}, std::tuple{1280, 720, 400.0f},
                                           std::tuple{720, 1280, 400.0f}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    RestartEngine();
    SetScreen(width, height, dpi);
    m_save = Device::AppFolders::Save();
    VornEngine::SceneManager::Register("Start", [] { BuildStartScene(); });
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) Document(name);
    OpenStart();
    ASSERT_EQ(Shown().size(), 7u);
    const auto corners = [](VornEngine::Transform* part) {
      std::array<VornEngine::Vector3, 4> c;
      static_cast<UI::RectTransform*>(part)->GetWorldCorners(c);
      return VornEngine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    };
    auto* canvas = static_cast<UI::RectTransform*>(Screen().scaler->Transform());
    const float margin = ScreenLayout::kMargin * corners(canvas).width / canvas->Rect().width - 0.5f;
    const VornEngine::Rect search = corners(canvas->Find("Toolbar")->Find("SearchField"));
    for (const std::string& name : Shown()) {
      const VornEngine::Rect tile = corners(Tile(name)->TileObject->Transform());
      EXPECT_GE(tile.XMin(), margin) << name;
      EXPECT_LE(tile.XMax(), static_cast<float>(width) - margin) << name;
      EXPECT_LE(tile.YMax(), search.YMin() - margin) << name;
    }
  }
}

// A FIFO or a device under a thumbnail's name never holds the screen up, and a file too large to be a thumbnail, or
// a picture too large, is never unpacked: each tile shows no picture.
TEST_F(StartScreenTest, OnlyARegularThumbnailOfBoundedSizeIsRead) {
  const auto png = [](std::uint32_t width, std::uint32_t height) {
    const std::vector<std::uint8_t> pixels(4 * width * height, 255);
    const std::vector<std::uint8_t> bytes = Formats::Png::Encode(pixels, width, height, Formats::Png::Channels::Rgba);
    return std::string(bytes.begin(), bytes.end());
  };
  ASSERT_EQ(::mkfifo((Document("Fifo", 1) + ".png").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", Document("Zero", 2) + ".png");
  WriteFile(Document("Wide", 3) + ".png", png(1025, 1));
  const std::string large = Document("Large", 4) + ".png";
  WriteFile(large, png(2, 2));
  fs::resize_file(large, std::uint64_t{5} << 20);
  WriteFile(Document("Fine", 5) + ".png", png(256, 256));
  OpenStart();
  EXPECT_EQ(TakeAllLogs(LogType::Warning), 4);
  EXPECT_THAT(Shown(), ElementsAre("Fifo", "Zero", "Wide", "Large", "Fine"));
  for (const char* name : {"Fifo", "Zero", "Wide", "Large"}) EXPECT_FALSE(Tile(name)->Screenshot) << name;
  EXPECT_TRUE(Tile("Fine")->Screenshot);
}

TEST_F(StartScreenTest, SearchAndTheFourSorts) {
  Document("b", 10, 5);
  Document("a", 10, 50);
  Document("Cube", 100, 500);
  Document("c", 5, 1);
  OpenStart();
  // Listed newest first; a and b share their time and keep the listing's name order.
  EXPECT_THAT(Shown(), ElementsAre("c", "a", "b", "Cube"));
  Screen().UpdateSort(2);
  EXPECT_THAT(Shown(), ElementsAre("a", "b", "c", "Cube"));
  Screen().UpdateSort(3);
  EXPECT_THAT(Shown(), ElementsAre("Cube", "a", "b", "c"));
  // Same second: by name, descending.
  Screen().UpdateSort(0);
  EXPECT_THAT(Shown(), ElementsAre("c", "b", "a", "Cube"));
  Screen().UpdateSort(1);
  EXPECT_EQ(Shown().size(), 4u);
  Screen().SearchField->SetText("cube");
  EXPECT_TRUE(Shown().empty());  // ordinal and case-sensitive
  Screen().SearchField->SetText("Cu");
  EXPECT_THAT(Shown(), ElementsAre("Cube"));
  Screen().SearchField->SetText("");
  EXPECT_EQ(Shown().size(), 4u);
}

// Documents written within one second, at any fraction of it, share their time in both time sorts and fall back to
// name order.
TEST_F(StartScreenTest, TheTimeSortsCutSubSecondTimesToTheSecond) {
  const std::pair<const char*, std::chrono::nanoseconds> written[] = {
      {"a", std::chrono::nanoseconds(900'000'037)}, {"c", std::chrono::nanoseconds(100'000'091)},
      {"b", std::chrono::nanoseconds(500'000'000)}, {"Old", std::chrono::nanoseconds(-1)}};
  for (const auto& [name, offset] : written) {
    fs::last_write_time(Document(name), m_base + std::chrono::duration_cast<fs::file_time_type::duration>(offset));
  }
  OpenStart();
  ASSERT_EQ(Tile("a")->Modified - Tile("c")->Modified, std::chrono::nanoseconds(799'999'946));
  Screen().UpdateSort(2);
  Screen().UpdateSort(0);
  EXPECT_THAT(Shown(), ElementsAre("c", "b", "a", "Old"));
  for (const auto& file : Screen().files) file->Created = file->Modified;
  Screen().UpdateSort(2);
  Screen().UpdateSort(1);
  EXPECT_THAT(Shown(), ElementsAre("c", "b", "a", "Old"));
}

TEST_F(StartScreenTest, NewDocumentsTakeTheFirstFreeUntitledName) {
  OpenStart();
  Document("Untitled 1");
  Screen().CreateNew();
  EXPECT_EQ(VornEngine::SettingsStore::GetString("CurrentFile"), m_save + "/Untitled.tavm");
  EXPECT_EQ(m_mainLoads, 1);
  EXPECT_FALSE(fs::exists(m_save + "/Untitled.tavm"));  // nothing is written until a save
  Document("Untitled");
  OpenStart();
  Screen().CreateNew();
  EXPECT_EQ(VornEngine::SettingsStore::GetString("CurrentFile"), m_save + "/Untitled 2.tavm");
}

TEST_F(StartScreenTest, ALongPressShowsOnePanelAndNeverOpens) {
  SetScreen(1080, 1920, 96);
  Document("First", 10);
  Document("Second", 20);
  OpenStart();
  for (int i = 0; i < 5; ++i) Tick();
  // Held by handle: the tap opens the document, and the start screen's tiles go with the scene.
  const VornEngine::Ref<UIDocumentScript> first(Tile("First")->Script.Get());
  EXPECT_FLOAT_EQ(first->distanceToNotShow, 54);

  Hold(TapPoint("First"), 0.5f);  // exactly the threshold: no panel, and a tap opens
  EXPECT_FALSE(first && first->showButtons);
  Tick();
  EXPECT_EQ(m_mainLoads, 1);
  OpenStart();
  for (int i = 0; i < 5; ++i) Tick();

  Hold(TapPoint("Second"), 0.53125f);
  EXPECT_TRUE(Tile("Second")->Script->showButtons);
  Tick();
  EXPECT_EQ(m_mainLoads, 1);  // the long press did not open it
  Hold(TapPoint("First"), 0.6f);
  EXPECT_TRUE(Tile("First")->Script->showButtons);
  EXPECT_FALSE(Tile("Second")->Script->showButtons);  // one panel at a time

  // Moving farther than the threshold: no panel however long, and no open on release.
  Tile("First")->Script->Reset();
  Hold(TapPoint("Second"), 1.5f, {60, 0});
  EXPECT_FALSE(Tile("Second")->Script->showButtons);
  Tick();
  EXPECT_EQ(m_mainLoads, 1);
}

TEST_F(StartScreenTest, ATapShowsTheLoadingPanelAndOpensTheDocument) {
  const std::string path = Document("Chair");
  OpenStart();
  for (int i = 0; i < 5; ++i) Tick();
  Input().MoveMouse(TapPoint("Chair"));
  Input().PressMouseButton(0);
  Tick();
  Input().ReleaseMouseButton(0);
  Tick();
  EXPECT_TRUE(Screen().FileLoadingModal->ActiveSelf());
  EXPECT_EQ(m_mainLoads, 0);
  Tick();
  EXPECT_EQ(m_mainLoads, 1);
  EXPECT_EQ(VornEngine::SettingsStore::GetString("CurrentFile"), path);
}

TEST_F(StartScreenTest, RenameAsTypedDuplicateDeleteAndShare) {
  const std::string house = Document("House");
  WriteFile(house + ".png", "thumbnail");
  Document("Taken");
  OpenStart();
  const std::shared_ptr<TavmFile> record = Tile("House");
  for (const char* typed : {"H", "Ho", "Taken", "Ho/me", "", "  ", "Home"}) record->Script->DoRename(typed);
  EXPECT_EQ(record->Path, m_save + "/Home.tavm");
  EXPECT_EQ(record->Name, "Home");
  EXPECT_EQ(ReadFile(m_save + "/Home.tavm.png"), "thumbnail");
  EXPECT_EQ(ReadFile(m_save + "/Taken.tavm"), "  ");
  EXPECT_FALSE(fs::exists(m_save + "/Ho.tavm"));
  EXPECT_FALSE(fs::exists(house));
  for (const std::string& refused : {std::string("a:b"), std::string("tab\there"), std::string(247, 'x')}) {
    EXPECT_FALSE(UIDocumentScript::IsValidFilename(refused)) << refused;
  }
  EXPECT_TRUE(UIDocumentScript::IsValidFilename(std::string(246, 'x')));
  Screen().SearchField->SetText("Home");
  EXPECT_EQ(Shown().size(), 1u);
  Screen().SearchField->SetText("");

  // Duplicate twice: Home 1, then Home 2, each with its thumbnail.
  for (int i = 0; i < 2; ++i) {
    Tile("Home")->Script->showButtons = true;
    Tile("Home")->Script->DoDuplicate();
  }
  EXPECT_EQ(ReadFile(m_save + "/Home 2.tavm.png"), "thumbnail");
  EXPECT_EQ(Screen().files.size(), 4u);

  // Delete asks first; No keeps the files, Yes removes the document, its thumbnail and its temporary file.
  Tile("Home 1")->Script->showButtons = true;
  Tile("Home 1")->Script->DoDelete();
  EXPECT_TRUE(Screen().ConfirmDelete->ActiveSelf());
  Screen().NoDeleteAction();
  EXPECT_TRUE(fs::exists(m_save + "/Home 1.tavm"));
  Tile("Home 1")->Script->showButtons = true;
  Tile("Home 1")->Script->DoDelete();
  WriteFile(m_save + "/Home 1.tavm.temp", "{}");
  Screen().YesDeleteAction();
  for (const char* gone : {"Home 1.tavm", "Home 1.tavm.png", "Home 1.tavm.temp"}) {
    EXPECT_FALSE(fs::exists(m_save + "/" + gone)) << gone;
  }
  EXPECT_EQ(Screen().files.size(), 3u);

  Tile("Home")->Script->DoShare();
  ExpectLog(LogType::Log, "Attempted to export: " + m_save + "/Home.tavm");
  const auto& shared = Device::Services::RecordedShareSheet().Requests();
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].Text, "");
  EXPECT_THAT(shared[0].Files, ElementsAre(m_save + "/Home.tavm"));
  EXPECT_TRUE(shared[0].ShowChooser);
  EXPECT_EQ(shared[0].ChooserTitle, "Select App");
  EXPECT_EQ(shared[0].Mime, "application/tavm");
}

TEST_F(StartScreenTest, AnEditAnAutosaveAndGoingBackShowTheDocumentWithAFreshThumbnail) {
  VornEngine::SceneManager::Register("Main", [this] {
    ++m_mainLoads;
    VornEngine::SceneObject* root = VornEngine::SceneObject::Create("Editing");
    AddDocumentComponents(root);
    EditableCube();
  });
  OpenStart();
  Screen().CreateNew();
  Tick();
  ASSERT_TRUE(StateSaver::Instance);
  StateSaver::SaveState(true, false, false);
  OpenStart();
  ASSERT_EQ(Screen().files.size(), 1u);
  EXPECT_EQ(Screen().files[0]->Name, "Untitled");
  EXPECT_TRUE(Screen().files[0]->Screenshot);
  EXPECT_EQ(Screen().files[0]->Screenshot->Width(), 256);
  EXPECT_TRUE(ReadDocument(ReadFile(m_save + "/Untitled.tavm")));
}

}  // namespace

// On a phone of many dots per inch every control of the start screen, its panels' and a tile's long-press buttons
// included, is a finger's 7 mm each way, inside the screen and clear of its neighbours, held either way.
TEST_F(StartScreenTest, EveryControlIsAFingerWideOnSmallPhones) {
  struct Phone {
    const char* name;
    int width, height;
    float dpi;
  };
  namespace UI = VornEngine::UI;
  const auto area = [](const UI::Selectable& control) {
    std::array<VornEngine::Vector3, 4> corners;
    control.SceneObject()->GetComponent<UI::RectTransform>()->GetWorldCorners(corners);
    return VornEngine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  };
  for (const Phone& phone : {Phone{"1920 x 1080", 1920, 1080, 400}, Phone{"1280 x 720", 1280, 720, 400},
                             Phone{"1280 x 720 upright", 720, 1280, 400}, Phone{"1080 x 1920 upright", 1080, 1920, 400}}) {
    SCOPED_TRACE(phone.name);
    RestartEngine();
    SetScreen(phone.width, phone.height, phone.dpi);
    VornEngine::SceneManager::Register("Start", [] { BuildStartScene(); });
    WriteFile(Device::AppFolders::Save() + "/a.tavm", "  ");
    OpenStart();
    ASSERT_EQ(Shown(), std::vector<std::string>{"a"});
    for (const char* panel : {"ConfirmDelete", "TutorialModal", "ErrorLogDialog", "FileErrorMessage", "TutorialMessage"}) {
      VornEngine::Transform* shown = Screen().scaler->Transform()->Find(panel);
      ASSERT_NE(shown, nullptr) << panel;
      shown->SceneObject()->SetActive(true);
    }
    VornEngine::Transform* tile = Tile("a")->TileObject->Transform();
    VornEngine::SceneObject* buttons = tile->Find("ShareButtons")->SceneObject();
    buttons->SetActive(true);
    buttons->GetComponent<UI::CanvasGroup>()->SetAlpha(1);
    Tick();
    ASSERT_TRUE(buttons->ActiveSelf());
    const float mm = VornEngine::Screen::Dpi() / 25.4f;
    // The messages shown over the documents stand under the grown bars, never over their labels (the log and the
    // full-screen panels cover the whole screen).
    const VornEngine::Rect bars = area(*Screen().scaler->Transform()->Find("Toolbar")->Find("SearchField")
                                            ->SceneObject()->GetComponent<UI::Selectable>());
    for (const char* panel : {"FileErrorMessage", "TutorialMessage"}) {
      std::array<VornEngine::Vector3, 4> corners;
      Screen().scaler->Transform()->Find(panel)->SceneObject()->GetComponent<UI::RectTransform>()->GetWorldCorners(
          corners);
      EXPECT_LT(corners[2].y, bars.YMin()) << panel << " reaches up over the search bar";
      EXPECT_GE(corners[0].y, -0.5f) << panel << " leaves the screen";
    }
    std::vector<UI::Selectable*> controls;
    for (UI::Selectable* control :
         Screen().scaler->SceneObject()->GetComponentsInChildren<UI::Selectable>()) {
      if (control->Interactable() && dynamic_cast<UI::Scrollbar*>(control) == nullptr) controls.push_back(control);
    }
    ASSERT_GT(controls.size(), 15u);
    for (const UI::Selectable* control : controls) {
      const VornEngine::Rect a = area(*control);
      const std::string name = control->SceneObject()->Name();
      EXPECT_GE(std::min(a.width, a.height), 7 * mm - 0.5f) << name << " is under 7 mm";
      EXPECT_TRUE(a.XMin() >= -0.5f && a.YMin() >= -0.5f && a.XMax() <= VornEngine::Screen::Width() + 0.5f &&
                  a.YMax() <= VornEngine::Screen::Height() + 0.5f)
          << name << " leaves the screen";
      for (const UI::Selectable* other : controls) {
        if (other <= control || other->Transform()->Parent() != control->Transform()->Parent()) continue;
        const VornEngine::Rect b = area(*other);
        EXPECT_FALSE(std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin()) > 0.5f &&
                     std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin()) > 0.5f)
            << name << " overlaps " << other->SceneObject()->Name();
      }
    }
  }
}

// A phone turned while the start screen shows: the search field and the sort list beside it share the bar as built,
// one never over the other (the sort list kept its width from the first screen and lay over the search field), and
// every control is fitted again to a finger's size on the turned screen.
TEST_F(StartScreenTest, TurningThePhoneKeepsTheSearchAndSortApart) {
  namespace UI = VornEngine::UI;
  const auto area = [&](const char* name) {
    std::array<VornEngine::Vector3, 4> corners;
    Screen().scaler->Transform()->Find("Toolbar")->Find(name)->SceneObject()->GetComponent<UI::RectTransform>()
        ->GetWorldCorners(corners);
    return VornEngine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  };
  for (const bool upright : {false, true}) {
    SCOPED_TRACE(upright ? "opened upright, turned sideways" : "opened sideways, turned upright");
    RestartEngine();
    SetScreen(upright ? 720 : 1280, upright ? 1280 : 720, 400);
    VornEngine::SceneManager::Register("Start", [] { BuildStartScene(); });
    OpenStart();
    SetScreen(upright ? 1280 : 720, upright ? 720 : 1280, 400);
    Tick(3, 1.0f / 30);
    const VornEngine::Rect search = area("SearchField"), sort = area("SortOrderDropdown");
    EXPECT_LT(search.XMax(), sort.XMin()) << "the search field ends at " << search.XMax() << ", the sort list starts at "
                                          << sort.XMin();
    EXPECT_LE(sort.XMax(), static_cast<float>(VornEngine::Screen::Width()) + 0.5f);
    // Every control still a finger wide each way on the turned screen.
    const float mm = VornEngine::Screen::Dpi() / 25.4f;
    for (UI::Selectable* control : Screen().scaler->SceneObject()->GetComponentsInChildren<UI::Selectable>()) {
      if (!control->Interactable() || dynamic_cast<UI::Scrollbar*>(control) != nullptr) continue;
      std::array<VornEngine::Vector3, 4> corners;
      control->SceneObject()->GetComponent<UI::RectTransform>()->GetWorldCorners(corners);
      EXPECT_GE(std::min(corners[2].x - corners[0].x, corners[2].y - corners[0].y), 7 * mm - 0.5f)
          << control->SceneObject()->Name() << " is under 7 mm after the turn";
    }
  }
}
