/*
 * Checks Mesh through its public interface: vertex channels, submeshes and indices, bounds,
 * normals and tangents, combining, blend shapes, copies and version counters. Each test builds its
 * meshes with the fixture's helpers, drives the setters, then reads back through the copying
 * accessors or through the direct data views such as VertexData() and IndexData(). A refused write
 * is expected to log an error naming the mesh, while a read with a bad channel, submesh or frame
 * number is expected to throw. Version() serves as the witness for change: it must stay put on a
 * refusal or a read and grow on a real change. Log checks take the messages they match, so one
 * test can make several such checks in a row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/graphics/Mesh.h"
#include "testing/EngineTest.h"

namespace VornEngine {
namespace {

using Tavrin::Testing::CapturedLog;
using Tavrin::Testing::EngineTest;

// Fixture shared by the tests below. The mesh name passed to its helpers matters, because refusals
// and warnings are recognised by the "Mesh 'name'" text in the captured log.
class MeshTest : public EngineTest {
 protected:
  // Gives an empty mesh with one submesh and a known name; the default "Hull" is what later tests
  // look for in messages.
  Mesh* Make(const std::string& name = "Hull") {
    Mesh* mesh = Mesh::Create();
    mesh->SetName(name);
    return mesh;
  }
  // Exactly one error was logged, and it holds every part.
  void ExpectOneError(std::initializer_list<std::string_view> parts) {
    // Logs of other types are left out of the count, so a warning raised by the same call does not
    // fail the check.
    std::vector<CapturedLog> errors;
    for (const CapturedLog& log : Logs())
      if (log.type == LogType::Error) errors.push_back(log);
    // A fatal assertion leaves only this helper, not the calling test. It also guards errors[0]
    // below, which would be out of range if nothing had been logged.
    ASSERT_EQ(errors.size(), 1u);
    for (std::string_view part : parts) EXPECT_NE(errors[0].message.find(part), std::string::npos) << errors[0].message;
    // Takes the errors out of the capture so that the next call in the same test, often the next
    // pass of a loop, counts from zero again.
    TakeAllLogs(LogType::Error);
  }
  // A triangle in the z = 0 plane facing -z, toward a camera looking along +z.
  Mesh* Triangle(const std::string& name = "Tri") {
    Mesh* mesh = Make(name);
    // The order of the corners sets the facing: the cross product of the edges (0,1,0) and (1,0,0)
    // is (0,0,-1).
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
  }
};

// Places vertex i at (i, 0, 0), so a value read back tells which vertex it came from: Positions(3)
// gives x = 0, 1, 2. The points lie on one line, so triangles over them have no area and yield no
// usable normal.
std::vector<Vector3> Positions(int count) {
  std::vector<Vector3> positions;
  for (int i = 0; i < count; ++i) positions.push_back({static_cast<float>(i), 0, 0});
  return positions;
}

// ---- Channels ----

TEST_F(MeshTest, ChannelsAreCopiesAndColoursAreOneChannelSeenTwoWays) {
  Mesh* mesh = Make();
  mesh->SetVertices({{1, 2, 3}, {4, 5, 6}});
  // Writing into the returned list must not reach the mesh, which is read again below to prove it.
  std::vector<Vector3> copy = mesh->Vertices();
  copy[0] = {9, 9, 9};
  EXPECT_EQ(mesh->Vertices()[0], (Vector3{1, 2, 3}));

  mesh->SetColors32({{255, 0, 128, 255}, {1, 2, 3, 4}});
  EXPECT_EQ(mesh->Colors()[0], (Color{1, 0, 128 / 255.0f, 1}));
  EXPECT_EQ(mesh->Colors32()[1], (Color32{1, 2, 3, 4}));
  // Conversion to bytes rounds to nearest: 0.5 * 255 = 127.5 becomes 128, where truncation would
  // give 127. Setting the float colours replaces the byte colours set above, since both share one
  // store.
  mesh->SetColors({{0.5f, 1, 0, 1}, {0, 0, 0, 0}});
  EXPECT_EQ(mesh->Colors32()[0], (Color32{128, 255, 0, 255}));
  EXPECT_EQ(mesh->ColorData().size(), 2u);
}

TEST_F(MeshTest, UVChannelsKeepTheirDimensionAndReadThroughEveryWidth) {
  Mesh* mesh = Make();
  mesh->SetVertices(Positions(2));
  // The width of the list sets the channel's dimension, and a channel that was never set reports
  // 0. A narrower read drops the extra components, so {1,2,3} reads as {1,2}; a wider one fills
  // with zero, so {4,5,6} reads as {4,5,6,0}.
  mesh->SetUVs(2, std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}});
  EXPECT_EQ(mesh->UVDimension(2), 3);
  EXPECT_EQ(mesh->UVDimension(0), 0);
  std::vector<Vector2> two;
  mesh->GetUVs(2, two);
  EXPECT_EQ(two, (std::vector<Vector2>{{1, 2}, {4, 5}}));
  std::vector<Vector4> four;
  mesh->GetUVs(2, four);
  EXPECT_EQ(four[1], (Vector4{4, 5, 6, 0}));
  EXPECT_EQ(mesh->Uv3(), two);  // uv3 is channel 2
  EXPECT_TRUE(mesh->Uv().empty());

  // The named setters count from one and the channel numbers from zero, so Uv8 is channel 7.
  // Storage is four floats wide whatever the dimension, with zeros in the unused ones.
  mesh->SetUv8({{7, 8}, {9, 10}});
  EXPECT_EQ(mesh->UVDimension(7), 2);
  EXPECT_EQ(mesh->UVData(7)[1], (Vector4{9, 10, 0, 0}));

  // Channel 7 was accepted above, so 8 is the first number past the end. The write only logs,
  // whereas the read with -1 throws.
  mesh->SetUVs(8, std::vector<Vector2>{{0, 0}, {0, 0}});
  ExpectLog(LogType::Error, "UV channel 8");
  EXPECT_THROW(mesh->GetUVs(-1, two), ArgumentOutOfRangeException);
}

// Gives each setter a list that does not match the three vertices and expects one error naming the
// channel, with the channel still unset and the version unmoved.
TEST_F(MeshTest, AChannelOfAnotherLengthIsRefusedByName) {
  struct Case {
    const char* channel;
    std::function<void(Mesh&)> set;
    std::function<std::size_t(const Mesh&)> size;
  };
  // The list for uv channel 0 has five entries and the others one, so both too long and too short
  // are covered. Both colour setters are checked against the same ColorData(), but each must
  // report its own name.
  const std::vector<Case> cases = {
      {"normals",
       [](Mesh& m) {
         m.SetNormals({{0, 0, 1}});
       },
       [](const Mesh& m) { return m.NormalData().size(); }},
      {"tangents",
       [](Mesh& m) {
         m.SetTangents({{1, 0, 0, 1}});
       },
       [](const Mesh& m) { return m.TangentData().size(); }},
      {"colors", [](Mesh& m) { m.SetColors({Color::red}); }, [](const Mesh& m) { return m.ColorData().size(); }},
      {"colors32",
       [](Mesh& m) {
         m.SetColors32({{1, 2, 3, 4}});
       },
       [](const Mesh& m) { return m.ColorData().size(); }},
      {"uv channel 1",
       [](Mesh& m) {
         m.SetUv2({{0, 0}});
       },
       [](const Mesh& m) { return m.UVData(1).size(); }},
      {"uv channel 0", [](Mesh& m) { m.SetUVs(0, std::vector<Vector4>(5)); },
       [](const Mesh& m) { return m.UVData(0).size(); }},
      {"boneWeights", [](Mesh& m) { m.SetBoneWeights({BoneWeight{}}); },
       [](const Mesh& m) { return m.BoneWeights().size(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    Mesh* mesh = Make("Ring");
    mesh->SetVertices(Positions(3));
    // Taken after the vertices are set, so that only the refused call can account for a
    // difference.
    const auto version = mesh->Version();
    c.set(*mesh);
    ExpectOneError({"Mesh 'Ring'", c.channel});
    EXPECT_EQ(c.size(*mesh), 0u);
    EXPECT_EQ(mesh->Version(), version);
  }
}

// Covers growth from three vertices to four and then shrinking to none. Channels in use follow the
// new count, unset ones stay unset, and the indices are left alone even when they no longer fit.
TEST_F(MeshTest, ANewVertexCountResizesSetChannelsAndKeepsIndices) {
  Mesh* mesh = Triangle();
  mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  mesh->SetColors({Color::red, Color::green, Color::blue});
  mesh->SetUv({{0, 0}, {0, 1}, {1, 0}});

  // Old entries keep their places and the added one is filled with zeros, which for a colour is
  // Color::clear rather than white. Tangents were never set, so they must not spring into being
  // here.
  mesh->SetVertices(Positions(4));
  EXPECT_EQ(mesh->Normals(), (std::vector<Vector3>{{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, 0}}));
  EXPECT_EQ(mesh->Colors()[2], Color::blue);
  EXPECT_EQ(mesh->Colors()[3], Color::clear);
  EXPECT_EQ(mesh->Uv()[1], (Vector2{0, 1}));
  EXPECT_EQ(mesh->Uv()[3], (Vector2{0, 0}));
  EXPECT_TRUE(mesh->Tangents().empty());
  EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2}));

  // With no vertices the channels become unset again, which shows as a UV dimension of 0. The kept
  // indices 0, 1, 2 now point past the end, hence the warning.
  mesh->SetVertices({});
  EXPECT_TRUE(mesh->Normals().empty());
  EXPECT_EQ(mesh->UVDimension(0), 0);
  ExpectLog(LogType::Warning, "Mesh 'Tri'");
}

// The warning belongs to the step from drawable to undrawable, not to each call made while
// undrawable. The highest index is 3, so four vertices are the fewest that make the mesh drawable.
TEST_F(MeshTest, IndicesPastTheVerticesMakeTheMeshUndrawableWithOneWarningPerEntry) {
  Mesh* mesh = Make("Sculpt");
  mesh->SetTriangles({0, 1, 2, 2, 1, 3});  // before the vertices, as a rebuild may do
  EXPECT_FALSE(mesh->CanDraw());
  ExpectLog(LogType::Warning, "Mesh 'Sculpt'");
  mesh->SetVertices(Positions(3));  // still short: no second warning
  EXPECT_FALSE(mesh->CanDraw());
  // Finding nothing here relies on the ExpectLog above having already taken the first warning.
  EXPECT_FALSE(TakeLog(LogType::Warning, "Sculpt"));

  mesh->SetVertices(Positions(4));
  EXPECT_TRUE(mesh->CanDraw());
  // The mesh was drawable in between, so falling short again counts as a new entry and warns a
  // second time.
  mesh->SetVertices(Positions(2));
  EXPECT_FALSE(mesh->CanDraw());
  ExpectLog(LogType::Warning, "Mesh 'Sculpt'");
  // Dropping the submeshes removes the offending indices; a mesh without any index has nothing out
  // of range and counts as drawable, even with two vertices.
  mesh->SetSubMeshCount(0);
  EXPECT_TRUE(mesh->CanDraw());
}

// ---- Submeshes and indices ----

TEST_F(MeshTest, RefusedIndicesLeaveTheSubmeshUnchanged) {
  struct Case {
    const char* why;
    std::vector<int> indices;
    MeshTopology topology;
    int submesh;
    const char* message;
  };
  // Each row breaks one rule. Four indices are not a multiple of 3, and three are neither a
  // multiple of 4 for quads nor of 2 for lines. The submesh numbers 1 and -1 lie on either side of
  // the single valid 0. Value 1 is a gap in the numbering of MeshTopology, and 65536 is one more
  // than 16 bits can hold.
  const std::vector<Case> cases = {
      {"negative", {0, -1, 2}, MeshTopology::Triangles, 0, "negative"},
      {"partial triangle", {0, 1, 2, 3}, MeshTopology::Triangles, 0, "whole number"},
      {"partial quad", {0, 1, 2}, MeshTopology::Quads, 0, "whole number"},
      {"partial line", {0, 1, 2}, MeshTopology::Lines, 0, "whole number"},
      {"no such submesh", {0, 1, 2}, MeshTopology::Triangles, 1, "1 submeshes"},
      {"negative submesh", {0, 1, 2}, MeshTopology::Triangles, -1, "1 submeshes"},
      {"topology 1", {0, 1, 2}, static_cast<MeshTopology>(1), 0, "no topology"},
      {"UInt16 overflow", {0, 1, 65536}, MeshTopology::Triangles, 0, "65535"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Mesh* mesh = Triangle("Kept");
    // A fresh triangle per row keeps the rows independent; version, indices, topology and
    // drawability are then compared to show that validation happens before anything is stored.
    const auto version = mesh->Version();
    mesh->SetIndices(c.indices, c.topology, c.submesh);
    ExpectOneError({"Mesh 'Kept'", c.message});
    EXPECT_EQ(mesh->Version(), version);
    EXPECT_EQ(mesh->GetIndices(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh->GetTopology(0), MeshTopology::Triangles);
    EXPECT_TRUE(mesh->CanDraw());
  }
}

TEST_F(MeshTest, IndexFormatBoundsTheIndicesAndChangesOnlyWhenSet) {
  Mesh* mesh = Make("Big");
  // With 65532 vertices the last valid index is 65531, which leaves room to test 65535: allowed by
  // the format, yet past the vertices. The first limit is an error, the second only a warning.
  mesh->SetVertices(Positions(65532));
  mesh->SetTriangles({0, 65530, 65531});
  EXPECT_EQ(mesh->IndexFormat(), IndexFormat::UInt16);
  EXPECT_TRUE(mesh->CanDraw());
  mesh->SetIndices({65535}, MeshTopology::Points, 0);  // the largest UInt16 index is accepted
  ExpectLog(LogType::Warning, "Mesh 'Big'");           // though past these vertices

  mesh->SetIndexFormat(IndexFormat::UInt32);
  mesh->SetVertices(Positions(70000));
  mesh->SetTriangles({0, 1, 69999});
  EXPECT_TRUE(mesh->CanDraw());
  // Narrowing is refused because index 69999 does not fit in 16 bits; the format stays UInt32
  // instead of the indices being cut down.
  mesh->SetIndexFormat(IndexFormat::UInt16);
  ExpectLog(LogType::Error, "Mesh 'Big'");
  EXPECT_EQ(mesh->IndexFormat(), IndexFormat::UInt32);
  // Pins the numeric values of the enumerators, so reordering them fails here.
  EXPECT_EQ(static_cast<int>(IndexFormat::UInt16), 0);
  EXPECT_EQ(static_cast<int>(IndexFormat::UInt32), 1);
}

// The vertex count is bounded by the index format even when the present indices are small. Sixteen
// bits address 65536 vertices, so that count passes, while 317 * 317 = 100489 is refused until the
// format is UInt32.
TEST_F(MeshTest, VerticesTheUInt16FormatCannotAddressAreRefusedAndTheMeshKeepsDrawing) {
  // A 200k-triangle sheet of 317 x 317 vertices.
  Mesh* mesh = Triangle("Sheet");
  const std::uint64_t version = mesh->Version();
  mesh->SetVertices(Positions(100489));
  ExpectOneError({"Mesh 'Sheet'", "100489"});
  EXPECT_EQ(mesh->VertexCount(), 3);
  EXPECT_EQ(mesh->Version(), version);
  EXPECT_TRUE(mesh->CanDraw());
  mesh->SetVertices(Positions(65536));  // indices 0-65535 reach every one
  EXPECT_EQ(mesh->VertexCount(), 65536);

  mesh->SetIndexFormat(IndexFormat::UInt32);
  // The same count that was refused above is accepted once the format is wide, which sets up the
  // reverse refusal: going back to UInt16 with these vertices in place.
  mesh->SetVertices(Positions(100489));
  EXPECT_EQ(mesh->VertexCount(), 100489);
  mesh->SetIndexFormat(IndexFormat::UInt16);  // no index exceeds 65535, but the vertices cannot all be reached
  ExpectOneError({"Mesh 'Sheet'", "100489"});
  EXPECT_EQ(mesh->IndexFormat(), IndexFormat::UInt32);
}

TEST_F(MeshTest, SubmeshesKeepTopologyNumbersAndJoinTrianglesInOrder) {
  Mesh* mesh = Make();
  mesh->SetVertices(Positions(8));
  // The submeshes must exist before they are filled, since writing to a number at or past the
  // count is refused.
  mesh->SetSubMeshCount(5);
  mesh->SetTriangles({0, 1, 2}, 0);
  mesh->SetIndices({3, 4}, MeshTopology::Lines, 1);
  mesh->SetIndices({4, 5, 6, 7}, MeshTopology::Quads, 2);
  mesh->SetIndices({1, 2, 3}, MeshTopology::LineStrip, 3);
  mesh->SetTriangles({5, 6, 7}, 4);

  std::vector<int> numbers;
  for (int i = 0; i < mesh->SubMeshCount(); ++i) numbers.push_back(static_cast<int>(mesh->GetTopology(i)));
  EXPECT_EQ(numbers, (std::vector<int>{0, 3, 2, 4, 0}));
  EXPECT_EQ(static_cast<int>(MeshTopology::Points), 5);

  // Only submeshes 0 and 4 hold triangles, so the joined list is their indices in submesh order.
  // Asking a line submesh for its triangles gives an empty list, not an error.
  EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2, 5, 6, 7}));
  EXPECT_TRUE(mesh->GetTriangles(1).empty());
  EXPECT_EQ(mesh->GetIndices(2), (std::vector<int>{4, 5, 6, 7}));
  // The start counts triangle indices only. Submesh 0 contributed three, and the lines, quads and
  // strip none, so submeshes 2 and 4 both start at 3; the quad submesh reports a count of 0
  // although GetIndices(2) holds four.
  EXPECT_EQ(mesh->GetSubMesh(2), (SubMeshDescriptor{3, 0, MeshTopology::Quads}));
  EXPECT_EQ(mesh->GetSubMesh(4), (SubMeshDescriptor{3, 3, MeshTopology::Triangles}));

  mesh->SetSubMeshCount(2);
  EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2}));
  // Growing again adds a blank triangle submesh; the quads dropped by the shrink to 2 do not come
  // back.
  mesh->SetSubMeshCount(3);
  EXPECT_EQ(mesh->GetTopology(2), MeshTopology::Triangles);
  EXPECT_TRUE(mesh->GetIndices(2).empty());

  EXPECT_THROW(mesh->GetIndices(3), ArgumentOutOfRangeException);
  EXPECT_THROW(mesh->GetSubMesh(-1), ArgumentOutOfRangeException);
  EXPECT_THROW(mesh->IndexData(3), ArgumentOutOfRangeException);
  // A negative count is a refused write, so it logs and keeps the three submeshes, unlike the
  // reads above, which throw.
  mesh->SetSubMeshCount(-1);
  ExpectLog(LogType::Error, "submesh count");
  EXPECT_EQ(mesh->SubMeshCount(), 3);
}

// A submesh's descriptor places it in Triangles(), which joins the triangle submeshes only: slicing that list by
// it gives a triangle submesh its own triangles and never reads past the end, whatever other topologies sit
// between; a submesh of another topology has an empty slice where it would start.
TEST_F(MeshTest, SubmeshDescriptorsSliceTheJoinedTriangleList) {
  using Part = std::pair<MeshTopology, std::vector<int>>;
  // tri2 has six indices against three in tri1, so a start that is off by one submesh shows up.
  // The empty triangle part checks that a count of zero does not shift what follows.
  const Part tri1{MeshTopology::Triangles, {0, 1, 2}}, tri2{MeshTopology::Triangles, {3, 4, 5, 5, 6, 7}},
      none{MeshTopology::Triangles, {}}, lines{MeshTopology::Lines, {1, 2, 3, 4}},
      strip{MeshTopology::LineStrip, {0, 1, 2}}, quads{MeshTopology::Quads, {4, 5, 6, 7}},
      points{MeshTopology::Points, {6}};
  const std::vector<std::pair<const char*, std::vector<Part>>> cases = {
      {"triangles, lines, triangles", {tri1, lines, tri2}},
      {"lines first", {lines, tri2}},
      {"every topology", {tri1, quads, strip, points, tri2}},
      {"lines last", {tri1, tri2, lines}},
      {"an empty triangle submesh between", {tri2, none, points, tri1}},
      {"no triangles", {lines, quads}},
  };
  for (const auto& [name, parts] : cases) {
    SCOPED_TRACE(name);
    Mesh* mesh = Make();
    mesh->SetVertices(Positions(8));
    mesh->SetSubMeshCount(static_cast<int>(parts.size()));
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) mesh->SetIndices(parts[i].second, parts[i].first, i);
    const std::vector<int> joined = mesh->Triangles();
    // Running sum of triangle indices seen so far, which is the start expected for the next
    // submesh. For "triangles, lines, triangles" the expected start and count pairs are 0 and 3, 3
    // and 0, then 3 and 6, over a joined list of nine.
    int start = 0;
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
      SCOPED_TRACE(i);
      const SubMeshDescriptor range = mesh->GetSubMesh(i);
      const bool triangles = parts[i].first == MeshTopology::Triangles;
      EXPECT_EQ(range, (SubMeshDescriptor{start, triangles ? static_cast<int>(parts[i].second.size()) : 0,
                                          parts[i].first}));
      // Fatal on purpose: forming the slice below with a range past the end would be undefined
      // behaviour.
      ASSERT_LE(range.indexStart + range.indexCount, static_cast<int>(joined.size()));
      const std::vector<int> slice(joined.begin() + range.indexStart,
                                   joined.begin() + range.indexStart + range.indexCount);
      EXPECT_EQ(slice, mesh->GetTriangles(i));
      start += range.indexCount;
    }
    // The slices must use up the whole joined list, so no triangle index belongs to no submesh.
    EXPECT_EQ(start, static_cast<int>(joined.size()));
  }
}

// ---- Clear and bounds ----

TEST_F(MeshTest, BoundsFollowTrianglesOnRequestAndCoverEveryVertex) {
  Mesh* mesh = Make();
  mesh->SetVertices({{-1, 0, 0}, {3, 2, 0}, {0, 0, 4}, {10, 10, 10}});
  EXPECT_EQ(mesh->Bounds().extents, Vector3::zero);  // positions alone leave the bounds to the caller
  // The third argument turns off the recalculation that SetTriangles does by default.
  mesh->SetTriangles({0, 1, 2}, 0, false);
  EXPECT_EQ(mesh->Bounds().extents, Vector3::zero);
  mesh->SetTriangles({0, 1, 2});
  EXPECT_EQ(mesh->Bounds().Min(), (Vector3{-1, 0, 0}));  // unused vertices count too
  EXPECT_EQ(mesh->Bounds().Max(), (Vector3{10, 10, 10}));

  mesh->SetBounds(Bounds{{1, 1, 1}, {2, 2, 2}});
  EXPECT_EQ(mesh->Bounds().center, (Vector3{1, 1, 1}));
  // A vertex with NaN is left out of the bounds. The other two span x from 2 to 4, giving centre 3
  // and extent 1, which is half the width.
  mesh->SetVertices({{2, 2, 2}, {NAN, 0, 0}, {4, 2, 2}});
  mesh->RecalculateBounds();
  EXPECT_EQ(mesh->Bounds().center, (Vector3{3, 2, 2}));
  EXPECT_EQ(mesh->Bounds().extents, (Vector3{1, 0, 0}));
}

TEST_F(MeshTest, ClearLeavesOneEmptyTriangleSubmeshAndKeepsNameAndFormat) {
  Mesh* mesh = Make("Keep");
  mesh->SetVertices(Positions(4));
  mesh->SetNormals(std::vector<Vector3>(4, Vector3::up));
  mesh->SetUVs(3, std::vector<Vector4>(4));
  mesh->SetIndexFormat(IndexFormat::UInt32);
  mesh->SetSubMeshCount(2);
  mesh->SetIndices({0, 1}, MeshTopology::Lines, 1);
  // Index 5 is past the four vertices, so the mesh is undrawable when Clear() is called; that
  // gives the CanDraw() check below something to prove.
  mesh->SetTriangles({0, 1, 5});
  ExpectLog(LogType::Warning, "Keep");

  // The expected state is that of a new mesh, apart from the name and index format. One empty
  // submesh remains, so indices can be set again without calling SetSubMeshCount first.
  mesh->Clear();
  // Freed, not only emptied: a large mesh emptied before it is written anew holds nothing meanwhile.
  EXPECT_EQ(mesh->IndexData(0).capacity(), 0u);
  EXPECT_EQ(mesh->VertexData().capacity(), 0u);
  EXPECT_EQ(mesh->VertexCount(), 0);
  EXPECT_TRUE(mesh->Normals().empty());
  EXPECT_EQ(mesh->UVDimension(3), 0);
  EXPECT_EQ(mesh->SubMeshCount(), 1);
  EXPECT_EQ(mesh->GetTopology(0), MeshTopology::Triangles);
  EXPECT_TRUE(mesh->GetIndices(0).empty());
  EXPECT_TRUE(mesh->CanDraw());
  EXPECT_EQ(mesh->Name(), "Keep");
  EXPECT_EQ(mesh->IndexFormat(), IndexFormat::UInt32);
  EXPECT_EQ(mesh->Bounds().center, Vector3::zero);
  EXPECT_EQ(mesh->Bounds().extents, Vector3::zero);
}

// ---- Normals and tangents ----

// A cube of corners (±1, ±1, ±1) with outward faces. Each face's diagonal joins the two corners with an even number
// of negative coordinates, so every corner meets its three faces alike and the smooth normal is exactly the corner's
// direction.
struct Cube {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

// Builds the cube with four vertices of its own per face, 24 in all, so no corner is shared
// between faces. For each outward axis n it searches for a perpendicular u that puts the diagonal
// where the comment above wants it.
Cube SplitCube() {
  Cube cube;
  const std::vector<Vector3> axes = {Vector3::right, Vector3::left,    Vector3::up,
                                     Vector3::down,  Vector3::forward, Vector3::back};
  for (const Vector3& n : axes) {
    for (const Vector3& u : axes) {
      if (Vector3::Dot(u, n) != 0) continue;
      // With v = u x n, the edges from the first corner are 2v and 2u + 2v, whose cross product is
      // 4n, so both triangles of the face look outward.
      const Vector3 v = Vector3::Cross(u, n);
      const Vector3 first = n - u - v;
      // A negative product means an odd number of negative coordinates. For n = (1,0,0), u =
      // (0,1,0) gives the first corner (1,-1,1) and is skipped; u = (0,0,1) gives (1,-1,-1), with
      // two negatives, and is taken. The diagonal then runs to (1,1,1).
      if (first.x * first.y * first.z < 0) continue;
      // Must be read before the insertion, so that the six indices refer to the four vertices
      // about to be added.
      const int base = static_cast<int>(cube.vertices.size());
      cube.vertices.insert(cube.vertices.end(), {first, n - u + v, n + u + v, n + u - v});
      cube.triangles.insert(cube.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      // The opposite u would pass the test as well and add the same face a second time.
      break;
    }
  }
  return cube;
}

// Welds the split cube: corners that compare equal become one vertex and the 36 indices are
// remapped, leaving eight vertices. The triangle order and winding are kept.
Cube SharedCube() {
  Cube split = SplitCube();
  Cube shared;
  for (int index : split.triangles) {
    const Vector3& p = split.vertices[index];
    auto it = std::find(shared.vertices.begin(), shared.vertices.end(), p);
    // insert returns an iterator to the new element, so the index computed from it stays right
    // even if the vector has reallocated.
    if (it == shared.vertices.end()) it = shared.vertices.insert(shared.vertices.end(), p);
    shared.triangles.push_back(static_cast<int>(it - shared.vertices.begin()));
  }
  return shared;
}

TEST_F(MeshTest, NormalsOfASplitCubeAreItsFaceNormals) {
  const Cube cube = SplitCube();
  ASSERT_EQ(cube.vertices.size(), 24u);
  Mesh* mesh = Make();
  mesh->SetVertices(cube.vertices);
  mesh->SetTriangles(cube.triangles);
  mesh->RecalculateNormals();
  const std::vector<Vector3> normals = mesh->Normals();
  for (std::size_t i = 0; i < normals.size(); i += 4) {
    // Corners 0 and 2 of a face are n - u - v and n + u + v, so their midpoint is n itself, which
    // is already of unit length.
    const Vector3 faceCentre = (cube.vertices[i] + cube.vertices[i + 2]) * 0.5f;
    for (std::size_t k = i; k < i + 4; ++k) EXPECT_EQ(normals[k], faceCentre) << "vertex " << k;
  }
}

TEST_F(MeshTest, NormalsOfASharedCornerCubePointOutOfTheCorners) {
  const Cube cube = SharedCube();
  ASSERT_EQ(cube.vertices.size(), 8u);
  Mesh* mesh = Make();
  mesh->SetVertices(cube.vertices);
  mesh->SetTriangles(cube.triangles);
  mesh->RecalculateNormals();
  const std::vector<Vector3> normals = mesh->Normals();
  // Expected for corner (1,1,1), for example, is (1,1,1) divided by the square root of 3. A
  // diagonal laid the other way on one face would weight that face differently and tilt the
  // result.
  for (std::size_t i = 0; i < normals.size(); ++i)
    EXPECT_EQ(normals[i], cube.vertices[i] / std::sqrt(3.0f)) << "corner " << cube.vertices[i];
}

TEST_F(MeshTest, NormalsAreAreaWeightedAndZeroWhereTheSumVanishes) {
  Mesh* mesh = Make();
  mesh->SetVertices({{0, 0, 0},
                     {0, 2, 0},
                     {2, 0, 0},
                     {0, 0, 1},
                     {0, 1, 0},  // a big and a small face at vertex 0
                     {10, 0, 0},
                     {10, 1, 0},
                     {11, 0, 0},   // one face twice, facing both ways
                     {5, 5, 5}});  // on no face
  // The first two triangles share vertex 0 and differ in size; the last two are the same triangle
  // with opposite winding.
  mesh->SetTriangles({0, 1, 2, 0, 3, 4, 5, 6, 7, 5, 7, 6});
  mesh->RecalculateNormals();
  const std::vector<Vector3> normals = mesh->Normals();
  // The unnormalised face normals carry the area: the big face gives (0,0,-4) and the small one
  // (-1,0,0), summing to (-1,0,-4). With equal weights the result would lean evenly to both.
  EXPECT_EQ(normals[0], (Vector3{-1, 0, -4}.Normalized()));
  EXPECT_EQ(normals[1], (Vector3{0, 0, -1}));
  // Vertices 5 to 7 get two opposite normals that cancel and vertex 8 gets none. Both cases must
  // yield zero, not the NaN that dividing by a zero length would produce.
  for (int i : {5, 6, 7, 8}) EXPECT_EQ(normals[i], Vector3::zero) << "vertex " << i;
}

TEST_F(MeshTest, TangentsFollowUAndTheirSignTellsMirroredUVs) {
  Mesh* mesh = Make("Quad");
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  const auto version = mesh->Version();
  // Tangents need normals and UVs, and this mesh has neither yet. The call warns and changes
  // nothing, so the version stays too.
  mesh->RecalculateTangents();
  ExpectLog(LogType::Warning, "Mesh 'Quad'");
  EXPECT_EQ(mesh->Version(), version);
  EXPECT_TRUE(mesh->Tangents().empty());

  mesh->RecalculateNormals();
  mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->RecalculateTangents();
  // The normal is (0,0,-1) and u grows along x. Normal x tangent is (0,-1,0), while v grows along
  // +y, so w must be -1 to turn the product round.
  for (const Vector4& t : mesh->Tangents()) EXPECT_EQ(t, (Vector4{1, 0, 0, -1}));

  mesh->SetUv({{1, 0}, {1, 1}, {0, 1}, {0, 0}});  // u mirrored
  mesh->RecalculateTangents();
  // With u falling as x rises the tangent flips to (-1,0,0). Normal x tangent is now (0,1,0),
  // which agrees with v, so w is +1.
  for (const Vector4& t : mesh->Tangents()) EXPECT_EQ(t, (Vector4{-1, 0, 0, 1}));
}

// ---- Combining ----

TEST_F(MeshTest, CombineMergedTransformsEveryChannelAndFillsMissingOnes) {
  Mesh* coloured = Triangle("Coloured");
  coloured->SetColors({Color::red, Color::green, Color::blue});
  coloured->SetUVs(1, std::vector<Vector3>{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
  Mesh* lit = Triangle("Lit");
  const float h = std::sqrt(0.5f);
  // A slanted normal is needed here: one along an axis would come out the same whether the scale
  // or its inverse transpose were applied.
  lit->SetNormals(std::vector<Vector3>(3, {h, h, 0}));
  lit->SetTangents(std::vector<Vector4>(3, {0, 1, 0, -1}));

  Mesh* result = Make("Result");
  // Each piece is a mesh, a submesh number and a transform. The second piece's indices are shifted
  // by the three vertices of the first, and (1,0,0) becomes (2,0,0) under its scale.
  result->CombineMeshes({{coloured, 0, Matrix4x4::Translate({0, 0, 5})}, {lit, 0, Matrix4x4::Scale({2, 1, 1})}});
  EXPECT_EQ(result->VertexData(),
            (std::vector<Vector3>{{0, 0, 5}, {0, 1, 5}, {1, 0, 5}, {0, 0, 0}, {0, 1, 0}, {2, 0, 0}}));
  EXPECT_EQ(result->SubMeshCount(), 1);
  EXPECT_EQ(result->GetTriangles(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(result->Colors()[1], Color::green);
  // A channel is present in the result if one of the sources has it, and the vertices of the
  // others are filled: white for colours, zero for normals and UVs. UV channel 0, which neither
  // source has, stays unset.
  EXPECT_EQ(result->Colors()[4], Color::white);
  EXPECT_EQ(result->Normals()[0], Vector3::zero);
  // Scaling x by 2 halves the normal's x, so (h, h, 0) turns into the direction (0.5, 1, 0),
  // normalised again.
  EXPECT_EQ(result->Normals()[3], (Vector3{0.5f, 1, 0}.Normalized()));  // inverse transpose
  EXPECT_EQ(result->Tangents()[3], (Vector4{0, 1, 0, -1}));
  EXPECT_EQ(result->UVDimension(1), 3);
  EXPECT_EQ(result->UVData(1)[0], (Vector4{1, 2, 3, 0}));
  EXPECT_EQ(result->UVData(1)[5], Vector4::zero);
  EXPECT_EQ(result->UVDimension(0), 0);
  EXPECT_EQ(result->Bounds().Max(), (Vector3{2, 1, 5}));
}

TEST_F(MeshTest, CombineUnmergedKeepsOnePiecePerSubmeshAndMatricesCanBeIgnored) {
  Mesh* source = Make("Source");
  source->SetVertices(Positions(4));
  source->SetSubMeshCount(2);
  source->SetTriangles({0, 1, 2}, 0);
  source->SetIndices({2, 3}, MeshTopology::Lines, 1);

  Mesh* result = Make();
  const Matrix4x4 moved = Matrix4x4::Translate({0, 7, 0});
  // The first false keeps one submesh per piece, in the order given; the second makes the
  // transforms be ignored, so nothing moves by 7 along y.
  result->CombineMeshes({{source, 1, moved}, {source, 0, moved}}, false, false);
  // Each piece brings all four vertices of its mesh, used by that submesh or not, so two pieces of
  // the same mesh give eight. The second piece's indices are therefore shifted by four, from 0, 1,
  // 2 to 4, 5, 6.
  EXPECT_EQ(result->VertexCount(), 8);
  EXPECT_EQ(result->VertexData()[5], (Vector3{1, 0, 0}));
  EXPECT_EQ(result->SubMeshCount(), 2);
  EXPECT_EQ(result->GetTopology(0), MeshTopology::Lines);
  EXPECT_EQ(result->GetIndices(0), (std::vector<int>{2, 3}));
  EXPECT_EQ(result->GetSubMesh(1), (SubMeshDescriptor{0, 3, MeshTopology::Triangles}));
  EXPECT_EQ(result->GetIndices(1), (std::vector<int>{4, 5, 6}));

  // A mesh may be combined into itself.
  source->CombineMeshes({{source, 0, moved}});
  EXPECT_EQ(source->VertexData()[1], (Vector3{1, 7, 0}));
  EXPECT_EQ(source->SubMeshCount(), 1);
}

TEST_F(MeshTest, CombineRefusalsLeaveTheMeshUnchanged) {
  Mesh* big = Make("Big");
  // One copy fits in 16-bit indices, but two make 80000 vertices, above the limit of 65536.
  big->SetVertices(Positions(40000));
  big->SetTriangles({0, 1, 39999});
  Mesh* lines = Make("Lines");
  lines->SetVertices(Positions(2));
  lines->SetIndices({0, 1}, MeshTopology::Lines, 0);
  Mesh* broken = Make("Broken");
  // Indices without vertices are accepted with a warning, which makes a mesh that can exist but
  // cannot be combined.
  broken->SetTriangles({0, 1, 2});
  ExpectLog(LogType::Warning, "Broken");

  struct Case {
    const char* why;
    std::vector<CombineInstance> pieces;
    bool merge;
    const char* message;
  };
  // Each row is refused for one reason and the message must point to it: the piece number, the
  // submesh, the source mesh or the clash of topologies. In the overflow row each piece is valid
  // alone and only their sum is too large.
  const std::vector<Case> cases = {
      {"UInt16 overflow", {{big, 0, Matrix4x4::identity}, {big, 0, Matrix4x4::identity}}, true, "UInt16"},
      {"no mesh", {{nullptr, 0, Matrix4x4::identity}}, true, "piece 0"},
      {"no such submesh", {{big, 1, Matrix4x4::identity}}, true, "submesh 1"},
      {"indices past the vertices", {{broken, 0, Matrix4x4::identity}}, true, "Mesh 'Broken'"},
      {"mixed topologies", {{big, 0, Matrix4x4::identity}, {lines, 0, Matrix4x4::identity}}, true, "topology"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Mesh* target = Triangle("Target");
    const auto version = target->Version();
    target->CombineMeshes(c.pieces, c.merge);
    ExpectOneError({"Mesh 'Target'", c.message});
    EXPECT_EQ(target->Version(), version);
    EXPECT_EQ(target->VertexCount(), 3);
  }

  Mesh* wide = Make("Wide");
  wide->SetIndexFormat(IndexFormat::UInt32);
  // The same pieces that failed above now work: UInt32 lifts the vertex limit, and unmerged pieces
  // may differ in topology. The total is 40000 + 40000 + 2 = 80002, and the second piece's last
  // index is 39999 + 40000 = 79999.
  wide->CombineMeshes({{big, 0, Matrix4x4::identity}, {big, 0, Matrix4x4::identity}, {lines, 0, Matrix4x4::identity}},
                      false);
  EXPECT_EQ(wide->VertexCount(), 80002);
  EXPECT_EQ(wide->GetIndices(1).back(), 79999);
  EXPECT_TRUE(wide->CanDraw());
}

// ---- Blend shapes, skinning ----

TEST_F(MeshTest, BlendShapeFramesAreKeptInWeightOrderAndSizedToTheVertices) {
  Mesh* mesh = Triangle("Face");
  const std::vector<Vector3> up(3, Vector3::up);
  // Frames are gathered by shape name, and an empty list stands for a part without deltas. Shapes
  // are numbered by first appearance, so Smile is 0 and Blink is 1.
  mesh->AddBlendShapeFrame("Smile", 50, up, {}, {});
  mesh->AddBlendShapeFrame("Smile", 100, up, up, {});
  mesh->AddBlendShapeFrame("Blink", 100, up, {}, up);
  EXPECT_EQ(mesh->BlendShapeCount(), 2);
  EXPECT_EQ(mesh->GetBlendShapeName(1), "Blink");
  EXPECT_EQ(mesh->GetBlendShapeFrameCount(0), 2);
  EXPECT_EQ(mesh->GetBlendShapeFrameWeight(0, 1), 100);

  // A weight equal to the last one is refused as well as a lower one, so the weights within a
  // shape rise strictly.
  mesh->AddBlendShapeFrame("Smile", 100, up, {}, {});
  ExpectLog(LogType::Error, "must increase");
  // One delta for three vertices is refused, and the new name must not be left behind as a shape
  // without frames, which the count of 2 below confirms.
  mesh->AddBlendShapeFrame("Frown", 100, {Vector3::up}, {}, {});
  ExpectLog(LogType::Error, "Mesh 'Face'");
  EXPECT_EQ(mesh->BlendShapeCount(), 2);
  EXPECT_EQ(mesh->GetBlendShapeFrameCount(0), 2);

  // Growing the mesh extends the stored deltas with zeros. The tangents, given as an empty list,
  // read back as four zeros rather than as an empty list.
  mesh->SetVertices(Positions(4));
  std::vector<Vector3> vertices, normals, tangents;
  mesh->GetBlendShapeFrameVertices(0, 1, vertices, normals, tangents);
  EXPECT_EQ(vertices, (std::vector<Vector3>{Vector3::up, Vector3::up, Vector3::up, Vector3::zero}));
  EXPECT_EQ(normals.size(), 4u);
  EXPECT_EQ(tangents, std::vector<Vector3>(4, Vector3::zero));

  EXPECT_THROW(mesh->GetBlendShapeFrameWeight(0, 2), ArgumentOutOfRangeException);
  EXPECT_THROW(mesh->GetBlendShapeName(2), ArgumentOutOfRangeException);
  mesh->ClearBlendShapes();
  EXPECT_EQ(mesh->BlendShapeCount(), 0);

  mesh->SetBindposes({Matrix4x4::identity, Matrix4x4::Translate({1, 0, 0})});
  EXPECT_EQ(mesh->Bindposes().size(), 2u);
  // Four weights, because the mesh now has four vertices; another length would be refused.
  mesh->SetBoneWeights(std::vector<BoneWeight>(4, BoneWeight{.weight0 = 1, .boneIndex0 = 1}));
  EXPECT_EQ(mesh->BoneWeights()[3].boneIndex0, 1);
}

// ---- Readability, copies, versions ----

TEST_F(MeshTest, AnUnreadableMeshRefusesReadsButKeepsItsDataViews) {
  Mesh* mesh = Triangle("Locked");
  // Passing false uploads without locking; only true gives up the right to read.
  mesh->UploadMeshData(false);
  EXPECT_TRUE(mesh->IsReadable());
  mesh->UploadMeshData(true);
  EXPECT_FALSE(mesh->IsReadable());
  const std::vector<std::function<void()>> reads = {
      [&] { mesh->Vertices(); },  [&] { mesh->Normals(); },     [&] { mesh->Colors32(); },      [&] { mesh->Uv2(); },
      [&] { mesh->Triangles(); }, [&] { mesh->GetIndices(0); }, [&] { mesh->GetTriangles(0); },
  };
  for (const auto& read : reads) {
    try {
      read();
      // ADD_FAILURE records the failure without throwing, so the loop goes on to the remaining
      // accessors.
      ADD_FAILURE() << "read allowed";
    } catch (const InvalidOperationException& e) {
      EXPECT_NE(std::string(e.what()).find("Mesh 'Locked'"), std::string::npos) << e.what();
    }
  }
  // The data views, the count and the drawability check go on working after the lock, so the mesh
  // can still be drawn. Only the copying accessors are refused.
  EXPECT_EQ(mesh->VertexData().size(), 3u);
  EXPECT_EQ(mesh->IndexData(0).size(), 3u);
  EXPECT_EQ(mesh->VertexCount(), 3);
  EXPECT_TRUE(mesh->CanDraw());
}

TEST_F(MeshTest, InstantiateMakesAnIndependentCopy) {
  Mesh* original = Triangle("Part");
  original->SetColors(std::vector<Color>(3, Color::red));
  original->SetIndexFormat(IndexFormat::UInt32);
  original->SetSubMeshCount(2);
  // A second submesh with another topology makes sure the copy takes more than the first triangle
  // list.
  original->SetIndices({0, 1}, MeshTopology::Lines, 1);

  Ref<Mesh> copy = Object::Instantiate(original);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy->InstanceId(), original->InstanceId());
  EXPECT_EQ(copy->Name(), "Part");
  EXPECT_EQ(copy->Vertices(), original->Vertices());
  EXPECT_EQ(copy->Colors(), original->Colors());
  EXPECT_EQ(copy->IndexFormat(), IndexFormat::UInt32);
  EXPECT_EQ(copy->GetTopology(1), MeshTopology::Lines);
  EXPECT_EQ(copy->GetIndices(1), (std::vector<int>{0, 1}));

  // Changing the copy must leave the original as it was, which would fail if the two shared their
  // vertex storage.
  copy->SetVertices({{5, 5, 5}, {6, 6, 6}, {7, 7, 7}});
  EXPECT_EQ(original->Vertices()[0], Vector3::zero);
}

TEST_F(MeshTest, EveryChangeBumpsTheVersionThePartsItDrawsDifferentlyTooAndReadsDoNot) {
  Mesh* mesh = Triangle();
  // The drawn parts each change moves: p positions, a the other drawn channels, i indices.
  struct Change {
    const char* what;
    std::function<void(Mesh&)> change;
    std::string parts;
  };
  // One mesh goes through the rows in turn, so their order matters. The vertex count stays 3 for
  // the channel lists to match, uv0 comes just before the tangents that need it, after the
  // normals, and clear is last because it empties the mesh. A row with no letters must still raise
  // Version().
  const std::vector<Change> changes = {
      {"vertices", [](Mesh& m) { m.SetVertices(Positions(3)); }, "p"},
      {"normals", [](Mesh& m) { m.SetNormals(std::vector<Vector3>(3)); }, "a"},
      {"tangents", [](Mesh& m) { m.SetTangents(std::vector<Vector4>(3)); }, "a"},
      {"colors32", [](Mesh& m) { m.SetColors32(std::vector<Color32>(3)); }, "a"},
      {"uv", [](Mesh& m) { m.SetUv4(std::vector<Vector2>(3)); }, "a"},
      {"bone weights", [](Mesh& m) { m.SetBoneWeights(std::vector<BoneWeight>(3)); }, ""},
      {"bindposes", [](Mesh& m) { m.SetBindposes({}); }, ""},
      {"blend shape", [](Mesh& m) { m.AddBlendShapeFrame("s", 1, std::vector<Vector3>(3), {}, {}); }, ""},
      {"clear blend shapes", [](Mesh& m) { m.ClearBlendShapes(); }, ""},
      {"triangles", [](Mesh& m) { m.SetTriangles({0, 1, 2}, 0, false); }, "i"},
      {"submesh count", [](Mesh& m) { m.SetSubMeshCount(2); }, "i"},
      {"index format", [](Mesh& m) { m.SetIndexFormat(IndexFormat::UInt32); }, ""},
      {"bounds", [](Mesh& m) { m.SetBounds({}); }, ""},
      {"recalculate bounds", [](Mesh& m) { m.RecalculateBounds(); }, ""},
      {"recalculate normals", [](Mesh& m) { m.RecalculateNormals(); }, "a"},
      {"uv0", [](Mesh& m) { m.SetUv({{0, 0}, {0, 1}, {1, 0}}); }, "a"},
      {"recalculate tangents", [](Mesh& m) { m.RecalculateTangents(); }, "a"},
      {"combine", [](Mesh& m) { m.CombineMeshes({{&m, 0, Matrix4x4::identity}}); }, "pai"},
      {"name", [](Mesh& m) { m.SetName("Renamed"); }, ""},
      {"clear", [](Mesh& m) { m.Clear(); }, "pai"},
  };
  for (const auto& [what, change, parts] : changes) {
    SCOPED_TRACE(what);
    const auto before = mesh->Version();
    // Snapshot in the order p, a, i, matched by the three comparisons below. Those check both
    // ways: a listed part has to move and an unlisted one must not, so a needless bump fails too.
    const std::array<std::uint64_t, 3> drawn{mesh->PositionsVersion(), mesh->AttributesVersion(),
                                             mesh->IndicesVersion()};
    change(*mesh);
    EXPECT_GT(mesh->Version(), before);
    EXPECT_EQ(mesh->PositionsVersion() != drawn[0], parts.find('p') != std::string::npos);
    EXPECT_EQ(mesh->AttributesVersion() != drawn[1], parts.find('a') != std::string::npos);
    EXPECT_EQ(mesh->IndicesVersion() != drawn[2], parts.find('i') != std::string::npos);
  }
  // A new vertex count resizes every channel with the positions.
  const std::uint64_t attributes = mesh->AttributesVersion();
  // The mesh was cleared by the last row and has no other channel set, yet the attributes version
  // has to move with the vertex count.
  mesh->SetVertices(Positions(5));
  EXPECT_NE(mesh->AttributesVersion(), attributes);
  const auto before = mesh->Version();
  mesh->Vertices();
  mesh->GetSubMesh(0);
  mesh->MarkDynamic();
  // Setting the count it already has is no change, so it must not bump the version.
  mesh->SetSubMeshCount(mesh->SubMeshCount());
  EXPECT_EQ(mesh->Version(), before);
}

// Overlays hand over arrays of millions of vertices: moved in, they are kept as they are, not copied.
TEST_F(MeshTest, ListsMovedInAreKeptWithoutACopy) {
  Mesh* mesh = Make();
  mesh->SetIndexFormat(IndexFormat::UInt32);
  std::vector<Vector3> positions = Positions(3);
  std::vector<Vector4> tangents(3, Vector4(1, 0, 0, 1));
  std::vector<Color> colors(3, Color::red);
  std::vector<int> indices{0, 1, 2};
  // The buffer addresses are noted before the moves. Moving a std::vector hands over its buffer,
  // so an equal address afterwards proves that no copy was made.
  const void* held[] = {positions.data(), tangents.data(), colors.data(), indices.data()};
  mesh->SetVertices(std::move(positions));
  mesh->SetTangents(std::move(tangents));
  mesh->SetColors(std::move(colors));
  mesh->SetTriangles(std::move(indices));
  EXPECT_EQ(mesh->VertexData().data(), held[0]);
  EXPECT_EQ(mesh->TangentData().data(), held[1]);
  EXPECT_EQ(mesh->ColorData().data(), held[2]);
  EXPECT_EQ(mesh->IndexData(0).data(), held[3]);
  EXPECT_EQ(mesh->VertexData(), Positions(3));
  EXPECT_EQ(mesh->Bounds().Max(), Positions(3)[2]) << "bounds worked out from what was moved in";

  // Four-float coordinates moved in as two-float ones read back as two floats, whatever they held past them.
  std::vector<Vector4> uvs{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
  const void* uvHeld = uvs.data();
  // The last argument gives the dimension to record while the four-float buffer is kept as it is.
  // The third component then reads as 0 and not as the 3, 7 or 11 that was passed in.
  mesh->SetUVs(1, std::move(uvs), 2);
  EXPECT_EQ(mesh->UVData(1).data(), uvHeld);
  EXPECT_EQ(mesh->UVDimension(1), 2);
  std::vector<Vector3> read;
  mesh->GetUVs(1, read);
  EXPECT_EQ(read, (std::vector<Vector3>{{1, 2, 0}, {5, 6, 0}, {9, 10, 0}}));
  // Five is more than the four floats a coordinate can hold, so the channel stays unset.
  mesh->SetUVs(2, std::vector<Vector4>(3), 5);
  ExpectOneError({"Hull", "dimension of 5"});
  EXPECT_EQ(mesh->UVDimension(2), 0);
}

// A packed rewrite holds only the listed vertices, in the list's order; one of another length is refused whole.
TEST_F(MeshTest, APackedRewriteWritesTheListedVerticesInListOrder) {
  Mesh* mesh = Make();
  mesh->SetVertices(Positions(4));
  mesh->SetColors(std::vector<Color>(4, Color::red));
  const std::uint64_t before = mesh->PositionsVersion();
  const std::vector<Vector3> moved{{7, 7, 7}, {9, 9, 9}};
  const std::vector<Color> painted{Color::green, Color::blue};
  VertexUpdate update;
  update.packed = true;
  // The update holds pointers, not copies, so both lists have to outlive the UpdateVertices call.
  // A null pointer leaves that part out of the rewrite.
  update.positions = &moved;
  update.colors = &painted;
  // Entry k of a packed list goes to the k-th listed vertex: (7,7,7) and green to vertex 3,
  // (9,9,9) and blue to vertex 1.
  mesh->UpdateVertices({3, 1}, update);
  std::vector<Vector3> expected = Positions(4);
  expected[3] = moved[0];
  expected[1] = moved[1];
  EXPECT_EQ(mesh->VertexData(), expected);
  EXPECT_EQ(mesh->ColorData(), (std::vector<Color>{Color::red, Color::blue, Color::red, Color::green}));
  std::vector<std::pair<int, int>> ranges;
  ASSERT_TRUE(mesh->RewrittenSince(Mesh::Part::Positions, before, ranges));
  // Ranges are half open, so rewriting vertices 1 and 3 ends at 4. Only the outer ends are checked
  // here, whether or not the gap at vertex 2 is closed.
  EXPECT_EQ(ranges.front().first, 1);
  EXPECT_EQ(ranges.back().second, 4);

  // Colours are dropped so that positions is the part at fault: two entries for three listed
  // vertices.
  update.colors = nullptr;
  mesh->UpdateVertices({0, 2, 3}, update);
  ExpectOneError({"Hull", "positions needs 3 entries", "nothing was written"});
  EXPECT_EQ(mesh->VertexData(), expected);
}

// A rewrite's ranges and values are the same however its list is ordered and however long it is against the mesh:
// ascending, short and unordered, and long and unordered with repeats, gaps of up to 16 vertices closed.
TEST_F(MeshTest, ARewriteListsTheSameRangesInAnyOrder) {
  std::vector<int> many;
  // Vertices 199 down to 100, then five more of which 150 and 100 are repeats, so the list is both
  // unordered and not unique.
  for (int v = 199; v >= 100; --v) many.push_back(v);
  many.insert(many.end(), {4999, 216, 150, 234, 100});
  std::vector<int> ascending = many;
  std::sort(ascending.begin(), ascending.end());
  // From 199 to 216 the gap is vertices 200 to 215, exactly 16, and is closed into 100 to 217.
  // From 216 to 234 it is 217 to 233, which is 17, so a new range begins.
  const std::vector<std::pair<int, int>> expected{{100, 217}, {234, 235}, {4999, 5000}};
  const struct {
    const char* name;
    std::vector<int> vertices;
    std::vector<std::pair<int, int>> ranges;
  } cases[] = {
      {"long, unordered", many, expected},
      {"long, ascending", ascending, expected},
      {"short, unordered", {4999, 234, 216, 200}, {{200, 217}, {234, 235}, {4999, 5000}}},
  };
  for (const auto& c : cases) {
    Mesh* mesh = Make();
    mesh->SetVertices(Positions(5000));
    // Read after SetVertices, so the ranges asked for below cover the rewrite alone and not the
    // first filling.
    const std::uint64_t before = mesh->PositionsVersion();
    // This update is not packed, so the list spans the whole mesh and is indexed by vertex number,
    // not by place in the list.
    const std::vector<Vector3> positions(5000, Vector3(1, 2, 3));
    VertexUpdate update;
    update.positions = &positions;
    mesh->UpdateVertices(c.vertices, update);
    std::vector<std::pair<int, int>> ranges;
    ASSERT_TRUE(mesh->RewrittenSince(Mesh::Part::Positions, before, ranges)) << c.name;
    EXPECT_EQ(ranges, c.ranges) << c.name;
    // The listed vertices take the new values; those in a closed gap keep theirs.
    std::vector<Vector3> expectedPositions = Positions(5000);
    for (int v : c.vertices) expectedPositions[static_cast<std::size_t>(v)] = positions[0];
    EXPECT_EQ(mesh->VertexData(), expectedPositions) << c.name;
  }
}

}  // namespace
}  // namespace VornEngine
