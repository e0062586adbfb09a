/*
 * Links the UV editor's selection with the drawing, the handles and the pointer of the UV window.
 * It keeps one ManualUVRenderer per selected mesh, and events from the tool and the UV editor
 * reload, recolour or move what those renderers draw. In the other direction, handle drags, clicks
 * and box selections become calls on the UV editor, and the drawing is updated from the editor's
 * events, not by the input code. A mesh's data has to be loaded before its selection is coloured,
 * because loading resets colours and flags.
 */
#include "mesh/uv_window/ManualUVSceneComponent.h"

#include <algorithm>
#include <limits>

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/Pointer.h"
#include "core/RuntimeCameraWindow.h"
#include "core/RuntimeTools.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "mesh/PKMath.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/input/KeyCode.h"
#include "scene_view/BoxSelection.h"
#include "scene_view/base/IQvECamera.h"
#include "scene_view/base/IRenderersCache.h"

namespace Arbelt::PlykitIntegration {

using DeDudaziv::PlykitToolMode;
using VornEngine::Color;
using VornEngine::Vector2;
using VornEngine::Vector3;
using RenderMode = ManualUVRenderer::RenderMode;

namespace {

// Compares the squared distance over all four channels, so colours less than 0.00001 apart count
// as equal.
bool SameColor(const Color& a, const Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Edges can name a face outside the list; such a face counts as automatic.
bool IsManualFace(const std::vector<PKFace>& faces, int face) {
  return face >= 0 && face < static_cast<int>(faces.size()) && faces[face].IsManualUV;
}

}  // namespace

// The map's key type needs a non-const pointer; the mesh itself is not changed. Null means that
// the mesh has no renderer, and callers then skip it.
ManualUVRenderer* ManualUVSceneComponent::RendererOf(const PKMesh* mesh) const {
  auto found = m_meshToRenderer.find(VornEngine::Ref<PKMesh>(const_cast<PKMesh*>(mesh)));
  return found == m_meshToRenderer.end() ? nullptr : found->second.Get();
}

PlykitToolMode ManualUVSceneComponent::Mode() const { return m_tool ? m_tool->Mode() : PlykitToolMode::Object; }

// ---- Engine steps ----

void ManualUVSceneComponent::AwakeOverride() {
  m_tool = QvCommon::InterfaceRef<DeDudaziv::IPlykitTool>(QvCommon::IOC::Resolve<DeDudaziv::IPlykitTool>());
  m_uvEditor = QvCommon::InterfaceRef<IManualUVEditor>(QvCommon::IOC::Resolve<IManualUVEditor>());
  VornEngine::SceneObject* root = VornEngine::SceneObject::Create(RenderersRootName);
  root->Transform()->SetParent(Transform(), false);
  m_uvRenderersRoot = root;
}

void ManualUVSceneComponent::OnFirstFrame() {
  QvEComponent::OnFirstFrame();
  // The plane z = 0, on which the unselected drawing lies; RayOnPlane intersects the pointer's ray
  // with it.
  m_plane = VornEngine::Plane(Vector3(0, 0, 1), Vector3(0, 0, 0));
  if (auto* window = dynamic_cast<QvCommon::RuntimeCameraWindow*>(Window()))
    m_graphicsCamera = QvCommon::InterfaceRef<QvCommon::IQvECamera>(window->GetGraphicsCamera());
  CreateAndRefreshAll();
  if (m_uvEditor) m_uvEditor->RefreshPivotPoint();
  if (Window())
    m_selectionComponent = QvCommon::InterfaceRef<QvCommon::IRuntimeSelectionComponent>(
        Window()->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>());
  // Comes after the selection component is resolved, since the handles and the box selection are
  // reached through it.
  BindHandles();
}

void ManualUVSceneComponent::OnEnable() {
  // Dropping old connections first means that no event is handled twice if this runs again.
  m_enabledConnections.clear();
  if (m_tool) {
    // The renderers have to exist before MeshSelected or SelectionChanged brings data for them,
    // because both handlers ignore a mesh that has none.
    m_enabledConnections.emplace_back(m_tool->SelectionChanging().Subscribe([this] {
      CreateRenderers();
      RefreshRenderersCache();
    }));
    m_enabledConnections.emplace_back(m_tool->ModeChanged().Subscribe([this](PlykitToolMode) { OnModeChanged(); }));
  }
  if (m_uvEditor) {
    m_enabledConnections.emplace_back(
        m_uvEditor->SelectionChanged().Subscribe([this](const ManualUVSelection& s) { SelectionToRenderer(s); }));
    m_enabledConnections.emplace_back(
        m_uvEditor->MeshSelected().Subscribe([this](const ManualUVSelection& s) { MeshToRenderer(s); }));
    m_enabledConnections.emplace_back(m_uvEditor->UVChanged().Subscribe([this] { OnUVChanged(); }));
    m_uvEditor->RefreshPivotPoint();
  }
  // The camera is unknown at the first enabling, when OnFirstFrame does this work instead. Later
  // enablings catch up on changes missed while the connections were cut.
  if (m_graphicsCamera) CreateAndRefreshAll();
}

// Ends the connections to the tool and the UV editor; those to the handles last until the
// component is destroyed or they are bound again.
void ManualUVSceneComponent::OnDisable() { m_enabledConnections.clear(); }

void ManualUVSceneComponent::OnDestroyOverride() {
  for (const auto& renderer : m_uvRenderers)
    if (renderer) VornEngine::Object::DestroyImmediate(renderer.Get());
  m_uvRenderers.clear();
  m_meshToRenderer.clear();
  m_handleConnections.clear();
}

void ManualUVSceneComponent::OnUpdate() { TapSelection(); }

// The handles record no undo of their own: the UV editor records one step per finished drag.
void ManualUVSceneComponent::BindHandles() {
  m_handleConnections.clear();
  if (!m_selectionComponent || !m_uvEditor) return;
  if (QvCommon::BoxSelection* box = m_selectionComponent->BoxSelection())
    m_handleConnections.emplace_back(
        box->Selection().Subscribe([this](QvCommon::IBoxSelection*, const QvCommon::BoxSelectionArgs&) { BoxSelection(); }));
  // The subscriptions below copy this plain pointer, so the UV editor has to outlive
  // m_handleConnections.
  IManualUVEditor* uv = m_uvEditor.Get();
  // Gives a handle its three links: BeforeDrag to begin, Drag to step and Drop to end. For the
  // position handle these are BeginMove, Move and EndMove. A handle that is missing is skipped.
  const auto bind = [&](QvHandles::BaseHandle* handle, void (IManualUVEditor::*begin)(),
                        void (IManualUVEditor::*step)(), void (IManualUVEditor::*end)()) {
    if (!handle) return;
    handle->EnableUndo = false;
    m_handleConnections.emplace_back(handle->BeforeDrag.Subscribe([uv, begin](QvHandles::BaseHandle*) { (uv->*begin)(); }));
    m_handleConnections.emplace_back(handle->Drag.Subscribe([uv, step](QvHandles::BaseHandle*) { (uv->*step)(); }));
    m_handleConnections.emplace_back(handle->Drop.Subscribe([uv, end](QvHandles::BaseHandle*) { (uv->*end)(); }));
  };
  bind(m_selectionComponent->PositionHandle(), &IManualUVEditor::BeginMove, &IManualUVEditor::Move,
       &IManualUVEditor::EndMove);
  bind(m_selectionComponent->RotationHandle(), &IManualUVEditor::BeginRotate, &IManualUVEditor::Rotate,
       &IManualUVEditor::EndRotate);
  bind(m_selectionComponent->ScaleHandle(), &IManualUVEditor::BeginScale, &IManualUVEditor::Scale,
       &IManualUVEditor::EndScale);
}

// ---- Renderers ----

void ManualUVSceneComponent::CreateAndRefreshAll() {
  CreateRenderers();
  RefreshAllRenderers();
  RefreshRenderersCache();
}

void ManualUVSceneComponent::RefreshRenderersCache() {
  if (m_graphicsCamera && m_graphicsCamera->RenderersCache()) m_graphicsCamera->RenderersCache()->Refresh();
}

// Matches the number of renderers to the selected meshes and pairs them by position, reusing those
// that exist. When the selection goes from A, B to B alone, the second renderer is destroyed and B
// gets the first, which still holds A's data until MeshToRenderer runs for B.
void ManualUVSceneComponent::CreateRenderers() {
  std::vector<PKMesh*> wanted;
  IMeshEditor* editor = m_tool ? m_tool->GetEditor() : nullptr;
  if (editor)
    if (const auto selection = editor->GetSelection()) wanted = selection->GetSelectedMeshes();

  // With no tool, editor or selection the wanted list is empty, and all renderers go.
  while (m_uvRenderers.size() > wanted.size()) {
    if (m_uvRenderers.back()) VornEngine::Object::DestroyImmediate(m_uvRenderers.back().Get());
    m_uvRenderers.pop_back();
  }
  if (m_uvRenderers.size() < wanted.size() && m_uvRenderersRoot) {
    // Inactive while adding, so that each renderer's creation step runs once its window is set.
    m_uvRenderersRoot->SetActive(false);
    while (m_uvRenderers.size() < wanted.size()) {
      auto* renderer = m_uvRenderersRoot->AddComponent<ManualUVRenderer>();
      renderer->SetWindow(Window());
      m_uvRenderers.emplace_back(renderer);
    }
    m_uvRenderersRoot->SetActive(true);
  }

  // Meshes that left the selection lose their entry, so RendererOf answers null for them.
  std::erase_if(m_meshToRenderer, [&](const auto& entry) {
    return std::find(wanted.begin(), wanted.end(), entry.first.Get()) == wanted.end();
  });
  const PlykitToolMode mode = Mode();
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    ManualUVRenderer* renderer = m_uvRenderers[i].Get();
    m_meshToRenderer[VornEngine::Ref<PKMesh>(wanted[i])] = renderer;
    if (!renderer) continue;
    // In other tool modes, such as Object, the renderer keeps the mode it already has.
    if (mode == PlykitToolMode::Vertex) renderer->SetMode(RenderMode::Vertex);
    if (mode == PlykitToolMode::Edge) renderer->SetMode(RenderMode::Edge);
    if (mode == PlykitToolMode::Face) renderer->SetMode(RenderMode::Face);
  }
}

void ManualUVSceneComponent::RefreshAllRenderers() {
  if (!m_uvEditor) return;
  for (const auto& selection : m_uvEditor->Selection()) {
    // Loading comes first: its full refresh resets the colours that the next call then sets.
    MeshToRenderer(*selection);
    SelectionToRenderer(*selection);
  }
}

void ManualUVSceneComponent::MeshToRenderer(const ManualUVSelection& selection) {
  PKMesh* mesh = selection.Mesh();
  ManualUVRenderer* renderer = mesh ? RendererOf(mesh) : nullptr;
  if (!renderer) return;
  std::vector<PKEdge> edges = mesh->Edges();
  ManualUVRenderer::FaceToEdgeMap faceToEdges;
  // Groups edge positions by face: edges with the face indices 0, 0, 1 give 0 to {0, 1} and 1 to
  // {2}.
  for (int j = 0; j < static_cast<int>(edges.size()); ++j) faceToEdges[edges[j].FaceIndex].push_back(j);
  std::vector<Vector2> uv = mesh->Textures();
  // Sized before uv is moved away in the next line, after which its size can't be relied on.
  renderer->SetIsSelected(std::vector<bool>(uv.size(), false));
  renderer->SetUV(std::move(uv));
  renderer->SetEdges(std::move(edges));
  renderer->SetFaceToEdges(std::move(faceToEdges));
  renderer->SetFaces(mesh->Faces());
  // Another mesh can have other element counts, so only a full refresh will do here.
  renderer->Refresh(false, false);
}

// Writes colours and flags straight into the renderer's own lists through references and pushes
// them once at the end. The lists must already have been sized by a full refresh of the same mesh.
void ManualUVSceneComponent::SelectionToRenderer(const ManualUVSelection& selection) {
  PKMesh* mesh = selection.Mesh();
  ManualUVRenderer* renderer = mesh ? RendererOf(mesh) : nullptr;
  if (!renderer) return;
  std::vector<Color>& points = renderer->VertexColors();
  std::vector<Color>& lines = renderer->EdgeColors();
  std::vector<bool>& flags = renderer->IsSelected();
  const std::vector<PKEdge>& edges = renderer->Edges();
  const std::vector<PKFace>& faces = renderer->Faces();
  const auto flag = [&flags](int index, bool value) {
    if (index >= 0 && index < static_cast<int>(flags.size())) flags[index] = value;
  };
  // Edge 3 owns the entries 6 and 7. With onlyWhite set, an entry of any other colour is kept.
  const auto colourLine = [&lines](int edge, const Color& colour, bool onlyWhite) {
    for (std::size_t k = 2 * static_cast<std::size_t>(edge); k < 2 * static_cast<std::size_t>(edge) + 2; ++k)
      if (k < lines.size() && (!onlyWhite || SameColor(lines[k], Color::white))) lines[k] = colour;
  };

  const PlykitToolMode mode = Mode();
  if (mode == PlykitToolMode::Vertex) {
    // Line colours are left alone here, since the full refresh in OnModeChanged has already reset
    // them.
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
      const bool selected = selection.Vertices.count(i) != 0;
      points[i] = selected ? m_selectionColor : Color::white;
      flag(i, selected);
    }
  } else if (mode == PlykitToolMode::Edge) {
    std::fill(flags.begin(), flags.end(), false);
    for (int j = 0; j < static_cast<int>(edges.size()); ++j) {
      const bool selected = selection.Edges.count(j) != 0;
      // Edges of automatic faces keep their colour even when selected, though the flags of their
      // ends are still set.
      if (IsManualFace(faces, edges[j].FaceIndex)) colourLine(j, selected ? m_selectionColor : Color::white, false);
      // A later edge overwrites the flag of an end it shares.
      flag(edges[j].A, selected);
      flag(edges[j].B, selected);
    }
  } else {
    // Reached in face mode and also in the remaining modes such as Object, where the renderer may
    // hold no points; hence the size check on points below.
    std::fill(flags.begin(), flags.end(), false);
    for (int i = 0; i < static_cast<int>(faces.size()); ++i) {
      const bool selected = selection.Faces.count(i) != 0;
      if (faces[i].IsManualUV && i < static_cast<int>(points.size()))
        points[i] = selected ? m_selectionColor : Color::white;
      if (selected)
        for (int index : faces[i].Indexes) flag(index, true);
    }
    // Takes back the last selection's colour. This has to come before the loop below, which
    // recolours white lines only; without it, faces that are no longer selected would stay marked.
    for (Color& colour : lines)
      if (SameColor(colour, m_selectionColor)) colour = Color::white;
    // Automatic faces' red stays red: only white lines take the selection colour.
    for (int face : selection.Faces) {
      auto found = renderer->FaceToEdges().find(face);
      if (found == renderer->FaceToEdges().end()) continue;
      for (int edge : found->second) colourLine(edge, m_selectionColor, true);
    }
  }
  // Positions go along with the colours, because the flags decide which coordinates are drawn in
  // front.
  renderer->Refresh(true, true);
}

