#pragma once
// An editable polygon mesh: vertex channels, faces, shared-vertex groups (coincident vertices), texture-share
// groups and the package's own element selection. Every face owns its corners; coincident corners of different
// faces are tied only by shared-vertex groups.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/plykit/CompiledMesh.h"
#include "platform/plykit/Edge.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/FaceLayout.h"
#include "platform/plykit/FlatTable.h"
#include "platform/plykit/RefreshMask.h"
#include "platform/plykit/Topology.h"
#include "platform/plykit/Vertex.h"
#include "platform/plykit/VertexFaces.h"
#include "platform/plykit/VertexSet.h"

namespace Plykit {

using FaceList = std::vector<std::shared_ptr<Face>>;

// Where a removal that fills its holes with the last vertices put the vertices it kept: one below `first` keeps its
// number, one at or past it is now moved[vertex - first] (-1 there: removed).
struct VertexMoves {
  int first = 0;
  std::vector<int> moved;
  int operator()(int vertex) const { return vertex < first ? vertex : moved[static_cast<size_t>(vertex - first)]; }
};

class PolyMesh {
 public:
  PolyMesh() = default;
  // A deep copy: new face objects, the same values.
  PolyMesh Copy() const;

  // ---- Positions and faces ----
  const std::vector<VornEngine::Vector3>& Positions() const { return m_positions; }
  // Other channels are resized to match (new entries white or zero). At the same count, only the positions that
  // differ count as moved.
  void SetPositions(std::vector<VornEngine::Vector3> positions);
  // The positions with the shared groups as SetSharedLookup takes them, in one go: no vertex is first given a group
  // of its own. VertexReplacer does the same in stages.
  void SetPositions(std::vector<VornEngine::Vector3> positions, std::vector<int> groups);
  const FaceList& Faces() const { return m_faces; }
  void SetFaces(FaceList faces);
  // SetFaces, handing back the faces before: a caller paced over frames lets go of a long list a batch at a time.
  FaceList ExchangeFaces(FaceList faces);
  int VertexCount() const { return static_cast<int>(m_positions.size()); }
  int FaceCount() const { return static_cast<int>(m_faces.size()); }
  // The sum of the faces' perimeter edge counts.
  int EdgeCount() const;
  // O(1); -1 when the face is not in this mesh.
  int IndexOf(const Face& face) const;
  // IndexOf of each face (null: -1), in one loop: in a large mesh every look-up misses the cache, and there the misses
  // of the next faces' look-ups overlap.
  std::vector<int> IndexesOf(const FaceList& faces) const;
  // Indexes up to `count` more faces for IndexOf, which indexes the rest itself; true once every face is. A caller
  // paced over frames spreads the indexing of a large mesh with it.
  bool IndexFaces(std::size_t count) const;

  // ---- Vertex channels ----
  const std::vector<VornEngine::Vector2>& Textures() const { return m_textures; }
  void SetTextures(std::vector<VornEngine::Vector2> uvs);
  // Channels 0..3; an absent channel reads empty. Others throw ArgumentOutOfRangeException.
  void GetUVs(int channel, std::vector<VornEngine::Vector4>& uvs) const;
  void SetUVs(int channel, const std::vector<VornEngine::Vector4>& uvs);
  bool HasUVs(int channel) const;
  const std::vector<VornEngine::Color>& Colors() const { return m_colors; }
  void SetColors(std::vector<VornEngine::Color> colors);
  const std::vector<VornEngine::Vector3>& Normals() const { return m_normals; }
  const std::vector<VornEngine::Vector4>& Tangents() const { return m_tangents; }
  std::vector<Vertex> GetVertices() const;
  // Replaces every channel; channels 1..3 become present only when some record uses them or they were present.
  void SetVertices(const std::vector<Vertex>& vertices);
  Vertex GetVertex(int index) const;
  void SetVertex(int index, const Vertex& vertex);
  void SetPosition(int index, const VornEngine::Vector3& position) {
    BoxMoved(m_positions[index], position);
    m_positions[index] = position;
    Moved(index);
  }

