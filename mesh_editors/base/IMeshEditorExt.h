#pragma once
// Selecting by material, beside the element editors' contract.

#include <memory>

#include "mesh_editors/base/MeshSelection.h"
#include "platform/graphics/Material.h"

namespace Arbelt::PlykitIntegration::IMeshEditorExt {

// Every face drawn with the material on every active, visible mesh object of the loaded scenes; never null.
std::shared_ptr<MeshSelection> Select(const VornEngine::Material* material);

}  // namespace Arbelt::PlykitIntegration::IMeshEditorExt
