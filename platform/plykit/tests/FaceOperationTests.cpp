/*
 * Runs the face operations (delete, extrude, triangulate, flip, conform, merge, create, subdivide,
 * smooth) on small meshes and compares the outcome with results worked out by hand. The delete
 * tests are the strictest: they build the expected numbering of faces and vertices independently,
 * from a copy taken before the call, and check that the records followed it. Helpers bring two
 * differently ordered meshes into one order so that their arrays can be compared byte for byte. In
 * the grids used here, face f starts out with vertices 4f to 4f + 3, which explains most of the
 * literal numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/ConnectOperations.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/tests/MeshFixtures.h"

namespace Plykit {
namespace {

using VornEngine::Vector3;

// Where a delete puts the faces it keeps, by hand: old place -> new place (-1: deleted); the kept faces past the new
// count, in order, fill the holes below it, in order.
std::vector<int> HoleFilledFacePlaces(int count, const std::vector<int>& doomed) {
  // With 6 faces and 1 and 4 deleted, the new count is 4, the only hole below it is 1, and face 5
  // moves there: 0, -1, 2, 3, -1, 1.
  std::vector<int> places(static_cast<size_t>(count));
  std::iota(places.begin(), places.end(), 0);
  for (int f : doomed) places[static_cast<size_t>(f)] = -1;
  std::vector<int> holes;
  int newCount = count;
  // Counts marked places instead of the list's length, so a face named twice is subtracted once.
  for (int f = 0; f < count; ++f) newCount -= places[static_cast<size_t>(f)] < 0;
  for (int f = 0; f < newCount; ++f)
    if (places[static_cast<size_t>(f)] < 0) holes.push_back(f);
  // There are as many kept faces past the new count as holes below it, since the kept faces fill
  // exactly the places up to that count; the hole index therefore cannot run past the list.
  for (int f = newCount, hole = 0; f < count; ++f)
    if (places[static_cast<size_t>(f)] >= 0) places[static_cast<size_t>(f)] = holes[static_cast<size_t>(hole++)];
  return places;
}

TEST(DeleteFacesTests, RemovesFacesAndTheirVerticesRenumbered) {
  PolyMesh mesh = Testing::TwoQuads();
  auto kept = mesh.Faces()[1];
  // The returned numbers are the removed vertices as they were numbered before the delete. The
  // kept quad then moves from vertices 4 to 7 down to 0 to 3.
  EXPECT_EQ(DeleteFaces(mesh, FaceList{mesh.Faces()[0]}), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(mesh.IndexOf(*kept), 0);
  EXPECT_EQ(kept->Indexes(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  Testing::ExpectValid(mesh);
  PolyMesh other = Testing::LoneQuad();
  EXPECT_THROW(DeleteFaces(mesh, other.Faces()), VornEngine::ArgumentException);
  // The kept face comes first in the list, so the count of 1 at the end shows that the null is
  // noticed before anything is removed.
  EXPECT_THROW(DeleteFaces(mesh, FaceList{kept, nullptr}), VornEngine::ArgumentNullException);
  EXPECT_THROW(DeleteFaces(mesh, std::vector<int>{3}), VornEngine::ArgumentOutOfRangeException);
  EXPECT_EQ(mesh.FaceCount(), 1);
}

// Deleting keeps what is left as it was, the faces and the vertices below their new counts in their order, the last
// faces and vertices filling the holes in order: each case's result against the mesh's records filtered by hand. A
// face sharing a vertex with a deleted one keeps it, whether it is given the vertex after the mesh counted its
// faces per vertex (in place or appended) or takes every vertex of the deleted face.
TEST(DeleteFacesTests, WhatIsLeftKeepsItsRecordsOrderGroupsAndSelection) {
  struct Case {
    const char* name;
    std::vector<int> doomed;
    // A negative face number means that a new face is appended with these indexes; otherwise the
    // numbered face gets them in place of its own.
    std::vector<std::pair<int, std::vector<int>>> sharing;  // a face given (or appended with) vertices of another
  };
  std::vector<int> block, scattered, last;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) block.push_back(y * 20 + x);
  for (int f = 3; f < 400; f += 7) scattered.push_back(f);
  for (int f = 370; f < 400; ++f) last.push_back(f);
  // Vertex 1400 is the first of face 350, so face 0 must keep it alive when 350 goes. Vertex 5
  // belongs to face 1, and 90 and 91 to face 22, all inside the deleted block. In the last case
  // the appended face uses all of 28 to 31, the vertices of face 7, so the face goes and no vertex
  // does.
  const std::vector<Case> cases = {
      {"a block at the start", block, {}},
      {"scattered faces", scattered, {}},
      {"the last faces", last, {}},
      {"a kept face of the first batch shares a vertex", {350, 351}, {{0, {1400, 1, 2}}}},
      {"a kept face after the first batch shares a vertex", block, {{-1, {5, 90, 91}}}},
      {"a kept face takes every vertex of the deleted one", {7}, {{-1, {28, 29, 30, 30, 31, 28}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolyMesh mesh = Testing::Grid(20, 20);
    DeleteFaces(mesh, FaceList{});  // the faces per vertex counted before the faces change
    for (const auto& [face, indexes] : c.sharing) {
      if (face < 0) {
        mesh.AppendFace(Face::CreateDefault(indexes));
      } else {
        mesh.Faces()[face]->SetIndexes(indexes);
      }
    }
    std::vector<VornEngine::Color> colors;
    std::vector<VornEngine::Vector4> uvs;
    std::vector<int> textureShares;
    // Colours and UVs differ from vertex to vertex, so a record that lands in the wrong place
    // shows up. Every fifth vertex gets a shared texture group of its own and the others none, so
    // both kinds are carried along.
    for (int v = 0; v < mesh.VertexCount(); ++v) {
      colors.push_back({v * 0.001f, 0, 0, 1});
      uvs.push_back({static_cast<float>(v), 1, 2, 3});
      textureShares.push_back(v % 5 == 0 ? v / 5 : -1);
    }
    mesh.SetColors(colors);
    mesh.SetUVs(1, uvs);
    mesh.SetSharedTextures(textureShares);
    mesh.Refresh();
    // The selection mixes low numbers, which stay put unless deleted, with numbers near the end,
    // which are either deleted or moved into holes.
    mesh.SetSelectedVertices({0, 5, 100, 1399, 1599});
    mesh.SetSelectedEdges({{0, 1}, {100, 101}, {1596, 1597}});
    const PolyMesh before = mesh.Copy();

    FaceList doomed;
    for (int f : c.doomed) doomed.push_back(mesh.Faces()[f]);
    std::vector<char> gone(mesh.FaceCount(), 0);
    for (int f : c.doomed) gone[f] = 1;
    // A vertex goes only if a deleted face used it and no kept face does. Vertices that no face
    // used beforehand are not candidates, such as 0 and 3 after face 0 has been given 1400, 1 and
    // 2, and they stay.
    std::vector<char> used(mesh.VertexCount(), 0), candidate(mesh.VertexCount(), 0);
    for (int f = 0; f < mesh.FaceCount(); ++f)
      for (int v : mesh.Faces()[f]->Indexes()) (gone[f] ? candidate : used)[v] = 1;
    std::vector<int> expectedRemoved;
    for (int v = 0; v < mesh.VertexCount(); ++v)
      if (candidate[v] && !used[v]) expectedRemoved.push_back(v);
    const int newCount = mesh.VertexCount() - static_cast<int>(expectedRemoved.size());
    std::vector<int> oldToNew(mesh.VertexCount());
    std::iota(oldToNew.begin(), oldToNew.end(), 0);
    for (int v : expectedRemoved) oldToNew[v] = -1;
    // Kept vertices past the new count fill the holes in ascending order. With the scattered
    // faces, 57 faces take 228 vertices along, the new count is 1372, and vertex 1372 moves to 12,
    // the first vertex of deleted face 3.
    for (int v = newCount, hole = 0; v < mesh.VertexCount(); ++v)
      if (oldToNew[v] >= 0) oldToNew[v] = expectedRemoved[hole++];

    EXPECT_EQ(DeleteFaces(mesh, doomed), expectedRemoved);
    ASSERT_EQ(mesh.VertexCount(), before.VertexCount() - static_cast<int>(expectedRemoved.size()));
    std::map<int, int> groupFor;  // old group -> new group, the same for every kept member
    std::vector<VornEngine::Vector4> beforeUvs, afterUvs;
    before.GetUVs(1, beforeUvs);
    mesh.GetUVs(1, afterUvs);
    for (int v = 0; v < before.VertexCount(); ++v) {
      const int to = oldToNew[v];
      if (to < 0) continue;
      EXPECT_EQ(mesh.Positions()[to], before.Positions()[v]);
      EXPECT_EQ(mesh.Colors()[to], before.Colors()[v]);
      EXPECT_EQ(mesh.Normals()[to], before.Normals()[v]);
      EXPECT_EQ(mesh.Tangents()[to], before.Tangents()[v]);
      EXPECT_EQ(mesh.Textures()[to], before.Textures()[v]);
      EXPECT_EQ(afterUvs[to], beforeUvs[v]);
      EXPECT_EQ(mesh.SharedTextureLookup()[to], before.SharedTextureLookup()[v]);
      // The first kept member of an old group records the new group's number, and each later
      // member has to arrive in the same one. Group numbers themselves may change, so they are not
      // compared directly.
      const auto [entry, added] = groupFor.try_emplace(before.SharedLookup()[v], mesh.SharedLookup()[to]);
      EXPECT_EQ(entry->second, mesh.SharedLookup()[to]) << "vertex " << v;
    }
    // Equal counts rule out groups left over without members, and the uniqueness check below rules
    // out two old groups merged into one.
    EXPECT_EQ(mesh.SharedVertices().size(), groupFor.size());
    std::vector<int> newGroups;
    for (const auto& [from, to] : groupFor) newGroups.push_back(to);
    std::sort(newGroups.begin(), newGroups.end());
    EXPECT_EQ(std::unique(newGroups.begin(), newGroups.end()), newGroups.end());

    const std::vector<int> facePlaces = HoleFilledFacePlaces(before.FaceCount(), c.doomed);
    // Taking the list's length off is right only because no case of this test names a face twice.
    std::vector<std::vector<int>> expectedFaces(before.FaceCount() - c.doomed.size());
    for (int f = 0; f < before.FaceCount(); ++f) {
      if (gone[f]) continue;
      std::vector<int> indexes = before.Faces()[f]->Indexes();
      // No -1 can get in here: a vertex used by a kept face is never among the removed ones.
      for (int& i : indexes) i = oldToNew[i];
      expectedFaces[facePlaces[f]] = indexes;
    }
    ASSERT_EQ(mesh.FaceCount(), static_cast<int>(expectedFaces.size()));
    for (int f = 0; f < mesh.FaceCount(); ++f) {
      EXPECT_EQ(mesh.Faces()[f]->Indexes(), expectedFaces[f]) << "face " << f;
      // Edges hold vertex numbers too, so they have to be renumbered along with the indexes;
      // recomputing the outline from the expected indexes catches edges left with old numbers.
      EXPECT_EQ(mesh.Faces()[f]->Edges(), PerimeterOf(expectedFaces[f])) << "face " << f;
    }
    std::vector<int> selected;
    for (int v : before.SelectedVertices())
      if (oldToNew[v] >= 0) selected.push_back(oldToNew[v]);
    EXPECT_EQ(mesh.SelectedVertices(), selected);
    std::vector<Edge> edges;
    for (const Edge& e : before.SelectedEdges())
      if (oldToNew[e.a] >= 0 && oldToNew[e.b] >= 0) edges.push_back({oldToNew[e.a], oldToNew[e.b]});
    EXPECT_EQ(mesh.SelectedEdges(), edges);
    Testing::ExpectValid(mesh, c.sharing.empty());
  }
}

// Hands out plain pointers that own nothing, so the list passed in, or the mesh, has to keep the
// faces alive for as long as the result is used.
std::vector<const Face*> RawDeleteFaces(const FaceList& faces) {
  std::vector<const Face*> raw;
  for (const auto& face : faces) raw.push_back(face.get());
  return raw;
}

// A mesh listing a face twice loses it from every place, and its index still finds each face left (a face it still
// lists twice at one of its places).
TEST(DeleteFacesTests, AFaceTheMeshListsTwiceGoesFromEveryPlace) {
  PolyMesh mesh = Testing::Grid(4, 1);
  const FaceList faces = mesh.Faces();
  // The list is 2, 1, 2, 0, 3, 3. Without face 2 four entries remain, the holes are places 0 and
  // 2, and both entries of face 3 lie past the new count, so they fill them: 3, 1, 3, 0.
  mesh.SetFaces({faces[2], faces[1], faces[2], faces[0], faces[3], faces[3]});
  DeleteFaces(mesh, FaceList{faces[2]});
  EXPECT_EQ(mesh.Faces(), (FaceList{faces[3], faces[1], faces[3], faces[0]}));
  EXPECT_EQ(mesh.IndexOf(*faces[1]), 1);
  EXPECT_EQ(mesh.IndexOf(*faces[0]), 3);
  EXPECT_TRUE(mesh.IndexOf(*faces[3]) == 0 || mesh.IndexOf(*faces[3]) == 2);
  EXPECT_EQ(mesh.IndexOf(*faces[2]), -1);
}

// A mesh's arrays in a given vertex order (place[k]: the vertex put k-th) and face order (faceOrder[k]: the face put
// k-th), everything that names vertices or faces renumbered to them, the shared groups as a sorted partition (their
// numbers follow no order), to compare meshes bit for bit.
struct OrderedDeleteArrays {
  // The raw bytes of one vertex channel after another. Comparing bytes instead of floats tells 0
  // from -0 and leaves no room for rounding.
  std::vector<unsigned char> channels;
  std::vector<std::vector<int>> groups, faces;
  std::vector<int> textureShares, selectedVertices;
  std::vector<Edge> selectedEdges;
  std::vector<int> selectedFaces;
  // The comparison heeds order in every member, so whatever has no fixed order must be sorted
  // before it is stored, as the groups are.
  bool operator==(const OrderedDeleteArrays&) const = default;
};

// Appends the values in the order given by place, each as its plain bytes. It suits types made up
// of nothing but numbers without padding, as padding bytes could differ between equal values.
template <typename T>
void AppendDeleteBits(std::vector<unsigned char>& bits, const std::vector<T>& values, const std::vector<int>& place) {
  for (int v : place) {
    const auto* raw = reinterpret_cast<const unsigned char*>(&values[static_cast<size_t>(v)]);
    bits.insert(bits.end(), raw, raw + sizeof(T));
  }
}

// An empty order stands for the mesh's own, which also covers a mesh with nothing left. Both
// orders are inverted first, because indexes need the way from old number to new: place {2, 0, 1}
// puts vertex 2 first, so number becomes {1, 2, 0} and a face over 0, 1, 2 is stored as 1, 2, 0.
OrderedDeleteArrays DeleteArraysInOrder(const PolyMesh& mesh, std::vector<int> place = {},
                                        std::vector<int> faceOrder = {}) {
  if (place.empty()) {
    place.resize(static_cast<size_t>(mesh.VertexCount()));
    std::iota(place.begin(), place.end(), 0);
  }
  if (faceOrder.empty()) {
    faceOrder.resize(static_cast<size_t>(mesh.FaceCount()));
    std::iota(faceOrder.begin(), faceOrder.end(), 0);
  }
  std::vector<int> faceNumber(faceOrder.size());
  for (size_t k = 0; k < faceOrder.size(); ++k) faceNumber[static_cast<size_t>(faceOrder[k])] = static_cast<int>(k);
  std::vector<int> number(place.size());
  for (size_t k = 0; k < place.size(); ++k) number[static_cast<size_t>(place[k])] = static_cast<int>(k);
  OrderedDeleteArrays arrays;
  AppendDeleteBits(arrays.channels, mesh.Positions(), place);
  AppendDeleteBits(arrays.channels, mesh.Textures(), place);
  AppendDeleteBits(arrays.channels, mesh.Colors(), place);
  AppendDeleteBits(arrays.channels, mesh.Normals(), place);
  AppendDeleteBits(arrays.channels, mesh.Tangents(), place);
  for (int channel = 1; channel <= 3; ++channel) {
    std::vector<VornEngine::Vector4> uvs;
    mesh.GetUVs(channel, uvs);
    // A channel without UVs adds no bytes, so losing a whole channel makes the arrays differ in
    // length.
    if (!uvs.empty()) AppendDeleteBits(arrays.channels, uvs, place);
  }
  for (int v : place) arrays.textureShares.push_back(mesh.SharedTextureLookup()[static_cast<size_t>(v)]);
  for (const auto& group : mesh.SharedVertices()) {
    std::vector<int> members;
    for (int v : group) members.push_back(number[static_cast<size_t>(v)]);
    // Members are sorted within each group and then the groups among themselves, so that two equal
    // partitions compare equal however their groups are numbered.
    std::sort(members.begin(), members.end());
    arrays.groups.push_back(members);
  }
  std::sort(arrays.groups.begin(), arrays.groups.end());
  for (int f : faceOrder) {
    std::vector<int> indexes;
    for (int v : mesh.Faces()[static_cast<size_t>(f)]->Indexes()) indexes.push_back(number[static_cast<size_t>(v)]);
    arrays.faces.push_back(indexes);
  }
  for (int v : mesh.SelectedVertices()) arrays.selectedVertices.push_back(number[static_cast<size_t>(v)]);
  for (const Edge& e : mesh.SelectedEdges())
    arrays.selectedEdges.push_back({number[static_cast<size_t>(e.a)], number[static_cast<size_t>(e.b)]});
  // Selected faces are stored as places in the given order, since two meshes do not share face
  // objects.
  for (const auto& face : mesh.SelectedFaces())
    arrays.selectedFaces.push_back(faceNumber[static_cast<size_t>(mesh.IndexOf(*face))]);
  return arrays;
}

// A delete on a mesh that has lived through edits (the faces per vertex kept in step by them, or counted again
// after a face was numbered anew in place) leaves what removing the faces and renumbering every vertex in order
// leaves, up to the order of the faces and vertices past their new counts: the same face records, each where the
// hole filling puts it and found there by IndexOf; undoing it (the copy from before) and deleting again gives the
// same bits.
TEST(DeleteFacesTests, ADeleteOnALivedInMeshLeavesWhatTheWholeRenumberingLeaves) {
  struct Case {
    const char* name;
    std::function<void(PolyMesh&)> edits;
    // Called after the edits, so a case can name faces that the edits have only just created.
    std::function<FaceList(const PolyMesh&)> doomed;
  };
  const auto firstFaces = [](int count) {
    // The count is captured by value, because the inner lambda runs long after the call that made
    // it has returned.
    return [count](const PolyMesh& mesh) { return FaceList(mesh.Faces().begin(), mesh.Faces().begin() + count); };
  };
  // In rows of 12, faces 40 and 41 lie side by side and 52 lies above 40, so the three form one
  // connected L and are extruded as a block.
  const auto extrude = [](PolyMesh& mesh) {
    ExtrudeFaces(mesh, {mesh.Faces()[40], mesh.Faces()[41], mesh.Faces()[52]}, ExtrudeMethod::GroupsAlongFaceNormals,
                 0.5f);
  };
  const auto connect = [](PolyMesh& mesh) {
    std::vector<Edge> edges;
    // Edges 0 and 2 are opposite sides of a quad, so each of the three faces is cut across.
    for (int f : {13, 14, 90}) edges.insert(edges.end(), {mesh.Faces()[f]->Edges()[0], mesh.Faces()[f]->Edges()[2]});
    std::optional<FaceList> faces;
    std::optional<std::vector<Edge>> connecting;
    ASSERT_EQ(ConnectEdges(mesh, edges, true, true, std::nullopt, faces, connecting).status,
              ActionResult::Status::Success);
  };
  const std::vector<Case> cases = {
      {"extruded, then faces at the start deleted", extrude, firstFaces(30)},
      {"connected, then faces at the start deleted", connect, firstFaces(30)},
      {"extruded and connected, then new and old faces deleted", [&](PolyMesh& mesh) { extrude(mesh); connect(mesh); },
       [](const PolyMesh& mesh) {
         FaceList faces = {mesh.Faces()[2], mesh.Faces()[77], mesh.Faces().back()};
         faces.push_back(mesh.Faces()[static_cast<size_t>(mesh.FaceCount() - 5)]);
         return faces;
       }},
      {"a delete after a delete", [](PolyMesh& mesh) { DeleteFaces(mesh, std::vector<int>{0, 7, 60, 143}); },
       firstFaces(20)},
      {"a face given a vertex of a deleted one in place after a delete",
       [](PolyMesh& mesh) {
         DeleteFaces(mesh, std::vector<int>{100});
         std::vector<int> indexes = mesh.Faces()[50]->Indexes();
         // Face 3 is among the ten faces deleted next, so its vertex has to live on through face
         // 50. The number is read after the first delete, which may already have moved vertices.
         indexes[0] = mesh.Faces()[3]->Indexes()[1];
         mesh.Faces()[50]->SetIndexes(indexes);
       },
       firstFaces(10)},
      {"the last faces", extrude, [](const PolyMesh& mesh) {
         return FaceList(mesh.Faces().end() - 8, mesh.Faces().end());
       }},
      {"every face", connect, [](const PolyMesh& mesh) { return mesh.Faces(); }},
      {"a face listed twice", extrude,
       [](const PolyMesh& mesh) { return FaceList{mesh.Faces()[5], mesh.Faces().back(), mesh.Faces()[5]}; }},
      {"faces interleaved with kept ones, up to the end", connect, [](const PolyMesh& mesh) {
         FaceList faces;
         for (size_t f = 1; f < mesh.Faces().size(); f += 2) faces.push_back(mesh.Faces()[f]);
         return faces;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolyMesh mesh = Testing::Grid(12, 12);
    std::vector<VornEngine::Vector4> uvs;
    // The first component is the vertex's number before the edits, so the channel shows where each
    // of the original vertices ends up.
    for (int v = 0; v < mesh.VertexCount(); ++v) uvs.push_back({static_cast<float>(v), 0.5f, 0, 1});
    mesh.SetUVs(1, uvs);
    c.edits(mesh);
    mesh.Refresh();
    mesh.SetSelectedFaces({mesh.Faces()[1], mesh.Faces()[60]});
    mesh.SetSelectedVertices({0, 3, mesh.VertexCount() - 1, mesh.VertexCount() - 7});
    const PolyMesh before = mesh.Copy();
    // Holds on to the face objects in their old order, to check further down that the kept faces
    // are the same objects and not rebuilt ones.
    const FaceList original = mesh.Faces();
    const FaceList doomed = c.doomed(mesh);
    // Copies of the mesh have faces of their own, so the doomed faces are remembered by place and
    // looked up afresh in each copy. This list keeps repeats, so the copy is asked for exactly the
    // same delete, while the sorted one below drops them for the hole filling.
    const std::vector<int> doomedAt = mesh.IndexesOf(doomed);
    std::vector<int> doomedPlaces = doomedAt;
    std::sort(doomedPlaces.begin(), doomedPlaces.end());
    doomedPlaces.erase(std::unique(doomedPlaces.begin(), doomedPlaces.end()), doomedPlaces.end());
    const std::vector<int> facePlaces = HoleFilledFacePlaces(mesh.FaceCount(), doomedPlaces);
    const auto facesAt = [&](const PolyMesh& other) {
      FaceList faces;
      for (int at : doomedAt) faces.push_back(other.Faces()[static_cast<size_t>(at)]);
      return faces;
    };

    // The whole renumbering: the faces removed, then the same vertices removed with every other one kept in order.
    PolyMesh whole = before.Copy();
    // The temporary list lives until the end of the statement, so its faces stay valid during the
    // removal even once the mesh has let go of them.
    whole.RemoveFaces(RawDeleteFaces(facesAt(whole)));
    std::vector<char> used(static_cast<size_t>(whole.VertexCount()), 0);
    for (const auto& face : whole.Faces())
      for (int v : face->DistinctIndexes()) used[static_cast<size_t>(v)] = 1;
    // The doomed faces are read while the mesh is still as it was, so their numbers agree with
    // those in the copy, which has lost faces but no vertices so far.
    std::vector<int> unused;
    for (const auto& face : doomed)
      for (int v : face->DistinctIndexes())
        if (!used[static_cast<size_t>(v)]) unused.push_back(v);
    std::sort(unused.begin(), unused.end());
    unused.erase(std::unique(unused.begin(), unused.end()), unused.end());
    whole.RemoveVertices(unused);

    VertexMoves moves;
    EXPECT_EQ(DeleteFaces(mesh, doomed, moves), unused);
    Testing::ExpectValid(mesh, false);
    // The whole renumbering keeps the order, so its k-th vertex is the k-th one kept, and moves
    // tells where the same vertex went in this mesh. Reading this mesh through that list brings
    // both into one order.
    std::vector<int> place;  // the whole renumbering's order, in this mesh's numbers
    for (int v = 0; v < before.VertexCount(); ++v)
      if (!std::binary_search(unused.begin(), unused.end(), v)) place.push_back(moves(v));
    std::vector<int> faceOrder;  // the order-keeping removal's order, in this mesh's places
    for (int f = 0; f < before.FaceCount(); ++f)
      if (facePlaces[static_cast<size_t>(f)] >= 0) {
        faceOrder.push_back(facePlaces[static_cast<size_t>(f)]);
        // Compares pointers: a kept face must be the very same object as before, so that anyone
        // holding it still holds a face of the mesh.
        EXPECT_EQ(mesh.Faces()[static_cast<size_t>(facePlaces[static_cast<size_t>(f)])], original[static_cast<size_t>(f)])
            << "face " << f;
      }
    // The lookup from face to place has to follow the moves; a stale entry would still give the
    // old place of a face that filled a hole.
    for (int f = 0; f < mesh.FaceCount(); ++f) EXPECT_EQ(mesh.IndexOf(*mesh.Faces()[static_cast<size_t>(f)]), f);
    for (const auto& face : doomed) EXPECT_EQ(mesh.IndexOf(*face), -1);
    EXPECT_TRUE(DeleteArraysInOrder(mesh, place, faceOrder) == DeleteArraysInOrder(whole));
    EXPECT_EQ(mesh.SelectedVertices().size(), whole.SelectedVertices().size());
    EXPECT_EQ(mesh.SelectedFaces().size(), whole.SelectedFaces().size());

    // Undone (the mesh from before, its faces per vertex counted again by the copy) and done again.
    PolyMesh redone = before.Copy();
    VertexMoves movesAgain;
    EXPECT_EQ(DeleteFaces(redone, facesAt(redone), movesAgain), unused);
    // No order is passed here: repeating the delete on an equal mesh has to give the same
    // numbering, not merely an equivalent mesh.
    EXPECT_TRUE(DeleteArraysInOrder(redone) == DeleteArraysInOrder(mesh));
    EXPECT_EQ(movesAgain.first, moves.first);
    EXPECT_EQ(movesAgain.moved, moves.moved);
  }
}

TEST(ExtrudeFacesTests, LoneFaceMovesAlongItsNormalWithFourSides) {
  PolyMesh mesh = Testing::LoneQuad();
  auto cap = mesh.Faces()[0];
  std::vector<int> capIndexes = cap->Indexes();
  FaceList sides = ExtrudeFaces(mesh, {cap}, ExtrudeMethod::GroupsAlongFaceNormals, 2);
  ASSERT_EQ(sides.size(), 4u);
  EXPECT_EQ(mesh.IndexOf(*cap), 0);
  EXPECT_EQ(cap->Indexes(), capIndexes);
  for (int v : cap->DistinctIndexes()) EXPECT_EQ(mesh.Positions()[v].z, -2.0f);
  // The cap keeps its 4 vertices and each of the 4 sides brings 4 of its own: 20. They form only 8
  // groups, four corners at the old place and four at the new.
  EXPECT_EQ(mesh.VertexCount(), 20);
  EXPECT_EQ(mesh.SharedVertices().size(), 8u);
  for (const auto& side : sides) {
    EXPECT_TRUE(side->IsQuad());
    EXPECT_EQ(mesh.IndexOf(*side) > 0, true);
    // Measured from the middle of the extruded box, each side's centre lies outward: the side at x
    // = 0 gives (-0.5, 0, 0). A positive dot product means that the side faces out.
    Vector3 outward = FaceCenter(mesh, *side) - Vector3(0.5f, 0.5f, -1);
    EXPECT_GT(Vector3::Dot(FaceNormal(mesh, *side), outward), 0);
  }
  Testing::ExpectValid(mesh);
}

TEST(ExtrudeFacesTests, ConnectedBlockMovesAsOneAndDistanceZeroSeparatesGroups) {
  PolyMesh mesh = Testing::Grid(3, 3);
  FaceList block{mesh.Faces()[0], mesh.Faces()[1], mesh.Faces()[3], mesh.Faces()[4]};
  FaceList sides = ExtrudeFaces(mesh, block, ExtrudeMethod::GroupsAlongFaceNormals, 0.5f);
  // The two by two block has 8 border edges, and a side grows on each. The edges between its own
  // faces get none, since the block moves as one.
  EXPECT_EQ(sides.size(), 8u);
  for (const auto& face : block)
    for (int v : face->DistinctIndexes()) EXPECT_EQ(mesh.Positions()[v].z, -0.5f);
  // Outside faces stay, and a side's bottom corner shares a group with them.
  int outsideCorner = mesh.Faces()[2]->Indexes()[0];  // (2,0)
  EXPECT_EQ(mesh.Positions()[outsideCorner].z, 0.0f);
  bool sharesWithSide = false;
  // The grid's nine quads own vertices 0 to 35, so a member from 36 up can only belong to a side.
  for (int v : mesh.SharedVertices()[mesh.SharedLookup()[outsideCorner]]) sharesWithSide |= v >= 36;
  EXPECT_TRUE(sharesWithSide);
  Testing::ExpectValid(mesh);

  PolyMesh flat = Testing::TwoQuads();
  auto cap = flat.Faces()[0];
  ExtrudeFaces(flat, {cap}, ExtrudeMethod::GroupsAlongFaceNormals, 0);
  int corner = cap->Indexes()[2];  // (1,1), shared with quad 1 before
  EXPECT_EQ(flat.Positions()[corner], Vector3(1, 1, 0));
  // With distance 0 nothing moves, so only the groups show that the cap came loose. Vertex 5 is
  // the right quad's copy of (1, 1) and must no longer be in the cap corner's group.
  for (int v : flat.SharedVertices()[flat.SharedLookup()[corner]]) EXPECT_NE(v, 5);
  Testing::ExpectValid(flat);
}

// Corners wholly inside the cap stay one group as they move; an outside face touching the cap at one point only keeps
// its corner there, apart from the cap's.
TEST(ExtrudeFacesTests, InsideCornersMoveTogetherAndLeaveAFaceTouchingOnlyThere) {
  PolyMesh mesh = Testing::Grid(3, 3);
  // Takes a copy of the face list before the triangle is appended, so the triangle stays outside
  // the cap.
  FaceList cap = mesh.Faces();
  // Gives the first vertex at exactly this position; a position that is not there would give the
  // vertex count, which is no valid index.
  auto vertexAt = [&](const Vector3& p) {
    return static_cast<int>(std::find(mesh.Positions().begin(), mesh.Positions().end(), p) - mesh.Positions().begin());
  };
  Vertex foot;
  Vertex up;
  Vertex side;
  foot.position = {1, 1, 0};
  up.position = {1, 1, 1};
  side.position = {1.5f, 1, 1};
  // The foot joins the group of the grid's inner corner, while -1 gives the other two no existing
  // group to join. The triangle thus touches the cap at that one point.
  int first = mesh.AppendVertices({foot, up, side}, {mesh.SharedLookup()[vertexAt({1, 1, 0})], -1, -1});
  mesh.AppendFace(Face::CreateDefault({first, first + 1, first + 2}));

  FaceList sides = ExtrudeFaces(mesh, cap, ExtrudeMethod::GroupsAlongFaceNormals, 0.5f);
  EXPECT_EQ(sides.size(), 12u);
  // After the cap has moved away the foot is the only member left, since no side grows at a corner
  // wholly inside the cap.
  EXPECT_EQ(mesh.SharedVertices()[mesh.SharedLookup()[first]], std::vector<int>{first});
  for (const Vector3& point : {Vector3(1, 1, -0.5f), Vector3(2, 2, -0.5f)}) {
    std::vector<int> corners;
    // Stops at 36 to look at the cap's own vertices only. Four quads meet at each of the two
    // points, and the ascending list can be compared with the group as it stands.
    for (int v = 0; v < 36; ++v)
      if (mesh.Positions()[v] == point) corners.push_back(v);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(mesh.SharedVertices()[mesh.SharedLookup()[corners[0]]], corners);
  }
  Testing::ExpectValid(mesh);
}

TEST(TriangulateTests, FirstTriangleKeepsTheFaceRestAppended) {
  PolyMesh mesh = Testing::TwoQuads();
  auto quad = mesh.Faces()[0];
  quad->SetSubmeshIndex(2);
  FaceList result = Triangulate(mesh, {quad});
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0], quad);
  EXPECT_EQ(quad->Indexes(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mesh.IndexOf(*result[1]), 2);
  EXPECT_EQ(result[1]->SubmeshIndex(), 2);
  // Two triangles with three vertices of their own need 6 where the quad had 4, and the other quad
  // keeps its 4: 10 in all.
  EXPECT_EQ(mesh.VertexCount(), 10);
  EXPECT_EQ(mesh.Positions()[result[1]->Indexes()[0]], Vector3(1, 1, 0));
  Testing::ExpectValid(mesh);
}

TEST(FlipDiagonalTests, TurnsOnlyQuads) {
  Face quad({0, 1, 2, 2, 3, 0});
  EXPECT_TRUE(FlipDiagonal(quad));
  // The diagonal now runs from 1 to 3, while the outline still has its four edges and the winding
  // is unchanged. A second flip restores the first diagonal but starts at corner 2, so the indexes
  // are not those from the beginning.
  EXPECT_EQ(quad.Indexes(), (std::vector<int>{1, 2, 3, 3, 0, 1}));
  EXPECT_EQ(quad.Edges().size(), 4u);
  EXPECT_TRUE(FlipDiagonal(quad));
  EXPECT_EQ(quad.Indexes(), (std::vector<int>{2, 3, 0, 0, 1, 2}));  // the 0-2 diagonal again
  Face triangle({0, 1, 2});
  EXPECT_FALSE(FlipDiagonal(triangle));
}

TEST(ConformNormalsTests, PartKeepsTheMajorityWinding) {
  PolyMesh mesh = Testing::Grid(3, 1);
  mesh.Faces()[1]->Reverse();
  mesh.Faces()[2]->Reverse();
  // Two of the three quads were turned to +z, so the one still facing -z gives way to them.
  ConformNormals(mesh, mesh.Faces());
  for (const auto& face : mesh.Faces()) EXPECT_EQ(FaceNormal(mesh, *face), Vector3(0, 0, 1));
  PolyMesh tie = Testing::TwoQuads();
  tie.Faces()[1]->Reverse();
  // One against one is a tie, and the result is the winding of the first face, -z.
  ConformNormals(tie, tie.Faces());
  for (const auto& face : tie.Faces()) EXPECT_EQ(FaceNormal(tie, *face), Vector3(0, 0, -1));
  Testing::ExpectValid(tie);
}

TEST(MergeFacesTests, FirstFaceTakesAllWithOneOuterOutline) {
  PolyMesh mesh = Testing::TwoQuads();
  auto first = mesh.Faces()[0];
  first->SetSmoothingGroup(4);
  auto merged = MergeFaces(mesh, mesh.Faces());
  EXPECT_EQ(merged, first);
  EXPECT_EQ(mesh.FaceCount(), 1);
  // The merged face keeps one vertex per corner point, so the two doubled ones at x = 1 go: 8
  // becomes 6. Those points stay on the outline, which is why it has 6 edges and not 4.
  EXPECT_EQ(mesh.VertexCount(), 6);
  EXPECT_EQ(merged->Edges().size(), 6u);
  EXPECT_EQ(merged->SmoothingGroup(), 4);
  Testing::ExpectValid(mesh);
}

TEST(CreatePolygonTests, SortsUnorderedInputAndRefusesDegenerateSets) {
  PolyMesh mesh = Testing::LoneQuad();
  // Taken in the order given, these corners would make a crossed outline; the flag asks for
  // sorting, and the full area of 1 below shows that the crossing is gone.
  auto face = CreatePolygon(mesh, {0, 2, 1, 3}, true);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->Edges().size(), 4u);
  EXPECT_EQ(face->TextureGroup(), -1);
  EXPECT_FLOAT_EQ(PolygonArea(mesh, *face), 1.0f);
  // The polygon gets vertices of its own, numbered from 4, but they join the groups of the quad's
  // corners, which are numbered below 4.
  for (int v : face->DistinctIndexes()) EXPECT_GE(v, 4);
  EXPECT_EQ(mesh.SharedLookup()[face->DistinctIndexes()[0]] < 4, true);
  Testing::ExpectValid(mesh);
  // All four corners lie on one line, so three of them span no area and no polygon can come of
  // them.
  PolyMesh line = Testing::QuadBuilder().Quad({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}).Build();
  EXPECT_EQ(CreatePolygon(line, {0, 1, 2}), nullptr);
  EXPECT_EQ(CreatePolygon(mesh, {0, 1}), nullptr);
  // The quad and the one polygon created: the refused call on this mesh added nothing.
  EXPECT_EQ(mesh.FaceCount(), 2);
}

TEST(SubdivideTests, QuadBecomesFourAndTheNeighbourTakesTheMidpoint) {
  PolyMesh mesh = Testing::TwoQuads();
  auto quad = mesh.Faces()[0];
  FaceList quads = Subdivide(mesh, {quad});
  ASSERT_EQ(quads.size(), 4u);
  // The given face lives on as the first of the four, so references to it stay good; each quad
  // covers a quarter of the unit square.
  EXPECT_EQ(quads[0], quad);
  for (const auto& q : quads) {
    EXPECT_TRUE(q->IsQuad());
    EXPECT_FLOAT_EQ(PolygonArea(mesh, *q), 0.25f);
    EXPECT_EQ(FaceNormal(mesh, *q), Vector3(0, 0, -1));
  }
  const auto& neighbour = mesh.Faces()[1];
  // The neighbour is not subdivided, but it has to take the midpoint (1, 0.5) of the shared edge
  // into its outline, or the surface would have a gap in its connections there.
  EXPECT_EQ(neighbour->Edges().size(), 5u);
  bool hasMidpoint = false;
  for (int v : neighbour->DistinctIndexes()) hasMidpoint |= mesh.Positions()[v] == Vector3(1, 0.5f, 0);
  EXPECT_TRUE(hasMidpoint);
  Testing::ExpectValid(mesh);
}

// The neighbours of sixteen faces subdivided on a torus take the midpoints into their outlines; none is cut into a
// triangle of no area along an edge whose midpoint lies on it only up to rounding.
TEST(SubdivideTests, NeighboursOnATorusGetNoTriangleOfNoArea) {
  PolyMesh mesh = ShapeGenerator::Torus();
  FaceList chosen;
  for (int k : {125, 172, 91, 160, 52, 28, 191, 183, 68, 83, 105, 13, 94, 11, 24, 15}) chosen.push_back(mesh.Faces()[k]);
  Subdivide(mesh, chosen);
  for (const auto& face : mesh.Faces()) {
    const std::vector<int>& t = face->Indexes();
    for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
      const Vector3 a = mesh.Positions()[t[k]], b = mesh.Positions()[t[k + 1]], c = mesh.Positions()[t[k + 2]];
      // The length of the cross product is twice the triangle's area, so the bound is a little
      // above zero to count slivers made by rounding as having no area.
      EXPECT_GT(Vector3::Cross(b - a, c - a).Magnitude(), 1e-6f) << "face " << mesh.IndexOf(*face);
    }
  }
}

TEST(SmoothingGroupTests, TouchingPartsAndOutsideFacesNeverShareANumber) {
  // Two flat pairs meeting at a right angle.
  PolyMesh mesh = Testing::QuadBuilder()
                      .Quad({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 0, -1})
                      .Quad({{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}}, {0, 0, -1})
                      .Quad({{2, 0, 0}, {2, 1, 0}, {2, 1, 1}, {2, 0, 1}}, {1, 0, 0})
                      .Quad({{2, 0, 1}, {2, 1, 1}, {2, 1, 2}, {2, 0, 2}}, {1, 0, 0})
                      .Build();
  ApplySmoothingGroups(mesh, mesh.Faces(), 30);
  std::vector<int> groups;
  for (const auto& face : mesh.Faces()) groups.push_back(face->SmoothingGroup());
  // Within a pair the faces are flat to each other and join; between the pairs the angle is 90
  // degrees, more than the limit of 30, so the second pair gets another number.
  EXPECT_EQ(groups, (std::vector<int>{1, 1, 2, 2}));
  // A limit above every possible angle joins all four faces into group 1; the limit below every
  // angle, further down, joins none and leaves them at 0, without a group.
  ApplySmoothingGroups(mesh, mesh.Faces(), 3.4028235e38f);
  for (const auto& face : mesh.Faces()) EXPECT_EQ(face->SmoothingGroup(), 1);
  ApplySmoothingGroups(mesh, mesh.Faces(), -3.4028235e38f);
  for (const auto& face : mesh.Faces()) EXPECT_EQ(face->SmoothingGroup(), 0);
  // Face 2 is not among the faces smoothed next but touches them and holds number 1, so they have
  // to take 2 or they would be smoothed across the corner.
  mesh.Faces()[2]->SetSmoothingGroup(1);
  ApplySmoothingGroups(mesh, {mesh.Faces()[0], mesh.Faces()[1]}, 30);
  EXPECT_EQ(mesh.Faces()[0]->SmoothingGroup(), 2);
}

}  // namespace
}  // namespace Plykit
