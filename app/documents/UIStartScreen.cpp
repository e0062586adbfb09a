/*
 * Runs the screen that lists the saved documents as tiles and leads on to creating, opening or
 * deleting one. The first frame fits the canvas, builds the list and connects the controls; each
 * later frame checks for a changed screen size and finds the tile under a press. The list of file
 * records is the shared state: a rebuild replaces it together with its tiles, while searching and
 * sorting only hide or reorder the tiles. Loading and deleting are passed in as callbacks, run
 * after a drawn frame or a confirmation.
 */
#include "app/documents/UIStartScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "app/documents/StartScreenFit.h"
#include "app/documents/StateSaver.h"
#include "app/documents/UIDocumentScript.h"
#include "app/editing_screen/IErrorLogViewer.h"
#include "app/editing_screen/ScreenLayout.h"
#include "core/DeviceTypeChecker.h"
#include "core/IOC.h"
#include "core/Tapwell.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WallClock.h"
#include "platform/formats/CultureText.h"
#include "platform/formats/DateTime.h"
#include "platform/formats/Png.h"
#include "platform/graphics/QualitySettings.h"
#include "platform/ui/Canvas.h"
#include "platform/graphics/Sprite.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"

namespace Tavrin {

namespace {

using Device::Files;
namespace UI = VornEngine::UI;

// Gives null when the tile has no child of that name, so every caller tests the result and a
// template may lack a part.
VornEngine::SceneObject* Part(VornEngine::SceneObject* tile, const char* name) {
  VornEngine::Transform* child = tile->Transform()->Find(name);
  return child != nullptr ? child->SceneObject() : nullptr;
}

// A thumbnail is a 256 x 256 PNG; these bounds leave room for any picture of that size and refuse what is plainly
// not one before its pixels take memory (a file of gigabytes, or a small one that unpacks into a huge picture).
constexpr std::uint64_t MAX_THUMBNAIL_BYTES = std::uint64_t{4} << 20;
constexpr std::uint32_t MAX_THUMBNAIL_SIDE = 1024;

// Gives null for a missing, oversized or undecodable picture instead of throwing, so a bad
// thumbnail never costs the document its tile.
VornEngine::Texture2D* LoadThumbnail(const std::string& path) {
  if (!Files::FileExists(path)) return nullptr;
  try {
    // Only a regular file is read, without waiting: a FIFO or a device under the thumbnail's name is refused.
    const std::vector<std::uint8_t> bytes = Files::ReadAllBytes(path, MAX_THUMBNAIL_BYTES);
    const Formats::PngInfo info = Formats::Png::ReadInfo(bytes);
    // The size comes from the picture's header, before any texture exists. A side of 1024 passes
    // and 1025 is refused; the throw lands in the catch below, which logs it and gives null.
    if (info.Width > MAX_THUMBNAIL_SIDE || info.Height > MAX_THUMBNAIL_SIDE) {
      throw VornEngine::InvalidDataException(
          fmt::format("{0} x {1} is larger than a thumbnail can be", info.Width, info.Height));
    }
    VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(2, 2, VornEngine::TextureFormat::ARGB32, true, true);
    if (texture->LoadImage(std::as_bytes(std::span(bytes)))) return texture;
    // The texture is handed to nobody when decoding fails, so it is destroyed here.
    VornEngine::Object::DestroyImmediate(texture);
  } catch (const std::exception& error) {
    VornEngine::Debug::LogWarning(fmt::format("The thumbnail {0} could not be read: {1}", path, error.what()));
    return nullptr;
  }
  VornEngine::Debug::LogWarning(fmt::format("The thumbnail {0} is no picture; its tile shows none.", path));
  return nullptr;
}

// A date that cannot be converted becomes empty text. If the exception left this function, Rebuild
// would catch it and leave the whole document out of the list.
std::string LocalShortDate(std::chrono::system_clock::time_point utc) {
  try {
    return Formats::CultureText::ShortDate(
        Formats::DateTime::FromSystemTime(VornEngine::WallClock::ToLocal(utc), Formats::DateTimeKind::Local));
  } catch (const std::exception&) {
    return "";
  }
}

}  // namespace

// ---- Lifecycle ----

void UIStartScreen::FitToScreen() {
  // The flag and the fitted size are set before the early return, so a screen without a scaler
  // does not ask for another fit on every frame.
  m_refit = false;
  m_fittedWidth = VornEngine::Screen::Width();
  m_fittedHeight = VornEngine::Screen::Height();
  if (!scaler) return;
  const bool tablet =
      Arbelt::QvCommon::DeviceTypeChecker::GetDeviceType() == Arbelt::QvCommon::ENUM_Device_Type::Tablet;
  const VornEngine::Vector2 device = tablet ? VornEngine::Vector2(2880, 1620) : VornEngine::Vector2(1920, 1080);
  const VornEngine::Vector2 screen(static_cast<float>(m_fittedWidth), static_cast<float>(m_fittedHeight));
  scaler->SetReferenceResolution(ScreenLayout::ReadableReference(device, screen, VornEngine::Screen::Dpi()));
  // The scale must be brought up to date before the canvas's scale factor is read below, because
  // the finger size is worked out from it.
  scaler->UpdateScale();
  auto* canvas = scaler->SceneObject()->GetComponent<VornEngine::UI::Canvas>();
  if (canvas != nullptr && DocumentTemplate) {
    StartScreenFit::Apply(*scaler->SceneObject()->GetComponent<VornEngine::UI::RectTransform>(), *DocumentTemplate,
                          StartScreenFit::Finger(canvas->ScaleFactor(), VornEngine::Screen::Dpi()));
  }
}

void UIStartScreen::OnFirstFrame() {
  // Must come before GetFiles, which reaches the screen through Instance and does nothing while
  // that is null.
  Instance = this;
  // The canvas's units first, so the tiles are made from a template sized for a finger in them.
  FitToScreen();
  GetFiles();
  if (SortOrderDropdown) {
    SortOrderDropdown->OnValueChanged().AddListener(
        VornEngine::Delegate<void(int)>::FromLambda([this](int value) { UpdateSort(value); }));
  }
  if (SearchField) {
    SearchField->OnValueChanged().AddListener(
        VornEngine::Delegate<void(std::string)>::FromLambda([this](std::string value) { UpdateSearch(value); }));
  }
  if (YesDelete) YesDelete->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(this, &UIStartScreen::YesDeleteAction));
  if (NoDelete) NoDelete->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(this, &UIStartScreen::NoDeleteAction));
  const std::vector<std::string>& levels = VornEngine::QualitySettings::Names();
  if (std::find(levels.begin(), levels.end(), "Low") != levels.end()) VornEngine::QualitySettings::SetQualityLevel("Low", true);
  VornEngine::Physics::SetAutoSimulation(false);
}

