#pragma once
// What the asset-library import dialog does, shared by its view-model form (AssetLibraryImportViewModel) and its
// window form (AssetLibraryImportDialog): it loads the library's import tree, shows it with every item selected and
// expanded, makes the items' previews, and imports the selected assets (not folders) into the open project.
//
// While this dialog's own load, previews or import run (Running), OK and Cancel are refused without a message; the
// editor's busy state is held in a BusyScope over the same spans, so a failing store call or a routine that never
// ends elsewhere leaves no busy mark and another busy owner never blocks this dialog. A failing load is told ("Unable
// to load asset library") and shows the no-items state; a failing import is told ("Unable to import assets").
//
// The import tree holds engine objects the store loaded for it, and the import reads them: the tree is released once,
// after the import ends (success or failure), on Cancel, or when the dialog goes without an import, never when the
// previews are done; a second release does nothing.
//
// Owned through a shared pointer by its form; a running import keeps it alive after the form has gone, which
// detaches first.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::DaRevadi {

class BusyScope;

class AssetLibraryImportLogic : public std::enable_shared_from_this<AssetLibraryImportLogic> {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;

  // What a form gives and does for the logic.
  class Form {
   public:
    // Shows the tree from Root() with the items selected and every item with children expanded.
    virtual void ShowTree(const std::vector<ItemPtr>& selected) = 0;
    // The library offers nothing: OK off and the no-items state shown.
    virtual void ShowNoItems() = 0;
    virtual std::vector<ItemPtr> SelectedRows() const = 0;
    virtual void StartPreviews(VornEngine::Routine routine) = 0;
    virtual void StopPreviews() = 0;

   protected:
    ~Form() = default;
  };

  explicit AssetLibraryImportLogic(Form& form);
  ~AssetLibraryImportLogic();
  // The form is going: nothing reaches it any more, the previews stop, and without an import running the tree is
  // released.
  void Detach();

  const std::string& SelectedLibrary() const { return m_selectedLibrary; }
  void SetSelectedLibrary(std::string library) { m_selectedLibrary = std::move(library); }
  bool IsBuiltIn() const { return m_isBuiltIn; }
  void SetIsBuiltIn(bool value) { m_isBuiltIn = value; }
  const ItemPtr& Root() const { return m_root; }
  bool NoItemsToImport() const { return m_noItemsToImport; }
  bool Running() const { return m_busy != nullptr || m_importing; }
  // The selected rows that are assets, not folders.
  std::vector<ItemPtr> SelectedAssets() const;

  std::string Text(const char* id, const char* fallback) const;

  // Loads and shows the tree (on the first frame).
  void Load();
  // The frame's OK and Cancel: true when the dialog stays open.
  bool OnOk();
  bool OnCancel();

 private:
  VornEngine::Task<> LoadAsync();
  VornEngine::Task<> ImportAsync(std::vector<ItemPtr> assets);
  void OnPreviewsCreated();
  void Release();

  Form* m_form;
  std::string m_selectedLibrary;
  bool m_isBuiltIn = false;
  ItemPtr m_root;
  bool m_noItemsToImport = false;
  bool m_loadStarted = false;
  bool m_importing = false;
  bool m_released = false;
  // Held from the load until the previews exist.
  std::unique_ptr<BusyScope> m_busy;
};

}  // namespace Arbelt::DaRevadi
