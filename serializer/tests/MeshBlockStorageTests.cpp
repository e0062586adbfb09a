// The mesh record's binary block as the storage places it: with custom serialization on, the file holds the
// block's header and body alone (the mesh writes no standard record); off, the standard record alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Vector3.h"
#include "project_store/tests/StorageFixture.h"
#include "serializer/base/PersistentMesh.h"

namespace Arbelt::QvSL::StorageTesting {
namespace {

// The suite runs once for each type in IdentifierTypes. Because the base class depends on TID,
// inherited members need this-> in the test body.
template <class TID>
class MeshBlockStorageTest : public StorageTest<TID> {};
TYPED_TEST_SUITE(MeshBlockStorageTest, IdentifierTypes);

// The same record is saved to the same path twice, first with the setting on and then off, and is
// loaded back after each save.
TYPED_TEST(MeshBlockStorageTest, AMeshIsItsHeaderAndBlockWithTheSettingOnAndItsStandardRecordWithItOff) {
  using TID = TypeParam;
  auto info = this->Await(this->storage->CreateProjectAsync("Demo", {}));
  auto tree = std::make_shared<ProjectItem>(std::string("Assets"));
  auto item = this->Asset("Panel", ".qvmesh", 1);
  tree->AddChild(item);
  auto record = std::make_shared<PersistentMesh<TID>>();
  record->name = "Panel";
  record->vertices = std::vector<VornEngine::Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  record->subMeshCount = 1;
  auto triangle = std::make_shared<IntArray>();
  // The record shares this index list, so the comparison at the end reads the very object that was
  // saved.
  triangle->Array = std::vector<std::int32_t>{0, 1, 2};
  record->m_tris = std::vector<std::shared_ptr<IntArray>>{triangle};
  record->m_topology = std::vector<std::int32_t>{0};
  const std::string file = this->P() + "/Assets/Panel.qvmesh";
  // The cast gives null when the storage returns a record of another type, which the assertion
  // after the load catches.
  auto load = [&] {
    auto records = this->Await(this->storage->LoadAsync("Demo", {item}, {&Reflection::TypeOf<PersistentMesh<TID>>()}, {}));
    return std::dynamic_pointer_cast<PersistentMesh<TID>>(records.at(0));
  };

  for (const bool blockOn : {true, false}) {
    // The setting is static, so it is assigned before the save and stays the same for the load
    // that follows.
    QvSLSettings::IsCustomSerializationEnabled = blockOn;
    this->Await(this->storage->SaveAsync("Demo", {"/Assets"}, {item}, {record}, info, false, {}));
    const Bytes bytes = this->Read(file);
    const Bytes header{0x21, 0x43, 0x34, 0x12, 0xE0, 0, 0, 0, 0, 0, 0, 0};
    // Comparing the match with blockOn tests both directions: the first 12 bytes must equal the
    // header when the setting is on and must differ when it is off.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12) == header, blockOn);
    EXPECT_EQ(item->CustomDataOffset() == 0, blockOn) << "the mesh writes no standard record";
    auto back = load();
    ASSERT_NE(back, nullptr) << blockOn;
    EXPECT_EQ(back->name, "Panel");
    EXPECT_EQ(back->vertices, record->vertices);
    // The list is optional, so its presence and size are checked before the element is
    // dereferenced.
    ASSERT_TRUE(back->m_tris && back->m_tris->size() == 1u);
    EXPECT_EQ((*back->m_tris)[0]->Array, triangle->Array);
  }
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting
