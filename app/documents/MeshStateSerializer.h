#pragma once
// One editable mesh object in a document: positions in the object's local space, faces, UV channel 0 (one per
// position), the palette index of each material slot, the placement and the six display flags.

#include <cstddef>
#include <memory>
#include <vector>

#include "app/documents/PKFaceSerializer.h"
#include "app/documents/Vector3Serializer.h"
#include "mesh/model/MeshState.h"

namespace Tavrin {

struct MeshStateSerializer {
  std::vector<Vector3Serializer> Positions;
  std::vector<PKFaceSerializer> Faces;
  std::vector<Vector3Serializer> Textures;  // x = u, y = v, z = 0
  std::vector<int> MaterialPaletteIndexes;  // one per renderer slot, into the document's Materials
  Vector3Serializer MeshPosition;
  Vector3Serializer MeshRotation;  // Euler degrees
  Vector3Serializer MeshScale;
  bool RecordUV = false;
  bool Visible = true;         // written only when false
  bool CastShadows = true;     // written only when false
  bool ReceiveShadows = true;  // written only when false
  bool MirrorX = false;
  bool MirrorY = false;
  bool MirrorZ = false;

  MeshStateSerializer() = default;
  // Every -1 of materialIndexes becomes 0, in the caller's list too.
  MeshStateSerializer(const std::vector<VornEngine::Vector3>& positions, std::vector<PKFaceSerializer> faces,
                      const std::vector<VornEngine::Vector2>& textures, bool recordUV, VornEngine::Vector3 position,
                      VornEngine::Vector3 rotation, VornEngine::Vector3 scale, std::vector<int>& materialIndexes,
                      bool visible, bool castShadows, bool receiveShadows, bool mirrorX, bool mirrorY, bool mirrorZ);

  // The mesh layer's snapshot, which rebuilds the object's mesh and placement when applied.
  std::shared_ptr<Arbelt::PlykitIntegration::MeshState> ToMeshState() const;

  bool operator==(const MeshStateSerializer&) const = default;

  void ToJson(Formats::JsonWriter& writer) const;
  // Positions, Faces, Textures and MaterialPaletteIndexes must be there; a missing placement reads as (0, 0, 0).
  // More faces than facesLeft (what the document may still hold) are refused before any is built.
  static MeshStateSerializer FromJson(Formats::JsonStreamValue& value, std::size_t facesLeft);
};

}  // namespace Tavrin