  // ---- Shared-vertex and texture-share groups ----
  const std::vector<std::vector<int>>& SharedVertices() const { return m_sharedVertices; }
  const std::vector<int>& SharedLookup() const { return m_sharedLookup; }
  // Vertices missing from the groups get groups of their own.
  void SetSharedVertices(std::vector<std::vector<int>> groups);
  // One number per vertex; groups are renumbered in order of their first vertex.
  void SetSharedLookup(std::vector<int> lookup);
  // Moves each (vertex, group) pair's vertex into that group, in proportion to the groups touched rather than the
  // mesh: a number below SharedVertices().size() joins that group, a larger one names a new group (equal numbers
  // share it) and -1 gives the vertex a new group of its own. Groups left empty are dropped, the last group taking
  // each one's number (or, when the moves are a good part of the mesh, all groups renumbered in order of their
  // first vertex); a vertex listed twice ends in its last group.
  void RegroupVertices(const std::vector<std::pair<int, int>>& moves);
  const std::vector<int>& SharedTextureLookup() const { return m_sharedTextureLookup; }
  // One number (or -1) per vertex.
  void SetSharedTextures(std::vector<int> lookup);
  void ClearSharedTextures();

  // ---- Building blocks of the operations ----
  // Appends the records; group -1 gives a vertex a group of its own, otherwise it joins that group. Returns the
  // index of the first new vertex.
  int AppendVertices(const std::vector<Vertex>& vertices, const std::vector<int>& groups);
  void AppendFace(std::shared_ptr<Face> face);
  // Removes the faces (others keep their order, for callers that rely on it); their vertices stay. A face listed
  // twice in the mesh goes from every place.
  void RemoveFaces(const std::vector<const Face*>& faces);
  // Removes vertices no face uses, every channel, group and selection renumbered; returns their old indexes.
  // UnusedVertexRemover does the same in stages.
  std::vector<int> RemoveUnusedVertices();
  // Removes the listed vertices (ascending, unused by any face) and renumbers everything else.
  void RemoveVertices(const std::vector<int>& ascending);
  // Removes the faces, then those of the candidate vertices that no remaining face uses; returns the removed
  // vertices, ascending. So that it costs with the block rather than the mesh, it keeps the order of the faces and
  // of the vertices only below their new counts: the holes are filled with the last faces and the last vertices, in
  // order (`moves`, when given, says where each vertex went; IndexOf, kept in step, where each face is). Whether a
  // candidate is still used is read from the mesh's count of faces per vertex, counted again from every face only
  // after a change the mesh does not follow.
  std::vector<int> RemoveFacesAndUnusedVertices(const std::vector<const Face*>& faces, std::vector<int> candidates,
                                                VertexMoves* moves = nullptr);
  // The same for faces a caller has just looked up (`places`: IndexesOf of them, every one found), which are not
  // looked up again: in a large mesh each look-up misses the cache.
  std::vector<int> RemoveFacesAndUnusedVertices(const std::vector<const Face*>& faces, std::vector<int> places,
                                                std::vector<int> candidates, VertexMoves* moves);

