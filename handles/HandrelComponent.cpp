/*
 * Builds and owns the materials and meshes that handles are drawn with, and shares one component
 * among those that ask for it. InitializeIfRequired hands out that instance, finding or creating
 * it on first demand. Initialize builds everything from the colour table, the handle scale and the
 * Z direction, and Cleanup destroys it again. Because those settings are baked into the meshes, a
 * change needs the pair run in that order: OnUpdate does so for scale and Z direction,
 * ApplySettings on request. The grid and image mesh builders stand apart and leave their results
 * to the caller.
 */
#include "handles/HandrelComponent.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "scene_view/base/GraphicsUtility.h"

namespace Arbelt::QvHandles {

using VornEngine::Color;
using VornEngine::CombineInstance;
using VornEngine::Material;
using VornEngine::Matrix4x4;
using VornEngine::Mesh;
using VornEngine::MeshTopology;
using VornEngine::Quaternion;
using VornEngine::Ref;
using VornEngine::Vector3;
using QvCommon::GraphicsUtility;

// Set by InitializeIfRequired and emptied when that same component is destroyed.
VornEngine::Ref<HandrelComponent> HandrelComponent::m_instance;

namespace {

// "white" in the materials table: the material's own colour.
Material* NewMaterial(const char* shaderName, const Color& color) {
  Material* material = Material::Create(VornEngine::Shader::Find(shaderName));
  material->SetColor(color);
  return material;
}

Material* NewShapeMaterial(const Color& color) {
  Material* material = NewMaterial("Arbelt/QvHandles/Shape", color);
  material->SetFloat("_ZTest", 4);
  material->SetFloat("_ZWrite", 1);
  return material;
}

Material* NewLetterMaterial(const char* imageName) {
  Material* material = NewMaterial("Arbelt/QvCommon/Billboard", Color::white);
  material->SetMainTexture(VornEngine::Resources::Load<VornEngine::Texture2D>(imageName));
  return material;
}

// The pieces placed by their matrices and merged into one submesh, with normals for the lit look of the heads.
Mesh* Combined(const char* name, const std::vector<CombineInstance>& pieces) {
  Mesh* mesh = Mesh::Create();
  mesh->SetName(name);
  mesh->CombineMeshes(pieces, true, true);
  mesh->RecalculateNormals();
  return mesh;
}

// The cones only feed the combination.
void DestroyPieces(const std::vector<CombineInstance>& pieces) {
  for (const CombineInstance& piece : pieces) VornEngine::Object::DestroyImmediate(piece.mesh);
}

// Bakes the placement into the vertices, so the arrow head already sits at the end of its axis
// when it is drawn. The source cone is destroyed after the merge; only the returned mesh lives on.
Mesh* Cone(const Color& color, float scale, const Matrix4x4& placement) {
  Mesh* cone = GraphicsUtility::CreateCone(color, scale);
  std::vector<CombineInstance> pieces{{cone, 0, placement}};
  Mesh* mesh = Combined("Arrow", pieces);
  DestroyPieces(pieces);
  return mesh;
}

// std::to_chars writes the shortest text that reads back as the same float and ignores the locale:
// 0.5 gives "0.5". Such text fits well within 32 characters, so the result's error code is not
// looked at.
std::string NumberText(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

// Starts with a table so that Initialize can dereference m_colors without a check; SetColors keeps
// this true by refusing null.
HandrelComponent::HandrelComponent() : m_colors(std::make_shared<QvHColors>()) {}

// ---- Settings ----

void HandrelComponent::SetColors(std::shared_ptr<QvHColors> colors) {
  // Thrown before the assignment, so the old table stays in use. A new table does not recolour
  // meshes already built; that takes ApplySettings or another rebuild.
  if (!colors) throw VornEngine::ArgumentNullException("The handles need a colour table.", "colors");
  m_colors = std::move(colors);
}

void HandrelComponent::ApplySettings() {
  // Cleanup has to come first: Initialize overwrites the fields, and the old objects could then no
  // longer be reached to destroy them.
  Cleanup();
  Initialize();
}

Vector3 HandrelComponent::Forward() const { return m_invertZAxis ? Vector3{0, 0, -1} : Vector3{0, 0, 1}; }

// ---- The shared instance ----

void HandrelComponent::InitializeIfRequired(Ref<HandrelComponent>& handles) {
  // A reference that is already filled is kept. Otherwise the order is the known instance, then
  // one found in the scene, and only then a new object, placed under the editor's root if there is
  // one.
  if (handles) return;
  if (!m_instance) m_instance = VornEngine::FindFirst<HandrelComponent>();
  if (!m_instance) {
    QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    VornEngine::SceneObject* object = VornEngine::SceneObject::Create("HandrelComponent");
    if (editor != nullptr && editor->Root() != nullptr) object->Transform()->SetParent(editor->Root(), false);
    m_instance = object->AddComponent<HandrelComponent>();
  }
  handles = m_instance;
}

float HandrelComponent::GetScreenScale(const Vector3& position, const VornEngine::Camera& camera) {
  return GraphicsUtility::GetScreenScale(position, camera);
}

// ---- Lifecycle ----

void HandrelComponent::OnCreate() {
  // Remembers the values the first build uses, so the first OnUpdate does not build everything a
  // second time.
  m_oldHandleScale = m_handleScale;
  m_oldInvertZAxis = m_invertZAxis;
  Initialize();
}

void HandrelComponent::OnUpdate() {
  // Only the scale and the Z direction are watched. A change in the colour table goes unnoticed
  // here.
  if (m_handleScale == m_oldHandleScale && m_invertZAxis == m_oldInvertZAxis) return;
  m_oldHandleScale = m_handleScale;
  m_oldInvertZAxis = m_invertZAxis;
  Cleanup();
  Initialize();
}

void HandrelComponent::OnDestroy() {
  // Another component of this type may be destroyed while the shared one lives on, so the
  // reference is emptied only by its own holder.
  if (m_instance.Get() == this) m_instance = nullptr;
  Cleanup();
}

// ---- Building and releasing ----

void HandrelComponent::Initialize() {
  // Expects empty fields, as after construction or Cleanup. Each object created here is stored in
  // a field that Cleanup lists.
  const QvHColors& colors = *m_colors;
  const float hs = m_handleScale;
  const Vector3 forward = Forward();

  m_linesMaterial = NewMaterial("Arbelt/QvCommon/LineBillboard", Color::white);
  m_linesMaterial->SetFloat("_Scale", hs);
  m_linesClipMaterial = NewMaterial("Arbelt/QvHandles/LineBillboardClip", Color::white);
  m_linesClipMaterial->SetFloat("_Scale", hs);
  m_linesClipUsingClipPlaneMaterial = NewMaterial("Arbelt/QvHandles/VertexColorClipUsingClipPlane", Color::white);
  m_linesBillboardMaterial = NewMaterial("Arbelt/QvHandles/LineBillboard", Color::white);
  m_linesBillboardMaterial->SetFloat("_Scale", hs);
  m_shapesMaterialZTest = NewShapeMaterial(Color::white);
  m_shapesMaterialZTestOffset = NewShapeMaterial(Color::white);
  m_shapesMaterialZTestOffset->SetFloat("_OFactors", -1);
  m_shapesMaterialZTestOffset->SetFloat("_OUnits", -1);
  const Color transparentWhite{1, 1, 1, 0};
  m_shapesMaterialZTest2 = NewShapeMaterial(transparentWhite);
  m_shapesMaterialZTest3 = NewShapeMaterial(transparentWhite);
  m_shapesMaterialZTest4 = NewShapeMaterial(transparentWhite);
  m_xMaterial = NewLetterMaterial("Arbelt.Handrel.x");
  m_yMaterial = NewLetterMaterial("Arbelt.Handrel.y");
  m_zMaterial = NewLetterMaterial("Arbelt.Handrel.z");
  m_unlitColorMaterial = Material::Create(VornEngine::Shader::Find("Hidden/QvCommon/UnlitColor"));

  Mesh* axes = Mesh::Create();
  axes->SetName("Axes");
  // Each axis has its own pair of vertices and its own submesh, so the three lines can be drawn
  // separately. For k = 1 the indices are 2 and 3: the line from the origin to (0, 0.95, 0).
  axes->SetVertices({Vector3::zero, Vector3{0.95f, 0, 0}, Vector3::zero, Vector3{0, 0.95f, 0}, Vector3::zero,
                     forward * 0.95f});
  axes->SetSubMeshCount(3);
  for (int k = 0; k < 3; ++k) axes->SetIndices({2 * k, 2 * k + 1}, MeshTopology::Lines, k);
  Axes = axes;

  // The Y head is placed without a turn, so the other two are turned from +Y: 90 degrees about X
  // leads to +Z, -90 to -Z, and -90 about Z leads to +X. The sign must agree with Forward, or the
  // Z head would sit on one side and point to the other.
  const Quaternion zTurn = Quaternion::Euler(m_invertZAxis ? -90.0f : 90.0f, 0, 0);
  const Matrix4x4 yPlace = Matrix4x4::TRS(Vector3{0, hs, 0}, Quaternion::identity, Vector3::one);
  const Matrix4x4 xPlace = Matrix4x4::TRS(Vector3{hs, 0, 0}, Quaternion::Euler(0, 0, -90), Vector3::one);
  const Matrix4x4 zPlace = Matrix4x4::TRS(forward * hs, zTurn, Vector3::one);
  const Color selection = colors.SelectionColor;
  const Color disabled = colors.DisabledColor;
  SelectionArrowY = Cone(selection, hs, yPlace);
  DisabledArrowY = Cone(disabled, hs, yPlace);
  ArrowY = Cone(colors.YColor, hs, yPlace);
  SelectionArrowX = Cone(selection, hs, xPlace);
  DisabledArrowX = Cone(disabled, hs, xPlace);
  ArrowX = Cone(colors.XColor, hs, xPlace);
  SelectionArrowZ = Cone(selection, hs, zPlace);
  DisabledArrowZ = Cone(disabled, hs, zPlace);
  ArrowZ = Cone(colors.ZColor, hs, zPlace);
  // New cones are needed here because Cone has already destroyed the ones it merged. This mesh
  // holds all three heads in their normal colours, for drawing them in one go.
  const std::vector<CombineInstance> heads{{GraphicsUtility::CreateCone(colors.YColor, hs), 0, yPlace},
                                           {GraphicsUtility::CreateCone(colors.XColor, hs), 0, xPlace},
                                           {GraphicsUtility::CreateCone(colors.ZColor, hs), 0, zPlace}};
  Arrows = Combined("Arrows", heads);
  DestroyPieces(heads);

  Quad = GraphicsUtility::CreateWireQuad(0.2f * hs, 0.2f * hs);
  // The squares are always built on +Z; the side they are drawn on is chosen per draw.
  const std::vector<Vector3> squareCorners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                           {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
  Mesh* quads = Mesh::Create();
  quads->SetName("Quads");
  quads->SetVertices(squareCorners);
  quads->SetSubMeshCount(3);
  // The squares share the origin corner and lie in the XY, XZ and YZ planes, in that order.
  // Submesh 0, for example, runs (0,0,0), (0,1,0), (1,1,0), (1,0,0).
  quads->SetIndices({0, 2, 4, 1}, MeshTopology::Quads, 0);
  quads->SetIndices({0, 1, 5, 3}, MeshTopology::Quads, 1);
  quads->SetIndices({0, 3, 6, 2}, MeshTopology::Quads, 2);
  Quads = quads;
  Mesh* wireQuads = Mesh::Create();
  wireQuads->SetName("WireQuads");
  wireQuads->SetVertices(squareCorners);
  wireQuads->SetSubMeshCount(3);
  // The same squares in the same submesh order, as outlines: four edges need eight indices, and
  // the last pair leads back to the origin.
  wireQuads->SetIndices({0, 2, 2, 4, 4, 1, 1, 0}, MeshTopology::Lines, 0);
  wireQuads->SetIndices({0, 1, 1, 5, 5, 3, 3, 0}, MeshTopology::Lines, 1);
  wireQuads->SetIndices({0, 3, 3, 6, 6, 2, 2, 0}, MeshTopology::Lines, 2);
  WireQuads = wireQuads;

  const auto handleCube = [hs](const Color& color) {
    return GraphicsUtility::CreateCube(color, Vector3::zero, hs, 0.1f, 0.1f, 0.1f);
  };
  SelectionCube = handleCube(selection);
  DisabledCube = handleCube(disabled);
  CubeX = handleCube(colors.XColor);
  CubeY = handleCube(colors.YColor);
  CubeZ = handleCube(colors.ZColor);
  CubeUniform = handleCube(colors.AltColor);

  // The handle scale is not used from here on; the circles and the scene gizmo meshes have fixed
  // sizes.
  WireCircle = GraphicsUtility::CreateWireCircle(1, 64);
  WireCircle11 = GraphicsUtility::CreateWireCircle(1.1f, 64);

  // Built along +Y and turned about X, so it lies along +Z whatever m_invertZAxis says.
  SceneGizmoSelectedAxis = CreateSceneGizmoHalfAxis(selection, Quaternion::Euler(90, 0, 0));
  SceneGizmoXAxis = CreateSceneGizmoAxis(colors.XColor, colors.AltColor, Quaternion::Euler(0, 0, -90));
  SceneGizmoYAxis = CreateSceneGizmoAxis(colors.YColor, colors.AltColor, Quaternion::identity);
  SceneGizmoZAxis = CreateSceneGizmoAxis(colors.ZColor, colors.AltColor, zTurn);
  SceneGizmoCube = GraphicsUtility::CreateCube(colors.AltColor, Vector3::zero, 1, 1, 1, 1);
  SceneGizmoSelectedCube = GraphicsUtility::CreateCube(selection, Vector3::zero, 1, 1, 1, 1);
  SceneGizmoQuad = GraphicsUtility::CreateQuad(1, 1);
}

void HandrelComponent::Cleanup() {
  // Emptying the field after the destruction lets Cleanup run twice, or before anything was built,
  // without destroying an object again.
  const auto release = [](auto& field) {
    if (field) VornEngine::Object::DestroyImmediate(field.Get());
    field = nullptr;
  };
  // A material added to Initialize must be added here too, or every rebuild leaves the previous
  // one behind. The same holds for the mesh list below.
  for (Ref<Material>* material :
       {&m_linesMaterial, &m_linesClipMaterial, &m_linesClipUsingClipPlaneMaterial, &m_linesBillboardMaterial,
        &m_shapesMaterialZTest, &m_shapesMaterialZTestOffset, &m_shapesMaterialZTest2, &m_shapesMaterialZTest3,
        &m_shapesMaterialZTest4, &m_xMaterial, &m_yMaterial, &m_zMaterial, &m_unlitColorMaterial}) {
    release(*material);
  }
  for (Ref<Mesh>* mesh :
       {&Axes, &ArrowY, &SelectionArrowY, &DisabledArrowY, &ArrowX, &SelectionArrowX, &DisabledArrowX, &ArrowZ,
        &SelectionArrowZ, &DisabledArrowZ, &Arrows, &Quad, &Quads, &WireQuads, &SelectionCube, &DisabledCube,
        &CubeX, &CubeY, &CubeZ, &CubeUniform, &WireCircle, &WireCircle11, &SceneGizmoSelectedAxis,
        &SceneGizmoXAxis, &SceneGizmoYAxis, &SceneGizmoZAxis, &SceneGizmoCube, &SceneGizmoSelectedCube,
        &SceneGizmoQuad}) {
    release(*mesh);
  }
}

// Works in two merges. The first sets both cones on the Y axis, the axis colour at +0.1 and the
// other colour at -0.1; the second turns the pair as a whole. For X, the turn of -90 degrees about
// Z moves (0, 0.1, 0) to (0.1, 0, 0).
Mesh* HandrelComponent::CreateSceneGizmoAxis(const Color& axisColor, const Color& altColor,
                                             const Quaternion& rotation) {
  const std::vector<CombineInstance> cones{
      {GraphicsUtility::CreateCone(axisColor, 1), 0,
       Matrix4x4::TRS(Vector3{0, 0.1f, 0}, Quaternion::Euler(180, 0, 0), Vector3::one)},
      {GraphicsUtility::CreateCone(altColor, 1), 0,
       Matrix4x4::TRS(Vector3{0, -0.1f, 0}, Quaternion::identity, Vector3::one)}};
  Mesh* both = Mesh::Create();
  both->CombineMeshes(cones, true, true);
  DestroyPieces(cones);
  const std::vector<CombineInstance> turned{
      {both, 0, Matrix4x4::TRS(Vector3::zero, rotation, Vector3::one)}};
  Mesh* mesh = Combined("SceneGizmoAxis", turned);
  // Destroys the unturned pair, which served only as input to the second merge.
  DestroyPieces(turned);
  return mesh;
}

// The same two merges with only the cone on the positive side.
Mesh* HandrelComponent::CreateSceneGizmoHalfAxis(const Color& color, const Quaternion& rotation) {
  const std::vector<CombineInstance> cone{
      {GraphicsUtility::CreateCone(color, 1), 0,
       Matrix4x4::TRS(Vector3{0, 0.1f, 0}, Quaternion::Euler(180, 0, 0), Vector3::one)}};
  Mesh* placed = Mesh::Create();
  placed->CombineMeshes(cone, true, true);
  DestroyPieces(cone);
  const std::vector<CombineInstance> turned{
      {placed, 0, Matrix4x4::TRS(Vector3::zero, rotation, Vector3::one)}};
  Mesh* mesh = Combined("SceneGizmoHalfAxis", turned);
  DestroyPieces(turned);
  return mesh;
}

// ---- Grid and image meshes ----

Mesh* HandrelComponent::CreateGridMesh(const Color& color, float spacing, int linesCount) {
  // The mesh is not kept in a field, so Cleanup does not reach it and the caller has to destroy
  // it.
  Mesh* mesh = Mesh::Create();
  mesh->SetName("Grid " + NumberText(spacing));
  const int h = linesCount / 2;
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  // Each step adds four vertices and there are 2h steps, hence 8h. The max matters for a negative
  // linesCount, which would otherwise turn into a huge size.
  vertices.reserve(static_cast<std::size_t>(8 * std::max(h, 0)));
  for (int i = -h; i < h; ++i) {
    // Each step adds one line along Z and one along X. With spacing 0.5 and linesCount 4, h is 2
    // and edge is 1; for i = -1 the lines run from (-0.5, 0, -1) to (-0.5, 0, 1) and from (-1, 0,
    // -0.5) to (1, 0, -0.5).
    const float along = spacing * static_cast<float>(i);
    const float edge = spacing * static_cast<float>(h);
    vertices.push_back({along, 0, -edge});
    vertices.push_back({along, 0, edge});
    vertices.push_back({-edge, 0, along});
    vertices.push_back({edge, 0, along});
  }
  // Vertices were added in pairs of line ends, so counting upwards already gives the right lines.
  for (int i = 0; i < static_cast<int>(vertices.size()); ++i) indices.push_back(i);
  mesh->SetVertices(vertices);
  mesh->SetColors(std::vector<Color>(vertices.size(), color));
  mesh->SetIndices(indices, MeshTopology::Lines, 0);
  return mesh;
}

// A square of side 1 centred on the origin, two triangles sharing the diagonal from corner 0 to
// corner 2. The texture coordinates follow the vertex order, so (-0.5, -0.5) gets (0, 0) and (0.5,
// 0.5) gets (1, 1). As with the grid, the caller owns the mesh.
Mesh* HandrelComponent::CreateRawImageMesh() {
  Mesh* mesh = Mesh::Create();
  mesh->SetName("Quad");
  mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  return mesh;
}

}  // namespace Arbelt::QvHandles