void ManualUVSceneComponent::OnModeChanged() {
  const PlykitToolMode mode = Mode();
  // Modes other than Face and Vertex are drawn as edges.
  const RenderMode renderMode = mode == PlykitToolMode::Face     ? RenderMode::Face
                                : mode == PlykitToolMode::Vertex ? RenderMode::Vertex
                                                                 : RenderMode::Edge;
  if (m_uvEditor) {
    for (const auto& selection : m_uvEditor->Selection()) {
      PKMesh* mesh = selection->Mesh();
      ManualUVRenderer* renderer = mesh ? RendererOf(mesh) : nullptr;
      if (!renderer) continue;
      renderer->SetMode(renderMode);
      // The mode sets the number of points, so the meshes are rebuilt in full; that resets the
      // colours, and the selection is applied again right after.
      renderer->Refresh(false, false);
      SelectionToRenderer(*selection);
    }
    m_uvEditor->RefreshPivotPoint();
  }
}

// Pushes positions only. Index lists, flags and colours stay as they are, so the number of
// coordinates has to match the last full refresh.
void ManualUVSceneComponent::OnUVChanged() {
  for (const auto& [mesh, renderer] : m_meshToRenderer) {
    if (!mesh || !renderer) continue;
    renderer->SetUV(mesh->Textures());
    renderer->Refresh(true, false);
  }
  RefreshRenderersCache();
}

