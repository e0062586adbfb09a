/*
 * Copies meshes and picks default shaders. The overload that takes a component checks it, has the
 * other overload copy its shared mesh, and puts the copy in the mesh's place. The shader lookup
 * works out a built-in fallback first, then tries to replace it with one that suits the active
 * pipeline.
 */
#include "tools/sculpting/MeshReference.h"

#include <array>
#include <string_view>

#include "platform/engine/SceneObject.h"
#include "platform/graphics/GraphicsSettings.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/Shader.h"
#include "tools/sculpting/AlternativeNormals.h"
#include "tools/sculpting/Carvix_Debug.h"

namespace Carvix::MeshReference {

using VornEngine::Mesh;

namespace {

template <class V>
void CopyChannel(const Mesh& from, Mesh& to, int channel) {
  std::vector<V> uvs;
  from.GetUVs(channel, uvs);
  to.SetUVs(channel, uvs);
}

// Each channel is read and written at its own dimension, so that three- and four-component
// coordinates keep their extra values. A channel of any other dimension is left unset in the copy.
void CopyUVs(const Mesh& from, Mesh& to) {
  for (int channel = 0; channel < Mesh::kUVChannelCount; ++channel) {
    switch (from.UVDimension(channel)) {
      case 2:
        CopyChannel<VornEngine::Vector2>(from, to, channel);
        break;
      case 3:
        CopyChannel<VornEngine::Vector3>(from, to, channel);
        break;
      case 4:
        CopyChannel<VornEngine::Vector4>(from, to, channel);
        break;
      default:
        break;
    }
  }
}

struct ScriptablePipeline {
  std::string_view nameFragment;  // found in the names of the pipeline's assets and of their type
  std::string_view lit;
  std::string_view unlit;
};

// Searched in order, and the first fragment found in the asset's name decides. Supporting another
// pipeline takes one more row here.
constexpr std::array kScriptablePipelines{ScriptablePipeline{"Scalable", "Scalable/Lit", "Scalable/Unlit"},
                                          ScriptablePipeline{"Cinematic", "Cinematic/Lit", "Cinematic/Unlit"}};

}  // namespace

VornEngine::Shader* GetProperPipelineDefaultShader(bool lit, const std::string& standardUnlitCustomKeyword) {
  using VornEngine::Shader;
  // The keyword counts only for unlit requests; a lit one ignores it.
  Shader* named = lit || standardUnlitCustomKeyword.empty() ? nullptr : Shader::Find(standardUnlitCustomKeyword);
  Shader* fallback = lit ? Shader::Find("Standard") : named ? named : Shader::Find("Hidden/QvCommon/UnlitColor");
  VornEngine::RenderPipelineAsset* pipeline = VornEngine::GraphicsSettings::RenderPipelineAsset();
  // No asset means that no scriptable pipeline is set, so the fallback is the expected answer and
  // nothing is logged.
  if (!pipeline) return fallback;
  const std::string& name = pipeline->Name();
  for (const ScriptablePipeline& known : kScriptablePipelines) {
    // A case-sensitive substring test: an asset named "MyScalableAsset" matches the first row, and
    // a lit request then looks up "Scalable/Lit".
    if (name.find(known.nameFragment) == std::string::npos) continue;
    if (Shader* own = Shader::Find(lit ? known.lit : known.unlit)) return own;
    // The pipeline was matched but its shader wasn't found. Later rows belong to other pipelines,
    // so the search ends and the fallback is used.
    break;
  }
  Carvix_Debug::Debug(nullptr,
                      "The scriptable render pipeline couldn't be recognized. Default built-in Standard shader has "
                      "been returned",
                      Carvix_Debug::DebugType::Information);
  return fallback;
}

void CreateNewMeshReference(VornEngine::MeshFilter* component, bool recalculateBounds, bool recalculateNormals,
                            bool recalculateTangents) {
  if (!component) {
    Carvix_Debug::Debug(nullptr, "Creating a new mesh reference was unsuccessful. The object entry is empty!",
                        Carvix_Debug::DebugType::Information);
    return;
  }
  if (!component->SharedMesh()) {
    Carvix_Debug::Debug(nullptr,
                        "Creating a new mesh reference of object " + component->Name() +
                            " was unsuccessful. The shared mesh is empty!",
                        Carvix_Debug::DebugType::Information);
    return;
  }
  // Only this component is switched to the copy. The previous mesh isn't destroyed, because other
  // objects may still use it.
  component->SetSharedMesh(
      CreateNewMeshReference(*component->SharedMesh(), recalculateBounds, recalculateNormals, recalculateTangents));
}

Mesh* CreateNewMeshReference(const Mesh& mesh, bool recalculateBounds, bool recalculateNormals,
                             bool recalculateTangents) {
  Mesh* copy = Mesh::Create();
  copy->SetName(mesh.Name());
  // Index format and vertices go in before the triangles, so that the indexes are set under the
  // source's format and refer to vertices already present.
  copy->SetIndexFormat(mesh.IndexFormat());
  copy->SetVertices(mesh.Vertices());
  copy->SetTriangles(mesh.Triangles());
  copy->SetTangents(mesh.Tangents());
  copy->SetNormals(mesh.Normals());
  copy->SetBounds(mesh.Bounds());
  copy->SetColors(mesh.Colors());
  CopyUVs(mesh, *copy);
  copy->SetSubMeshCount(mesh.SubMeshCount());
  copy->MarkDynamic();
  // Whatever isn't asked for keeps the values copied from the source above.
  if (recalculateTangents) copy->RecalculateTangents();
  if (recalculateNormals) AlternativeNormals::RecalculateNormals(*copy, 90.0f);
  if (recalculateBounds) copy->RecalculateBounds();
  return copy;
}

}  // namespace Carvix::MeshReference
