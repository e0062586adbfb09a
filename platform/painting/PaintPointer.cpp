/*
 * Turns screen positions into dabs on the paintable surface under them. Move casts the point,
 * works out how many dabs the way since the last call needs, casts again for those in between and
 * passes each hit to DabAt, which gathers mesh, canvas and settings for Dab. m_lastScreen and
 * m_lastPoint carry the stroke from call to call and are set and cleared together. The preview
 * shares Cast but has its own state, so it does not disturb a stroke.
 */
#include "platform/painting/PaintPointer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/painting/Dab.h"
#include "platform/painting/MeshSurface.h"
#include "platform/painting/PaintCanvas.h"
#include "platform/painting/PaintableMesh.h"
#include "platform/painting/PaintableTexture.h"
#include "platform/painting/SphereBrush.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Painting {

std::optional<PaintPointer::Hit> PaintPointer::Cast(VornEngine::Vector2 screenPoint) const {
  VornEngine::Camera* camera = Camera.Get();
  if (!camera) return std::nullopt;
  const VornEngine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  // Hits without an enabled PaintableTexture are passed over, so an unpaintable collider in front
  // does not stop the ray.
  for (const VornEngine::RaycastHit& hit : VornEngine::Physics::RaycastAll(ray)) {
    VornEngine::Collider* collider = hit.Collider();
    auto* target = collider ? collider->GetComponent<PaintableTexture>() : nullptr;
    if (target && target->IsActiveAndEnabled()) return Hit{hit.Point(), ray.Direction(), target};
  }
  return std::nullopt;
}

bool PaintPointer::DabAt(const Hit& hit, float pressure) {
  SphereBrush* brush = Brush.Get();
  auto* filter = hit.target->GetComponent<VornEngine::MeshFilter>();
  VornEngine::Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
  PaintCanvas* canvas = hit.target->Canvas();
  if (!brush || !mesh || !canvas) return false;
  // The slot's material index also picks the submesh, so the dab reaches only that submesh's
  // triangles.
  std::shared_ptr<MeshSurface> surface = MeshSurface::For(*mesh, hit.target->Slot.MaterialIndex);
  if (!surface) return false;
  auto* settings = hit.target->GetComponent<PaintableMesh>();
  // Without a PaintableMesh on the object seams are left alone, although the component's own
  // default is on.
  return Dab(*brush, {hit.point, hit.direction, pressure}, *surface, hit.target->Transform()->LocalToWorldMatrix(),
             *canvas, settings && settings->FixSeamsAutomatically);
}

bool PaintPointer::Move(VornEngine::Vector2 screenPoint, float pressure, bool held) {
  SphereBrush* brush = Brush.Get();
  if (!held || !brush) {
    m_lastScreen.reset();
    m_lastPoint.reset();
    return false;
  }
  const std::optional<Hit> hit = Cast(screenPoint);
  if (!hit) {
    // Off every paintable object the stroke goes on, but starts afresh where it comes back.
    m_lastScreen.reset();
    m_lastPoint.reset();
    return false;
  }
  int steps = 1;
  if (m_lastPoint) {
    const float spacing = brush->Radius * 0.25f;
    const float travelled = (hit->point - *m_lastPoint).Magnitude();
    // With radius 0.4 the spacing is 0.1, so a move of 0.35 gives ceil(3.5) = 4 dabs, while a move
    // of 5 is held to 32 wider ones. A finger at rest gives 0, raised to 1, so it goes on dabbing
    // with each call.
    steps = spacing > 0.0f ? static_cast<int>(std::ceil(travelled / spacing)) : 1;
    steps = std::clamp(steps, 1, kMaxDabsPerFrame);
  }
  // Hits may fall on several canvases, or on objects sharing one; the set uploads each canvas
  // once, after all its dabs.
  std::set<PaintCanvas*> touched;
  bool changed = false;
  for (int step = 1; step <= steps; ++step) {
    std::optional<Hit> along = hit;
    // In-between dabs are cast from the screen line, so they follow the surface instead of cutting
    // through space; with 4 steps they sit at 1/4, 1/2 and 3/4. The last step reuses the hit
    // already found. More than one step needs m_lastPoint, so m_lastScreen is set here.
    if (step < steps) along = Cast(*m_lastScreen + (screenPoint - *m_lastScreen) * (static_cast<float>(step) / steps));
    if (!along || !DabAt(*along, pressure)) continue;
    touched.insert(along->target->Canvas());
    changed = true;
  }
  for (PaintCanvas* canvas : touched) canvas->Upload();
  m_lastScreen = screenPoint;
  m_lastPoint = hit->point;
  return changed;
}

void PaintPointer::MovePreview(VornEngine::Vector2 screenPoint) { ShowPreview(Cast(screenPoint)); }

void PaintPointer::ReleasePreview() { ShowPreview(std::nullopt); }

void PaintPointer::ShowPreview(const std::optional<Hit>& hit) {
  SphereBrush* brush = Brush.Get();
  m_previewPoint = hit ? std::optional<VornEngine::Vector3>(hit->point) : std::nullopt;
  if (!m_previewPoint || !brush) {
    if (VornEngine::SceneObject* preview = m_preview.Get()) preview->SetActive(false);
    return;
  }
  if (!m_preview) {
    constexpr int kSegments = 48;
    std::vector<VornEngine::Vector3> ring;
    std::vector<int> indices;
    // Runs to kSegments inclusive: the 49th point falls on the first again and closes the line
    // strip.
    for (int i = 0; i <= kSegments; ++i) {
      const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kSegments;
      ring.push_back({std::cos(angle), std::sin(angle), 0});
      indices.push_back(i);
    }
    VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
    mesh->SetVertices(ring);
    mesh->SetIndices(indices, VornEngine::MeshTopology::LineStrip, 0);
    VornEngine::Material* material =
        VornEngine::Material::Create(VornEngine::Shader::Find("Hidden/QvCommon/UnlitColor"));
    material->SetColor("_Color", VornEngine::Color::white);
    VornEngine::SceneObject* preview = VornEngine::SceneObject::Create("Brush Preview");
    preview->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
    preview->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(material);
    m_preview = preview;
  }
  VornEngine::SceneObject* preview = m_preview.Get();
  preview->SetActive(true);
  VornEngine::Transform* place = preview->Transform();
  place->SetPosition(hit->point);
  // The ring lies in its xy plane, so turning z along the ray sets it across the view. Below,
  // radius 0.5 with Scale.x 2 gives a half-width of 0.25.
  place->SetRotation(VornEngine::Quaternion::LookRotation(hit->direction));
  // The brush's reach across the ray, in world units.
  place->SetLocalScale({brush->Radius / std::max(std::abs(brush->Scale.x), 1e-6f),
                        brush->Radius / std::max(std::abs(brush->Scale.y), 1e-6f), 1.0f});
}

void PaintPointer::OnDestroy() {
  VornEngine::SceneObject* preview = m_preview.Get();
  if (!preview) return;
  auto* filter = preview->GetComponent<VornEngine::MeshFilter>();
  auto* renderer = preview->GetComponent<VornEngine::MeshRenderer>();
  // The mesh and material were created for this preview alone and are reached through its
  // components, so the object itself goes last.
  if (filter && filter->SharedMesh()) VornEngine::Object::Destroy(filter->SharedMesh());
  if (renderer && renderer->SharedMaterial()) VornEngine::Object::Destroy(renderer->SharedMaterial());
  VornEngine::Object::Destroy(preview);
}

}  // namespace Painting