void UIStartScreen::OnDestroy() {
  // Cleared only while it still points here, so a newer screen that has already registered itself
  // stays registered.
  if (Instance.Get() == this) Instance = nullptr;
}

void UIStartScreen::OnUpdate() {
  using Arbelt::QvCommon::Tapwell;
  // A frame after the screen changed, once the canvas has taken its new size.
  if (m_refit) FitToScreen();
  // Only notes the change; the fit itself runs at the start of the next update.
  m_refit = VornEngine::Screen::Width() != m_fittedWidth || VornEngine::Screen::Height() != m_fittedHeight;
  if (!hasScrolledToTop) {
    ScrollToTop();
    hasScrolledToTop = true;
  }
  if (Tapwell::GetMouseButtonDown(0)) {
    const VornEngine::Vector2 pointer{Tapwell::mousePosition.x, Tapwell::mousePosition.y};
    for (const std::shared_ptr<TavmFile>& file : files) {
      // Tiles hidden by a search are inactive and are passed over, so a press cannot land on one.
      if (!file->TileObject || !file->TileObject->ActiveInHierarchy() || !file->Script) continue;
      bool hit = false;
      for (const char* name : {"DocImage", "DocClickInvisible"}) {
        VornEngine::SceneObject* part = Part(file->TileObject.Get(), name);
        auto* rect = part != nullptr ? part->GetComponent<UI::RectTransform>() : nullptr;
        hit = hit || (rect != nullptr && UI::RectTransformUtility::RectangleContainsScreenPoint(*rect, pointer));
      }
      if (!hit) continue;
      // Every tile is cleared before the hit one is set, so at most one is left marked. The loop
      // then stops, and the first match in list order wins.
      UIDocumentScript::SetInsideAll(false);
      file->Script->SetInside(true);
      break;
    }
  }
  if (VornEngine::Application::IsDevelopmentBuild() && Tapwell::GetKeyDown(VornEngine::KeyCode::BackQuote)) {
    if (IErrorLogViewer* viewer = Arbelt::QvCommon::IOC::Resolve<IErrorLogViewer>()) {
      viewer->OpenCrashReportsIfNotAlreadyOpen();
    }
  }
}