  // ---- Rebuild, refresh and compile ----
  // Validates (ArgumentException naming face and index; nothing changed), then replaces everything.
  void Rebuild(std::vector<VornEngine::Vector3> positions, FaceList faces,
               const std::optional<std::vector<VornEngine::Vector2>>& uvs = std::nullopt,
               const std::optional<std::vector<std::vector<int>>>& groups = std::nullopt);
  // The same with zero UVs and the shared groups numbered as SetSharedLookup takes them, for a caller that made the
  // positions and numbered them as grouping by position does (GroupNumbersByPosition, PositionNumbers) without
  // going over each of them again; ArgumentException, nothing changed, unless one number per position.
  void RebuildWithLookup(std::vector<VornEngine::Vector3> positions, FaceList faces, std::vector<int> sharedLookup);
  // Recomputes the masked channels; InvalidOperationException naming the face for an index out of range. After a
  // refresh of UV, Normals and Tangents together, a refresh that finds only positions moved (through SetPosition or
  // SetPositions) redoes only the faces holding moved vertices with the groups they reach, the same values bit
  // for bit; anything else (faces, groups, counts, UVs or colours set, any face edited anywhere) makes it whole.
  // MeshRefresher does the same in stages.
  void Refresh(int mask = RefreshMask::All);
  // MeshCompiler does the same in stages.
  CompiledMesh Compile(Topology topology = Topology::Triangles, int minSubmeshCount = 0) const;
  // The check Refresh and Compile make first: InvalidOperationException naming the face for an index out of range.
  void CheckIndexesForCompile() const;
  // For a caller that keeps what Compile gave: the vertices whose channels (positions and refreshed channels)
  // changed since the last call, true; or false when more than those changed (faces, groups, counts, channels set,
  // a whole refresh) and the compiled arrays are to be made anew. Either way the next call counts from now.
  bool TakeVertexChanges(std::vector<int>& vertices);
  // Changes with every change but moved positions (and the refresh of what they give): faces, groups, counts,
  // channels set. Faces edited in place are not seen here: a caller keeping something built from the faces also
  // compares Face::EditCount().
  std::uint64_t StructureVersion() const { return m_structure; }
  // A running count of position moves, for callers that follow moves on their own (overlays): the vertices moved
  // since an earlier count, in move order and once per move, or false when the mesh no longer keeps them all (a
  // caller then compares every position). Moves are kept to about twice the vertex count; a structure change is
  // not described here (see StructureVersion).
  std::uint64_t MoveCount() const { return m_moveLogStart + m_moveLog.size(); }
  bool MovedSince(std::uint64_t count, std::span<const int>& vertices) const;
  // What the last whole refresh of UV, normals and tangents read of the faces (each vertex's faces, by their
  // numbers in Faces(), and the faces' layout), while nothing but positions changed since; null otherwise. An
  // operation finds what lies around a few vertices with them instead of reading every face.
  const VertexFaces* VertexFacesInStep() const { return ShadingInStep() ? &m_vertexFaces : nullptr; }
  const FaceLayout* FaceLayoutInStep() const { return ShadingInStep() ? &m_faceLayout : nullptr; }
  // The box of the positions, as Compile gives it (an empty box at the origin without vertices).
  VornEngine::Bounds PositionBounds() const;
  // Recomputes the UVs of the automatic faces among these (a grouped face brings its whole texture group).
  void RefreshUV(const FaceList& faces);
  // Manual off, Tile() record, UVs recomputed.
  void ResetUV(const FaceList& faces);
  void SetLocalToWorld(const VornEngine::Matrix4x4& localToWorld) {
    m_localToWorld = localToWorld;
    Restructured();  // world-space automatic UVs follow it
  }
  const VornEngine::Matrix4x4& LocalToWorld() const { return m_localToWorld; }
  void Clear();
  // For a mesh being freed, so that a caller can spread its many small frees: lets go of the member lists of up to
  // `count` more shared-vertex groups, the last first; true once none is left. The mesh is whole again once cleared.
  bool ReleaseGroups(size_t count);

  // ---- Element selection ----
  const FaceList& SelectedFaces() const { return m_selectedFaces; }
  const std::vector<Edge>& SelectedEdges() const { return m_selectedEdges; }
  const std::vector<int>& SelectedVertices() const { return m_selectedVertices; }
  // Also selects the faces' perimeter edges and vertices.
  void SetSelectedFaces(FaceList faces);
  void SetSelectedEdges(std::vector<Edge> edges);
  void SetSelectedVertices(std::vector<int> vertices);
  void ClearSelection();

  bool selectable = true;

 private:
  friend class MeshRefresher;   // the refresh in stages
  friend class VertexReplacer;  // the vertices set in stages
  friend class MeshCompiler;    // the compile in stages
  friend class UnusedVertexRemover;  // the unused vertices removed in stages

