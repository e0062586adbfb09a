#pragma once
// Builds a scene object from a read OBJ model: a root named after the file's base name and one child per shape
// that has faces (its name, else "Mesh {i}"), each with a mesh holder and a renderer. Polygons are cut into
// triangle fans; each material the shape uses gets a submesh, in the order of first use; normals are recalculated
// when the file gives none and texture coordinates are zero when it gives none; meshes of more than 65,535
// vertices use 32-bit indexes. Materials are "Standard (Double Sided)" from Kd and alpha, "Default" when none.

#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/formats/ObjModel.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"

namespace VornEngine {
class SceneObject;
}

namespace Tavrin {

class ObjModelLoader {
 public:
  // The new root; the caller owns it (and destroys it when what follows fails).
  static VornEngine::SceneObject* Load(const Formats::ObjModel& model, std::string_view fileName);
  // A mesh a loaded object draws, with the holder drawing it.
  struct LoadedMesh {
    VornEngine::Ref<VornEngine::MeshFilter> holder;
    VornEngine::Ref<VornEngine::Mesh> mesh;
  };
  static std::vector<LoadedMesh> MeshesOf(VornEngine::SceneObject& root);
  // Destroys each loaded mesh that its holder no longer draws or that lost its holder: engine meshes live until
  // destroyed, and a conversion into editable meshes gives each object a mesh of its own.
  static void DestroyReplaced(const std::vector<LoadedMesh>& meshes);
};

}  // namespace Tavrin
