/*
 * Keeps one texture-space selection per selected mesh object and moves, turns or scales the
 * selected coordinates about a pivot object in the scene. The tool's selection and mode events
 * rebuild the list, seed it from the element selection and place the pivot at its centre; taps and
 * boxes then change it through one shared scoring routine. A transform runs in three phases: Begin
 * copies the coordinates, each step maps those copies by the pivot's present state, and End
 * records the arrays before and after for undo. A frame update compares the pivot with its last
 * known position, so code here that moves the pivot or follows it must bring that position up to
 * date.
 */
#include "mesh/ManualUVEditor.h"

#include <limits>
#include <utility>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeUndo.h"
#include "core/LockAxes.h"
#include "mesh/PKMath.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::PlykitIntegration {

using DeDudaziv::PlykitToolMode;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

// Negative indexes are refused before the cast to the unsigned type, and with a size of 0 every
// index is out of range.
bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// Appends each index once, in the order of first appearance.
void AppendDistinct(std::vector<int>& list, std::vector<char>& seen, int index) {
  // `seen` holds one flag per texture coordinate, so its size doubles as the range check.
  // Triangles 0,1,2 and 2,1,3 give the list 0,1,2,3.
  if (!InRange(index, seen.size()) || seen[index]) return;
  seen[index] = 1;
  list.push_back(index);
}

}  // namespace

// ---- Creation and the frame ----

void ManualUVEditor::OnCreate() {
  QvCommon::IOC::RegisterFallback<IManualUVEditor>(this);
  // Only the undo service is used: the runtime answers it without the shell's facade.
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  m_tool = QvCommon::InterfaceRef<DeDudaziv::IPlykitTool>(QvCommon::IOC::Resolve<DeDudaziv::IPlykitTool>());
  if (m_tool) {
    // Both callbacks hold a bare `this`, so their subscriptions are kept in members that OnDestroy
    // empties.
    m_toolSelectionChanged = m_tool->SelectionChanged().Subscribe([this] { RefreshSelection(); });
    m_toolModeChanged = m_tool->ModeChanged().Subscribe([this](PlykitToolMode) { RefreshSelection(); });
  }
  // Made before m_pivotPoint is set: RefreshPivotPoint tests the pivot alone and then uses this
  // selection unchecked.
  m_pivotPointSelection = std::make_unique<QvCommon::RuntimeSelection>(m_editor.Get());

  VornEngine::SceneObject* pivot = VornEngine::SceneObject::Create(PivotPointName);
  pivot->Transform()->SetParent(Transform(), false);
  // What stays free is a move in x and y, a turn about z and a scale in x and y, which is just
  // what Move, Rotate and Scale read from the pivot.
  auto* locks = pivot->AddComponent<QvCommon::LockAxes>();
  locks->PositionZ = true;
  locks->RotationX = true;
  locks->RotationY = true;
  locks->RotationFree = true;
  locks->RotationScreen = true;
  locks->ScaleZ = true;
  locks->PivotRotation = true;
  locks->PivotRotationValue = QvCommon::RuntimePivotRotation::Global;
  m_pivotPoint = pivot->Transform();
  // Without this start value the first update could take the pivot's resting place for a move.
  m_prevPivotPoint = m_pivotPoint->Position();
}

// Whatever else moved the pivot (a typed position, another tool) moves the selection with it, without undo; a
// handle drag keeps the two equal through Move.
void ManualUVEditor::OnUpdate() {
  if (!m_pivotPoint) return;
  const Vector3 position = m_pivotPoint->Position();
  // The limit is a squared length, so steps under 0.00001 scene units are passed over. The
  // previous position stays as it was then, so slow drift adds up until it counts.
  if ((position - m_prevPivotPoint).SqrMagnitude() < 1e-10f) return;
  // Scene units back to texture units: a pivot moved by UVToScene along x shifts u by 1.
  const Vector2 delta((position.x - m_prevPivotPoint.x) / UVToScene, (position.y - m_prevPivotPoint.y) / UVToScene);
  // The delta is measured from the last position seen, so it has to be added to the coordinates as
  // they are now, not to the copies of an earlier Begin.
  TakeStartCopies();
  ApplyToIndexed([delta](Vector2 uv) { return uv + delta; });
  m_prevPivotPoint = position;
}

