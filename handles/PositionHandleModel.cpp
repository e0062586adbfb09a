/*
 * Builds the move handle's visible shape and its colliders and keeps both in step with camera,
 * sizes, locks and selection. The template holds mirrored copies of one mesh, of which the one
 * facing the camera is shown, plus arrows and a square for vertex snapping. Each update picks the
 * copy and compares the sizes; a change moves the bones first, because the colliders are measured
 * from them. Selection and snap mode go through Refresh, which changes visibility, colours and
 * enabled colliders but no sizes. HitTest casts the ray at those colliders one by one and names
 * the part hit.
 */
#include "handles/PositionHandleModel.h"

#include <string>
#include <vector>

#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CombineInstance.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/RaycastHit.h"
#include "scene_view/base/GraphicsUtility.h"

namespace Arbelt::QvHandles {

using QvCommon::GraphicsUtility;
using VornEngine::Color32;
using VornEngine::Mathf;
using VornEngine::Matrix4x4;
using VornEngine::Quaternion;
using VornEngine::Vector3;

namespace {

// The dot of two unit quaternions is the cosine of half the angle between them, so this lets turns
// below about 0.16 degrees count as no change.
constexpr float kRotationDot = 0.999999f;
const std::array<Vector3, 3> kAxes = {Vector3::right, Vector3::up, Vector3::forward};
const char* const kAxisNames[] = {"X", "Y", "Z"};
// The cone points up +y: these turn it onto each axis.
const std::array<Quaternion, 3> kTowardsAxis = {Quaternion::Euler(0, 0, -90), Quaternion::identity,
                                                Quaternion::Euler(90, 0, 0)};
// Quads lie in xy: these lay them into the planes perpendicular to X, Y and Z.
const std::array<Quaternion, 3> kIntoPlane = {Quaternion::Euler(0, 90, 0), Quaternion::Euler(90, 0, 0),
                                              Quaternion::identity};

Vector3 Abs(const Vector3& v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }

VornEngine::SceneObject* TemplateChild(const std::string& name, VornEngine::Transform* parent) {
  VornEngine::SceneObject* child = VornEngine::SceneObject::CreateTemplate(name);
  child->Transform()->SetParent(parent, false);
  return child;
}

VornEngine::Material* ShapeMaterial() {
  return VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/QvHandles/Shape"));
}

// A separate instance for each slot, so that SetColors can paint one part without recolouring the
// others.
std::vector<VornEngine::Material*> ShapeMaterials(int count) {
  std::vector<VornEngine::Material*> materials;
  for (int i = 0; i < count; ++i) materials.push_back(ShapeMaterial());
  return materials;
}

// The material count has to equal the mesh's submesh count, since materials are matched to
// submeshes by index.
VornEngine::MeshRenderer* AddRenderer(VornEngine::SceneObject* object, VornEngine::Mesh* mesh, int materials) {
  object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  auto* renderer = object->AddComponent<VornEngine::MeshRenderer>();
  renderer->SetSharedMaterials(ShapeMaterials(materials));
  return renderer;
}

// One submesh per shape, in the order of the material indices: shafts, arrows, plane outlines, plane fills.
VornEngine::Mesh* VariantMesh() {
  std::vector<VornEngine::Mesh*> shapes;
  std::vector<Matrix4x4> matrices;
  for (int a = 0; a < 3; ++a) {
    // Long along its own axis and thin across it: for X the size is (0.8, 0.1, 0.1), placed 0.6
    // along the axis.
    const Vector3 size = Vector3::one * 0.1f + Vector3::Scale(kAxes[a], Vector3::one * 0.7f);
    shapes.push_back(GraphicsUtility::CreateCube(VornEngine::Color::white, kAxes[a] * 0.6f, 1, size.x, size.y,
                                                 size.z));
    matrices.push_back(Matrix4x4::identity);
  }
  for (int a = 0; a < 3; ++a) {
    shapes.push_back(GraphicsUtility::CreateCone(VornEngine::Color::white, 1));
    matrices.push_back(Matrix4x4::TRS(kAxes[a] * 1.2f, kTowardsAxis[a], Vector3::one));
  }
  // The same three squares are added twice, so that outline and fill can have materials of their
  // own. The square perpendicular to X is moved to (0, 0.1, 0.1), half its side along both other
  // axes.
  for (int pass = 0; pass < 2; ++pass) {
    for (int a = 0; a < 3; ++a) {
      shapes.push_back(GraphicsUtility::CreateQuad(0.2f, 0.2f));
      matrices.push_back(Matrix4x4::TRS((Vector3::one - kAxes[a]) * 0.1f, kIntoPlane[a], Vector3::one));
    }
  }
  std::vector<VornEngine::CombineInstance> instances;
  for (std::size_t i = 0; i < shapes.size(); ++i) instances.push_back({shapes[i], 0, matrices[i]});
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetName("PositionHandleModel");
  // Passing false keeps the shapes as separate submeshes: 3 shafts, 3 arrows and 2 x 3 squares
  // make the 12 that the materials and bone indices count on. The source shapes are destroyed only
  // after the combining has read them.
  mesh->CombineMeshes(instances, false);
  for (VornEngine::Mesh* shape : shapes) VornEngine::Object::DestroyImmediate(shape);
  return mesh;
}

VornEngine::Mesh* SnappingArrowsMesh() {
  std::vector<VornEngine::CombineInstance> instances;
  std::vector<VornEngine::Mesh*> shapes;
  for (int a = 0; a < 3; ++a) {
    shapes.push_back(GraphicsUtility::CreateCone(VornEngine::Color::white, 1));
    instances.push_back({shapes.back(), 0, Matrix4x4::TRS(kAxes[a] * 0.4f, kTowardsAxis[a], Vector3::one)});
  }
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetName("PositionHandleModel Snapping Arrows");
  // Again one submesh per cone, in the order X, Y, Z, so that each arrow takes its own axis
  // colour.
  mesh->CombineMeshes(instances, false);
  for (VornEngine::Mesh* shape : shapes) VornEngine::Object::DestroyImmediate(shape);
  return mesh;
}

Color32 WithAlpha(Color32 colour, float alpha) {
  // Clamped before the cast, because converting a float outside the byte's range is undefined. An
  // alpha of 0.5 gives 127.5 and is stored as 128.
  colour.a = static_cast<std::uint8_t>(Mathf::Clamp(Mathf::Round(alpha * 255.0f), 0.0f, 255.0f));
  return colour;
}

}  // namespace

// ---- Template ----

PositionHandleModel* PositionHandleModel::CreateTemplate() {
  // The order matters: the bones are created, then posed by RescaleBones, and only then are the
  // renderers bound to them.
  VornEngine::SceneObject* root = VornEngine::SceneObject::CreateTemplate("PositionHandleModel");
  auto* model = root->AddComponent<PositionHandleModel>();
  VornEngine::Mesh* variantMesh = VariantMesh();
  for (int i = 0; i < kVariantCount; ++i) {
    VornEngine::SceneObject* object = TemplateChild("Model " + std::to_string(i), root->Transform());
    // Bits 0, 1 and 2 of the index mirror x, y and z: variant 5 gets the scale (-1, 1, -1).
    // ChooseVariant composes its index from the same bits.
    object->Transform()->SetLocalScale({(i & 1) ? -1.0f : 1.0f, (i & 2) ? -1.0f : 1.0f, (i & 4) ? -1.0f : 1.0f});
    object->SetActive(i == 0);
    Variant& variant = model->m_models[static_cast<std::size_t>(i)];
    variant.root = object->Transform();
    for (std::size_t a = 0; a < 3; ++a) {
      const std::string axis = kAxisNames[a];
      // Start and end are markers that carry no part of the mesh; ResizeColliders reads the start
      // to know where the shaft begins.
      variant.start[a] = TemplateChild(axis + " Start", object->Transform())->Transform();
      variant.middle[a] = TemplateChild(axis + " Middle", object->Transform())->Transform();
      variant.end[a] = TemplateChild(axis + " End", object->Transform())->Transform();
      variant.tip[a] = TemplateChild(axis + " Tip", object->Transform())->Transform();
      variant.tip[a]->SetLocalRotation(kTowardsAxis[a]);
    }
    variant.planes = TemplateChild("Planes", object->Transform())->Transform();
  }
  // The rest pose, in which the parts are bound to their bones: the shafts follow their middles, the arrows their
  // tips, the plane squares the planes bone, as the sizes change.
  model->RescaleBones();
  for (Variant& variant : model->m_models) {
    // Bones 0 to 2 are the middles, 3 to 5 the tips and 6 the planes. The index list at the end
    // gives each submesh its bone, so all six square submeshes share bone 6. Changing the order
    // here means changing that list too.
    std::vector<VornEngine::Transform*> bones;
    for (const auto& middle : variant.middle) bones.push_back(middle.Get());
    for (const auto& tip : variant.tip) bones.push_back(tip.Get());
    bones.push_back(variant.planes.Get());
    variant.renderer = AddBoneRenderer(variant.root->SceneObject(), variantMesh, ShapeMaterials(12), bones,
                                       {0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6});
  }
  VornEngine::SceneObject* arrows = TemplateChild("Snapping Arrows", root->Transform());
  arrows->SetActive(false);
  model->m_snapArrows = AddRenderer(arrows, SnappingArrowsMesh(), 3);
  VornEngine::SceneObject* square = TemplateChild("Screen Square", root->Transform());
  square->SetActive(false);
  model->m_screenSquare = AddRenderer(square, GraphicsUtility::CreateQuad(0.2f, 0.2f), 1);

  VornEngine::SceneObject* colliders = TemplateChild("Colliders", root->Transform());
  model->m_colliders = colliders->Transform();
  for (std::size_t a = 0; a < 3; ++a) {
    model->m_axisColliders[a] =
        TemplateChild(kAxisNames[a], colliders->Transform())->AddComponent<VornEngine::BoxCollider>();
  }
  // This order is shared with HitTest and ResizeColliders. The square materials are ordered
  // differently, by the axis perpendicular to the plane.
  const char* const planeNames[] = {"XY", "XZ", "YZ"};
  for (std::size_t p = 0; p < 3; ++p) {
    model->m_planeColliders[p] =
        TemplateChild(planeNames[p], colliders->Transform())->AddComponent<VornEngine::BoxCollider>();
  }
  model->m_snapCollider = TemplateChild("Snap", colliders->Transform())->AddComponent<VornEngine::SphereCollider>();
  return model;
}

// ---- Sizes and snap mode ----

float PositionHandleModel::DrawnQuadLength() const {
  // With arrows only, the zero shrinks the squares to nothing and lets the shafts start at the
  // origin. Without an appearance the full length applies.
  return Appearance() && Appearance()->PositionHandleArrowOnly() ? 0.0f : QuadLength;
}

void PositionHandleModel::SetIsVertexSnapping(bool value) {
  if (m_isVertexSnapping == value) return;
  m_isVertexSnapping = value;
  Refresh();
}

// ---- BaseHandleModel ----

void PositionHandleModel::UpdateModel() {
  // The bones go first, since ResizeColliders takes its measures from their positions.
  RescaleBones();
  ShowParts();
  ResizeColliders();
  SetColors();
  BaseHandleModel::UpdateModel();
}

void PositionHandleModel::SetLock(std::shared_ptr<QvCommon::LockObject> lock) {
  // The base stores the lock first, because ChooseVariant reads it back. The choice is forced, as
  // neither camera nor handle need have moved.
  BaseHandleModel::SetLock(std::move(lock));
  // A move lock pins the first variant.
  ChooseVariant(true);
  // Still needed after the choice, which does no painting and returns early when there is no
  // camera.
  Refresh();
}

void PositionHandleModel::Select(RuntimeHandleAxis axis) {
  BaseHandleModel::Select(axis);
  Refresh();
}

// The light counterpart of UpdateModel: bones and collider sizes stay as they are, so it is not
// enough after a change of size.
void PositionHandleModel::Refresh() {
  ShowParts();
  SetColors();
  EnableColliders();
  if (IsShown()) BaseHandleModel::UpdateModel();
}

RuntimeHandleAxis PositionHandleModel::HitTest(const VornEngine::Ray& ray, float& distance) {
  // Stays infinite when nothing is hit, so a caller comparing several handles by distance never
  // prefers a miss.
  distance = Mathf::Infinity;
  RuntimeHandleAxis result = RuntimeHandleAxis::None;
  if (!m_useColliders) return result;
  VornEngine::RaycastHit hit;
  // In snap mode only the central sphere counts, and only up to the camera's far plane; the axis
  // and plane boxes are not tested.
  if (m_isVertexSnapping) {
    const VornEngine::Camera* camera = Window() ? Window()->Camera() : nullptr;
    const float far = camera ? camera->FarClipPlane() : Mathf::Infinity;
    if (m_snapCollider && m_snapCollider->Raycast(ray, hit, far)) {
      distance = hit.Distance();
      result = RuntimeHandleAxis::Snap;
    }
    return result;
  }
  const QvCommon::LockObject& lock = *LockObj();
  const bool locked[] = {lock.PositionX(), lock.PositionY(), lock.PositionZ()};
  // Keeps the lowest weighted distance. Planes pass a factor of 0.1, so a plane hit at 10 scores 1
  // and wins over an axis hit at 9.5; the weighted value is also what the caller receives. On a
  // tie the part tested earlier stays.
  const auto test = [&](const VornEngine::BoxCollider* collider, RuntimeHandleAxis axis, bool skip, float factor) {
    if (skip || !collider || !collider->Raycast(ray, hit, Mathf::Infinity)) return;
    const float d = hit.Distance() * factor;
    if (d < distance) {
      distance = d;
      result = axis;
    }
  };
  const RuntimeHandleAxis axes[] = {RuntimeHandleAxis::X, RuntimeHandleAxis::Y, RuntimeHandleAxis::Z};
  for (std::size_t a = 0; a < 3; ++a) test(m_axisColliders[a].Get(), axes[a], locked[a], 1);
  // A plane needs both of its axes free, so one locked axis rules out two of the three planes.
  test(m_planeColliders[0].Get(), RuntimeHandleAxis::XY, locked[0] || locked[1], 0.1f);
  test(m_planeColliders[1].Get(), RuntimeHandleAxis::XZ, locked[0] || locked[2], 0.1f);
  test(m_planeColliders[2].Get(), RuntimeHandleAxis::YZ, locked[1] || locked[2], 0.1f);
  return result;
}

// ---- Engine steps ----

void PositionHandleModel::AwakeOverride() {
  BaseHandleModel::AwakeOverride();
  if (m_colliders) m_colliders->SceneObject()->SetActive(IsWindowActive());
  EnableColliders();
}

void PositionHandleModel::OnUpdate() {
  ChooseVariant(false);
  // The sizes are compared with those of the last rebuild, so changing one takes effect at the
  // next update without a call. The drawn square length is listed rather than the set one, so that
  // switching to arrows only is noticed too.
  const std::array<float, 5> sizes = {Radius, Length, ArrowRadius, ArrowLength, DrawnQuadLength()};
  if (sizes != m_prevSizes) {
    m_prevSizes = sizes;
    UpdateModel();
  }
}

void PositionHandleModel::OnWindowActivated() {
  if (m_colliders) m_colliders->SceneObject()->SetActive(true);
}

void PositionHandleModel::OnWindowDeactivated() {
  if (m_colliders) m_colliders->SceneObject()->SetActive(false);
}

// ---- Parts ----

void PositionHandleModel::ChooseVariant(bool force) {
  const VornEngine::Camera* camera = Window() ? Window()->Camera() : nullptr;
  // Without a camera the current variant stays, even when the choice is forced.
  if (!camera) return;
  const Vector3 cameraPosition = camera->Transform()->Position();
  const Vector3 position = Transform()->Position();
  const Quaternion rotation = Transform()->Rotation();
  // A quaternion and its negative are the same rotation but give a dot near -1; that counts as a
  // change and costs no more than a repeated choice.
  const bool changed = !(cameraPosition == m_prevCameraPosition) || !(position == m_prevPosition) ||
                       Quaternion::Dot(rotation, m_prevRotation) <= kRotationDot;
  if (!changed && !force) return;
  m_prevCameraPosition = cameraPosition;
  m_prevPosition = position;
  m_prevRotation = rotation;

  // The signs of the camera's direction in the handle's own axes tell which octant it is in. A
  // handle mirrored in z needs that sign turned round.
  Vector3 toCamera = Transform()->InverseTransformDirection(cameraPosition - position);
  if (Transform()->LocalScale().z < 0) toCamera.z = -toCamera.z;
  const QvCommon::LockObject& lock = *LockObj();
  int index = 0;
  if (!lock.PositionX() && !lock.PositionY() && !lock.PositionZ()) {
    // A camera direction of (-2, 3, -1) gives 1 | 0 | 4 = 5, the variant mirrored in x and z. With
    // any position axis locked the index stays 0.
    index = (toCamera.x < 0 ? 1 : 0) | (toCamera.y < 0 ? 2 : 0) | (toCamera.z < 0 ? 4 : 0);
  }
  if (index == m_variantIndex && !force) return;
  // Set before the calls below, as both ShowParts and ResizeColliders work from the stored index.
  m_variantIndex = index;
  ShowParts();
  ResizeColliders();
  if (IsShown()) BaseHandleModel::UpdateModel();
}

void PositionHandleModel::RescaleBones() {
  const float s = ModelScale();
  const float quad = DrawnQuadLength();
  // Relative to the 0.1 thick shaft of the mesh, whose half is 0.05: a radius of 0.1 gives a scale
  // of 2. The floor of 0.01 keeps a shaft of zero radius from vanishing.
  const Vector3 shaft = Vector3::one * (Mathf::Max(Radius, 0.01f) / 0.05f) * s;
  // Length goes into y because the cone points up +y before the tip's rotation. A radius of 0.1
  // and a length of 0.2 give the scale 1.
  const Vector3 tip{ArrowRadius / 0.1f * s, ArrowLength / 0.2f * s, ArrowRadius / 0.1f * s};
  for (Variant& variant : m_models) {
    for (std::size_t a = 0; a < 3; ++a) {
      if (!variant.start[a] || !variant.middle[a] || !variant.end[a] || !variant.tip[a]) continue;
      variant.start[a]->SetLocalPosition(kAxes[a] * (quad * s));
      // Halfway between the square's edge and the arrow: with a square of 0.2, a length of 1 and
      // scale 1 this is 0.6, where the mesh has its shaft.
      variant.middle[a]->SetLocalPosition(kAxes[a] * ((quad + Length) * 0.5f * s));
      variant.middle[a]->SetLocalScale(shaft);
      variant.end[a]->SetLocalPosition(kAxes[a] * (Length * s));
      variant.tip[a]->SetLocalPosition(kAxes[a] * (Length * s));
      variant.tip[a]->SetLocalScale(tip);
    }
    if (variant.planes) variant.planes->SetLocalScale(Vector3::one * (quad * s));
  }
}

void PositionHandleModel::ShowParts() {
  for (int i = 0; i < kVariantCount; ++i) {
    const Variant& variant = m_models[static_cast<std::size_t>(i)];
    // In snap mode every variant is hidden, and the arrows and the square take their place.
    if (variant.root) variant.root->SceneObject()->SetActive(!m_isVertexSnapping && i == m_variantIndex);
  }
  if (m_snapArrows) m_snapArrows->SceneObject()->SetActive(m_isVertexSnapping && !LockObj()->IsPositionLocked());
  if (m_screenSquare) m_screenSquare->SceneObject()->SetActive(m_isVertexSnapping);
}

// Variant roots differ from the model only by their mirroring, so a product by component is
// enough: a bone at (0.2, 0, 0) in variant 1 is at (-0.2, 0, 0) here. The colliders hang beside
// the variants and do not inherit that mirroring. Both transforms must exist; ResizeColliders
// checks them first.
Vector3 PositionHandleModel::InModel(const Variant& variant, const VornEngine::Transform* bone) const {
  return Vector3::Scale(variant.root->LocalScale(), bone->LocalPosition());
}

void PositionHandleModel::ResizeColliders() {
  const Variant& variant = m_models[static_cast<std::size_t>(m_variantIndex)];
  if (!variant.root) return;
  const float margin = SelectionMargin();
  const float s = ModelScale();
  std::array<Vector3, 3> starts{};
  for (std::size_t a = 0; a < 3; ++a) {
    if (!variant.start[a] || !variant.tip[a]) return;
    starts[a] = InModel(variant, variant.start[a].Get());
    const Vector3 direction = Vector3::Scale(variant.root->LocalScale(), kAxes[a]);
    // From the square's edge to the arrow's point: with scale 1, a square of 0.2, a length of 1
    // and an arrow of 0.2, the X box runs from 0.2 to 1.2, so its centre is at 0.7 and its length
    // is 1.
    const Vector3 tipEnd = InModel(variant, variant.tip[a].Get()) + direction * (ArrowLength * s);
    if (VornEngine::BoxCollider* box = m_axisColliders[a].Get()) {
      const Vector3 thickness = (Vector3::one - kAxes[a]) * (2 * ArrowRadius * margin);
      box->SetCenter((starts[a] + tipEnd) * 0.5f);
      // A mirrored axis gives a negative difference, hence the absolute value; a box size must not
      // be negative.
      box->SetSize(Vector3::Scale(Abs(tipEnd - starts[a]), kAxes[a]) + thickness);
    }
  }
  // XY, XZ, YZ: the normal axes Z, Y, X.
  const std::size_t planeAxes[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
  // The floor keeps a model scale of zero from causing a division by zero.
  const float span = margin / Mathf::Max(s, 1e-5f);
  for (std::size_t p = 0; p < 3; ++p) {
    VornEngine::BoxCollider* box = m_planeColliders[p].Get();
    if (!box) continue;
    // The sum of two starts is the corner opposite the origin. With starts (0.2, 0, 0) and (0,
    // 0.2, 0), scale 1 and margin 1, the box is centred at (0.1, 0.1, 0) and 0.2 wide both ways.
    const Vector3 corner = (starts[planeAxes[p][0]] + starts[planeAxes[p][1]]) * span;
    box->SetCenter(corner * 0.5f);
    box->SetSize(Abs(corner) + kAxes[planeAxes[p][2]] * (2 * Radius));
  }
  if (m_snapCollider) {
    m_snapCollider->SetCenter(Vector3::zero);
    // The X start can stand for all three, since RescaleBones puts them equally far from the
    // origin.
    m_snapCollider->SetRadius(starts[0].Magnitude() * margin);
  }
}

// The sphere and the boxes are never enabled together, which matches the parts HitTest tests in
// each mode.
void PositionHandleModel::EnableColliders() {
  for (const auto& box : m_axisColliders) {
    if (box) box->SetEnabled(m_useColliders && !m_isVertexSnapping);
  }
  for (const auto& box : m_planeColliders) {
    if (box) box->SetEnabled(m_useColliders && !m_isVertexSnapping);
  }
  if (m_snapCollider) m_snapCollider->SetEnabled(m_useColliders && m_isVertexSnapping);
}

void PositionHandleModel::SetColors() {
  const QvHColors colors = *Colors();
  const QvCommon::LockObject& lock = *LockObj();
  const bool locked[] = {lock.PositionX(), lock.PositionY(), lock.PositionZ()};
  const Color32 axisColors[] = {colors.XColor, colors.YColor, colors.ZColor};
  // The plane perpendicular to each axis is locked when either of its own axes is.
  const bool planeLocked[] = {locked[1] || locked[2], locked[0] || locked[2], locked[0] || locked[1]};
  const RuntimeHandleAxis selected = SelectedAxis();
  const RuntimeHandleAxis axisParts[] = {RuntimeHandleAxis::X, RuntimeHandleAxis::Y, RuntimeHandleAxis::Z};
  const std::size_t planeOf[] = {2, 1, 0};  // XY, XZ, YZ selected -> the plane perpendicular to Z, Y, X
  const RuntimeHandleAxis planeBySelection[] = {RuntimeHandleAxis::XY, RuntimeHandleAxis::XZ, RuntimeHandleAxis::YZ};

  // All variants are painted, hidden ones too, so ChooseVariant can switch between them without
  // repainting.
  for (const Variant& variant : m_models) {
    std::vector<VornEngine::Material*> m = OwnMaterials(variant.renderer.Get());
    // The material indices below reach up to 11, so a renderer with fewer materials is passed
    // over.
    if (m.size() < 12) continue;
    for (std::size_t a = 0; a < 3; ++a) {
      PaintAxisPart(m[kXMaterial + a], axisColors[a], locked[a], colors);
      PaintAxisPart(m[kXArrowMaterial + a], axisColors[a], locked[a], colors);
      PaintAxisPart(m[kXQuadMaterial + a], axisColors[a], planeLocked[a], colors);
      PaintAxisPart(m[kXQuadFillMaterial + a], WithAlpha(axisColors[a], m_quadTransparency), planeLocked[a], colors);
    }
    // Runs after the base colours, which it overwrites; a locked axis keeps its own paint even
    // when selected.
    for (std::size_t a = 0; a < 3; ++a) {
      if (selected == axisParts[a] && !locked[a]) {
        Paint(m[kXMaterial + a], colors.SelectionColor);
        Paint(m[kXArrowMaterial + a], colors.SelectionColor);
      }
    }
    // A selected plane lights up its two axes and its square: for XZ the normal is Y, so the X and
    // Z shafts and arrows and the square perpendicular to Y are painted.
    for (std::size_t p = 0; p < 3; ++p) {
      const std::size_t normal = planeOf[p];
      if (selected != planeBySelection[p] || planeLocked[normal]) continue;
      for (std::size_t a = 0; a < 3; ++a) {
        if (a == normal) continue;
        Paint(m[kXMaterial + a], colors.SelectionColor);
        Paint(m[kXArrowMaterial + a], colors.SelectionColor);
      }
      Paint(m[kXQuadMaterial + normal], colors.SelectionColor);
      Paint(m[kXQuadFillMaterial + normal], WithAlpha(colors.SelectionColor, m_quadTransparency));
    }
  }
  const std::vector<VornEngine::Material*> arrows = OwnMaterials(m_snapArrows.Get());
  for (std::size_t a = 0; a < 3 && a < arrows.size(); ++a) PaintAxisPart(arrows[a], axisColors[a], locked[a], colors);
  const std::vector<VornEngine::Material*> square = OwnMaterials(m_screenSquare.Get());
  if (!square.empty()) {
    const bool snapSelected = selected == RuntimeHandleAxis::Snap && !lock.IsPositionLocked();
    Paint(square[0], snapSelected ? colors.SelectionColor : colors.AltColor);
  }
}

}  // namespace Arbelt::QvHandles