  // ---- Change tracking ----
  // A change the vertex lists cannot describe: the next refresh and the next TakeVertexChanges are whole.
  void Restructured() { ++m_structure; }
  // Restructured for a change of the groups, lookups or channels alone: the faces' use of the vertices stays
  // counted.
  void RestructuredKeepingUses() {
    const bool uses = UsesInStep();
    Restructured();
    if (uses) StampUses();
  }
  // The faces per vertex (m_uses) count what the faces hold now: counted or kept in step since, with no face
  // numbered anew meanwhile.
  bool UsesInStep() const {
    return m_usesValid && m_usesStructure == m_structure && m_usesIndexEdits == Face::IndexEditCount();
  }
  void StampUses() {
    m_usesValid = true;
    m_usesStructure = m_structure;
    m_usesIndexEdits = Face::IndexEditCount();
  }
  void CountUses();
  // The places of the listed faces in the mesh, ascending, once each (every place of a face the mesh lists twice);
  // faces not in the mesh are left out. `found`, when given, holds each face's IndexOf already.
  std::vector<int> PlacesOf(const std::vector<const Face*>& faces, std::vector<int>* found = nullptr) const;
  // What both removals of faces do first: the faces' places (PlacesOf), the faces taken out of the selection and of
  // the count of faces per vertex. Empty: nothing to remove, nothing changed.
  std::vector<int> TakeOutFaces(const std::vector<const Face*>& faces, std::vector<int>* found = nullptr);
  std::vector<int> RemoveFacesAndUnusedVertices(const std::vector<const Face*>& faces, std::vector<int>* found,
                                                std::vector<int> candidates, VertexMoves* moves);
  // The faces at the places (ascending, distinct) removed, the last kept faces moved into their holes in order,
  // the face index kept in step (or let go where indexing the faces left costs less); returns the holes the moved
  // faces took, in the moved faces' order.
  std::vector<int> FillFaceHoles(const std::vector<int>& places);
  // The listed vertices (ascending, unused by any face) removed, the last vertices moved into their holes; the
  // faces at `readFirst` (the last faces before a delete moved them) are looked through first for moved vertices.
  VertexMoves FillHoles(const std::vector<int>& ascending, const std::vector<int>& readFirst);
  void Moved(int vertex) {
    if (m_shadingValid) m_moved.Add(vertex);
    if (!m_changesWhole) m_changed.Add(vertex);
    if (m_moveLog.size() >= 2 * m_positions.size() + 1024) {
      m_moveLogStart += m_moveLog.size();
      m_moveLog.clear();
    }
    m_moveLog.push_back(vertex);
  }
  // Keeps the kept box of the positions true for a point moved from `from` to `to`: grown by `to`, or dropped
  // (measured again when asked) when `from` lay on a side of the box that `to` leaves inward, or either is not
  // finite.
  void BoxMoved(const VornEngine::Vector3& from, const VornEngine::Vector3& to);
  bool ShadingInStep() const;
  void RefreshMoved();
  // The automatic faces' UVs among these projected again; `faceNormals` as ProjectAutomaticFaces takes them.
  void ProjectAutomatic(const FaceList& faces, const std::vector<VornEngine::Vector3>* faceNormals = nullptr);
  void ResizeChannels();
  // Rebuild's work; the groups come from `groups`, else `lookup`, else the positions.
  void Replace(std::vector<VornEngine::Vector3> positions, FaceList faces,
               const std::optional<std::vector<VornEngine::Vector2>>& uvs,
               const std::optional<std::vector<std::vector<int>>>& groups, std::vector<int>* lookup);
  void RebuildGroupsFromLookup();
  void DropEmptyGroups(const std::vector<int>& candidates);
  // RemoveVertices but for the faces: the channels, groups and selection closed up over the removed vertices.
  void CloseUpVertices(const std::vector<int>& ascending, const std::vector<int>& oldToNew, int newCount);
  // CloseUpVertices' work once the vertex channels are closed up: the groups, lookups and selections renumbered
  // through `oldToNew` (-1 for a removed vertex), `newCount` vertices left. The faces are the caller's.
  void RenumberRemoved(const std::vector<int>& ascending, const std::vector<int>& oldToNew, int newCount);
  // RenumberRemoved in parts, for a caller that spreads it: the groups losing a member (one per removed vertex),
  // the removed members erased from losing groups [begin, end), the members of groups [begin, end) renumbered, then
  // the lookups closed up, the emptied groups dropped and the selections renumbered.
  std::vector<int> LosingGroups(const std::vector<int>& ascending) const;
  void EraseRemovedMembers(const std::vector<int>& losing, const std::vector<int>& oldToNew, size_t begin, size_t end);
  void RenumberMembers(const std::vector<int>& oldToNew, size_t begin, size_t end);
  void FinishRenumbering(const std::vector<int>& ascending, const std::vector<int>& oldToNew, int newCount,
                         const std::vector<int>& losing);
  void ForgetFaceIndex();

