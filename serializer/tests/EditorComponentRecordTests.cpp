// The records of the editor's and the modelling application's own components: their pinned bytes in both families,
// their subtype tags under the script-behaviour record, the rules of their arrays, and their copying from and into
// live components (the editable mesh's and the palette's through their registered copiers).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/formats/Guid.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "project_store/base/QvSLInclude.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/base/RecordCopiers.h"
#include "serializer/tests/GoldenRows.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using PlykitIntegration::PKFace;
using PlykitIntegration::PKMesh;
using Testing::Bytes;
using Testing::Hex;
using VornEngine::Vector2;
using VornEngine::Vector3;
using Id = std::int64_t;

// Writing through this base record wraps the derived record's fields in one sub-message for each
// level between the two. For an editor marker that gives fields 1029, 1028, 1027 and 1026, and the
// lengths count inwards: 92 40 00 is 3 bytes, 9A 40 03 plus those 3 makes 6, and A2 40 06 plus
// those 6 makes the outer 9.
template <class TID>
using Root = PersistentObject<TID>;

using Testing::CountingGuid;
using Testing::GoldenRow;
using Testing::LevelRow;

// Using R as both the level written and the record filled leaves out the subtype wrappers, so the
// expected bytes start at R's own fields. The default fill changes nothing, which pins what an
// untouched record writes.
template <class R>
std::function<std::array<Bytes, 2>()> Own(std::function<void(R&)> fill = [](R&) {}) {
  return LevelRow<R, R>(std::move(fill));
}

// Components equal to 0 are left out of the bytes, so (1, 0, 0) is just x, 85 10 00 00 80 3F, and
// (0, 0, 0) has no content at all.
template <class TID>
std::shared_ptr<PersistentVector3<TID>> Position(float x, float y, float z) {
  auto position = std::make_shared<PersistentVector3<TID>>();
  position->x = x;
  position->y = y;
  position->z = z;
  return position;
}

