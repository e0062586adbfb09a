#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/base/PersistentParticleSystem.h"

namespace Arbelt::QvSL {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Descriptor = PersistentDescriptor<std::int64_t>;

// A descriptor holding a child holding a child …, depth levels deep, each level a sub-item or a group of field 1.
Bytes NestedChildren(int depth, bool groups) {
  Bytes bytes;
  for (int level = 0; level < depth; ++level) {
    Bytes outer;
    if (groups) {
      outer = {0x0B};
      outer.insert(outer.end(), bytes.begin(), bytes.end());
      outer.push_back(0x0C);
    } else {
      outer = {0x0A};
      std::uint64_t length = bytes.size();
      do {
        outer.push_back(static_cast<std::uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
        length >>= 7;
      } while (length != 0);
      outer.insert(outer.end(), bytes.begin(), bytes.end());
    }
    bytes = std::move(outer);
  }
  return bytes;
}

std::shared_ptr<Descriptor> ReadDescriptor(const Bytes& bytes, Formats::WireReader::Options options = {}) {
  Formats::WireReader reader(bytes, options);
  return QvSLTypeModel::Read(std::shared_ptr<Descriptor>(), reader);
}

TEST(RecordHardeningTest, NestingIsReadUpToTheDepthLimitAndRefusedBeyondItForSubItemsAndGroups) {
  for (bool groups : {false, true}) {
    SCOPED_TRACE(groups ? "groups" : "sub-items");
    EXPECT_NO_THROW(ReadDescriptor(NestedChildren(Formats::WireReader::DEFAULT_MAX_DEPTH, groups)));
    EXPECT_THROW(ReadDescriptor(NestedChildren(Formats::WireReader::DEFAULT_MAX_DEPTH + 1, groups)),
                 Formats::WireDataException);
  }
}

TEST(RecordHardeningTest, TwoSiblingSubtypesInOneComponentFailInsteadOfMergingWithoutEnd) {
  // A renderer and a transform tag in one component message, in both families.
  const Bytes bytes{0xAA, 0x40, 0x06, 0x8A, 0x40, 0x00, 0x92, 0x40, 0x00};
  Formats::WireReader guidReader(bytes);
  EXPECT_THROW(QvSLTypeModel::Read(std::shared_ptr<PersistentObject<Formats::Guid>>(), guidReader),
               Formats::WireDataException);
  Formats::WireReader idReader(bytes);
  EXPECT_THROW(QvSLTypeModel::Read(std::shared_ptr<PersistentObject<std::int64_t>>(), idReader),
               Formats::WireDataException);
  // A font asset and a sprite asset in one text asset message.
  const Bytes textAsset{0x82, 0x42, 0x06, 0x8A, 0x40, 0x00, 0x92, 0x40, 0x00};
  Formats::WireReader textReader(textAsset);
  EXPECT_THROW(QvSLTypeModel::Read(std::shared_ptr<PersistentObject<std::int64_t>>(), textReader),
               Formats::WireDataException);
  // An event system and a mask in one UI component, a grid and a row group in one layout group, and an image and a
  // text label in one maskable graphic.
  for (const Bytes& ui : {Bytes{0xA2, 0x40, 0x00, 0xDA, 0x40, 0x00},
                          Bytes{0xCA, 0x40, 0x06, 0x8A, 0x40, 0x00, 0x92, 0x40, 0x00},
                          Bytes{0x8A, 0x40, 0x09, 0x9A, 0x40, 0x06, 0x8A, 0x40, 0x00, 0x92, 0x40, 0x00}}) {
    Formats::WireReader uiReader(ui);
    EXPECT_THROW(QvSLTypeModel::Read(std::shared_ptr<PersistentUIBehaviour<Formats::Guid>>(), uiReader),
                 Formats::WireDataException);
  }
}

TEST(RecordHardeningTest, ManyEmptyRecordSubItemsExceedTheBudgetInsteadOfTheMemory) {
  Bytes bytes;
  for (int i = 0; i < 10'000; ++i) bytes.insert(bytes.end(), {0x0A, 0x00});
  Formats::WireReader::Options tight;
  tight.budget = 100'000;
  try {
    ReadDescriptor(bytes, tight);
    FAIL() << "read";
  } catch (const Formats::WireDataException& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Input needs more memory than its size allows", 0), 0u) << e.what();
  }
  // The default budget (64 MiB + 32 × the input) holds them.
  EXPECT_EQ(ReadDescriptor(bytes)->Children->size(), 10'000u);
}

// A length-delimited field of the payload.
Bytes Field(std::uint32_t tag, const Bytes& payload) {
  Bytes field;
  for (std::uint64_t value : {std::uint64_t{tag} << 3 | 2, std::uint64_t{payload.size()}}) {
    do {
      field.push_back(static_cast<std::uint8_t>((value & 0x7F) | (value > 0x7F ? 0x80 : 0)));
      value >>= 7;
    } while (value != 0);
  }
  field.insert(field.end(), payload.begin(), payload.end());
  return field;
}

TEST(RecordHardeningTest, AParticleSystemWhoseModuleCurvesHoldManyKeysStaysWithinTheBudget) {
  // One curve of each of fourteen modules (module tag, curve field), its animation curve holding many empty keys.
  Bytes keys;
  for (int i = 0; i < 20'000; ++i) keys.insert(keys.end(), {0x0A, 0x00});
  const Bytes curve = Field(264, keys);
  const std::pair<std::uint32_t, std::uint32_t> curves[] = {{1, 259},  {7, 257},  {8, 258},  {10, 257}, {11, 259},
                                                           {12, 258}, {13, 257}, {14, 257}, {15, 265}, {16, 257},
                                                           {17, 257}, {19, 262}, {20, 259}, {22, 257}};
  Bytes bytes;
  for (const auto& [module, field] : curves) {
    const Bytes nested = Field(module, Field(field, curve));
    bytes.insert(bytes.end(), nested.begin(), nested.end());
  }
  Formats::WireReader::Options tight;
  tight.budget = 1'000'000;
  Formats::WireReader reader(bytes, tight);
  try {
    QvSLTypeModel::Read(std::shared_ptr<PersistentParticleSystem<std::int64_t>>(), reader);
    FAIL() << "read";
  } catch (const Formats::WireDataException& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Input needs more memory than its size allows", 0), 0u) << e.what();
  }
  // The default budget holds them, every key read.
  Formats::WireReader whole(bytes);
  const auto read = QvSLTypeModel::Read(std::shared_ptr<PersistentParticleSystem<std::int64_t>>(), whole);
  ASSERT_NE(read->m_shapeModule, nullptr);
  EXPECT_EQ(read->m_shapeModule->radiusSpeed->curve->keys->size(), 20'000u);
}

TEST(RecordHardeningTest, ARecordContainingItselfFailsToWriteOnceNestedPastDepthTwentySix) {
  auto loop = std::make_shared<Descriptor>();
  loop->Children = std::vector<std::shared_ptr<Descriptor>>{loop};
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  try {
    QvSLTypeModel::Write(*loop, writer);
    ADD_FAILURE() << "written";
  } catch (const Formats::WireDataException& e) {
    // Its sub-items from depth 26 on are compared: the second of them, at depth 27, is the same record.
    EXPECT_NE(std::string(e.what()).find("A record contains itself at nesting depth 27"), std::string::npos)
        << e.what();
  }
  loop->Children.reset();
}

}  // namespace
}  // namespace Arbelt::QvSL
