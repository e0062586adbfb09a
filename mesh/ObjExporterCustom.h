#pragma once
// Writes models as OBJ text with an MTL material library and the PNGs of textured materials, all in memory.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "mesh/ModelCustom.h"
#include "mesh/ObjOptionsCustom.h"
#include "mesh/model/OrderedMap.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"

namespace Arbelt::PlykitIntegration {

// A texture the MTL names: the file name beside it and the PNG bytes to put there.
struct ExportedTexture {
  std::string fileName;
  std::vector<std::byte> png;
};

class ObjExporterCustom {
 public:
  using MaterialNames = OrderedMap<VornEngine::Ref<VornEngine::Material>, std::string>;
  using IndexMap = std::vector<int>;

  // False when there is no model, or no model has a vertex (warned). Without options, textures are copied exactly
  // when the MTL is wanted.
  static bool Export(std::string_view name, const std::vector<ModelCustom>& models, bool exportMtl,
                     std::string& objText, std::string& mtlText, std::vector<ExportedTexture>& textures,
                     const ObjOptionsCustom* options = nullptr);
  static std::string WriteObjContents(std::string_view name, const std::vector<ModelCustom>& models,
                                      const MaterialNames& materialNames, bool exportMtl,
                                      const ObjOptionsCustom& options);
  // Unique, file-safe names per material; map_Kd only for a texture whose PNG is in `textures`.
  static std::string WriteMtlContents(const std::vector<ModelCustom>& models, const ObjOptionsCustom& options,
                                      MaterialNames& materialNames, std::vector<ExportedTexture>& textures);

  // ---- Line writers: merged elements map to the earlier line; each returns the number of lines written ----
  static int AppendPositions(std::string& text, const std::vector<VornEngine::Vector3>& positions,
                             const std::vector<VornEngine::Color>& colors, bool merge, bool includeColors,
                             IndexMap& indexMap);
  static int AppendArrayVec2(std::string& text, const std::vector<VornEngine::Vector2>& values,
                             std::string_view prefix, bool merge, IndexMap& indexMap);
  static int AppendArrayVec3(std::string& text, const std::vector<VornEngine::Vector3>& values,
                             std::string_view prefix, bool merge, IndexMap& indexMap);

  // The product's address in the header.
  static constexpr const char* ProjectAddress = "https://tavrin.invalid";
};

}  // namespace Arbelt::PlykitIntegration