// ---- The list ----

void UIStartScreen::GetFiles() {
  if (UIStartScreen* screen = Instance.Get()) screen->Rebuild();
}

void UIStartScreen::Rebuild() {
  // Tiles are destroyed while their records still hold them; clearing the list first would lose
  // the way to reach them.
  for (const std::shared_ptr<TavmFile>& file : files) {
    if (file->TileObject) VornEngine::Object::DestroyImmediate(file->TileObject.Get());
  }
  files.clear();
  const std::string folder = Device::AppFolders::Save();
  StateSaver::SweepTempFiles();
  std::vector<std::pair<Files::Clock::time_point, std::string>> listed;
  for (std::string& path : Files::GetFiles(folder, "*.tavm")) {
    try {
      // std::move is only a cast here, so the path is still whole when the time is read, whichever
      // argument is evaluated first. It is moved from when the pair is built.
      listed.emplace_back(Files::GetLastWriteTimeUtc(path), std::move(path));
    } catch (const std::exception&) {
      // Gone since the listing.
    }
  }
  // The times were read once into the pairs, so a file written during the sort cannot upset the
  // comparison.
  std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& entry : listed) {
    try {
      // Caught per document, so one unreadable file costs only its own tile.
      files.push_back(MakeTile(entry.second));
    } catch (const std::exception& error) {
      VornEngine::Debug::LogWarning(fmt::format("The document {0} is not listed: {1}", entry.second, error.what()));
    }
  }
}

std::shared_ptr<TavmFile> UIStartScreen::MakeTile(const std::string& path) {
  auto file = std::make_shared<TavmFile>();
  file->Path = path;
  file->Name = Files::GetFileNameWithoutExtension(path);
  // These reads may throw when the file has gone. They come before the tile is made, so such a
  // failure leaves no half-filled tile in the grid.
  file->Created = Files::GetCreationTimeUtc(path);
  file->Modified = Files::GetLastWriteTimeUtc(path);
  file->FileSize = Files::FileSize(path);
  // The thumbnail's name is the document's full name plus an ending: "Untitled.tavm" has
  // "Untitled.tavm.png".
  file->Screenshot = LoadThumbnail(path + ".png");
  // Without a template the record is still listed, with no tile or script, which is why the loops
  // over the list test both.
  if (!DocumentTemplate) return file;
  VornEngine::SceneObject* tile = VornEngine::Object::Instantiate(DocumentTemplate.Get(), GridView.Get(), false);
  tile->SetActive(true);
  file->TileObject = tile;
  file->Rect = tile->GetComponent<UI::RectTransform>();
  if (VornEngine::SceneObject* name = Part(tile, "DocName")) {
    if (auto* field = name->GetComponent<UI::InputField>()) field->SetTextWithoutNotify(file->Name);
  }
  if (VornEngine::SceneObject* date = Part(tile, "DocDate")) {
    if (auto* text = date->GetComponent<UI::Text>()) text->SetText(LocalShortDate(file->Created));
  }
  if (VornEngine::SceneObject* size = Part(tile, "DocSize")) {
    if (auto* text = size->GetComponent<UI::Text>()) text->SetText(BytesToString(static_cast<std::int64_t>(file->FileSize)));
  }
  if (VornEngine::Texture2D* picture = file->Screenshot.Get()) {
    if (VornEngine::SceneObject* image = Part(tile, "DocImage")) {
      if (auto* shown = image->GetComponent<UI::Image>()) {
        shown->SetSprite(VornEngine::Sprite::Create(
            picture, VornEngine::Rect{0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())},
            VornEngine::Vector2(0.5f, 0.5f), 100));
      }
    }
  }
  file->Script = tile->GetComponent<UIDocumentScript>();
  if (file->Script) file->Script->FileReference = file;
  return file;
}

