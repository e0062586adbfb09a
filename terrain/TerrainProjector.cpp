/*
 * Runs the brush cursor frame by frame. OnUpdate first ends a stroke on release, then checks the
 * active window, switches on the camera's depth texture and lets Track turn the pointer's ray into
 * m_terrain and m_position. Those two outlive the frame, so a held, still pointer goes on painting
 * at the last hit without a new cast. The derived class supplies the visible side: Enable switches
 * the decal renderer, and SetBrush gives decal and brush the same texture. Disabling or destroying
 * the projector ends the stroke and gives the depth mode back.
 */
#include "terrain/TerrainProjector.h"

#include <utility>

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/Pointer.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/physics/Physics.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "scene_view/base/GraphicsUtility.h"
#include "scene_view/base/IRenderPipelineCameraUtility.h"
#include "terrain/Brush.h"

namespace Arbelt::QvTerrain {
namespace {

// Compared with squared lengths, so it stands for a distance of 0.00001.
constexpr float kMoveEpsilon = 1e-10f;
// The dot product of two unit quaternions is the cosine of half the angle between them; this bound
// lets turns of up to about 0.16 degrees pass as stillness.
constexpr float kStillRotation = 0.999999f;
// The cursor stands this far above the surface, so the decal box reaches down onto slopes around it.
constexpr float kCursorLift = 200;
// Where the cursor waits while no terrain is under the pointer: out of the camera's sight.
constexpr float kParkDistance = 10000;
// The decal box's extent along its projection axis, enough to reach the surface from the lifted cursor.
constexpr float kProjectionDepth = 1000;
constexpr const char* kDecalShader = "Hidden/QvTerrain/BrushDecal";

}  // namespace

void TerrainProjectorBase::SetTerrainBrush(std::shared_ptr<QvTerrain::Brush> brush) {
  // Runs while m_terrainBrush is still the old brush, as EndStroke works on the member. Setting
  // the same brush again leaves its stroke running.
  if (brush != m_terrainBrush) EndStroke();
  m_terrainBrush = std::move(brush);
}

float TerrainProjectorBase::Size() const { return Transform()->LocalScale().x; }

void TerrainProjectorBase::SetSize(float value) {
  const VornEngine::Vector3 scale = Transform()->LocalScale();
  Transform()->SetLocalScale({value, value, scale.z});
  // A size of 10 gives a Radius of 5. Only the brush held now is told, so a brush set later needs
  // another SetSize to match the footprint.
  if (m_terrainBrush) m_terrainBrush->Radius = value * 0.5f;
}

void TerrainProjectorBase::OnCreate() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  Enable(false);
}

void TerrainProjectorBase::OnDisable() {
  EndStroke();
  ReleaseDepth();
}

void TerrainProjectorBase::OnDestroy() {
  EndStroke();
  ReleaseDepth();
}

void TerrainProjectorBase::AskForDepth(VornEngine::Camera& camera) {
  // Called on every frame over the window; without this test the mode would be cleared and set
  // again each time.
  if (m_depthCamera == &camera) return;
  ReleaseDepth();
  const VornEngine::DepthTextureMode mode = camera.DepthTextureMode();
  // The camera has a depth texture for someone else's sake. It is not remembered, so ReleaseDepth
  // will not take the texture away.
  if (VornEngine::HasFlag(mode, VornEngine::DepthTextureMode::Depth)) return;
  camera.SetDepthTextureMode(mode | VornEngine::DepthTextureMode::Depth);
  m_depthCamera = &camera;
}

void TerrainProjectorBase::ReleaseDepth() {
  VornEngine::Camera* camera = m_depthCamera.Get();
  m_depthCamera = nullptr;
  if (!camera) return;
  const int mode = static_cast<int>(camera->DepthTextureMode());
  // Clears the Depth bit alone; other modes set on the camera meanwhile stay.
  camera->SetDepthTextureMode(
      static_cast<VornEngine::DepthTextureMode>(mode & ~static_cast<int>(VornEngine::DepthTextureMode::Depth)));
}

void TerrainProjectorBase::EndStroke() {
  if (m_terrainBrush && m_terrainBrush->IsPainting) m_terrainBrush->EndPaint();
}

bool TerrainProjectorBase::Track(const VornEngine::Vector2& pointer, VornEngine::Transform& camera) {
  const VornEngine::Vector3 cameraPosition = camera.Position();
  const VornEngine::Quaternion cameraRotation = camera.Rotation();
  // m_prevCamRot starts as all zeros, which gives a dot product of 0, so the first call counts as
  // moved and casts.
  const bool moved = (pointer - m_prevPos).SqrMagnitude() >= kMoveEpsilon ||
                     (cameraPosition - m_prevCamPos).SqrMagnitude() >= kMoveEpsilon ||
                     VornEngine::Quaternion::Dot(cameraRotation, m_prevCamRot) <= kStillRotation;
  // True here means only that nothing moved: the last cast may have found no terrain, which is why
  // OnUpdate tests m_terrain again.
  if (!moved) return true;
  m_prevPos = pointer;
  m_prevCamPos = cameraPosition;
  m_prevCamRot = cameraRotation;
  m_terrain = nullptr;
  const VornEngine::Ray ray = m_editor->ActiveWindow()->Pointer()->Ray();
  // In the order the physics answers, not by distance: the first terrain collider wins.
  for (const VornEngine::RaycastHit& hit : VornEngine::Physics::RaycastAll(ray)) {
    auto* collider = dynamic_cast<VornEngine::TerrainCollider*>(hit.Collider());
    if (!collider) continue;
    m_terrain = collider->GetComponent<VornEngine::Terrain>();
    m_position = hit.Point();
    // A collider without a Terrain beside it does not end the search; a later hit then overwrites
    // m_position.
    if (m_terrain) break;
  }
  if (!m_terrain) {
    Transform()->SetPosition(cameraPosition - VornEngine::Vector3(kParkDistance, kParkDistance, kParkDistance));
    return false;
  }
  // Added once per cast, since unmoved frames return earlier: a hit at height 12 gives 212 however
  // long the pointer rests. The lift stays in m_position, so the point handed to Paint carries it
  // too.
  m_position.y += kCursorLift;
  Transform()->SetPosition(m_position);
  return true;
}

