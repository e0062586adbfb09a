#pragma once
// The controller of the scene "Start": the documents of the folder "save" as a grid of tiles, newest first, with
// thumbnail, creation date and size; search, four sort orders, a new document, the delete confirmation and the
// loading panel the tiles use.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/documents/TavmFile.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tavrin {

class UIStartScreen : public VornEngine::ScriptBehaviour {
 public:
  static inline VornEngine::Ref<UIStartScreen> Instance;

  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::SceneObject> DocumentTemplate;
  VornEngine::Ref<VornEngine::UI::RectTransform> GridView;
  VornEngine::Ref<VornEngine::UI::Dropdown> SortOrderDropdown;
  VornEngine::Ref<VornEngine::UI::InputField> SearchField;
  VornEngine::Ref<VornEngine::SceneObject> ConfirmDelete;
  VornEngine::Ref<VornEngine::SceneObject> FileLoadingModal;
  VornEngine::Ref<VornEngine::SceneObject> TutorialModal;
  VornEngine::Ref<VornEngine::UI::Button> YesDelete;
  VornEngine::Ref<VornEngine::UI::Button> NoDelete;
  VornEngine::Ref<VornEngine::UI::ScrollRect> scrollRect;
  VornEngine::Ref<VornEngine::UI::CanvasScaler> scaler;

  // ---- State ----
  std::vector<std::shared_ptr<TavmFile>> files;  // as listed: newest write first
  std::function<void()> OnYesDelete;
  bool hasScrolledToTop = false;

  // ---- Operations ----
  // Rebuilds every tile from the folder (stale saves swept first).
  static void GetFiles();
  void UpdateSearch(const std::string& value);
  // 0 last written, 1 created, 2 name, 3 size.
  void UpdateSort(int value);
  // Opens a new document, "Untitled" or the next free "Untitled N", in the editing screen.
  static void CreateNew();
  void ShowLoadingFile(std::function<void()> callback);
  void ShowDeleteConfirm(std::function<void()> callbackYes);
  void YesDeleteAction();
  void NoDeleteAction();
  void ShowTutorialModal();
  void ScrollToTop();

  // "0B", "1023B", "1.5KB", "1MB": one decimal, halves to even, "." as the point, no blank.
  static std::string BytesToString(std::int64_t byteCount);
  // The time cut down to a multiple of ticks (100 ns each; 10,000,000 is a second).
  static std::chrono::system_clock::time_point Trim(std::chrono::system_clock::time_point date, std::int64_t ticks);

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Rebuild();
  // The canvas's units and the controls' finger size for the screen as it is now; again a frame after the screen
  // turns or is resized, so a control grown for the first screen is still a finger wide on the next.
  void FitToScreen();
  std::shared_ptr<TavmFile> MakeTile(const std::string& path);
  bool m_loading = false;
  int m_fittedWidth = 0;
  int m_fittedHeight = 0;
  bool m_refit = false;
};

}  // namespace Tavrin