void ManualUVEditor::OnDestroy() {
  QvCommon::IOC::UnregisterFallback<IManualUVEditor>(this);
  m_toolSelectionChanged = {};
  m_toolModeChanged = {};
}

// Without a tool the mode is Object, which the pivot and start-copy code handle in their last
// branch, together with edges.
PlykitToolMode ManualUVEditor::Mode() const { return m_tool ? m_tool->Mode() : PlykitToolMode::Object; }

// ---- Selection from the tool ----

void ManualUVEditor::RefreshSelection() {
  m_selection.clear();
  IMeshEditor* editor = m_tool ? m_tool->GetEditor() : nullptr;
  if (!editor) return;
  if (const auto record = editor->GetSelection()) {
    for (PKMesh* mesh : record->GetSelectedMeshes()) {
      // Listeners hear of each object before SeedFrom has run, while later objects are not yet in
      // the list; the seeded members are announced by SelectionChanged.
      m_selection.push_back(std::make_shared<ManualUVSelection>(mesh->SceneObject()));
      m_meshSelected.Raise(*m_selection.back());
    }
    SeedFrom(*record);
  }
  RefreshPivotPoint();
}

// One kind only, vertices before edges before faces. An object the record holds no entry of that kind for seeds
// nothing rather than failing the whole refresh.
void ManualUVEditor::SeedFrom(const MeshSelection& record) {
  for (const auto& entry : m_selection) {
    entry->Clear();
    PKMesh* mesh = entry->Mesh();
    if (mesh && record.HasVertices()) {
      if (record.SelectedIndices.Contains(entry->SceneObject))
        for (int index : record.GetIndices(*mesh)) entry->Vertices.insert(index);
    } else if (mesh && record.HasEdges()) {
      if (record.SelectedEdges.Contains(entry->SceneObject))
        for (int position : record.GetEdges(*mesh))
          if (position != -1) entry->Edges.insert(position);
    } else if (mesh && record.HasFaces()) {
      if (record.SelectedFaces.Contains(entry->SceneObject))
        for (int face : record.GetFaces(*mesh)) entry->Faces.insert(face);
    }
    m_selectionChanged.Raise(*entry);
  }
}

// ---- Selecting in texture space ----

void ManualUVEditor::SelectVertices(const PointScore& canSelect, bool selectClosest, bool clearSelection) {
  // Score i belongs to texture coordinate i, since Select uses a score's position as the member to
  // insert.
  Select(
      [&](PKMesh& mesh) {
        Scores scores;
        for (Vector2 uv : mesh.Textures()) scores.push_back(canSelect(uv));
        return scores;
      },
      &ManualUVSelection::Vertices, selectClosest, clearSelection);
}

void ManualUVEditor::SelectEdges(const EdgeScore& canSelect, bool selectClosest, bool clearSelection) {
  // An edge with an end outside the coordinates still gets a score, or the scores after it would
  // slip to the wrong edges. Infinity fails both the closest test and the box test.
  const float never = std::numeric_limits<float>::infinity();
  Select(
      [&](PKMesh& mesh) {
        const std::vector<Vector2> uv = mesh.Textures();
        Scores scores;
        for (const PKEdge& edge : mesh.Edges())
          scores.push_back(InRange(edge.A, uv.size()) && InRange(edge.B, uv.size()) ? canSelect(uv[edge.A], uv[edge.B])
                                                                                    : never);
        return scores;
      },
      &ManualUVSelection::Edges, selectClosest, clearSelection);
}

void ManualUVEditor::SelectFaces(const PointScore& canSelect, bool selectClosest, bool clearSelection) {
  Select(
      [&](PKMesh& mesh) {
        const std::vector<Vector2> uv = mesh.Textures();
        Scores scores;
        for (const PKFace& face : mesh.Faces()) scores.push_back(canSelect(FaceCenter(face, uv)));
        return scores;
      },
      &ManualUVSelection::Faces, selectClosest, clearSelection);
}

