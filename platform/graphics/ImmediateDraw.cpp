/*
 * Collects vertices between Begin and End into reused meshes and sends them to the current device
 * as draw commands. One static state is shared by all the calls. BeginPostRender opens the time in
 * which drawing is allowed and EndPostRender closes it; in between, setting a material's pass
 * stores a command that End and DrawMesh copy and complete with mesh, matrix and culling. NewFrame
 * lets the meshes be used again from the first.
 */
#include "platform/graphics/ImmediateDraw.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/DrawCommand.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/graphics/IGraphicsDevice.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/VertexUpdate.h"

namespace VornEngine {

namespace {

struct ImmediateState {
  bool allowed = false;
  bool invertCulling = false;
  std::vector<Matrix4x4> stack;
  Matrix4x4 matrix = Matrix4x4::identity;
  // The pass SetPass made current, with its values as they were then.
  std::optional<DrawCommand> pass;
  // Holds a value only between Begin and End; Vertex and DrawMesh test it to know whether a
  // primitive is open.
  std::optional<MeshTopology> mode;
  VornEngine::Color color = VornEngine::Color::white;
  std::vector<Vector3> vertices;
  std::vector<VornEngine::Color> colors;
  // Reused frame after frame, so that recorded draws of this frame keep meshes that still hold what they drew.
  std::vector<Ref<Mesh>> meshes;
  // Meshes handed out since NewFrame, and so also the index of the next one to hand out.
  std::size_t meshesUsed = 0;
};

ImmediateState& State() {
  static ImmediateState state;
  return state;
}

bool Allowed(const char* call) {
  if (State().allowed) return true;
  Debug::LogError(std::string("ImmediateDraw::") + call +
                  " is only allowed in OnPostRender, while a camera renders; nothing is drawn.");
  return false;
}

Mesh& NextMesh() {
  ImmediateState& state = State();
  std::erase_if(state.meshes, [](const Ref<Mesh>& mesh) { return !mesh; });
  // Dropping destroyed meshes can leave the count past the end. With 3 of 3 used and one
  // destroyed, the count falls to 2, which equals the size, so a new mesh is made.
  if (state.meshesUsed >= state.meshes.size()) state.meshesUsed = state.meshes.size();
  if (state.meshesUsed == state.meshes.size()) {
    Mesh* made = Mesh::Create();
    made->SetName("Immediate");
    made->SetHideFlags(HideFlags::HiddenAndNotSaved);
    made->MarkDynamic();
    state.meshes.emplace_back(made);
  }
  return *state.meshes[state.meshesUsed++];
}

// Zero marks a topology that Begin refuses. End divides by this number, so Begin must keep such
// modes out.
int VerticesPerPrimitive(MeshTopology mode) {
  switch (mode) {
    case MeshTopology::Lines: return 2;
    case MeshTopology::Triangles: return 3;
    case MeshTopology::Quads: return 4;
    default: return 0;
  }
}

// Bit for bit: the engine's == forgives tiny differences, which would leave a vertex a hair from where it was put.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const VornEngine::Color& a, const VornEngine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Writes the primitive's vertices into the mesh it had last frame: the moved ones alone (the GL buffers take only
// their ranges), the colours only when one changed.
void Rewrite(Mesh& mesh) {
  ImmediateState& state = State();
  // End calls this only when the mesh has as many vertices as were collected, so held[i] exists
  // for every i.
  const std::vector<Vector3>& held = mesh.VertexData();
  std::vector<int> moved;
  std::vector<Vector3> positions;
  for (std::size_t i = 0; i < state.vertices.size(); ++i)
    if (!Same(held[i], state.vertices[i])) {
      moved.push_back(static_cast<int>(i));
      positions.push_back(state.vertices[i]);
    }
  if (moved.size() == state.vertices.size()) {
    mesh.SetVertices(state.vertices);
  } else if (!moved.empty()) {
    VertexUpdate update;
    // Positions run parallel to the indices in moved: if vertices 2 and 5 changed, moved is {2, 5}
    // and positions has two entries, the first for vertex 2.
    update.positions = &positions;
    update.packed = true;
    mesh.UpdateVertices(moved, update);
  }
  const std::vector<VornEngine::Color>& colors = mesh.ColorData();
  // Lists of different lengths also compare as unequal, so a mesh holding no colours gets them
  // here.
  if (!std::equal(colors.begin(), colors.end(), state.colors.begin(), state.colors.end(),
                  [](const auto& a, const auto& b) { return Same(a, b); }))
    mesh.SetColors(state.colors);
}

// Needs a pass to be set, which End and DrawMesh check before they call it.
void Submit(Mesh& mesh, int submesh) {
  ImmediateState& state = State();
  DrawCommand command = *state.pass;
  command.mesh = &mesh;
  // Read after the mesh was filled, so the command carries the version of the contents it draws.
  command.meshVersion = mesh.Version();
  command.submesh = submesh;
  command.topology = mesh.GetTopology(submesh);
  command.matrix = state.matrix;
  // A mirroring matrix reverses the winding of triangles. A scale of (-1, 1, 1) has determinant -1
  // and flips culling; with invertCulling on as well, the two cancel out.
  command.flipCulling = (state.matrix.Determinant() < 0) != state.invertCulling;
  GraphicsDevices::Current().Draw(command);
}

}  // namespace

// ---- Matrices ----

void ImmediateDraw::PushMatrix() {
  if (Allowed("PushMatrix")) State().stack.push_back(State().matrix);
}

void ImmediateDraw::PopMatrix() {
  if (!Allowed("PopMatrix")) return;
  ImmediateState& state = State();
  // An unmatched pop keeps the current matrix.
  if (state.stack.empty()) {
    Debug::LogError("ImmediateDraw::PopMatrix has no matrix to pop.");
    return;
  }
  state.matrix = state.stack.back();
  state.stack.pop_back();
}

void ImmediateDraw::MultMatrix(const Matrix4x4& matrix) {
  if (Allowed("MultMatrix")) State().matrix = State().matrix * matrix;
}

// ---- Primitives ----

void ImmediateDraw::Begin(MeshTopology mode) {
  if (!Allowed("Begin")) return;
  if (VerticesPerPrimitive(mode) == 0) {
    Debug::LogError("ImmediateDraw::Begin draws lines, triangles or quads only.");
    return;
  }
  ImmediateState& state = State();
  // A second Begin without End discards the vertices collected so far. The current colour carries
  // over.
  state.mode = mode;
  state.vertices.clear();
  state.colors.clear();
}

// Applies to the vertices that follow, across primitives, until BeginPostRender sets white again.
void ImmediateDraw::Color(const VornEngine::Color& color) { State().color = color; }

void ImmediateDraw::Vertex(const Vector3& position) {
  ImmediateState& state = State();
  // Vertices outside Begin and End are dropped without a message, which also covers those after a
  // refused Begin.
  if (!state.mode) return;
  state.vertices.push_back(position);
  state.colors.push_back(state.color);
}

void ImmediateDraw::End() {
  if (!Allowed("End")) return;
  ImmediateState& state = State();
  if (!state.mode) {
    Debug::LogError("ImmediateDraw::End without Begin.");
    return;
  }
  MeshTopology mode = *state.mode;
  // Closed before the checks below, so a failed End does not leave the primitive open and block
  // DrawMesh.
  state.mode.reset();
  if (!state.pass || !state.pass->material) {
    Debug::LogError("ImmediateDraw::End needs a pass set by Material::SetPass; nothing is drawn.");
    return;
  }
  int per = VerticesPerPrimitive(mode);
  // Integer division drops an unfinished last primitive: 8 vertices as triangles give 8 / 3 * 3 =
  // 6, and 2 give 0, which draws nothing.
  std::size_t count = state.vertices.size() / per * per;
  if (count == 0) return;
  state.vertices.resize(count);
  state.colors.resize(count);
  Mesh& mesh = NextMesh();
  // Meshes are handed out in the same order each frame, so an unchanged sequence of primitives
  // meets its own meshes again. With equal count and topology the indices, which simply count up
  // from 0, are already right and only vertex data needs a look.
  if (mesh.VertexCount() == static_cast<int>(count) && mesh.SubMeshCount() == 1 && mesh.GetTopology(0) == mode) {
    Rewrite(mesh);
  } else {
    std::vector<int> indices(count);
    for (std::size_t i = 0; i < count; ++i) indices[i] = static_cast<int>(i);
    mesh.Clear();
    // Set before the indices are, because 16 bits cannot number larger meshes. With 65535 vertices
    // the highest index is 65534, which still fits.
    if (count > 65535) mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetVertices(state.vertices);
    mesh.SetColors(state.colors);
    mesh.SetIndices(std::move(indices), mode, 0);
  }
  Submit(mesh, 0);
}

void ImmediateDraw::DrawMesh(Mesh& mesh, int submesh) {
  if (!Allowed("DrawMesh")) return;
  if (State().mode) {
    Debug::LogError("ImmediateDraw::DrawMesh between Begin and End; nothing is drawn.");
    return;
  }
  if (!State().pass || !State().pass->material) {
    Debug::LogError("ImmediateDraw::DrawMesh needs a pass set by Material::SetPass; nothing is drawn.");
    return;
  }
  // Has to come before Submit, which asks the mesh for this submesh's topology.
  if (submesh < 0 || submesh >= mesh.SubMeshCount()) {
    Debug::LogError("ImmediateDraw::DrawMesh: the mesh has no submesh " + std::to_string(submesh) +
                    "; nothing is drawn.");
    return;
  }
  if (mesh.VertexCount() == 0) return;
  Submit(mesh, submesh);
}

// ---- Global state ----

bool ImmediateDraw::InvertCulling() { return State().invertCulling; }
// Works at any time and is not reset by BeginPostRender, so it lasts until it is set again.
void ImmediateDraw::SetInvertCulling(bool invert) { State().invertCulling = invert; }

// ---- For the render loop ----

void ImmediateDraw::InstallPassHandler() {
  Material::SetPassHandler([](Material& material, int pass) {
    if (!State().allowed) {
      Debug::LogError("The material '" + material.Name() + "' cannot set pass " + std::to_string(pass) +
                      ": immediate drawing is only allowed in OnPostRender, while a camera renders.");
      return false;
    }
    // The null mesh and identity matrix are placeholders that Submit overwrites in its copy for
    // each draw.
    State().pass = MakeDrawCommand(DrawSource::Immediate, nullptr, 0, Matrix4x4::identity, material, nullptr, pass);
    return true;
  });
}

// Gives each camera a fresh matrix, pass and colour. It leaves meshesUsed alone: a second camera
// in the same frame would otherwise rewrite meshes that the first camera's recorded draws still
// refer to.
void ImmediateDraw::BeginPostRender() {
  ImmediateState& state = State();
  state.allowed = true;
  state.stack.clear();
  state.matrix = Matrix4x4::identity;
  state.pass.reset();
  state.mode.reset();
  state.color = VornEngine::Color::white;
}

void ImmediateDraw::EndPostRender() {
  ImmediateState& state = State();
  state.allowed = false;
  // Dropping the pass means that the next camera's drawing must set its own, and nothing held by
  // the command is kept alive by it.
  state.pass.reset();
  state.mode.reset();
}

// Belongs between frames, not between cameras, since from here on the meshes already drawn may be
// rewritten.
void ImmediateDraw::NewFrame() { State().meshesUsed = 0; }

}  // namespace VornEngine
