// Export: the editable meshes written as OBJ (or OBJ and MTL, zipped) into the app's export folder, named after the
// open document, and handed to the share sheet.

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/Toast.h"
#include "mesh/SimpleExporter.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/device/AppFolders.h"
#include "platform/device/Files.h"
#include "platform/device/Services.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::DeDudaziv {

using Device::Files;
using PlykitIntegration::ExportType;
using PlykitIntegration::PKMesh;

namespace {

constexpr const char* kUntitled = "Untitled";
constexpr const char* kUnableToExport = "Unable to export.";

bool HasIndexes(const PKMesh& mesh) {
  const Plykit::PolyMeshComponent* polygons = mesh.PlykitMesh();
  if (!polygons) return false;
  const Plykit::FaceList& faces = polygons->Mesh().Faces();
  return std::any_of(faces.begin(), faces.end(), [](const auto& face) { return !face->Indexes().empty(); });
}

// Every registered editable mesh that has geometry, oldest first, so the file lists them as they were made.
std::vector<PKMesh*> AllExportableMeshes() {
  std::vector<PKMesh*> meshes;
  for (PKMesh* mesh : VornEngine::FindAll<PKMesh>())
    if (mesh->SceneObject()->GetComponent<QvCommon::ExposeToEditor>() && HasIndexes(*mesh)) meshes.push_back(mesh);
  std::sort(meshes.begin(), meshes.end(),
            [](const PKMesh* a, const PKMesh* b) { return a->InstanceId() < b->InstanceId(); });
  return meshes;
}

std::vector<PKMesh*> SelectedMeshes(QvCommon::IRuntimeSelection& selection) {
  std::vector<PKMesh*> meshes;
  for (const auto& object : selection.GameObjects())
    if (PKMesh* mesh = object ? object->GetComponent<PKMesh>() : nullptr) meshes.push_back(mesh);
  return meshes;
}

// The document path comes from the settings, which documents of other apps reach: only its file name counts, and
// nothing in it may steer where the export is written or show as garbage in the receiving app.
std::string BaseName(const std::string& currentFile) {
  std::string name;
  for (char c : Files::GetFileNameWithoutExtension(currentFile))
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) name += c;
  if (name.find_first_not_of('.') == std::string::npos) return kUntitled;
  return name;
}

// The export folder, or none when it cannot be used: only an absolute folder is written into. The exporter writes
// its own files there and leaves every other file alone.
std::optional<std::string> UsableExportFolder() {
  try {
    const std::string folder = Device::AppFolders::Export();
    if (!Files::IsPathRooted(folder)) {
      VornEngine::Debug::LogError("The export folder is not an absolute path: " + folder);
      return std::nullopt;
    }
    return folder;
  } catch (const std::exception& exception) {
    VornEngine::Debug::LogException(exception);
    return std::nullopt;
  }
}

const char* MimeOf(ExportType type) { return type == ExportType::Zip ? "application/zip" : "model/object"; }

}  // namespace

std::optional<std::string> PlykitTool::Export(bool autoGenerateUVs, ExportType exportType, bool exportAll) {
  if (!m_rte) return std::nullopt;
  if (!exportAll && !m_rte->Selection()->ActiveObject()) {
    QvCommon::Toast::ShowToast("Select objects to export.");
    return std::nullopt;
  }
  if (autoGenerateUVs) GenerateUVs_Lightmap();
  const std::vector<PKMesh*> meshes = exportAll ? AllExportableMeshes() : SelectedMeshes(*m_rte->Selection());

  const std::optional<std::string> folder = UsableExportFolder();
  const std::string base = BaseName(VornEngine::SettingsStore::GetString("CurrentFile"));
  SetFileName(base);
  std::optional<std::string> path;
  if (folder)
    path = PlykitIntegration::SimpleExporter::ExportToPath(meshes, *folder, base, exportType, true, true);
  if (!path || path->find_first_not_of(" \t\r\n") == std::string::npos) {
    StartRoutine(ToastNextFrame(kUnableToExport));
    return std::nullopt;
  }
  if (exportType == ExportType::Directory) return path;
  Device::ShareRequest request;
  request.Files = {*path};
  request.ShowChooser = true;
  request.ChooserTitle = "Select App";
  request.Mime = MimeOf(exportType);
  Device::Services::ShareSheet().Share(request);
  VornEngine::Debug::Log("Attempted to export: " + *path);
  return path;
}

}  // namespace Arbelt::DeDudaziv