void TerrainProjectorBase::OnUpdate() {
  if (!m_handleInput) return;
  QvCommon::IQvE* editor = m_editor.Get();
  if (!editor) return;
  QvCommon::IInput* input = editor->Input();
  // Before every other test, so a stroke ends on release wherever the pointer is.
  if (m_terrainBrush && m_terrainBrush->IsPainting && input->GetPointerUp(0)) m_terrainBrush->EndPaint();

  QvCommon::RuntimeWindow* window = editor->ActiveWindow();
  if (!window || window->WindowType() != QvCommon::RuntimeWindowType::Scene || !window->IsPointerOver() ||
      !window->Pointer()) {
    Enable(false);
    ReleaseDepth();
    return;
  }
  VornEngine::Camera* camera = window->Camera();
  if (!camera) return;
  Enable(true);
  AskForDepth(*camera);
  if (!Track(window->Pointer()->ScreenPoint(), *camera->Transform())) return;

  VornEngine::Terrain* terrain = m_terrain.Get();
  // Tested after Track, so the cursor still follows the pointer while the view is being navigated
  // or no brush is set; only painting is held back.
  if (!terrain || editor->Tools()->IsViewing() || !m_terrainBrush) return;
  QvTerrain::Brush& brush = *m_terrainBrush;
  if (input->GetPointerDown(0)) {
    if (QvCommon::IOC::IsRegistered<QvCommon::IRenderPipelineCameraUtility>()) {
      QvCommon::IOC::Resolve<QvCommon::IRenderPipelineCameraUtility>()->RequiresDepthTexture(camera, true);
    }
    // Set before BeginPaint, so that the stroke starts on the terrain under the pointer and not on
    // that of the stroke before.
    brush.Terrain = terrain;
    brush.BeginPaint();
  } else if (input->GetPointer(0) && brush.IsPainting) {
    // Only a stroke begun by a press paints: a brush given mid-hold, or a drag that came onto the terrain, would
    // change the terrain without the snapshot its undo step needs.
    brush.Terrain = terrain;
    const VornEngine::Vector3 local = terrain->Transform()->InverseTransformPoint(m_position);
    // Scaled by frame time so that strokes are equally strong at different frame rates: a frame of
    // 0.02 seconds gives 2, or -2 with left shift held, and a full second adds up to 100.
    float value = VornEngine::Time::FrameDuration() * 100;
    if (input->GetKey(VornEngine::KeyCode::LeftShift)) value = -value;
    brush.Paint(local, value, m_opacity / 100);
  }
}

VornEngine::Texture2D* TerrainProjector::Brush() const {
  const VornEngine::Renderer* decal = m_decal.Get();
  const VornEngine::Material* material = decal ? decal->SharedMaterial() : nullptr;
  return material ? dynamic_cast<VornEngine::Texture2D*>(material->GetTexture("_MainTex")) : nullptr;
}

void TerrainProjector::SetBrush(VornEngine::Texture2D* texture) {
  VornEngine::Renderer* decal = m_decal.Get();
  VornEngine::Material* material = decal ? decal->SharedMaterial() : nullptr;
  // The shared material is written, not a copy for this renderer, so the texture shows on whatever
  // else draws with it. CreateBrushDecalObject makes a new material per object, which keeps its
  // decals apart.
  if (material) material->SetTexture("_MainTex", texture);
  if (TerrainBrush()) TerrainBrush()->Texture = texture;
}

void TerrainProjector::OnCreate() {
  // Must come before the base call, which ends in Enable(false): with m_decal still empty, that
  // call would do nothing and the decal would stay visible.
  m_decal = GetComponent<VornEngine::Renderer>();
  TerrainProjectorBase::OnCreate();
}

void TerrainProjector::Enable(bool enabled) {
  VornEngine::Renderer* decal = m_decal.Get();
  if (decal && decal->Enabled() != enabled) decal->SetEnabled(enabled);
}

VornEngine::SceneObject* CreateBrushDecalObject(std::string name) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(std::move(name));
  VornEngine::Transform* transform = object->Transform();
  transform->SetLocalRotation(VornEngine::Quaternion::Euler(90, 0, 0));
  // SetSize later changes x and y alone, so the depth given here lasts.
  transform->SetLocalScale({1, 1, kProjectionDepth});
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(
      QvCommon::GraphicsUtility::CreateCube(VornEngine::Color::white, VornEngine::Vector3::zero, 1));
  object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(
      VornEngine::Material::Create(VornEngine::Shader::Find(kDecalShader)));
  return object;
}

TerrainProjectorBase* CreateTerrainProjector() {
  // The projector is added after the renderer, which its OnCreate looks up on the same object.
  return CreateBrushDecalObject("TerrainProjector")->AddComponent<TerrainProjector>();
}

}  // namespace Arbelt::QvTerrain