// The rows whose bytes both families share: no identifier, or only the empty one.
template <class TID>
std::vector<GoldenRow> EditorSharedRows() {
  using Script = PersistentScriptBehaviour<TID>;
  using Mesh = PersistentPKMesh<TID>;
  using Marker = PersistentExposeToEditor<TID>;
  using ToolState = PersistentTerrainToolState<TID>;
  // A tag is a little-endian varint of field number * 8 + wire type: 98 10 is 0x18 + 0x10 * 128 =
  // 2072 = 259 * 8 + 0, a varint in field 259. Wire type 2 carries a length and then its content,
  // and wire type 5 is a four-byte float, where 00 00 80 3F is 1. A negative integer is widened to
  // 64 bits first, so -1 takes ten bytes.
  return {
      {"an editor marker under the object, component, behaviour and script levels",
       "AA 40 09 A2 40 06 9A 40 03 92 40 00", LevelRow<Root<TID>, Marker>()},
      {"a game-view camera is field 1028", "A2 40 00", LevelRow<Script, PersistentGameViewCamera<TID>>()},
      {"a runtime animation is field 1040", "82 41 00", LevelRow<Script, PersistentRuntimeAnimation<TID>>()},
      {"an inclusion marker is field 1041", "8A 41 00", LevelRow<Script, PersistentQvSLInclude<TID>>()},
      {"a material palette is field 1042", "92 41 00", LevelRow<Script, PersistentMaterialPalette<TID>>()},
      {"an editable mesh is field 1043", "9A 41 00", LevelRow<Script, Mesh>()},
      {"a poly shape is field 1044", "A2 41 00", LevelRow<Script, PersistentPKPolyShape<TID>>()},
      {"a terrain brush source is field 1045", "AA 41 00", LevelRow<Script, PersistentTerrainBrushSource<TID>>()},
      {"a terrain tool state is field 1046", "B2 41 00", LevelRow<Script, ToolState>()},
      {"a marker whose bounds type is none", "98 10 04", Own<Marker>([](Marker& marker) { marker.BoundsType = 4; })},
      {"a marker whose bounds type is any writes nothing", "", Own<Marker>()},
      {"a marker's custom bounds and three flags", "A2 10 0C 82 10 06 85 10 00 00 80 3F 92 10 00 B0 10 01 B8 10 01 B0 11 01",
       Own<Marker>([](Marker& marker) {
         // The bounds' length 0C is 12: the center takes 3 bytes of tag and length plus 6 of
         // content, and the zero extents take 3 as 92 10 00. The extents are present but empty,
         // which is why their tag still appears.
         marker.CustomBounds = std::make_shared<PersistentBounds<TID>>();
         marker.CustomBounds->center = Position<Id>(1, 0, 0);  // the bounds nest 64-bit-keyed vectors
         marker.CustomBounds->extents = std::make_shared<PersistentVector3<Id>>();
         marker.CanSnap = marker.AddColliders = marker.CanRename = true;
       })},
      {"a game-view camera of depth -1", "98 10 FF FF FF FF FF FF FF FF FF 01",
       Own<PersistentGameViewCamera<TID>>([](PersistentGameViewCamera<TID>& camera) { camera.Depth = -1; })},
      {"a terrain tool state of height 1", "8D 10 00 00 80 3F",
       Own<ToolState>([](ToolState& state) { state.Height = 1; })},
      {"a grid of 0 and 2.5, every value written", "8D 10 00 00 80 3F C5 10 00 00 00 00 C5 10 00 00 20 40",
       Own<ToolState>([](ToolState& state) {
         // Elements are written unpacked, each behind its own tag C5 10 (field 264, wire type 5).
         // The 0 has to be written although a scalar 0 is not, because dropping it would shorten
         // the grid and move 2.5 to the front.
         state.Height = 1;
         state.Grid = std::vector<float>{0, 2.5f};
       })},
      {"a mesh of one position (1, 0, 0)", "8A 10 06 85 10 00 00 80 3F",
       Own<Mesh>([](Mesh& mesh) { mesh.Positions = std::vector{Position<TID>(1, 0, 0)}; })},
      {"a null position is left out", "8A 10 06 85 10 00 00 80 3F",
       Own<Mesh>([](Mesh& mesh) {
         mesh.Positions = std::vector<std::shared_ptr<PersistentVector3<TID>>>{nullptr, Position<TID>(1, 0, 0)};
       })},
      {"a vertex at the origin is an empty vector message", "8A 10 00 8A 10 06 85 10 00 00 80 3F",
       Own<Mesh>([](Mesh& mesh) { mesh.Positions = std::vector{Position<TID>(0, 0, 0), Position<TID>(1, 0, 0)}; })},
      {"a null face is left out, faces then positions then UVs",
       "82 10 06 80 10 00 80 10 01 82 10 03 88 10 01 8A 10 00 92 10 06 8D 10 00 00 80 3F",
       Own<Mesh>([](Mesh& mesh) {
         // The first face's indexes go out unpacked as 80 10 00 and 80 10 01, 6 bytes in all, with
         // index 0 written. The second face has only its submesh, 88 10 01, 3 bytes. Fields then
         // follow in number order: faces in 256, positions in 257, UVs in 258.
         auto first = std::make_shared<PersistentPKFace<TID>>();
         first->Indexes = std::vector<std::int32_t>{0, 1};
         auto second = std::make_shared<PersistentPKFace<TID>>();
         second->SubmeshIndex = 1;
         mesh.Faces = std::vector<std::shared_ptr<PersistentPKFace<TID>>>{first, nullptr, second};
         mesh.Positions = std::vector{Position<TID>(0, 0, 0)};
         mesh.Textures = std::vector{std::make_shared<PersistentVector2<TID>>()};
         mesh.Textures->front()->y = 1;
       })},
      {"empty arrays write nothing", "", Own<Mesh>([](Mesh& mesh) {
         // The arrays are present with no elements, yet give the same bytes as absent ones, so a
         // reader cannot tell the two apart.
         mesh.Faces.emplace();
         mesh.Positions.emplace();
         mesh.Textures.emplace();
       })},
  };
}

