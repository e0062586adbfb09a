#pragma once
// What an OBJ file holds, as read: flat attribute arrays, faces as the polygons the file gives (not triangulated:
// whoever needs triangles cuts them) with per-corner indices, the shapes they are grouped in, and materials.
// Building scene objects from it is the importer's job. Every index has been checked against its array.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Formats {

// One face corner: indices into the model's arrays, -1 when the file gives none (normal, UV).
struct ObjCorner {
  int Position = -1;
  int Normal = -1;
  int Uv = -1;
};

// A run of consecutive faces named by "o" or "g", in file order: FaceSizes[FirstFace .. FirstFace + FaceCount).
// A group without faces makes no shape. Kept this small because a hostile file can open a group per triangle.
struct ObjShape {
  std::string Name;
  std::uint32_t FirstFace = 0;
  std::uint32_t FaceCount = 0;
};

struct ObjMaterial {
  std::string Name;
  std::array<float, 3> Diffuse = {0.6f, 0.6f, 0.6f};  // Kd
  float Alpha = 1.0f;                                 // from d, or 1 - Tr
  std::string DiffuseTexture;                         // map_Kd as written
  std::optional<std::vector<std::uint8_t>> DiffuseTextureBytes;  // when the source had that file
};

struct ObjModel {
  std::vector<float> Positions;  // x, y, z per position
  std::vector<float> Normals;    // x, y, z per normal
  std::vector<float> Uvs;        // u, v per UV
  std::vector<ObjCorner> Corners;  // every face's corners, face after face, in file order (face f's start after
                                   // the sizes of the faces before it)
  std::vector<int> FaceSizes;      // corners per face, at least 3
  std::vector<int> FaceMaterials;  // index into Materials per face, -1 for none
  std::vector<ObjShape> Shapes;
  std::vector<ObjMaterial> Materials;
};

}  // namespace Formats
