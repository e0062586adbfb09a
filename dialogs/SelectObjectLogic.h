#pragma once
// What the select-object dialog does, shared by its view-model form (SelectObjectViewModel) and its window form
// (SelectObjectDialog): the rows of both tabs (the stored assets of the requested type at any depth, and the exposed
// scene objects of that type that are not stored assets, each list headed by the "None" row), the name filter, and the
// choice that follows the selection once the rows' previews exist.
//
// The editor is busy once from the first listing until the previews exist and the current selection is handled. While
// a stored asset loads, OK is off; a failed load is told ("Unable to load asset") and leaves the choice empty, so OK
// keeps the dialog open (CanClose). A later selection wins over a load still running.
//
// Owned through a shared pointer by its form; a running load keeps it alive after the form has gone, which detaches
// first.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/formats/Guid.h"
#include "project_store/ProjectItem.h"

namespace Reflection {
class TypeInfo;
}

namespace Arbelt::DaRevadi {

class BusyScope;

class SelectObjectLogic : public std::enable_shared_from_this<SelectObjectLogic> {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;

  // What a form gives and does for the logic.
  class Form {
   public:
    // Shows OfferedRows() again.
    virtual void Rebind() = 0;
    // The first selected row; null without one.
    virtual ItemPtr SelectedRow() const = 0;
    virtual void SetOkInteractable(bool value) = 0;
    virtual void RunRoutine(VornEngine::Routine routine) = 0;
    // Closes the frame with true, through its OK path.
    virtual void CloseWithOk() = 0;
    // The previews exist and the selection is handled: the form may now take double clicks and filter input.
    virtual void OnRowsReady() {}

   protected:
    ~Form() = default;
  };

  explicit SelectObjectLogic(Form& form);
  ~SelectObjectLogic();
  // The form is going: nothing reaches it any more, and a pending busy mark is cleared.
  void Detach();

  const Reflection::TypeInfo* ObjectType() const { return m_objectType; }
  void SetObjectType(const Reflection::TypeInfo* type) { m_objectType = type; }
  bool IsNoneSelected() const { return m_isNoneSelected; }
  VornEngine::Object* SelectedObject() const { return m_selected.Get(); }
  // The none row was chosen or an object was: the frame's OK may close.
  bool CanClose() const { return m_isNoneSelected || m_selected; }

  bool IsAssetsTabSelected() const { return m_isAssetsTabSelected; }
  void SetIsAssetsTabSelected(bool value) { m_isAssetsTabSelected = value; }
  const std::string& FilterText() const { return m_filterText; }
  void SetFilterText(std::string value) { m_filterText = std::move(value); }
  // The current tab's rows whose name contains the filter text ignoring case (the "None" row included).
  std::vector<ItemPtr> OfferedRows() const;
  bool IsNoneRow(const ItemPtr& row) const { return row && row->GetTypeGuid() == m_noneGuid; }
  bool PreviewsCreated() const { return m_previewsCreated; }

  std::string Text(const char* id, const char* fallback) const;

  // Lists both tabs (once ObjectType is known, on the first frame) and makes the asset rows' previews.
  void Load();
  // The first newly selected row; ignored until the previews exist.
  void OnSelectionChanged(const ItemPtr& row);
  // A double click on the row (null: none): the same choice, then the frame's OK; ignored until the previews exist.
  void OnDoubleClick(const ItemPtr& row);

 private:
  VornEngine::Task<> LoadAsync();
  void OnPreviewsCreated();
  VornEngine::Task<> ReadyAsync();
  VornEngine::Task<> ChooseAsync(ItemPtr row, bool closeAfter);
  std::vector<ItemPtr> AssetRows() const;
  std::vector<ItemPtr> SceneRows(const ItemPtr& none);

  Form* m_form;
  const Reflection::TypeInfo* m_objectType = nullptr;
  bool m_isNoneSelected = false;
  VornEngine::Ref<VornEngine::Object> m_selected;
  bool m_isAssetsTabSelected = true;
  std::string m_filterText;
  std::vector<ItemPtr> m_assetsCache;
  std::vector<ItemPtr> m_sceneCache;
  std::map<ItemPtr, VornEngine::Ref<VornEngine::Object>> m_sceneObjects;
  // Identifies the "None" row: no stored asset has it.
  Formats::Guid m_noneGuid = Formats::Guid::NewGuid();
  bool m_previewsCreated = false;
  bool m_loadStarted = false;
  // Counts the choices made, so a load's late answer for an older one is dropped.
  int m_choices = 0;
  // Held from the listing until the rows are ready: the one busy mark of the load.
  std::unique_ptr<BusyScope> m_busy;
};

}  // namespace Arbelt::DaRevadi