// Joins the shared rows in both families with the rows whose bytes depend on the identifier type.
// A row with a non-empty identifier belongs in the second group, since a 64-bit id is a varint and
// a Guid is a sub-message.
std::vector<GoldenRow> EditorAllRows() {
  std::vector<GoldenRow> rows = EditorSharedRows<Id>();
  // The prefix tells the two runs of the same row apart in a failure. The vector is a temporary
  // that lives as long as the loop, so its rows can be moved out.
  for (GoldenRow& row : EditorSharedRows<Guid>()) {
    row.name = "Guid-keyed: " + row.name;
    rows.push_back(std::move(row));
  }
  // A Guid's length and content without the field tag: 12 is 18 bytes, made of tag 09 with eight
  // bytes and tag 11 with eight bytes, fields 1 and 2 as fixed 64-bit values. Each row puts its
  // own tag in front.
  const std::string guid = "12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F";
  using Palette = PersistentMaterialPalette<Id>;
  using Animation = PersistentRuntimeAnimation<Id>;
  const std::vector<GoldenRow> ownRows = {
      {"a palette of the materials 5 and 7", "80 10 05 80 10 07",
       Own<Palette>([](Palette& palette) { palette.Materials = std::vector<Id>{5, 7}; })},
      {"a Guid-keyed palette's material", "82 10 " + guid,
       Own<PersistentMaterialPalette<Guid>>([](PersistentMaterialPalette<Guid>& palette) {
         palette.Materials = std::vector<Guid>{CountingGuid()};
       })},
      {"a runtime animation of clip 9 at index 0, playing on awake", "08 09 18 01",
       Own<Animation>([](Animation& animation) {
         // The clip goes out as 08 09 and the flag as 18 01. The index is 0 and so writes nothing.
         animation.Clips = std::vector<Id>{9};
         animation.PlayOnAwake = true;
       })},
      {"a marker's bounds object and colliders, the null id included", "90 10 03 80 11 00 80 11 04",
       Own<PersistentExposeToEditor<Id>>([](PersistentExposeToEditor<Id>& marker) {
         // Inside a list the id 0 is still written, as 80 11 00, so the collider after it keeps
         // its place.
         marker.BoundsObject = 3;
         marker.Colliders = std::vector<Id>{0, 4};
       })},
      {"a Guid-keyed marker's empty collider id is an empty sub-message", "82 11 00 82 11 " + guid,
       Own<PersistentExposeToEditor<Guid>>([](PersistentExposeToEditor<Guid>& marker) {
         // The empty Guid's two halves are zero and left out, which leaves length 0. The tag 82 11
         // still holds the entry's place in the list.
         marker.Colliders = std::vector<Guid>{Guid(), CountingGuid()};
       })},
      {"a brush source's user textures", "90 10 02 90 10 03",
       Own<PersistentTerrainBrushSource<Id>>([](PersistentTerrainBrushSource<Id>& source) {
         source.UserTextures = std::vector<Id>{2, 3};
       })},
      {"a tool state's cut-out texture", "D0 10 06", Own<PersistentTerrainToolState<Id>>([](auto& state) {
         state.CutoutTexture = 6;
       })},
  };
  rows.insert(rows.end(), ownRows.begin(), ownRows.end());
  return rows;
}

TEST(EditorComponentRecordTest, EveryRowWritesItsBytesReadsBackAndFramesAsProtocolBuffers) {
  Testing::ExpectGoldenRows(EditorAllRows());
}

// Runs each typed test once per identifier type, for behaviour that must be the same in both
// families.
template <class TID>
class EditorComponentRecordFamilyTest : public ::testing::Test {};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
TYPED_TEST_SUITE(EditorComponentRecordFamilyTest, IdentifierTypes);