// The one selection routine for all three kinds: `scoreAll` gives a score per element and `set`
// names the member set that receives the positions. Each entry gets its own undo record, all made
// between one BeginRecord and one EndRecord, so the loop must not return early.
void ManualUVEditor::Select(const std::function<Scores(PKMesh&)>& scoreAll, std::set<int> ManualUVSelection::*set,
                            bool selectClosest, bool clearSelection) {
  QvCommon::IRuntimeUndo* undo = m_editor ? m_editor->Undo() : nullptr;
  if (undo) undo->BeginRecord();
  for (const auto& entry : m_selection) {
    // Copied before the clear and the inserts, as this is the state that undo brings back.
    const ManualUVSelection before(*entry);
    if (clearSelection) entry->Clear();
    if (PKMesh* mesh = entry->Mesh()) {
      const Scores scores = scoreAll(*mesh);
      std::set<int>& members = (*entry).*set;
      // The closest element is sought per mesh, so with two selected objects each can gain one.
      // Scores 3, 1, 1 pick position 1; in a box, scores -0.5, 0, 2 take positions 0 and 1.
      if (selectClosest) {
        // Strictly smaller wins, so the first of equal scores stays and +inf (or NaN) never wins.
        int best = -1;
        float bestScore = std::numeric_limits<float>::infinity();
        for (int i = 0; i < static_cast<int>(scores.size()); ++i)
          if (scores[i] < bestScore) {
            best = i;
            bestScore = scores[i];
          }
        // With no finite score nothing is inserted, and an entry cleared above stays empty.
        if (best >= 0) members.insert(best);
      } else {
        for (int i = 0; i < static_cast<int>(scores.size()); ++i)
          if (scores[i] <= 0.0f) members.insert(i);
      }
    }
    RecordSelection(before, *entry);
    m_selectionChanged.Raise(*entry);
  }
  if (undo) undo->EndRecord();
}

// Keyed by the scene object: the list is rebuilt on every selection or mode change, so a list position may name
// another object (or none) by the time the record is replayed.
void ManualUVEditor::RecordSelection(const ManualUVSelection& before, const ManualUVSelection& after) {
  if (!m_editor || !m_editor->Undo()) return;
  // The record can outlive the editor, so it holds a reference that is tested at replay instead of
  // `this`.
  VornEngine::Ref<ManualUVEditor> self(this);
  auto replay = [self](std::shared_ptr<const ManualUVSelection> copy) {
    return [self, copy](QvCommon::Record&) {
      if (self) self->ApplySelection(*copy);
      return true;
    };
  };
  // The copies are made now, because the live entry goes on changing. The first callback restores
  // the state after the change, the second the state before.
  m_editor->Undo()->CreateRecord(replay(std::make_shared<const ManualUVSelection>(after)),
                                 replay(std::make_shared<const ManualUVSelection>(before)));
}

void ManualUVEditor::ApplySelection(const ManualUVSelection& selection) {
  for (auto& entry : m_selection) {
    if (entry->SceneObject != selection.SceneObject) continue;
    // A fresh copy goes into the list, so later edits of the live entry leave the record's copy
    // intact for the next replay.
    entry = std::make_shared<ManualUVSelection>(selection);
    m_selectionChanged.Raise(*entry);
    RefreshPivotPoint();
    return;
  }
}

// ---- The pivot point ----

Vector2 ManualUVEditor::FaceCenter(const PKFace& face, const std::vector<Vector2>& uv) {
  // An index listed twice weighs twice: 0,1,2,2,1,3 counts corners 1 and 2 double. Without a
  // usable index the answer is (0, 0), not a division by zero.
  Vector2 sum(0, 0);
  int count = 0;
  for (int index : face.Indexes) {
    if (!InRange(index, uv.size())) continue;
    sum += uv[index];
    ++count;
  }
  return count ? sum / static_cast<float>(count) : sum;
}

