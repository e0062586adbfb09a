#pragma once
// Exports meshes as OBJ (ObjOnly), as OBJ, MTL and PNGs in a folder (Directory), or those files packed into a zip
// (Zip). Exports go only into the data folder's "export" folder or a folder inside it, never through a link, and
// write only their own files: other files there stay.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mesh/ModelCustom.h"
#include "mesh/ObjOptionsCustom.h"
#include "mesh/model/ExportType.h"
#include "mesh/model/PKMesh.h"

namespace Arbelt::PlykitIntegration {

class SimpleExporter {
 public:
  using ExportType = PlykitIntegration::ExportType;

  // The OBJ file written (the archive for Zip), or none. Files of the same names are overwritten; the folder's other
  // files stay.
  static std::optional<std::string> ExportToPath(const std::vector<PKMesh*>& meshes, std::string_view path,
                                                 std::string_view fileName, ExportType exportType, bool asGroup,
                                                 bool allowQuads, const ObjOptionsCustom* options = nullptr);
  // The files of one name into the folder.
  static std::optional<std::string> DoExport(std::string_view path, std::string_view name,
                                             const std::vector<ModelCustom>& models, ExportType exportType,
                                             const ObjOptionsCustom* options);
  // The data folder's "export" folder.
  static std::string ExportFolder();
  // The folder resolved lexically lies in ExportFolder() or is it.
  static bool IsInExportFolder(std::string_view path);
};

}  // namespace Arbelt::PlykitIntegration