// Repeated fields may arrive in separate runs with other fields between them, so the reader has to
// append to the array it has begun instead of starting a new one.
TYPED_TEST(EditorComponentRecordFamilyTest, MeshArraysJoinTheirRunsKeepTheirLengthsAndStayAbsentWhenEmpty) {
  using Mesh = PersistentPKMesh<TypeParam>;
  // Faces, then a position, then more faces (one packed, one unpacked): one face array in message order.
  const auto read = Testing::ReadWith<QvSLTypeModel>(
      Hex("82 10 06 80 10 00 80 10 01 8A 10 00 82 10 05 82 10 02 02 03 82 10 03 88 10 02"), std::shared_ptr<Mesh>());
  ASSERT_TRUE(read->Faces);
  ASSERT_EQ(read->Faces->size(), 3u);
  EXPECT_EQ((*read->Faces)[0]->Indexes, (std::vector<std::int32_t>{0, 1}));
  // This face came packed: 82 10 02 02 03 is field 256 with wire type 2, two bytes long, holding
  // the indexes 2 and 3. The first face held its indexes unpacked, and both forms must read alike.
  EXPECT_EQ((*read->Faces)[1]->Indexes, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ((*read->Faces)[2]->SubmeshIndex, 2);
  ASSERT_TRUE(read->Positions);
  EXPECT_EQ(read->Positions->size(), 1u) << "a vertex at the origin keeps its place";
  EXPECT_FALSE(read->Textures) << "a message without the field has no array";
  EXPECT_FALSE(Testing::ReadWith<QvSLTypeModel>(Bytes{}, std::shared_ptr<Mesh>())->Faces);
}

TYPED_TEST(EditorComponentRecordFamilyTest, ContentlessRecordsReadAnyContentAsEmpty) {
  using TID = TypeParam;
  // Three unknown fields of different wire types: varint field 1, length-delimited field 256 and
  // four-byte field 257. The reader must step over each by its wire type, and since the records
  // write nothing afterwards, unknown content is dropped and not carried along.
  const Bytes content = Hex("08 01 82 10 02 08 01 8D 10 00 00 80 3F");
  const auto include = Testing::ReadWith<QvSLTypeModel>(content, std::shared_ptr<PersistentQvSLInclude<TID>>());
  EXPECT_TRUE(Testing::WriteWith<QvSLTypeModel>(*include).empty());
  const auto shape = Testing::ReadWith<QvSLTypeModel>(content, std::shared_ptr<PersistentPKPolyShape<TID>>());
  EXPECT_TRUE(Testing::WriteWith<QvSLTypeModel>(*shape).empty());
}

// Reading into an existing record adds to its lists and does not replace them: a held {1} followed
// by 5 and 7 gives {1, 5, 7}.
TEST(EditorComponentRecordTest, RepeatedIdsReadPackedOrUnpackedAfterTheIdsHeld) {
  struct Case {
    const char* name;
    const char* palette;
    const char* marker;
  };
  // The packed form has one tag with wire type 2 and a byte length, so 82 10 02 05 07 holds the
  // same two ids as 80 10 05 80 10 07.
  const Case cases[] = {
      {"unpacked", "80 10 05 80 10 07", "80 11 05 80 11 07"},
      {"packed", "82 10 02 05 07", "82 11 02 05 07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto palette = std::make_shared<PersistentMaterialPalette<Id>>();
    palette->Materials = std::vector<Id>{1};
    EXPECT_EQ(Testing::ReadWith<QvSLTypeModel>(Hex(c.palette), palette)->Materials, (std::vector<Id>{1, 5, 7}));
    auto marker = std::make_shared<PersistentExposeToEditor<Id>>();
    marker->Colliders = std::vector<Id>{1};
    EXPECT_EQ(Testing::ReadWith<QvSLTypeModel>(Hex(c.marker), marker)->Colliders, (std::vector<Id>{1, 5, 7}));
  }
  // Guid ids come one sub-message each: a Guid-keyed empty id reads back as the empty Guid, in its place.
  const auto marker = Testing::ReadWith<QvSLTypeModel>(Hex("82 11 00 82 11 00"),
                                                       std::shared_ptr<PersistentExposeToEditor<Guid>>());
  // Two empty sub-messages must give two entries, as skipping them would lose the length of the
  // list.
  EXPECT_EQ(marker->Colliders, (std::vector<Guid>{Guid(), Guid()}));
}

// Live components copied into their records, through the bytes and into new components on another object.
template <class TID>
class EditorComponentCopyTest : public TestIds::AssetDBFixture<TID> {
 protected:
  // The base fixture goes first because the database registered next belongs to it. The copying
  // calls take no database, so the tests make theirs available through the container.
  void SetUp() override {
    TestIds::AssetDBFixture<TID>::SetUp();
    QvCommon::IOC::Register<IAssetDB<TID>>(&this->db);
    owner = VornEngine::SceneObject::Create("owner");
    restored = VornEngine::SceneObject::Create("restored");
  }
  // Runs in the reverse of the set-up: live objects go while the database is still registered, and
  // the registration is withdrawn before the base fixture is torn down. Unregister takes the same
  // pointer that was registered.
  void TearDown() override {
    for (VornEngine::Object* object : objects) VornEngine::Object::DestroyImmediate(object);
    VornEngine::Object::DestroyImmediate(owner);
    VornEngine::Object::DestroyImmediate(restored);
    QvCommon::IOC::Unregister<IAssetDB<TID>>(&this->db);
    TestIds::AssetDBFixture<TID>::TearDown();
  }

  // The record read from the saved component, written and read back through the object root.
  template <class R>
  std::shared_ptr<Root<TID>> SaveAndLoad(VornEngine::Component* saved) {
    // The component is passed as its Object base, the same static type that the tests use when
    // writing back.
    R record;
    record.ReadFrom(Reflection::Value(static_cast<VornEngine::Object*>(saved)));
    // Writing as the root puts the subtype levels into the bytes, and reading starts from a null
    // root pointer, so the bytes alone decide which record type is created.
    auto back = Testing::ReadWith<QvSLTypeModel>(Testing::WriteWith<QvSLTypeModel>(static_cast<Root<TID>&>(record)),
                                                 std::shared_ptr<Root<TID>>());
    const Root<TID>& read = *back;
    // typeid on a reference to a polymorphic object gives its dynamic type, so this proves the
    // subtype tags led back to R. Callers rely on it when they static_cast the result to the
    // concrete record. It is an EXPECT because an ASSERT cannot be used in a function that returns
    // a value.
    EXPECT_EQ(typeid(read), typeid(R));
    return back;
  }

  // Hands an object over to TearDown for destruction and returns it, so a creation call can be
  // wrapped in place. The test must not destroy it as well.
  template <class T>
  T* Keep(T* object) {
    objects.push_back(object);
    return object;
  }

  // Saved components go on this object and fresh ones on the other, so a restored value cannot
  // come from the component it was saved from.
  VornEngine::SceneObject* owner = nullptr;
  VornEngine::SceneObject* restored = nullptr;
  std::vector<VornEngine::Object*> objects;
};
TYPED_TEST_SUITE(EditorComponentCopyTest, IdentifierTypes);

TYPED_TEST(EditorComponentCopyTest, AMarkerKeepsItsBoundsCollidersAndThreeFlags) {
  using TID = TypeParam;
  using QvCommon::ExposeToEditor;
  VornEngine::SceneObject* bounds = this->Keep(VornEngine::SceneObject::Create("bounds"));
  // The two colliders sit on different objects, so the list must come back from its ids and not
  // from a search of the marker's own object.
  auto* first = this->owner->template AddComponent<VornEngine::BoxCollider>();
  auto* second = bounds->template AddComponent<VornEngine::BoxCollider>();
  this->db.RegisterDynamicResource(TestIds::Id<TID>(3), bounds);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(4), first);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(5), second);
  auto* saved = this->owner->template AddComponent<ExposeToEditor>();
  saved->BoundsObject = bounds;
  saved->BoundsType = QvCommon::BoundsType::Custom;
  saved->CustomBounds = VornEngine::Bounds(Vector3{1, 2, 3}, Vector3{2, 2, 2});
  // False flags leave no bytes, so copying back has to set them on the fresh marker from a record
  // in which they were absent.
  saved->CanSnap = saved->AddColliders = saved->CanRename = false;
  saved->CanDelete = false;
  // The order is the reverse of the ids, 5 then 4, so a result sorted by id or by registration
  // would fail below.
  saved->SetColliders({second, first});

  auto* fresh = this->restored->template AddComponent<ExposeToEditor>();
  this->template SaveAndLoad<PersistentExposeToEditor<TID>>(saved)->WriteTo(
      Reflection::Value(static_cast<VornEngine::Object*>(fresh)));
  // Pointers are compared, not contents: the id must resolve to the very object registered under
  // it.
  EXPECT_EQ(fresh->BoundsObject.Get(), bounds);
  EXPECT_EQ(fresh->BoundsType, QvCommon::BoundsType::Custom);
  EXPECT_EQ(fresh->CustomBounds, VornEngine::Bounds(Vector3{1, 2, 3}, Vector3{2, 2, 2}));
  EXPECT_FALSE(fresh->CanSnap);
  EXPECT_FALSE(fresh->AddColliders);
  EXPECT_FALSE(fresh->CanRename);
  EXPECT_TRUE(fresh->CanDelete) << "the other flags are not kept";
  ASSERT_EQ(fresh->Colliders().size(), 2u);
  EXPECT_EQ(fresh->Colliders()[0].Get(), second);
  EXPECT_EQ(fresh->Colliders()[1].Get(), first);
}

