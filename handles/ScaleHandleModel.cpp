/*
 * Draws and hit-tests the scale handle as one mesh whose seven shapes each follow a bone of their
 * own. CreateTemplate builds the bones, colliders and mesh; Rebuild poses bones and colliders from
 * the sizes and the drag factor, so stretching an arm leaves the mesh alone. The order arms, end
 * cubes, centre cube is shared by submeshes, materials and bones and has to stay the same in all
 * of them. Colliders are indexed X, Y, Z, centre.
 */
#include "handles/ScaleHandleModel.h"

#include <string>
#include <vector>

#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/CombineInstance.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/RaycastHit.h"
#include "scene_view/base/GraphicsUtility.h"

namespace Arbelt::QvHandles {

using QvCommon::GraphicsUtility;
using VornEngine::Mathf;
using VornEngine::Vector3;

namespace {

const std::array<Vector3, 3> kAxes = {Vector3::right, Vector3::up, Vector3::forward};
const char* const kAxisNames[] = {"X", "Y", "Z"};

VornEngine::SceneObject* TemplateChild(const std::string& name, VornEngine::Transform* parent) {
  VornEngine::SceneObject* child = VornEngine::SceneObject::CreateTemplate(name);
  child->Transform()->SetParent(parent, false);
  return child;
}

// One submesh per material index: the three arms, the three end cubes, the centre cube.
VornEngine::Mesh* ModelMesh() {
  std::vector<VornEngine::Mesh*> shapes;
  for (const Vector3& axis : kAxes) {
    // This is 0.1 across and 1 along the axis, so (1, 0.1, 0.1) for X; centred at 0.5, the arm
    // runs from the centre to its end cube at 1.
    const Vector3 size = Vector3::one * 0.1f + axis * 0.9f;
    shapes.push_back(
        GraphicsUtility::CreateCube(VornEngine::Color::white, axis * 0.5f, 1, size.x, size.y, size.z));
  }
  for (const Vector3& axis : kAxes) shapes.push_back(GraphicsUtility::CreateCube(VornEngine::Color::white, axis, 0.2f));
  shapes.push_back(GraphicsUtility::CreateCube(VornEngine::Color::white, Vector3::zero, 0.27f));
  std::vector<VornEngine::CombineInstance> instances;
  for (VornEngine::Mesh* shape : shapes) instances.push_back({shape, 0, VornEngine::Matrix4x4::identity});
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetName("ScaleHandleModel");
  // Passing false keeps each shape as its own submesh, so each can have its own material.
  mesh->CombineMeshes(instances, false);
  // The shapes were only input for the combined mesh, so they are destroyed once it has been
  // built.
  for (VornEngine::Mesh* shape : shapes) VornEngine::Object::DestroyImmediate(shape);
  return mesh;
}

}  // namespace

// ---- Template ----

ScaleHandleModel* ScaleHandleModel::CreateTemplate() {
  VornEngine::SceneObject* root = VornEngine::SceneObject::CreateTemplate("ScaleHandleModel");
  auto* model = root->AddComponent<ScaleHandleModel>();
  VornEngine::SceneObject* body = TemplateChild("Model", root->Transform());
  for (std::size_t a = 0; a < 3; ++a) {
    model->m_arms[a] = TemplateChild(std::string(kAxisNames[a]) + " Arm", root->Transform())->Transform();
    model->m_tips[a] = TemplateChild(std::string(kAxisNames[a]) + " Tip", root->Transform())->Transform();
  }
  model->m_center = TemplateChild("Center", root->Transform())->Transform();
  VornEngine::SceneObject* colliders = TemplateChild("Colliders", root->Transform());
  // One parent for the colliders lets the window callbacks switch all four at once.
  model->m_collidersObject = colliders->Transform();
  const char* const colliderNames[] = {"X", "Y", "Z", "Center"};
  for (std::size_t i = 0; i < 4; ++i) {
    model->m_colliders[i] = TemplateChild(colliderNames[i], colliders->Transform())->AddComponent<VornEngine::BoxCollider>();
  }
  // The rest pose, in which the parts are bound to their bones: each arm, end cube and the centre cube follow
  // theirs as the drag stretches them.
  model->Rebuild();
  std::vector<VornEngine::Material*> materials;
  for (int i = 0; i < 7; ++i) {
    materials.push_back(VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/QvHandles/Shape")));
  }
  // Filled in the order in which ModelMesh adds its shapes, so that bone n moves submesh n; in
  // another order a drag would stretch the wrong part.
  std::vector<VornEngine::Transform*> bones;
  for (const auto& arm : model->m_arms) bones.push_back(arm.Get());
  for (const auto& tip : model->m_tips) bones.push_back(tip.Get());
  bones.push_back(model->m_center.Get());
  model->m_renderer = AddBoneRenderer(body, ModelMesh(), materials, bones, {0, 1, 2, 3, 4, 5, 6});
  return model;
}

// ---- Scale ----

void ScaleHandleModel::SetIsUniform(bool value) {
  if (m_isUniform == value) return;
  m_isUniform = value;
  SetColors();
}

void ScaleHandleModel::SetScale(const Vector3& scale) {
  // The factor moves and stretches parts but changes no colour, so only the pose is updated.
  m_scale = scale;
  Rebuild();
}

// ---- BaseHandleModel ----

void ScaleHandleModel::UpdateModel() {
  Rebuild();
  SetColors();
  BaseHandleModel::UpdateModel();
}

void ScaleHandleModel::SetLock(std::shared_ptr<QvCommon::LockObject> lock) {
  // Stored by the base first, because SetColors reads the lock back through LockObj().
  BaseHandleModel::SetLock(std::move(lock));
  SetColors();
}

void ScaleHandleModel::Select(RuntimeHandleAxis axis) {
  BaseHandleModel::Select(axis);
  SetColors();
}

RuntimeHandleAxis ScaleHandleModel::HitTest(const VornEngine::Ray& ray, float& distance) {
  distance = Mathf::Infinity;
  if (!m_useColliders) return RuntimeHandleAxis::None;
  VornEngine::RaycastHit hit;
  // The centre cube wins whenever it is hit, even behind an arm's collider: those begin at the
  // centre and overlap it, so comparing distances could name an axis instead.
  if (m_colliders[3] && m_colliders[3]->Raycast(ray, hit, Mathf::Infinity)) {
    distance = hit.Distance();
    return RuntimeHandleAxis::Free;
  }
  const RuntimeHandleAxis axes[] = {RuntimeHandleAxis::X, RuntimeHandleAxis::Y, RuntimeHandleAxis::Z};
  RuntimeHandleAxis result = RuntimeHandleAxis::None;
  for (std::size_t a = 0; a < 3; ++a) {
    if (m_colliders[a] && m_colliders[a]->Raycast(ray, hit, Mathf::Infinity) && hit.Distance() < distance) {
      distance = hit.Distance();
      result = axes[a];
    }
  }
  return result;
}

// ---- Engine steps ----

void ScaleHandleModel::AwakeOverride() {
  BaseHandleModel::AwakeOverride();
  // The window may be inactive when the model wakes; later changes arrive through the two window
  // callbacks.
  if (m_collidersObject) m_collidersObject->SceneObject()->SetActive(IsWindowActive());
  Rebuild();
  SetColors();
}

void ScaleHandleModel::OnWindowActivated() {
  if (m_collidersObject) m_collidersObject->SceneObject()->SetActive(true);
}

void ScaleHandleModel::OnWindowDeactivated() {
  if (m_collidersObject) m_collidersObject->SceneObject()->SetActive(false);
}

// ---- Parts ----

void ScaleHandleModel::Rebuild() {
  const float s = ModelScale();
  // A scale, not a size: the arm is built 0.1 thick, so a m_radius of 0.05 gives exactly s, as a
  // m_arrowRadius of 0.1 does for the 0.2 cubes. The floor keeps a radius of 0 from flattening the
  // arm to nothing.
  const float shaft = Mathf::Max(m_radius, 0.001f) / 0.05f * s;
  const float cube = m_arrowRadius * s / 0.1f;
  const float margin = SelectionMargin();
  const float thickness = 2 * m_arrowRadius * margin;
  for (std::size_t a = 0; a < 3; ++a) {
    // Signed distance from the centre to the end cube; a negative drag factor puts the cube on the
    // other side.
    const float reach = m_length * s * m_scale[static_cast<int>(a)];
    if (m_arms[a]) {
      m_arms[a]->SetLocalPosition(kAxes[a] * (reach * 0.5f));
      // Across the axis the scale is shaft, along it factor * s, because shaft cancels out. With
      // shaft 0.2, factor 1.5 and s 1 the X arm gets (1.5, 0.2, 0.2), longer but no thicker.
      m_arms[a]->SetLocalScale(Vector3::one * shaft + kAxes[a] * (m_scale[static_cast<int>(a)] * s - shaft));
    }
    if (m_tips[a]) {
      m_tips[a]->SetLocalPosition(kAxes[a] * reach);
      m_tips[a]->SetLocalScale(Vector3::one * cube);
    }
    if (m_colliders[a]) {
      // From the centre to the far side of the end cube.
      const float length = Mathf::Abs(reach) + m_arrowRadius * s;
      // The cube's half edge is added on the side reach points to. With m_arrowRadius 0.1 and s 1,
      // a reach of 1.5 gives length 1.6 and centre 0.8, covering 0 to 1.6; a reach of -0.5 gives
      // length 0.6 and centre -0.3, covering -0.6 to 0.
      m_colliders[a]->SetCenter(kAxes[a] * ((reach + (reach < 0 ? -1.0f : 1.0f) * m_arrowRadius * s) * 0.5f));
      m_colliders[a]->SetSize(Vector3::one * thickness + kAxes[a] * (length - thickness));
    }
  }
  if (m_center) m_center->SetLocalScale(Vector3::one * cube);
  if (m_colliders[3]) {
    m_colliders[3]->SetCenter(Vector3::zero);
    // The factor 1.35 is the ratio of the edges the cubes are built with, 0.27 for the centre and
    // 0.2 for the ends.
    m_colliders[3]->SetSize(Vector3::one * (1.35f * thickness));
  }
}

void ScaleHandleModel::SetColors() {
  const std::vector<VornEngine::Material*> m = OwnMaterials(m_renderer.Get());
  // Seven materials, one per shape, are indexed below; with fewer nothing is painted.
  if (m.size() < 7) return;
  const QvHColors colors = *Colors();
  const QvCommon::LockObject& lock = *LockObj();
  const bool locked[] = {lock.ScaleX(), lock.ScaleY(), lock.ScaleZ()};
  const VornEngine::Color32 axisColors[] = {colors.XColor, colors.YColor, colors.ZColor};
  const RuntimeHandleAxis axisParts[] = {RuntimeHandleAxis::X, RuntimeHandleAxis::Y, RuntimeHandleAxis::Z};
  const RuntimeHandleAxis selected = SelectedAxis();
  // In uniform mode any selected part lights up all the unlocked ones.
  const bool uniformSelection = m_isUniform && selected != RuntimeHandleAxis::None;
  for (std::size_t a = 0; a < 3; ++a) {
    PaintAxisPart(m[kXMaterial + a], axisColors[a], locked[a], colors);
    PaintAxisPart(m[kXCubeMaterial + a], axisColors[a], locked[a], colors);
    if ((uniformSelection || selected == axisParts[a]) && !locked[a]) {
      Paint(m[kXMaterial + a], colors.SelectionColor);
      Paint(m[kXCubeMaterial + a], colors.SelectionColor);
    }
  }
  // The centre cube scales all axes together, so it goes by IsScaleLocked() and not by a single
  // axis lock.
  PaintAxisPart(m[kCenterCubeMaterial], colors.AltColor, lock.IsScaleLocked(), colors);
  if ((uniformSelection || selected == RuntimeHandleAxis::Free) && !lock.IsScaleLocked()) {
    Paint(m[kCenterCubeMaterial], colors.SelectionColor);
  }
}

}  // namespace Arbelt::QvHandles