// ---- Picking in texture space ----

bool ManualUVSceneComponent::RayOnPlane(Vector2& uv) const {
  // Set up front, so that callers get a defined value on failure too.
  uv = Vector2(0, 0);
  if (!Window() || !Window()->Pointer()) return false;
  const VornEngine::Ray ray = Window()->Pointer()->Ray();
  float enter = 0;
  if (!m_plane.Raycast(ray, enter)) return false;
  // A hit at (7.5, 2, 0) becomes the coordinate (0.75, 0.2).
  uv = ManualUVRenderer::WorldToUV(ray.GetPoint(enter));
  return true;
}

// Face centres in face mode, coordinates in vertex mode, edges in every other mode.
void ManualUVSceneComponent::SelectByMode(const IManualUVEditor::PointScore& point,
                                          const IManualUVEditor::EdgeScore& edge, bool closest, bool clear) {
  // Uses m_uvEditor unchecked, so callers have to test it first, as TapSelection and BoxSelection
  // do.
  const PlykitToolMode mode = Mode();
  if (mode == PlykitToolMode::Face)
    m_uvEditor->SelectFaces(point, closest, clear);
  else if (mode == PlykitToolMode::Vertex)
    m_uvEditor->SelectVertices(point, closest, clear);
  else
    m_uvEditor->SelectEdges(edge, closest, clear);
}