TYPED_TEST(EditorComponentCopyTest, APaletteKeepsItsEntriesAndKeepsAnEntryWhoseIdNamesNoMaterial) {
  using TID = TypeParam;
  using DeDudaziv::MaterialPalette;
  ASSERT_NE(RecordCopiers::Find<PersistentMaterialPalette<TID>>(), nullptr) << "registered at start-up";
  VornEngine::Material* red = this->Keep(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")));
  VornEngine::Material* blue = this->Keep(VornEngine::Material::Create(VornEngine::Shader::Find("Standard")));
  // The palette lists blue before red, so its ids are 4 then 3, and the order checked below is
  // that of the palette and not of the registrations.
  this->db.RegisterDynamicResource(TestIds::Id<TID>(3), red);
  this->db.RegisterDynamicResource(TestIds::Id<TID>(4), blue);
  auto* saved = this->owner->template AddComponent<MaterialPalette>();
  saved->Materials = {blue, red};
  auto* fresh = this->restored->template AddComponent<MaterialPalette>();
  const std::shared_ptr<Root<TID>> back = this->template SaveAndLoad<PersistentMaterialPalette<TID>>(saved);
  back->WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(fresh)));
  ASSERT_EQ(fresh->Materials.size(), 2u);
  EXPECT_EQ(fresh->Materials[0].Get(), blue);
  EXPECT_EQ(fresh->Materials[1].Get(), red);

  // An id of no live material keeps the entry held at its place.
  static_cast<PersistentMaterialPalette<TID>&>(*back).Materials = std::vector<TID>{TestIds::Id<TID>(8)};
  // Nothing is registered under id 8. The record's list still sets the length, so two entries
  // become one, and entry 0 keeps the blue it already held because there is nothing to replace it
  // with.
  back->WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(fresh)));
  ASSERT_EQ(fresh->Materials.size(), 1u);
  EXPECT_EQ(fresh->Materials[0].Get(), blue);
}

