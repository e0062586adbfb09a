/*
 * Finds the objects an import brought in by comparing two listings of the scene, moves them clear
 * of the rest and words the message about them. The list given to AddedSince has to be taken with
 * DocumentObjects before the import, since whatever is missing from it counts as new. PlaceBeside
 * then compares the joint boxes of both groups and shifts the new one along x alone.
 */
#include "app/editing_screen/ImportPlacement.h"

#include <algorithm>
#include <optional>

#include "core/ExposeToEditor.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Renderer.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Tavrin::ImportPlacement {

namespace {

// Starts from the first renderer's box, not a default one, which would pull the origin in. Empty
// when no object has a renderer, and PlaceBeside then moves nothing.
std::optional<VornEngine::Bounds> BoxOf(const std::vector<VornEngine::SceneObject*>& objects) {
  std::optional<VornEngine::Bounds> box;
  for (VornEngine::SceneObject* object : objects) {
    const auto* renderer = object->GetComponent<VornEngine::Renderer>();
    if (!renderer) continue;
    if (box) {
      box->Encapsulate(renderer->Bounds());
    } else {
      box = renderer->Bounds();
    }
  }
  return box;
}

// Only a count of 1 stays singular, so 0 gives "0 objects"; the word must take a plain "s".
std::string Counted(std::size_t count, const char* word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

}  // namespace

std::vector<VornEngine::SceneObject*> DocumentObjects() {
  std::vector<VornEngine::SceneObject*> objects;
  for (auto* mesh : VornEngine::FindAll<Arbelt::PlykitIntegration::PKMesh>()) {
    VornEngine::SceneObject* object = mesh->SceneObject();
    const auto* marker = object->GetComponent<Arbelt::QvCommon::ExposeToEditor>();
    const Plykit::PolyMeshComponent* polygons = mesh->PlykitMesh();
    if (marker && !marker->MarkAsDestroyed() && polygons && polygons->Mesh().FaceCount() > 0)
      objects.push_back(object);
  }
  return objects;
}

std::vector<VornEngine::SceneObject*> AddedSince(const std::vector<VornEngine::SceneObject*>& before) {
  std::vector<VornEngine::SceneObject*> added = DocumentObjects();
  std::erase_if(added, [&](VornEngine::SceneObject* object) {
    return std::find(before.begin(), before.end(), object) != before.end();
  });
  return added;
}

void PlaceBeside(const std::vector<VornEngine::SceneObject*>& added,
                 const std::vector<VornEngine::SceneObject*>& others) {
  const std::optional<VornEngine::Bounds> mine = BoxOf(added);
  const std::optional<VornEngine::Bounds> theirs = BoxOf(others);
  if (!mine || !theirs || !mine->Intersects(*theirs)) return;
  const float gap = 0.1f * std::max(mine->Size().x, theirs->Size().x);
  // One shift for the whole group keeps its arrangement. With theirs ending at x = 2, mine
  // starting at -1 and sizes of 4 and 2, the gap is 0.4 and the shift 3.4, so mine then starts at
  // 2.4.
  const VornEngine::Vector3 shift{theirs->Max().x + gap - mine->Min().x, 0, 0};
  for (VornEngine::SceneObject* object : added) {
    VornEngine::Transform* transform = object->Transform();
    // Moved as a group: an object whose parent moves too goes with it.
    const bool parentMoves = transform->Parent() &&
                             std::find(added.begin(), added.end(), transform->Parent()->SceneObject()) != added.end();
    if (!parentMoves) transform->SetPosition(transform->Position() + shift);
  }
}

std::string Announcement(const std::string& fileName, std::size_t objects, std::size_t materials) {
  std::string text = "Imported " + fileName + ": " + Counted(objects, "object");
  if (materials > 0) text += ", " + Counted(materials, "material");
  return text;
}

}  // namespace Tavrin::ImportPlacement
