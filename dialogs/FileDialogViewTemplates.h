#pragma once
// The open-file and save-file dialogs' view-model forms built in code onto a dialog content: the view model on the
// content, the file browser with its parts and the view beside it, the view binding that pairs the view's CurrentDir,
// Path and Extensions (and SelectDirectory) with the view model's members of the same names and its double click
// with OnFileBrowserDoubleClick, and the frame's wiring to the view model's ParentDialog.

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::DaRevadi {

class FileDialogViewTemplates {
 public:
  static void AddOpenFile(VornEngine::UI::RectTransform& content);
  static void AddSaveFile(VornEngine::UI::RectTransform& content);
  // The import-file dialog's form: Path two-way, Extensions and Icons from the view model.
  static void AddImportFile(VornEngine::UI::RectTransform& content);
};

}  // namespace Arbelt::DaRevadi
