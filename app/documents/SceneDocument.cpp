/*
 * Picks the scene's meshes that belong in a document and turns them into records. EditableMeshes
 * narrows down MeshesWithTriangles and sorts the result; Collect then writes one record per mesh
 * through ToMeshRecord, in the order it is given. Collect does no filtering of its own, so the
 * caller decides what is saved. Making a record can change the scene, since an object may gain a
 * component on the way.
 */
#include "app/documents/SceneDocument.h"

#include <algorithm>
#include <string>

#include "app/editing_screen/PKMeshModifier.h"
#include "core/ExposeToEditor.h"
#include "platform/engine/Find.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Renderer.h"

namespace Tavrin::SceneDocument {

namespace {

// Null faces and faces without indexes do not count, so a mesh that holds nothing else is treated
// as empty, just like one with no faces.
bool HasTriangles(const Plykit::PolyMeshComponent& mesh) {
  const Plykit::FaceList& faces = mesh.Mesh().Faces();
  return std::any_of(faces.begin(), faces.end(), [](const auto& face) { return face && !face->Indexes().empty(); });
}

// A soft-deleted object (a boolean's cutter, merged or deleted objects, an undone creation) stays in the scene only
// so that undo can bring it back: it and the objects under it are marked not to be saved, and the document, which
// holds what the user sees, leaves them out.
bool InDocument(const VornEngine::SceneObject& object) {
  // An object without this component is left out as well; the null test has to come first because
  // the next check reads through the pointer.
  const auto* marker = object.GetComponent<Arbelt::QvCommon::ExposeToEditor>();
  return marker != nullptr && !marker->MarkAsDestroyed() &&
         (object.HideFlags() & VornEngine::HideFlags::NotSaved) == VornEngine::HideFlags::None;
}

}  // namespace

std::vector<Plykit::PolyMeshComponent*> MeshesWithTriangles() {
  // True asks for inactive objects too; without it a hidden object would be missing from both
  // lists built on this one.
  std::vector<Plykit::PolyMeshComponent*> meshes = VornEngine::FindAll<Plykit::PolyMeshComponent>(true);
  std::erase_if(meshes, [](Plykit::PolyMeshComponent* mesh) { return !HasTriangles(*mesh); });
  return meshes;
}

std::vector<Plykit::PolyMeshComponent*> EditableMeshes() {
  std::vector<Plykit::PolyMeshComponent*> meshes = MeshesWithTriangles();
  std::erase_if(meshes, [](Plykit::PolyMeshComponent* mesh) { return !InDocument(*mesh->SceneObject()); });
  // Gives an order that does not depend on how the search returned the meshes. Being stable, it
  // leaves two meshes on one object, whose numbers are equal, in the order found.
  std::stable_sort(meshes.begin(), meshes.end(), [](auto* a, auto* b) {
    return a->SceneObject()->InstanceId() < b->SceneObject()->InstanceId();
  });
  return meshes;
}

MeshStateSerializer ToMeshRecord(Plykit::PolyMeshComponent& mesh, IDocumentPalette* palette) {
  VornEngine::SceneObject& object = *mesh.SceneObject();
  auto* modifier = object.GetComponent<PKMeshModifier>();
  if (modifier == nullptr) {
    modifier = object.AddComponent<PKMeshModifier>();
    modifier->visible = true;
  }
  const Plykit::PolyMesh& data = mesh.Mesh();
  std::vector<PKFaceSerializer> faces;
  faces.reserve(data.Faces().size());
  for (const auto& face : data.Faces()) faces.emplace_back(*face);
  std::vector<int> slots;
  auto* renderer = object.GetComponent<VornEngine::Renderer>();
  if (renderer != nullptr) {
    for (VornEngine::Material* material : renderer->SharedMaterials()) {
      // One number per material in the renderer's order; three materials without a palette give 0,
      // 0, 0.
      slots.push_back(palette != nullptr ? palette->GetIndex(material) : 0);
    }
  }
  const VornEngine::Transform& transform = *object.Transform();
  // Without a renderer the slots stay empty and both shadow settings are recorded as on.
  return MeshStateSerializer(data.Positions(), std::move(faces), data.Textures(), true, transform.Position(),
                             transform.EulerAngles(), transform.LocalScale(), slots, modifier->visible,
                             renderer == nullptr || renderer->ShadowCastingMode() != VornEngine::ShadowCastingMode::Off,
                             renderer == nullptr || renderer->ReceiveShadows(), modifier->MirrorX, modifier->MirrorY,
                             modifier->MirrorZ);
}

MeshEditorStateSerializer Collect(const std::vector<Plykit::PolyMeshComponent*>& meshes, IDocumentPalette* palette,
                                  const PostProcessingSettings& settings) {
  MeshEditorStateSerializer document;
  if (palette != nullptr) {
    for (VornEngine::Material* material : palette->Materials()) {
      // A null material still gets a default record, so later ones keep their positions: for A,
      // null, B the record of B stays at index 2.
      document.Materials.push_back(material != nullptr ? MaterialSerializer(*material) : MaterialSerializer());
    }
  }
  document.PostProcessingSettings = settings;
  document.State.reserve(meshes.size());
  for (Plykit::PolyMeshComponent* mesh : meshes) {
    const VornEngine::SceneObject& object = *mesh->SceneObject();
    // The number keeps objects of the same name apart: two called "Cube" become, say, "Cube~12"
    // and "Cube~15".
    document.State.emplace_back(object.Name() + "~" + std::to_string(object.InstanceId()),
                                ToMeshRecord(*mesh, palette));
  }
  return document;
}

}  // namespace Tavrin::SceneDocument
