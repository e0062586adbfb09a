#pragma once
// What the save-scene dialog does, shared by its view-model form (SaveSceneViewModel) and its window form
// (SaveSceneDialog) so that their checks and messages cannot drift apart: the tree of the open project's folders and
// scenes, and OK, which checks the typed name (CheckNewAssetName), asks before overwriting a scene of the same name
// (ignoring case) and has the editor save the scene into the chosen folder. Play mode keeps the dialog open with the
// typed name. A failed overwrite, which ends after the dialog has gone, is logged and reported.
//
// Owned through a shared pointer by its form; a running overwrite keeps it alive, and a form that goes away
// detaches first.

#include <memory>
#include <string>
#include <vector>

#include "dialogs/SaveToFolder.h"
#include "platform/engine/Task.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::DaRevadi {

class SaveSceneLogic : public std::enable_shared_from_this<SaveSceneLogic> {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;

  using Form = SaveDialogForm;

  explicit SaveSceneLogic(Form& form) : m_form(&form) {}
  void Detach() { m_form = nullptr; }

  std::string Text(const char* id, const char* fallback) const;
  static bool IsScene(const ItemPtr& item);
  // An item's child folders by name, then its child scenes by name; other assets are never shown.
  static std::vector<ItemPtr> ChildrenOf(const ItemPtr& item);
  static bool HasShownChildren(const ItemPtr& item);

  // The dialog's OK: true when it may close (a save has started).
  bool TryToApplyChanges();

 private:
  bool SaveSceneToFolder(const ItemPtr& folder, const std::string& name);
  void Overwrite(const ItemPtr& scene);
  VornEngine::Task<> OverwriteAsync(ItemPtr scene);
  void Tell(const std::string& header, const std::string& text) const;

  Form* m_form;
};

}  // namespace Arbelt::DaRevadi
