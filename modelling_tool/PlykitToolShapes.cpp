// New primitive shapes: built by the shape generator, made editable, painted with the first palette material and
// placed where the user looks (the terrain, the visible handle, or a drag plane in front of the camera).

#include <cmath>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IQvStudio.h"
#include "mesh/PKBuiltinMaterials.h"
#include "mesh/PKShapeGenerator.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/PlykitTool.h"
#include "modelling_tool/base/IMaterialPaletteManager.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Physics.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/VertexOperations.h"
#include "platform/terrain/TerrainCollider.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "scene_view/IScenePivot.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::PKMesh;
using PlykitIntegration::PKShapeType;
using PlykitIntegration::ShapeTypeOptions;
using QvCommon::ExposeToEditor;
using QvCommon::RuntimeWindowType;
using VornEngine::Quaternion;
using VornEngine::Vector3;

namespace {

// The probe ray without a window starts this high above the origin and looks straight down.
constexpr float kProbeHeight = 100000;
// The cosine of 1 degree: a camera whose up is this close to world up counts as level.
constexpr float kLevelCamera = 0.9998477f;
// Where a shape goes when the view ray meets no plane, in units ahead of the camera.
constexpr float kFallbackDistance = 10;
// CreateShape merges corners within this distance: two corners 0.00005 apart become one vertex,
// two that are 0.001 apart stay separate.
constexpr float kWeldDistance = 0.0001f;

// A shape still showing only the default face material takes palette entry 0, when the palette has one.
void ApplyPaletteMaterial(VornEngine::SceneObject& object) {
  // The shape must have exactly one material and it must be the default one, so a shape that came
  // with its own materials keeps them.
  auto* renderer = object.GetComponent<VornEngine::MeshRenderer>();
  if (!renderer) return;
  const std::vector<VornEngine::Material*> materials = renderer->SharedMaterials();
  if (materials.size() != 1 || materials.front() != PlykitIntegration::PKBuiltinMaterials::DefaultMaterial()) return;
  auto* manager = QvCommon::IOC::Resolve<IMaterialPaletteManager>();
  MaterialPalette* palette = manager ? manager->Palette() : nullptr;
  // With no palette, or with entry 0 empty, the default material stays; later entries are not
  // tried.
  if (!palette || palette->Materials.empty() || !palette->Materials.front()) return;
  renderer->SetSharedMaterial(palette->Materials.front().Get());
}

// False for a missing or destroyed handle too. A handle that is on but sits under a switched off
// parent also counts as inactive.
bool IsActive(const VornEngine::Ref<VornEngine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }

}  // namespace

// ---- Placement ----

bool PlykitTool::GetPointOnDragPlane(const VornEngine::Ray& ray, const VornEngine::Plane& plane, Vector3& point) {
  // The ray misses when it runs parallel to the plane or points away from it. The point is then
  // zero, which is also a valid hit, so callers have to go by the return value.
  float distance = 0;
  if (!plane.Raycast(ray, distance)) {
    point = Vector3::zero;
    return false;
  }
  point = ray.GetPoint(distance);
  return true;
}

// Tries, in order, a terrain hit along the view, an active handle, a drag plane and a fixed
// distance ahead; the first that works wins. Position and rotation are set on every path, so
// callers may pass them uninitialised. rotateToTerrain matters for the terrain case alone.
void PlykitTool::GetPositionAndRotation(QvCommon::RuntimeWindow* window, Vector3& position, Quaternion& rotation,
                                        bool rotateToTerrain) {
  VornEngine::Camera* camera = window ? window->Camera() : nullptr;
  VornEngine::Transform* view = camera ? camera->Transform() : nullptr;
  // Without a camera the ray falls straight down onto the origin. If it meets no terrain, the
  // default plane below gives the point (0, 0, 0).
  const VornEngine::Ray ray = view ? VornEngine::Ray(view->Position(), view->Forward())
                                   : VornEngine::Ray(Vector3::up * kProbeHeight, Vector3::down);

  // Colliders other than terrain are passed over, so a shape is not placed on top of an object
  // that stands in the way.
  for (const VornEngine::RaycastHit& hit : VornEngine::Physics::RaycastAll(ray)) {
    if (!dynamic_cast<const VornEngine::TerrainCollider*>(hit.Collider())) continue;
    position = hit.Point();
    // On flat ground the normal equals world up and the rotation comes out as identity; on a slope
    // the shape tilts with it.
    rotation = rotateToTerrain ? Quaternion::RotationBetween(Vector3::up, hit.Normal()) : Quaternion::identity;
    return;
  }

  Vector3 normal = Vector3::up;
  Vector3 point = Vector3::zero;
  // Pitched down 30 degrees, the camera's up has a dot of about 0.866 with world up and the ground
  // plane is kept. At half a degree it is about 0.99996, above the limit, and the upright plane is
  // used.
  if (view) {
    // Looking level, the ground plane is seen edge on: a plane facing the camera's horizontal forward is used.
    if (std::fabs(Vector3::Dot(view->Up(), Vector3::up)) > kLevelCamera)
      normal = Vector3::Cross(view->Right(), Vector3::up);
    // The first active handle wins, in the order position, rotation, scale, and the shape takes
    // over its rotation as well as its place.
    for (const VornEngine::Ref<VornEngine::SceneObject>* handle :
         {&PositionHandleGo, &RotationHandleGo, &ScaleHandleGo}) {
      if (!IsActive(*handle)) continue;
      position = (*handle)->Transform()->Position();
      rotation = (*handle)->Transform()->Rotation();
      return;
    }
    // The plane is moved to pass through the scene's secondary pivot; without one it stays at the
    // origin. The window is known to exist here because the view came from its camera.
    if (auto* pivot = window->IOCContainer().Resolve<QvHandles::IScenePivot>()) point = pivot->SecondaryPivot();
  }

  rotation = Quaternion::identity;
  // A miss has just written zero into position, so the fallback must replace it: 10 units along
  // the view ray.
  if (!GetPointOnDragPlane(ray, VornEngine::Plane(normal, point), position))
    position = ray.Origin() + ray.Direction() * kFallbackDistance;
}