// Matches the exact characters anywhere in the name, case included: "plan" keeps "Floor plan" and
// hides "Plan A". An empty search shows every tile.
void UIStartScreen::UpdateSearch(const std::string& value) {
  for (const std::shared_ptr<TavmFile>& file : files) {
    if (file->TileObject) file->TileObject->SetActive(value.empty() || file->Name.find(value) != std::string::npos);
    if (file->Script) file->Script->Reset();
  }
}

void UIStartScreen::UpdateSort(int value) {
  constexpr std::int64_t SECOND = 10'000'000;
  // A copy is sorted, so the list itself keeps its order and only the tiles move.
  std::vector<std::shared_ptr<TavmFile>> sorted = files;
  auto byName = [](const TavmFile& a, const TavmFile& b) { return Formats::CultureText::CompareCulture(a.Name, b.Name); };
  // The inner lambda captures by value because it is returned and outlives this call's parameter.
  auto newestFirst = [&](auto time) {
    return [=](const std::shared_ptr<TavmFile>& a, const std::shared_ptr<TavmFile>& b) {
      // Times are compared in whole seconds: 12:00:05.2 and 12:00:05.9 count as equal, and the
      // names then decide.
      const auto ta = Trim((*a).*time, SECOND);
      const auto tb = Trim((*b).*time, SECOND);
      if (ta != tb) return ta > tb;
      // The later name comes first on a tie, the reverse of the order by name in case 2.
      return byName(*a, *b) > 0;
    };
  };
  switch (value) {
    case 0:
      std::stable_sort(sorted.begin(), sorted.end(), newestFirst(&TavmFile::Modified));
      break;
    case 1:
      std::stable_sort(sorted.begin(), sorted.end(), newestFirst(&TavmFile::Created));
      break;
    case 2:
      std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) { return byName(*a, *b) < 0; });
      break;
    case 3:
      std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->FileSize > b->FileSize; });
      break;
    default:
      return;
  }
  for (const std::shared_ptr<TavmFile>& file : sorted) {
    // Each tile goes to the end in turn, so after the loop the siblings stand in sorted order:
    // moving A, B, then C leaves A, B, C.
    if (file->TileObject) file->TileObject->Transform()->SetAsLastSibling();
    if (file->Script) file->Script->Reset();
  }
}

void UIStartScreen::CreateNew() {
  const std::string folder = Device::AppFolders::Save();
  std::string path = Files::Combine(folder, "Untitled.tavm");
  // Takes the first free name: "Untitled.tavm", then "Untitled 1.tavm", "Untitled 2.tavm" and so
  // on. No file is created here; the name is only handed to StateSaver before the scene changes.
  for (long long n = 1; Files::FileExists(path); ++n) path = Files::Combine(folder, fmt::format("Untitled {0}.tavm", n));
  StateSaver::SetFilename(path);
  VornEngine::SceneManager::LoadScene("Main");
}

