/*
 * Keeps the shell's English texts in one table and serves them as an XML text asset. The
 * registered callable reads the table through English() and serializes it when it runs, so an
 * entry added to the table reaches the asset with no other change.
 */
#include "editor_shell/EditorShellStrings.h"

#include <string>

#include "core/StringResources.h"
#include "core/XmlUtility.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"

namespace Arbelt::DaRevadi {

const std::vector<QvCommon::StringResource>& EditorShellStrings::English() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Three ids share the text "Cancel"; each is its own entry, so one can be reworded alone.
  static const std::vector<QvCommon::StringResource> table = {
      {"ID_DaRevadi_Camera", "Camera"},
      {"ID_DaRevadi_DirectionalLight", "Directional Light"},
      {"ID_DaRevadi_Cancel", "Cancel"},
      {"ID_DaRevadi_Create", "Create"},
      {"ID_DaRevadi_CreateNewScene", "Create New Scene"},
      {"ID_DaRevadi_DoYouWantCreateNewScene", "Do you want to create new scene?"},
      {"ID_DaRevadi_UnsavedChangesWillBeLost", "All unsaved changes will be lost"},
      {"ID_DaRevadi_CreatePrefab", "Create Prefab"},
      {"ID_DaRevadi_IncludeDependencies", "Include dependencies?"},
      {"ID_DaRevadi_Yes", "Yes"},
      {"ID_DaRevadi_No", "No"},
      {"ID_DaRevadi_UnableToSaveScene", "Unable to save scene"},
      {"ID_DaRevadi_UnableToSaveSceneInPlayMode", "Unable to save scene in play mode"},
      {"ID_DaRevadi_WM_Dialog_OK", "OK"},
      {"ID_DaRevadi_WM_Dialog_Cancel", "Cancel"},
      {"ID_DaRevadi_SaveFileDialog_Btn_Open", "Open"},
      {"ID_DaRevadi_SaveFileDialog_Btn_Save", "Save"},
      {"ID_DaRevadi_SaveFileDialog_Btn_Cancel", "Cancel"},
      {"ID_DaRevadi_SaveFileDialog_SaveAsConfirmationHeader", "Confirm Save As"},
      {"ID_DaRevadi_SaveFileDialog_SaveAsConfirmation", "The file already exists. Do you want to replace it?"},
  };
  return table;
}

void EditorShellStrings::Register() {
  // The key becomes "DaRevadi.StringResources.en-US". CreateEditor passes the part before ".en-US"
  // to Localization as a literal, so a change to kBaseName must be made there too.
  VornEngine::Resources::Register<VornEngine::TextAsset>(std::string(kBaseName) + ".en-US", [] {
    auto* asset = VornEngine::TextAsset::Create<VornEngine::TextAsset>();
    asset->SetContents(QvCommon::XmlUtility::ToXml(QvCommon::StringResources{English()}, false));
    return asset;
  });
}

}  // namespace Arbelt::DaRevadi
