/*
 * Supplies the folder rows and the name check that a save dialog's logic draws on. The tree
 * functions look one level deep, at the direct children of the item given, so a caller descends by
 * asking again for a child folder. The check reads the selection and the name through
 * SaveDialogForm and answers with a name or nullopt; by then a refusal has been told, has focused
 * the field or, without a selection, has passed in silence.
 */
#include "dialogs/SaveToFolder.h"

#include <algorithm>

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "dialogs/NewAssetName.h"
#include "editor_shell/IWindowManager.h"
#include "platform/formats/CultureText.h"
#include "project_store/IProjectAsync.h"

namespace Arbelt::DaRevadi {

using ItemPtr = SaveDialogForm::ItemPtr;

ItemPtr ProjectRootFolder() {
  auto* project = QvCommon::IOC::Resolve<QvSL::IProjectAsync>();
  return project ? project->State().RootFolder() : nullptr;
}

// Folders are taken whatever the predicate says; it is asked about the other children alone. A
// null item or one without a child list gives an empty result. Folder Zed, shown item Main and
// folder Art come out as Art, Zed, Main.
std::vector<ItemPtr> FoldersThenShown(const ItemPtr& item, const ShownItem& shown) {
  std::vector<ItemPtr> folders, items;
  if (!item || !item->Children) return folders;
  for (const ItemPtr& child : *item->Children) {
    if (!child) continue;
    if (child->IsFolder()) {
      folders.push_back(child);
    } else if (shown(child)) {
      items.push_back(child);
    }
  }
  const auto byName = [](const ItemPtr& a, const ItemPtr& b) {
    return Formats::CultureText::CompareCulture(a->Name().value_or(""), b->Name().value_or("")) < 0;
  };
  std::stable_sort(folders.begin(), folders.end(), byName);
  std::stable_sort(items.begin(), items.end(), byName);
  folders.insert(folders.end(), items.begin(), items.end());
  return folders;
}

bool HasFoldersOrShown(const ItemPtr& item, const ShownItem& shown) {
  // Accepts the same children as FoldersThenShown, so a row's expander agrees with what opening it
  // lists; change the two together.
  return item && item->Children && std::any_of(item->Children->begin(), item->Children->end(), [&](const ItemPtr& c) {
           return c && (c->IsFolder() || shown(c));
         });
}

std::optional<std::string> CheckedTypedName(SaveDialogForm& form, const SaveRefusalTexts& texts) {
  if (!form.SelectedItem()) return std::nullopt;
  const auto* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  // Without an editor service the check goes on as if not playing.
  if (editor && editor->IsPlaying()) {
    TellUser(texts.unableToSave, texts.inPlayMode);
    return std::nullopt;
  }
  std::string name = form.TypedName();
  if (name.empty()) {
    form.FocusName();
    return std::nullopt;
  }
  if (const std::optional<NameRefusal> refusal = CheckNewAssetName(name)) {
    TellUser(texts.nameIsInvalid, refusal->firstCharacter ? texts.startWithLetter : refusal->reason);
    return std::nullopt;
  }
  return name;
}

std::string LocalizedText(const char* id, const char* fallback) {
  return QvCommon::ILocalizationExt::GetString(QvCommon::IOC::Resolve<QvCommon::ILocalization>(), id,
                                               std::string(fallback));
}

void TellUser(const std::string& header, const std::string& text) {
  if (auto* wm = QvCommon::IOC::Resolve<QvCommon::IWindowManager>()) wm->MessageBox(header, text, {});
}

}  // namespace Arbelt::DaRevadi