TYPED_TEST(EditorComponentCopyTest, AnEditableCubeComesBackWithItsFacesPositionsAndUVs) {
  using TID = TypeParam;
  ASSERT_NE(RecordCopiers::Find<PersistentPKMesh<TID>>(), nullptr) << "registered at start-up";
  Plykit::PolyMeshComponent* package = Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube");
  this->Keep(package->SceneObject());
  auto* saved = package->SceneObject()->template AddComponent<PKMesh>();
  // This is a local copy of the faces, so the edits below reach the mesh only through SetFaces.
  std::vector<PKFace> faces = saved->Faces();
  ASSERT_EQ(faces.size(), 6u);
  // Gives two different faces a value the others do not have, so a copy that drops the field or
  // mixes up the faces is noticed.
  faces[2].SubmeshIndex = 1;
  faces[4].IsManualUV = true;
  saved->SetFaces(faces);

  std::shared_ptr<Root<TID>> back = this->template SaveAndLoad<PersistentPKMesh<TID>>(saved);
  // The reference points into the record that back owns, so back has to stay alive for the rest of
  // the test.
  const auto& record = static_cast<PersistentPKMesh<TID>&>(*back);
  ASSERT_TRUE(record.Faces && record.Positions && record.Textures);
  EXPECT_EQ(record.Positions->size(), saved->Positions().size());
  auto* fresh = this->restored->template AddComponent<PKMesh>();
  back->WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(fresh)));

  EXPECT_EQ(fresh->Positions(), saved->Positions());
  EXPECT_EQ(fresh->Textures(), saved->Textures());
  const std::vector<PKFace> restoredFaces = fresh->Faces();
  ASSERT_EQ(restoredFaces.size(), faces.size());
  for (std::size_t f = 0; f < faces.size(); ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(restoredFaces[f].Indexes, faces[f].Indexes);
    EXPECT_EQ(restoredFaces[f].SubmeshIndex, faces[f].SubmeshIndex);
    EXPECT_EQ(restoredFaces[f].IsManualUV, faces[f].IsManualUV);
    // The element and smoothing groups are not restored from the saved face: they come back as 0.
    EXPECT_EQ(restoredFaces[f].ElementGroup, 0);
    EXPECT_EQ(restoredFaces[f].SmoothingGroup, 0);
    // The texture group is compared on the record, which shows that reading from the component
    // fills it.
    EXPECT_EQ((*record.Faces)[f]->TextureGroup, faces[f].TextureGroup);
  }

  // A record without faces sets an empty face list.
  PersistentPKMesh<TID> empty;
  // Only positions are set, so both the faces and the UVs are absent. The fresh mesh holds six
  // faces by now, so an empty list shows that an absent array clears the old faces.
  empty.Positions = record.Positions;
  empty.WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(fresh)));
  EXPECT_TRUE(fresh->Faces().empty());
}

