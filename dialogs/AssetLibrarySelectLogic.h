#pragma once
// What the asset-library select dialog does, shared by its view-model form (AssetLibrarySelectViewModel) and its
// window form (AssetLibrarySelectDialog): the two lists (built-in libraries and external bundles, each name once,
// in the store's order), a remembered selection per kind, and OK, which keeps the dialog open and opens the import
// dialog for the selected library. Only the import dialog's positive close closes this dialog too.
//
// The store's queries run with the editor busy, cleared however they end; a failure is told ("Unable to get asset
// libraries") and leaves both lists empty.
//
// Owned through a shared pointer by its form; a running query keeps it alive after the form has gone, which detaches
// first.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/Task.h"

namespace Arbelt::DaRevadi {

class AssetLibrarySelectLogic : public std::enable_shared_from_this<AssetLibrarySelectLogic> {
 public:
  // What a form gives and does for the logic.
  class Form {
   public:
    // Shows Libraries() with Selection() selected.
    virtual void Rebind() = 0;
    virtual void SetOkInteractable(bool value) = 0;
    // Closes this dialog's frame without a result.
    virtual void CloseWithoutResult() = 0;

   protected:
    ~Form() = default;
  };

  explicit AssetLibrarySelectLogic(Form& form);
  ~AssetLibrarySelectLogic();
  // The form is going: nothing reaches it any more, and the open import dialog is no longer heard.
  void Detach();

  bool ShowBuiltInLibraries() const { return m_showBuiltIn; }
  // Switches the kind and shows its list with its own selection; false when the kind is unchanged.
  bool SetShowBuiltInLibraries(bool value);
  // The current kind's list and remembered selection.
  const std::vector<std::string>& Libraries() const { return m_showBuiltIn ? m_builtIn : m_external; }
  const std::optional<std::string>& Selection() const { return m_showBuiltIn ? m_selectedBuiltIn : m_selectedExternal; }
  // The form's selection in the current kind's list (none: nothing selected); OK follows it.
  void Select(std::optional<std::string> library);

  std::string Text(const char* id, const char* fallback) const;

  // Queries both lists (on the first frame).
  void Load();
  // The frame's OK: the caller keeps the dialog open; with a selection the import dialog opens for it.
  void OnOk();

 private:
  VornEngine::Task<> LoadAsync();
  void Import(const std::string& library, bool isBuiltIn);
  void OnImportClosed(const std::optional<bool>& result);

  Form* m_form;
  bool m_showBuiltIn = true;
  std::vector<std::string> m_builtIn;
  std::vector<std::string> m_external;
  std::optional<std::string> m_selectedBuiltIn;
  std::optional<std::string> m_selectedExternal;
  bool m_loadStarted = false;
  VornEngine::Connection m_importClosed;
};

}  // namespace Arbelt::DaRevadi