// Runs on each update, but gets past the checks only in a frame where the pointer button goes down
// while this window is active.
void ManualUVSceneComponent::TapSelection() {
  QvCommon::IQvE* editor = Editor();
  if (!editor || !IsWindowActive() || !m_uvEditor || !m_selectionComponent) return;
  QvCommon::RuntimeTools* tools = editor->Tools();
  VornEngine::Object* activeTool = tools->ActiveTool();
  // An active tool other than the box selection keeps the click for itself.
  if (activeTool && activeTool != m_selectionComponent->BoxSelection()) return;
  if (tools->IsViewing()) return;
  QvCommon::IRuntimeSelection* selection = m_selectionComponent->Selection();
  if (!selection || !selection->Enabled()) return;

  QvCommon::IInput* input = editor->Input();
  VornEngine::Camera* camera = Window()->Camera();
  if (!input || !camera || !Window()->Pointer() || !input->GetPointerDown(0)) return;
  // 20 screen pixels, as a squared length in texture space.
  const Vector2 screen = Window()->Pointer()->ScreenPoint();
  // Measured through the camera, so the margin follows the zoom: the further out the view, the
  // more texture space 20 pixels cover.
  const Vector3 at = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
  const Vector3 above = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y + 20, 0));
  // Scene lengths are 10 times UV lengths, so squared ones are 100 times as large. If 20 pixels
  // span 0.4 scene units, the margin is 0.16 / 100 = 0.0016, which is 0.04 UV units squared.
  const float margin = (at - above).SqrMagnitude() / 100.0f;

  Vector2 tap;
  if (RayOnPlane(tap)) {
    // Without left Shift the click replaces the selection; with it the click adds to what is
    // there.
    const bool clear = !input->GetKey(VornEngine::KeyCode::LeftShift);
    const float never = std::numeric_limits<float>::infinity();
    // Scores are squared distances, like the margin. One beyond it becomes infinity and so ranks
    // behind each candidate within reach.
    const auto withinMargin = [margin, never](float score) { return score > margin ? never : score; };
    const auto point = [&](Vector2 uv) { return withinMargin((uv - tap).SqrMagnitude()); };
    // An edge is scored by the tap's distance to it, not to its ends: from (0, 0) to (1, 0), a tap
    // at (0.5, 0.03) scores 0.0009, which is inside a margin of 0.0016.
    SelectByMode(point, [&](Vector2 a, Vector2 b) { return withinMargin(PKMath::SqDistanceTo(a, b, tap)); }, true,
                 clear);
  }
  // Also runs when the ray missed the plane and the selection was left alone.
  m_uvEditor->RefreshPivotPoint();
}

