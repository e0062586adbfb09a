/*
 * Builds the import dialog's content as a template object and wraps it in the descriptor that
 * registers it as a dialog window. The dialog component and the browser share the root object,
 * because the dialog looks for the browser among its own object's components.
 */
#include "dialogs/ImportFileTemplates.h"

#include "dialogs/FileBrowserTemplates.h"
#include "dialogs/ImportFileDialog.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::DaRevadi {

VornEngine::SceneObject* ImportFileTemplates::CreateImportFileContent() {
  VornEngine::SceneObject* root = VornEngine::SceneObject::CreateTemplate("ImportFile");
  auto* rect = root->AddComponent<VornEngine::UI::RectTransform>();
  rect->SetSizeDelta({480, 320});
  root->AddComponent<ImportFileDialog>();
  FileBrowserTemplates::AddFileBrowser(rect);
  return root;
}

QvCommon::CustomWindowDescriptor ImportFileTemplates::ImportFileWindow() {
  // A new content template is created on each call.
  return {.TypeName = BuiltInWindowNames::ImportFile,
          .IsDialog = true,
          .Descriptor = EditorShellTemplates::Descriptor("Import File", CreateImportFileContent())};
}

}  // namespace Arbelt::DaRevadi