// Averages elements, not distinct coordinates. Edges (0,0)-(1,0) and (1,0)-(1,1) have midpoints
// (0.5,0) and (1,0.5), so the pivot lands at (0.75,0.25).
void ManualUVEditor::RefreshPivotPoint() {
  Vector2 sum(0, 0);
  int count = 0;
  const PlykitToolMode mode = Mode();
  for (const auto& entry : m_selection) {
    PKMesh* mesh = entry->Mesh();
    if (!mesh) continue;
    const std::vector<Vector2> uv = mesh->Textures();
    if (mode == PlykitToolMode::Vertex) {
      for (int vertex : entry->Vertices)
        if (InRange(vertex, uv.size())) sum += uv[vertex], ++count;
    } else if (mode == PlykitToolMode::Face) {
      const std::vector<PKFace> faces = mesh->Faces();
      for (int face : entry->Faces)
        if (InRange(face, faces.size())) sum += FaceCenter(faces[face], uv), ++count;
    } else {
      const std::vector<PKEdge> edges = mesh->Edges();
      for (int position : entry->Edges) {
        if (!InRange(position, edges.size())) continue;
        const PKEdge& edge = edges[position];
        if (InRange(edge.A, uv.size()) && InRange(edge.B, uv.size())) sum += (uv[edge.A] + uv[edge.B]) * 0.5f, ++count;
      }
    }
  }
  const Vector2 mean = count ? sum / static_cast<float>(count) : Vector2(0, 0);
  if (!m_pivotPoint) return;
  m_pivotPoint->SetPosition(Vector3(UVToScene * mean.x, UVToScene * mean.y, -1.0f));
  m_pivotPoint->SetLocalRotation(VornEngine::Quaternion::identity);
  m_pivotPoint->SetLocalScale(Vector3(1, 1, 1));
  // Marks the jump as already seen; otherwise the next OnUpdate would shift the selected
  // coordinates by it.
  m_prevPivotPoint = m_pivotPoint->Position();
  VornEngine::SceneObject* pivot = m_pivotPoint->SceneObject();
  if (count)
    m_pivotPointSelection->Select(pivot, {VornEngine::Ref<VornEngine::Object>(pivot)});
  else
    m_pivotPointSelection->Select(nullptr, {});
}

Vector2 ManualUVEditor::PivotUV() const {
  const Vector3 position = m_pivotPoint ? m_pivotPoint->Position() : Vector3(0, 0, 0);
  return Vector2(position.x / UVToScene, position.y / UVToScene);
}

// ---- Transforms ----

void ManualUVEditor::TakeStartCopies() {
  // Lists, per object, the coordinates a transform will change, beside a copy of the whole array.
  // Indexes are filtered against that array's size, which lets ApplyToIndexed use them unchecked.
  m_transform.clear();
  const PlykitToolMode mode = Mode();
  for (const auto& entry : m_selection) {
    TransformEntry taken{entry->SceneObject, {}, {}};
    if (PKMesh* mesh = entry->Mesh()) {
      taken.initialUVs = mesh->Textures();
      std::vector<char> seen(taken.initialUVs.size(), 0);
      if (mode == PlykitToolMode::Vertex) {
        for (int vertex : entry->Vertices) AppendDistinct(taken.indexes, seen, vertex);
      } else if (mode == PlykitToolMode::Face) {
        const std::vector<PKFace> faces = mesh->Faces();
        for (int face : entry->Faces)
          if (InRange(face, faces.size()))
            for (int index : faces[face].Indexes) AppendDistinct(taken.indexes, seen, index);
      } else {
        const std::vector<PKEdge> edges = mesh->Edges();
        for (int position : entry->Edges)
          if (InRange(position, edges.size())) {
            AppendDistinct(taken.indexes, seen, edges[position].A);
            AppendDistinct(taken.indexes, seen, edges[position].B);
          }
      }
    }
    m_transform.push_back(std::move(taken));
  }
}

// Maps the start copies, not the present values, so repeated steps of a drag replace each other:
// offsets of 0.1 and then 0.3 end at 0.3, not 0.4.
void ManualUVEditor::ApplyToIndexed(const std::function<Vector2(Vector2)>& map) {
  for (const TransformEntry& entry : m_transform) {
    PKMesh* mesh = entry.object ? entry.object->GetComponent<PKMesh>() : nullptr;
    if (!mesh) continue;
    std::vector<Vector2> uv = mesh->Textures();
    // A mesh rebuilt since Begin no longer matches its start copy: leave it alone.
    if (uv.size() != entry.initialUVs.size()) continue;
    for (int index : entry.indexes) uv[index] = map(entry.initialUVs[index]);
    mesh->SetTextures(std::move(uv));
    mesh->RefreshUV();
  }
  m_uvChanged.Raise();
}