void ManualUVSceneComponent::BoxSelection() {
  QvCommon::IQvE* editor = Editor();
  VornEngine::Camera* camera = Window() ? Window()->Camera() : nullptr;
  if (!editor || !camera || !m_uvEditor || !m_selectionComponent || !m_selectionComponent->BoxSelection()) return;
  const VornEngine::Bounds bounds = m_selectionComponent->BoxSelection()->SelectionBounds();
  // The camera is orthographic and looks along z, so the depth of 0 passed here doesn't affect the
  // x and y that WorldToUV reads.
  const Vector2 a = ManualUVRenderer::WorldToUV(camera->ScreenToWorldPoint(Vector3(bounds.Min().x, bounds.Min().y, 0)));
  const Vector2 b = ManualUVRenderer::WorldToUV(camera->ScreenToWorldPoint(Vector3(bounds.Max().x, bounds.Max().y, 0)));
  // Sorts the corners per axis, as the tests below need min at or under max: (0.8, 0.1) and (0.2,
  // 0.6) give min (0.2, 0.1) and max (0.8, 0.6).
  const Vector2 min(std::min(a.x, b.x), std::min(a.y, b.y)), max(std::max(a.x, b.x), std::max(a.y, b.y));
  // If there is no input object, the box replaces the selection.
  const bool clear = !(editor->Input() && editor->Input()->GetKey(VornEngine::KeyCode::LeftShift));
  // Scores 0 inside and 1 outside, with the border counted as inside: in a box from (0.2, 0.1) to
  // (0.8, 0.6), the point (0.8, 0.3) scores 0 and (0.9, 0.3) scores 1.
  const auto inside = [min, max](Vector2 p) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y ? 0.0f : 1.0f;
  };
  // Passes false for closest, unlike a click, because a box is meant to take everything it covers
  // and not just the best match.
  SelectByMode(
      inside, [min, max](Vector2 p, Vector2 q) { return PKMath::Intersects(min, max, p, q) ? 0.0f : 1.0f; }, false,
      clear);
  m_uvEditor->RefreshPivotPoint();
}

}  // namespace Arbelt::PlykitIntegration
