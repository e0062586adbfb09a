// The item records of the project store: which class the bytes name, what older or foreign files carry, and the
// constructor defaults a reader's new record keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/WireDataException.h"
#include "project_store/AssetBundleInfo.h"
#include "project_store/AssetItem.h"
#include "project_store/Preview.h"
#include "project_store/LegacyAssetItem.h"
#include "project_store/ProjectInfo.h"
#include "project_store/ProjectItem.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL {
namespace {

using Testing::Bytes;
using Testing::Hex;

std::shared_ptr<ProjectItem> ReadItem(const std::string& hex) {
  return Testing::ReadWith<QvSLTypeModel>(Hex(hex), std::shared_ptr<ProjectItem>());
}

TEST(ProjectItemRecordTest, TheBytesNameTheItemClass) {
  struct Case {
    const char* name;
    const char* hex;
    std::type_index type;
    std::int64_t itemId;
  };
  const Case cases[] = {
      {"no subtype field is a folder", "10 05", typeid(ProjectItem), 5},
      {"a legacy asset under 1", "0A 00", typeid(LegacyAssetItem), 0},
      {"a legacy asset under 1025, as earlier files wrote it", "8A 40 00", typeid(LegacyAssetItem), 0},
      {"a Guid asset under 1027", "9A 40 00", typeid(AssetItem<Formats::Guid>), 0},
      {"a 64-bit asset under 1028", "A2 40 00", typeid(AssetItem<std::int64_t>), 0},
      // Written by another writer: the folder read first is carried into the asset its subtype field names.
      {"folder fields before the subtype field", "10 05 A2 40 00", typeid(AssetItem<std::int64_t>), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<ProjectItem> item = ReadItem(c.hex);
    const ProjectItem& held = *item;
    EXPECT_EQ(std::type_index(typeid(held)), c.type);
    EXPECT_EQ(item->m_itemID, c.itemId);
  }
}

TEST(ProjectItemRecordTest, ACallersFolderMergesIntoTheAssetAndAnotherAssetFormIsRefused) {
  auto folder = std::make_shared<ProjectItem>();
  folder->m_itemID = 5;
  const auto asset = std::dynamic_pointer_cast<AssetItem<std::int64_t>>(
      Testing::ReadWith<QvSLTypeModel>(Hex("A2 40 02 10 07"), std::shared_ptr<ProjectItem>(folder)));
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->m_itemID, 5);
  EXPECT_EQ(asset->ID, 7);
  EXPECT_NE(asset, folder);

  // A Guid asset cannot become a legacy one: the merge would never end.
  EXPECT_THROW(Testing::ReadWith<QvSLTypeModel>(Hex("0A 00"), std::shared_ptr<ProjectItem>(
                                                                  std::make_shared<AssetItem<Formats::Guid>>())),
               Formats::WireDataException);
}

TEST(ProjectItemRecordTest, UnusedNumbersAreSkipped) {
  // Number 5 of an asset and number 1 of a project are unused; files that carry them read as without.
  const auto asset = std::dynamic_pointer_cast<AssetItem<std::int64_t>>(ReadItem("A2 40 04 28 09 30 03"));
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->m_customDataOffset, 3);
  const auto info = Testing::ReadWith<QvSLTypeModel>(Hex("08 09 10 01 22 07 33 2E 35 2E 33 2E 30"),
                                                     std::shared_ptr<ProjectInfo>());
  EXPECT_EQ(info->AssetIdentifier, 1);
  EXPECT_EQ(info->Version, "3.5.3.0");
}

TEST(ProjectItemRecordTest, PreviewBytesGivenTwiceAppend) {
  const auto preview = Testing::ReadWith<QvSLTypeModel>(Hex("08 07 12 01 AA 12 02 BB CC"),
                                                        std::shared_ptr<Preview<std::int64_t>>());
  EXPECT_EQ(preview->ID, 7);
  EXPECT_EQ(preview->PreviewData, (std::vector<std::uint8_t>{0xAA, 0xBB, 0xCC}));
}

// A counter whose constructor gives it a non-zero value is written even at zero, so the zero reads back; other
// values write the bytes they always did, and bytes without the field (every older file) read as the default.
TEST(ProjectItemRecordTest, ACounterWithANonZeroDefaultReadsBackAsWritten) {
  struct Case {
    const char* name;
    std::int32_t value;
    const char* infoHex;    // ProjectInfo with this AssetIdentifier, the rest as constructed
    const char* bundleHex;  // AssetBundleInfo with this Identifier, the rest as constructed
  };
  const Case cases[] = {
      {"zero", 0, "10 00 22 07 33 2E 35 2E 33 2E 30", "20 00"},
      {"the constructor's value", 1, "10 01 22 07 33 2E 35 2E 33 2E 30", "20 01"},
      {"a large one", 300, "10 AC 02 22 07 33 2E 35 2E 33 2E 30", "20 AC 02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectInfo info;
    info.AssetIdentifier = c.value;
    const Bytes infoBytes = Testing::WriteWith<QvSLTypeModel>(info);
    EXPECT_EQ(infoBytes, Hex(c.infoHex));
    EXPECT_EQ(Testing::ReadWith<QvSLTypeModel>(infoBytes, std::shared_ptr<ProjectInfo>())->AssetIdentifier, c.value);

    AssetBundleInfo bundle;
    bundle.Identifier = c.value;
    const Bytes bundleBytes = Testing::WriteWith<QvSLTypeModel>(bundle);
    EXPECT_EQ(bundleBytes, Hex(c.bundleHex));
    EXPECT_EQ(Testing::ReadWith<QvSLTypeModel>(bundleBytes, std::shared_ptr<AssetBundleInfo>())->Identifier, c.value);
  }

  EXPECT_EQ(Testing::ReadWith<QvSLTypeModel>(Hex("22 07 33 2E 35 2E 33 2E 30"), std::shared_ptr<ProjectInfo>())
                ->AssetIdentifier,
            1);
  EXPECT_EQ(Testing::ReadWith<QvSLTypeModel>(Bytes{}, std::shared_ptr<AssetBundleInfo>())->Identifier, 4);
}

// A null text and an absent one are the same bytes, so a null version reads back as the constructor's version.
TEST(ProjectItemRecordTest, ANullVersionReadsBackAsTheCurrentVersion) {
  ProjectInfo info;
  info.Version.reset();
  const auto back =
      Testing::ReadWith<QvSLTypeModel>(Testing::WriteWith<QvSLTypeModel>(info), std::shared_ptr<ProjectInfo>());
  EXPECT_EQ(back->Version, ProjectInfo().Version);
}

TEST(ProjectItemRecordTest, AnItemOfAnUnsavedClassIsRefusedByName) {
  // Like an import entry: a ProjectItem subclass with no saved form.
  class ImportEntry : public ProjectItem {};
  try {
    Testing::WriteWith<QvSLTypeModel>(static_cast<const ProjectItem&>(ImportEntry()));
    FAIL() << "an import entry was written";
  } catch (const VornEngine::InvalidOperationException& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Unexpected sub-type: ", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace Arbelt::QvSL