// All faces must be checked before anything is set on the mesh, since an exception halfway through
// would leave new positions under old faces.
TYPED_TEST(EditorComponentCopyTest, AFaceIndexingPastTheVerticesFailsAndLeavesTheMeshAsItWas) {
  using TID = TypeParam;
  Plykit::PolyMeshComponent* package = Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube");
  this->Keep(package->SceneObject());
  auto* mesh = package->SceneObject()->template AddComponent<PKMesh>();
  const std::vector<Vector3> positions = mesh->Positions();
  const std::vector<PKFace> faces = mesh->Faces();
  struct Case {
    const char* name;
    int positions;
    int textures;
    int index;
  };
  // With 3 positions the valid indexes are 0 to 2, so 3 is the first one past the end. In the last
  // case index 2 fits the 4 positions but not the 2 UVs, whose last index is 1.
  const Case cases[] = {
      {"past the positions", 3, 0, 3},
      {"negative", 3, 0, -1},
      {"inside the positions but past the UVs", 4, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PersistentPKMesh<TID> record;
    record.Positions.emplace();
    for (int i = 0; i < c.positions; ++i) record.Positions->push_back(Position<TID>(static_cast<float>(i), 0, 0));
    // With no UVs the array is present but empty, and face 0 must still pass with its indexes 0
    // and 1. An empty UV array therefore sets no limit, while a filled one does.
    record.Textures.emplace();
    for (int i = 0; i < c.textures; ++i) record.Textures->push_back(std::make_shared<PersistentVector2<TID>>());
    auto good = std::make_shared<PersistentPKFace<TID>>();
    // Uses only indexes 0 and 1, which are valid in each case, so the error must name the second
    // face, number 1 counted from zero.
    good->Indexes = std::vector<std::int32_t>{0, 1, 0};
    auto bad = std::make_shared<PersistentPKFace<TID>>();
    bad->Indexes = std::vector<std::int32_t>{0, 1, c.index};
    record.Faces = std::vector{good, bad};
    try {
      record.WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(mesh)));
      // Without this a copy that throws nothing would skip the catch block, and the missing error
      // would not be reported.
      ADD_FAILURE() << "a face past the vertices was written";
    } catch (const VornEngine::InvalidDataException& error) {
      EXPECT_NE(std::string(error.what()).find("Face 1 "), std::string::npos) << error.what();
    }
    // The records hold 3 or 4 positions and 2 faces against the cube's 6 faces, so a partial write
    // shows up here. The same mesh serves the next case, which relies on it being unchanged.
    EXPECT_EQ(mesh->Positions(), positions);
    EXPECT_EQ(mesh->Faces().size(), faces.size());
  }
}

// These records can be written and read as bytes but have no live component to copy with, so
// copying has to fail loudly and not leave an empty record behind.
TYPED_TEST(EditorComponentCopyTest, TheUnbuiltOwnersRecordsRefuseToCopyNamingThemselves) {
  using TID = TypeParam;
  auto* marker = this->owner->template AddComponent<QvSLInclude>();
  const Reflection::Value object(static_cast<VornEngine::Object*>(marker));
  const std::string family = std::is_same_v<TID, std::int64_t> ? "<Int64>" : "<Guid>";
  // Reading is tried on two of the records and writing on the third. The lambdas hold object by
  // reference and are run within this test, while it is still alive.
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"PersistentGameViewCamera", [&] { PersistentGameViewCamera<TID>().ReadFrom(object); }},
      {"PersistentTerrainBrushSource", [&] { PersistentTerrainBrushSource<TID>().ReadFrom(object); }},
      {"PersistentTerrainToolState", [&] { PersistentTerrainToolState<TID>().WriteTo(object); }},
  };
  for (const auto& [name, copy] : cases) {
    SCOPED_TRACE(name);
    try {
      copy();
      ADD_FAILURE() << "an unbuilt owner's record copied";
    } catch (const VornEngine::NotSupportedException& error) {
      // The message must give the full name with its family, for example
      // Arbelt.QvSL.PersistentGameViewCamera<Int64>, so that the two families can be told apart.
      EXPECT_NE(std::string(error.what()).find("Arbelt.QvSL." + name + family), std::string::npos) << error.what();
    }
  }
  // The inclusion marker's record copies nothing but the behaviour's flag.
  marker->SetEnabled(false);
  PersistentQvSLInclude<TID> include;
  include.ReadFrom(object);
  EXPECT_FALSE(include.enabled);
}

}  // namespace
}  // namespace Arbelt::QvSL