// ---- Creation ----

ExposeToEditor* PlykitTool::CreateNewShape(PKShapeType type) {
  // Builds and places the shape but neither selects nor records it; CreateNewShapeAndRecord adds
  // both. Null means the generator made nothing.
  VornEngine::SceneObject* object = PlykitIntegration::PKShapeGenerator::CreateShape(type);
  if (!object) return nullptr;
  object->AddComponent<PKMesh>();
  ApplyPaletteMaterial(*object);
  Vector3 position;
  Quaternion rotation;
  GetPositionAndRotation(m_qvStudio ? m_qvStudio->GetWindow(RuntimeWindowType::Scene) : nullptr, position, rotation,
                         false);
  auto* exposed = object->AddComponent<ExposeToEditor>();
  object->Transform()->SetPosition(position);
  object->Transform()->SetRotation(rotation);
  return exposed;
}

ExposeToEditor* PlykitTool::CreateNewShapeAndRecord(PKShapeType shapeType) {
  ExposeToEditor* exposed = CreateNewShape(shapeType);
  // Without m_rte the shape is still returned, just unselected and unrecorded.
  if (!exposed || !m_rte) return exposed;
  QvCommon::RuntimeWindow* window = m_qvStudio ? m_qvStudio->GetWindow(RuntimeWindowType::Scene) : nullptr;
  auto* selectionComponent = window ? window->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>() : nullptr;
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  // A missing selection component counts as permission; just one that refuses keeps the selection
  // as it was. Selecting and registering share one record, so a single undo takes back both.
  if (!selectionComponent || selectionComponent->CanSelect())
    m_rte->Selection()->SetActiveObject(exposed->SceneObject());
  undo->RegisterCreatedObjects({VornEngine::Ref<ExposeToEditor>(exposed)});
  undo->EndRecord();
  return exposed;
}

// Builds a shape with options but leaves it where the generator put it. Both outputs are set on
// every path, and both are null when the generator fails.
void PlykitTool::CreateShape(PKShapeType type, const ShapeTypeOptions& options, VornEngine::SceneObject*& object,
                             ExposeToEditor*& exposeToEditor) {
  object = PlykitIntegration::PKShapeGenerator::CreateShape(type, options);
  exposeToEditor = nullptr;
  if (!object) return;
  PKMesh* mesh = object->AddComponent<PKMesh>();
  ApplyPaletteMaterial(*object);
  if (Plykit::PolyMeshComponent* polygons = mesh->PlykitMesh()) {
    // Gathers the corners of all faces, so welding looks across face borders and joins corners
    // that meet there.
    std::vector<int> corners;
    for (const auto& face : polygons->Mesh().Faces())
      corners.insert(corners.end(), face->Indexes().begin(), face->Indexes().end());
    Plykit::WeldVertices(polygons->Mesh(), corners, kWeldDistance);
    // Welding changed the polygon data, so the rendered mesh has to be rebuilt from it and then
    // refreshed, in that order.
    polygons->ToMesh(Plykit::Topology::Triangles);
    polygons->Refresh(Plykit::RefreshMask::All);
  }
  exposeToEditor = object->AddComponent<ExposeToEditor>();
}

// Unlike CreateNewShapeAndRecord, this leaves the selection alone and works without m_rte, in
// which case no undo entry is registered.
VornEngine::SceneObject* PlykitTool::CreatePrimitive(PKShapeType type, const ShapeTypeOptions& options) {
  VornEngine::SceneObject* object = nullptr;
  ExposeToEditor* exposed = nullptr;
  CreateShape(type, options, object, exposed);
  if (!object) return nullptr;
  Vector3 position;
  Quaternion rotation;
  GetPositionAndRotation(m_rte ? m_rte->GetWindow(RuntimeWindowType::Scene) : nullptr, position, rotation, false);
  // Just the position is taken from the placement; the shape keeps the rotation it was created
  // with.
  object->Transform()->SetPosition(position);
  // Undo and redo remove and restore the object, which changes the total, so both are given a
  // recount.
  if (m_rte)
    m_rte->Undo()->RegisterCreatedObjects({VornEngine::Ref<ExposeToEditor>(exposed)}, [this] { UpdateVertexCount(); },
                                          [this] { UpdateVertexCount(); });
  UpdateVertexCount();
  // Back faces cast shadows too, so a flat or open shape throws one whichever side faces the
  // light.
  if (auto* renderer = object->GetComponent<VornEngine::MeshRenderer>())
    renderer->SetShadowCastingMode(VornEngine::ShadowCastingMode::TwoSided);
  return object;
}

}  // namespace Arbelt::DeDudaziv