  std::vector<VornEngine::Vector3> m_positions;
  FaceList m_faces;
  std::vector<VornEngine::Vector2> m_textures;
  std::vector<VornEngine::Vector4> m_uvs[3];
  bool m_hasUVs[3] = {false, false, false};
  std::vector<VornEngine::Color> m_colors;
  std::vector<VornEngine::Vector3> m_normals;
  std::vector<VornEngine::Vector4> m_tangents;
  std::vector<std::vector<int>> m_sharedVertices;
  std::vector<int> m_sharedLookup;
  std::vector<int> m_sharedTextureLookup;
  // Every texture share is -1: set by clearing them, dropped by setting them (the other edits only move, drop or
  // append -1 entries), so that clearing them again, as every connect does, does not write every vertex's.
  bool m_noTextureShares = true;
  FaceList m_selectedFaces;
  std::vector<Edge> m_selectedEdges;
  std::vector<int> m_selectedVertices;
  VornEngine::Matrix4x4 m_localToWorld = VornEngine::Matrix4x4::identity;
  // Face -> index of the first m_indexedFaces faces; a face listed twice maps to its last place. Flat: a node per
  // face made indexing the faces of a large mesh a long step of its own.
  mutable FlatTable<const Face*, int> m_faceIndex;
  mutable size_t m_indexedFaces = 0;

  // Bumped by every change Restructured() names.
  std::uint64_t m_structure = 0;
  // How many listings of faces hold each vertex, while UsesInStep(): a delete finds the vertices it frees from its
  // own faces with it, instead of reading every face left.
  std::vector<int> m_uses;
  bool m_usesValid = false;
  std::uint64_t m_usesStructure = 0;
  std::uint64_t m_usesIndexEdits = 0;
  // The last whole refresh of UV, normals and tangents together, at m_structure and the faces' edit count then:
  // each vertex's faces, the faces' layout and each face's normal, and the vertices moved since.
  bool m_shadingValid = false;
  std::uint64_t m_shadingStructure = 0;
  std::uint64_t m_shadingFaceEdits = 0;
  VertexFaces m_vertexFaces;
  FaceLayout m_faceLayout;
  std::vector<VornEngine::Vector3> m_faceNormals;
  VertexSet m_moved;
  // A refresh of moves' scratch, kept so that their marks are not allocated every frame: the faces it redoes, the
  // shared groups whose smooth sums it redoes, and the vertices whose normals and then tangents it redoes.
  VertexSet m_touchedFaces;
  VertexSet m_touchedGroups;
  VertexSet m_tangentVertices;
  // The structure and face edit count at which every face index was last found in range.
  mutable bool m_indexesChecked = false;
  mutable std::uint64_t m_checkedStructure = 0;
  mutable std::uint64_t m_checkedFaceEdits = 0;
  // What TakeVertexChanges hands out next.
  bool m_changesWhole = true;
  std::uint64_t m_changesStructure = 0;
  std::uint64_t m_changesFaceEdits = 0;
  VertexSet m_changed;
  // What MovedSince hands out: the moves from number m_moveLogStart on.
  std::uint64_t m_moveLogStart = 0;
  std::vector<int> m_moveLog;
  // The box of the positions as PositionBounds last measured it, at m_boxStructure, kept by BoxMoved since: a drag
  // frame grows it by the moved points instead of reading every position.
  mutable bool m_boxValid = false;
  mutable std::uint64_t m_boxStructure = 0;
  mutable VornEngine::Vector3 m_boxMin;
  mutable VornEngine::Vector3 m_boxMax;
};

// Faces bucketed by submesh index as Compile does it, the indexes clamped to [0, submeshCount - 1] (at least one
// submesh). With Quads a submesh of quads only lists each quad's corners in winding order. SubmeshLister does the
// same in stages.
std::vector<Submesh> GetSubmeshes(const FaceList& faces, int submeshCount, Topology topology);

}  // namespace Plykit
