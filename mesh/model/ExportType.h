#pragma once
// What an export writes: one OBJ file, OBJ and MTL in the export folder, or those files packed into a zip.

namespace Arbelt::PlykitIntegration {

enum class ExportType { ObjOnly = 0, Directory = 1, Zip = 2 };

}  // namespace Arbelt::PlykitIntegration
