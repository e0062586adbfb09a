#pragma once
// What the dialogs that save something into a project folder (a scene, an asset) share: the form a dialog's logic
// drives in either of its forms, and the folder tree they show (child folders by name, then the child items the
// dialog saves over, by name; nothing else).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project_store/ProjectItem.h"

namespace Arbelt::DaRevadi {

// What a form gives and does for its dialog's logic.
class SaveDialogForm {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;

  virtual std::string TypedName() const = 0;
  // The first selected item; null without one.
  virtual ItemPtr SelectedItem() const = 0;
  virtual void FocusName() = 0;
  // Closes the dialog without a result: neither its OK nor its Cancel path runs.
  virtual void CloseWithoutResult() = 0;

 protected:
  ~SaveDialogForm() = default;
};

// The open project's root folder; null without a store or project.
SaveDialogForm::ItemPtr ProjectRootFolder();

using ShownItem = std::function<bool(const SaveDialogForm::ItemPtr&)>;

std::vector<SaveDialogForm::ItemPtr> FoldersThenShown(const SaveDialogForm::ItemPtr& item, const ShownItem& shown);
bool HasFoldersOrShown(const SaveDialogForm::ItemPtr& item, const ShownItem& shown);

// The refusals a save dialog's OK tells, in its own words.
struct SaveRefusalTexts {
  std::string unableToSave, inPlayMode, nameIsInvalid, startWithLetter;
};
// What every save dialog's OK checks first, in order: an item is selected; the editor is not playing (told); a name
// is typed (else the field is focused, nothing told); the new asset name rule (told, CheckNewAssetName). The typed
// name once all pass.
std::optional<std::string> CheckedTypedName(SaveDialogForm& form, const SaveRefusalTexts& texts);
// The localised text by its id, the fallback without one.
std::string LocalizedText(const char* id, const char* fallback);
void TellUser(const std::string& header, const std::string& text);

}  // namespace Arbelt::DaRevadi
