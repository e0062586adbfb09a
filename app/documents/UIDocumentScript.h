#pragma once
// One document tile of the start screen: a tap opens the document; a still press of over half a second shows the
// tile's panel (Delete, Duplicate, Share, Cancel, Rename); the name field renames the document and its thumbnail as
// the user types. Also the rule that gives the next free document name, used by duplicates and by documents other
// apps hand over.
//
// Files are only ever moved or copied onto names that are free at that moment (the move and the copy refuse an
// existing target), so neither a rename nor a duplicate can replace another document.

#include <memory>
#include <string>
#include <string_view>

#include "app/documents/TavmFile.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"

namespace Tavrin {

class UIDocumentScript : public VornEngine::ScriptBehaviour {
 public:
  // ---- Tile parts (found among the tile's children by name when unset) ----
  VornEngine::Ref<VornEngine::UI::CanvasGroup> ShareButtons;
  VornEngine::Ref<VornEngine::UI::Button> Delete;
  VornEngine::Ref<VornEngine::UI::Button> Duplicate;
  VornEngine::Ref<VornEngine::UI::Button> Share;
  VornEngine::Ref<VornEngine::UI::Button> Cancel;
  VornEngine::Ref<VornEngine::UI::Button> Rename;
  VornEngine::Ref<VornEngine::UI::InputField> DocName;
  std::shared_ptr<TavmFile> FileReference;

  // ---- Long press ----
  static constexpr float timeToShow = 0.5f;
  static constexpr float MAX_COUNTER = 10'000;
  bool inside = false;
  VornEngine::Vector2 initPos{-1, -1};
  float distanceToNotShow = 0;  // the screen's shorter side / 20, at creation
  bool showButtons = false;
  float counter = 0;
  bool doNotShow = false;
  bool startedTouch = false;

  // ---- Actions ----
  void Open();
  void RenameText();
  void DoRename(const std::string& newValue);
  void StopEditing(const std::string& value);
  void DoDelete();
  void DoDeleteCallback();
  void DoDuplicate();
  void DoShare();
  void Reset();
  static void ResetAll();
  void SetInside(bool value) { inside = value; }
  static void SetInsideAll(bool value);

  // ---- File names ----
  // A name a document may take everywhere: the typable-name rule of Device::Files, short enough for
  // "<name>.tavm.png" in a file name.
  static bool IsValidFilename(std::string_view testName);
  // The next free "<base> <n>.tavm" in the path's folder: the name's trailing " <digits>" is its number (none is 0;
  // digits too many for 64 bits belong to the base), the base is trimmed, and n counts up from the number + 1.
  static std::string GetNextFilename(const std::string& filePath);
  // GetNextFilename for that name inside the folder "save".
  static std::string GetNextFilenameNoPath(const std::string& file);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  void FindParts();
  void ClearPress();
  // A panel that was just shown by this press: the release of that press must not open the document.
  bool m_openedByThisPress = false;
  bool m_movedTooFar = false;
};

}  // namespace Tavrin