// ---- Panels ----

void UIStartScreen::ShowLoadingFile(std::function<void()> callback) {
  // A second call while a load is pending is dropped along with its callback, so two quick taps
  // start one load.
  if (m_loading) return;
  m_loading = true;
  if (FileLoadingModal) FileLoadingModal->SetActive(true);
  // One frame first, so the panel is drawn before the scene change holds the screen.
  StartRoutine([](std::function<void()> run) -> VornEngine::Routine {
    // The callback is a parameter, not a capture: a coroutine keeps its parameters in its own
    // frame, while captures would die with the temporary lambda before the routine resumes.
    co_yield nullptr;
    run();
  }(std::move(callback)));
}

void UIStartScreen::ShowDeleteConfirm(std::function<void()> callbackYes) {
  if (ConfirmDelete) ConfirmDelete->SetActive(true);
  OnYesDelete = std::move(callbackYes);
}

void UIStartScreen::YesDeleteAction() {
  if (ConfirmDelete) ConfirmDelete->SetActive(false);
  if (OnYesDelete) OnYesDelete();
}

void UIStartScreen::NoDeleteAction() {
  if (ConfirmDelete) ConfirmDelete->SetActive(false);
  // Dropping the callback also releases whatever it captured, and a later yes does nothing until a
  // new question sets one.
  OnYesDelete = nullptr;
}

void UIStartScreen::ShowTutorialModal() {
  if (TutorialModal) TutorialModal->SetActive(true);
}

void UIStartScreen::ScrollToTop() {
  if (scrollRect) scrollRect->SetNormalizedPosition(VornEngine::Vector2(0, 1));
}

// ---- Texts ----

std::string UIStartScreen::BytesToString(std::int64_t byteCount) {
  static constexpr const char* UNITS[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
  if (byteCount == 0) return "0B";
  // Negating in unsigned arithmetic is defined even for the smallest 64-bit value, whose positive
  // counterpart does not fit the signed type.
  const std::uint64_t magnitude =
      byteCount < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(byteCount) : static_cast<std::uint64_t>(byteCount);
  // Counts how many times 1024 fits: 1536 >> 10 is 1 and 1536 >> 20 is 0, so the unit is KB and
  // the text "1.5KB". The limit of 6 matches the last unit and keeps the shift at 60 bits or less.
  int unit = 0;
  while (unit < 6 && magnitude >> (10 * (unit + 1)) != 0) ++unit;
  const double scaled = static_cast<double>(magnitude) / std::pow(1024.0, unit);
  // One decimal, with halves going to the even digit in the default rounding mode: 1280 bytes are
  // 1.25 KB, scaled to 12.5, rounded to 12 and shown as "1.2KB".
  double rounded = std::nearbyint(scaled * 10) / 10;
  if (byteCount < 0) rounded = -rounded;
  return fmt::format("{0}{1}", rounded, UNITS[unit]);
}

std::chrono::system_clock::time_point UIStartScreen::Trim(std::chrono::system_clock::time_point date,
                                                          std::int64_t ticks) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // Whole ticks first: the clock counts finer than a tick, and what lies below one goes with the cut.
  const Ticks whole = std::chrono::floor<Ticks>(date.time_since_epoch());
  // Counted as the calendar counts them (from the year 1), so the cut is the same for dates before 1970.
  const std::int64_t since = Formats::DateTime::UNIX_EPOCH_TICKS + whole.count();
  // Cutting to seconds, 0.3 s before 1970 is -3,000,000 ticks; the remainder counted from year 1
  // is 7,000,000, giving -10,000,000, the start of that second. A remainder of the negative count
  // itself would round up to 0. The cut length must not be zero.
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(whole - Ticks(since % ticks)));
}

}  // namespace Tavrin