// Stores whole arrays, those taken at Begin and those the meshes hold now, so it has to run after
// the last step and before the start copies are taken anew.
void ManualUVEditor::RecordUVs() {
  if (!m_editor || !m_editor->Undo()) return;
  using Arrays = std::vector<std::pair<VornEngine::Ref<VornEngine::SceneObject>, std::vector<Vector2>>>;
  auto start = std::make_shared<Arrays>(), end = std::make_shared<Arrays>();
  for (const TransformEntry& entry : m_transform) {
    PKMesh* mesh = entry.object ? entry.object->GetComponent<PKMesh>() : nullptr;
    if (!mesh) continue;
    start->emplace_back(entry.object, entry.initialUVs);
    end->emplace_back(entry.object, mesh->Textures());
  }
  VornEngine::Ref<ManualUVEditor> self(this);
  auto replay = [self](std::shared_ptr<const Arrays> arrays) {
    return [self, arrays](QvCommon::Record&) {
      for (const auto& [object, uv] : *arrays)
        if (PKMesh* mesh = object ? object->GetComponent<PKMesh>() : nullptr) {
          mesh->SetTextures(uv);
          mesh->RefreshUV();
        }
      // The coordinates are restored even when the editor is gone; just the pivot and the event
      // need it.
      if (self) {
        self->RefreshPivotPoint();
        self->m_uvChanged.Raise();
      }
      return true;
    };
  };
  m_editor->Undo()->CreateRecord(replay(end), replay(start));
}

void ManualUVEditor::BeginMove() {
  m_initialUV = PivotUV();
  TakeStartCopies();
}

void ManualUVEditor::Move() {
  // The whole way since BeginMove, as the map starts from the copies taken there.
  const Vector2 offset = PivotUV() - m_initialUV;
  ApplyToIndexed([offset](Vector2 uv) { return uv + offset; });
  // Keeps OnUpdate from adding the same shift a second time.
  if (m_pivotPoint) m_prevPivotPoint = m_pivotPoint->Position();
}

void ManualUVEditor::EndMove() {
  RecordUVs();
  RefreshPivotPoint();
}

// No pivot position is stored, since Rotate reads the centre from the pivot at each step.
void ManualUVEditor::BeginRotate() { TakeStartCopies(); }

void ManualUVEditor::Rotate() {
  const Vector2 centre = PivotUV();
  const float angle = m_pivotPoint ? m_pivotPoint->EulerAngles().z : 0.0f;
  // The package's turn is clockwise for a positive angle; the pivot's is counter-clockwise.
  ApplyToIndexed([centre, angle](Vector2 uv) { return PKMath::RotateAroundPoint(uv, centre, -angle); });
}

void ManualUVEditor::EndRotate() {
  // Rotate reads the pivot's full angle, so one left standing would be applied again at the next
  // turn. OnUpdate watches position alone, so this reset moves no coordinates.
  if (m_pivotPoint) m_pivotPoint->SetLocalRotation(VornEngine::Quaternion::identity);
  RecordUVs();
}

// Scale needs the pivot's starting place as its fixed centre, which BeginMove stores along with
// the start copies.
void ManualUVEditor::BeginScale() { BeginMove(); }

void ManualUVEditor::Scale() {
  const Vector2 centre = m_initialUV;
  const Vector3 s = m_pivotPoint ? m_pivotPoint->LocalScale() : Vector3(1, 1, 1);
  ApplyToIndexed([centre, s](Vector2 uv) {
    // With centre (0.5,0.5) and scale (2,1), the point (0.75,0.25) goes to (1,0.25). A scale of 0
    // flattens the selection, but scaling back up in the same drag restores it from the copies.
    return Vector2(centre.x + s.x * (uv.x - centre.x), centre.y + s.y * (uv.y - centre.y));
  });
}

void ManualUVEditor::EndScale() {
  // Back to 1, so that the next scale starts from the coordinates as they stand.
  if (m_pivotPoint) m_pivotPoint->SetLocalScale(Vector3(1, 1, 1));
  RecordUVs();
}

}  // namespace Arbelt::PlykitIntegration
