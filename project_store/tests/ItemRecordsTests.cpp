/*
 * Checks that an asset record gives the same answers whichever identifier it is keyed by and
 * whichever record form it passes through. The typed tests run once with 64-bit integers and once
 * with Guids, using small helpers that build matching identifiers from a plain number. The
 * remaining tests cover conversion between the generic and the legacy form, including what is
 * passed through or refused, and the preview event of import entries. No store or file is
 * involved; records are built in memory.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/Guid.h"
#include "project_store/AssetItem.h"
#include "project_store/ImportAssetItem.h"
#include "project_store/ImportItem.h"
#include "project_store/LegacyAssetItem.h"
#include "project_store/Preview.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;

// Puts n in the last byte and leaves the others zero, so values from 0 to 255 give distinct Guids.
// Larger ones wrap: G(257) equals G(1).
Guid G(int n) {
  std::array<std::uint8_t, 16> bytes{};
  bytes[15] = static_cast<std::uint8_t>(n);
  return Guid::FromBytes(bytes);
}

// The branch is chosen at compile time because the two return types do not convert to each other;
// an ordinary if would not compile for either kind.
template <class TID>
TID ItemId(int n) {
  if constexpr (std::is_same_v<TID, std::int64_t>) {
    return n;
  } else {
    return G(n);
  }
}

template <class TID>
class AssetItemTest : public Tavrin::Testing::EngineTest {};
using IdentifierTypes = ::testing::Types<std::int64_t, Guid>;
TYPED_TEST_SUITE(AssetItemTest, IdentifierTypes);

TYPED_TEST(AssetItemTest, IdentifiersPartsAndDependenciesAnswerOnlyForTheirOwnKind) {
  using TID = TypeParam;
  // Selects the expected value where the two kinds differ: the accessor of the matching kind
  // returns the identifier, the other returns zero or a default Guid.
  constexpr bool integer = std::is_same_v<TID, std::int64_t>;
  // The dependencies come before the embedded parts: 2 is what the item depends on, 5 and 9 are
  // its parts.
  AssetItem<TID> item(G(1), ItemId<TID>(7), std::vector<TID>{ItemId<TID>(2)}, std::vector<TID>{ItemId<TID>(5), ItemId<TID>(9)},
                      std::vector<std::int32_t>{3});
  EXPECT_FALSE(item.IsFolder());
  EXPECT_EQ(item.GetTypeGuid(), G(1));
  // -1 stands for an offset that has not been set, with either constructor.
  EXPECT_EQ(item.GetCustomDataOffset(), -1);
  EXPECT_EQ(AssetItem<TID>().GetCustomDataOffset(), -1);
  EXPECT_EQ(item.ItemID(), integer ? 7 : 0);
  EXPECT_EQ(item.ItemGUID(), integer ? Guid() : G(7));
  // Both setters are called for both kinds, and the one of the other kind must leave the
  // identifier alone. ID ends up as 8 either way.
  item.SetItemID(8);
  item.SetItemGUID(G(8));
  EXPECT_EQ(item.ID, ItemId<TID>(8));

  const auto parts = item.Parts();
  ASSERT_TRUE(parts.has_value());
  ASSERT_EQ(parts->size(), 2u);
  EXPECT_EQ((*parts)[1]->PartID, integer ? 9 : 0);
  EXPECT_EQ((*parts)[1]->PartGUID, integer ? Guid() : G(9));
  EXPECT_EQ((*parts)[1]->ParentID, 0);
  EXPECT_FALSE((*parts)[1]->Name.has_value());
  // Clearing the parts leaves them absent, which is kept apart from an empty list.
  item.SetParts(std::nullopt);
  EXPECT_FALSE(item.EmbeddedIDs.has_value());
  EXPECT_FALSE(item.Parts().has_value());

  // Dependencies are copies both ways, and the other kind reads null and ignores writes.
  auto deps = item.Dependencies();
  auto guids = item.DependenciesGuids();
  EXPECT_EQ(deps.has_value(), integer);
  EXPECT_EQ(guids.has_value(), !integer);
  // One of these two calls has no effect, depending on the kind, so the check below sees a single
  // dependency 4 and no mixture.
  item.SetDependencies(std::vector<std::int64_t>{4});
  item.SetDependenciesGuids(std::vector<Guid>{G(4)});
  EXPECT_EQ(item.DependencyIDs, std::vector<TID>{ItemId<TID>(4)});
  item.SetDependencies(std::nullopt);
  item.SetDependenciesGuids(std::nullopt);
  EXPECT_FALSE(item.DependencyIDs.has_value());

  item.SetPreview(std::vector<std::uint8_t>{1});
  const auto preview = item.Preview();
  // The preview takes the item's current identifier, 8 after the setters above, not the 7 it was
  // constructed with.
  EXPECT_EQ(preview->ItemID, integer ? 8 : 0);
  EXPECT_EQ(preview->ItemGUID, integer ? Guid() : G(8));
  EXPECT_EQ(preview->PreviewData, std::vector<std::uint8_t>{1});
  // The template keyword is needed because the preview's type depends on TID.
  EXPECT_EQ(preview->template ConvertToGenericPreview<TID>().ID, ItemId<TID>(8));
  // Round trip through the form that holds both kinds: identifier 3 goes in as TID and must come
  // out unchanged.
  EXPECT_EQ(Preview<>(Preview<TID>{ItemId<TID>(3), std::vector<std::uint8_t>{2}}).template ConvertToGenericPreview<TID>().ID,
            ItemId<TID>(3));
}

TYPED_TEST(AssetItemTest, ConversionsToTheLegacyFormAndBackKeepEverySavedField) {
  using TID = TypeParam;
  auto item = std::make_shared<AssetItem<TID>>(G(1), ItemId<TID>(7), std::vector<TID>{ItemId<TID>(2)},
                                               std::vector<TID>{ItemId<TID>(5)}, std::nullopt);
  item->SetName("Cube");
  item->Ext = ".prefab";
  // Differs from the unset value -1, so an offset lost in either conversion would show.
  item->SetCustomDataOffset(40);

  const auto legacy = LegacyAssetItem::ConvertToLegacyAssetItem(item);
  EXPECT_EQ(legacy->TypeGuid, G(1));
  EXPECT_EQ(legacy->CustomDataOffset, 40);
  EXPECT_EQ(legacy->NameExt(), "Cube.prefab");
  ASSERT_TRUE(legacy->Parts.has_value());
  EXPECT_EQ(legacy->Parts->size(), 1u);
  // An item that is already in the legacy form comes back as the same pointer, not as a copy.
  EXPECT_EQ(LegacyAssetItem::ConvertToLegacyAssetItem(legacy), legacy);

  // The cast succeeds only if the conversion picked the same identifier kind the item started
  // with.
  const auto back = std::dynamic_pointer_cast<AssetItem<TID>>(LegacyAssetItem::ConvertToGenericAssetItem(legacy));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->ID, ItemId<TID>(7));
  EXPECT_EQ(back->DependencyIDs, item->DependencyIDs);
  EXPECT_EQ(back->EmbeddedIDs, item->EmbeddedIDs);
  EXPECT_EQ(back->GetTypeGuid(), G(1));
  EXPECT_EQ(back->GetCustomDataOffset(), 40);
  EXPECT_EQ(back->NameExt(), "Cube.prefab");
}

using LegacyConversionTest = Tavrin::Testing::EngineTest;

TEST_F(LegacyConversionTest, TheKindOfALegacyItemFollowsItsIdentifierAndOtherItemsPassOrFail) {
  auto seven = std::make_shared<LegacyAssetItem>();
  // A set integer identifier makes the result a 64-bit asset. The default item further down has
  // none and becomes a Guid asset.
  seven->m_itemID = 7;
  const auto asInteger = std::dynamic_pointer_cast<AssetItem<std::int64_t>>(LegacyAssetItem::ConvertToGenericAssetItem(seven));
  ASSERT_NE(asInteger, nullptr);
  EXPECT_EQ(asInteger->ID, 7);
  // Parts that were never set stay absent instead of turning into an empty list.
  EXPECT_FALSE(asInteger->EmbeddedIDs.has_value());
  EXPECT_NE(std::dynamic_pointer_cast<AssetItem<Guid>>(
                LegacyAssetItem::ConvertToGenericAssetItem(std::make_shared<LegacyAssetItem>())),
            nullptr);

  const auto folder = std::make_shared<ProjectItem>("Folder");
  // Towards the generic form, an item that is no asset is handed back as it is, and so is null.
  // Towards the legacy form both throw, with different exception types.
  EXPECT_EQ(LegacyAssetItem::ConvertToGenericAssetItem(folder), folder);
  EXPECT_EQ(LegacyAssetItem::ConvertToGenericAssetItem(nullptr), nullptr);
  EXPECT_THROW(LegacyAssetItem::ConvertToLegacyAssetItem(folder), VornEngine::InvalidCastException);
  // Being an asset entry is not enough: this form of import entry is refused, while ImportItem
  // below is accepted.
  EXPECT_THROW(LegacyAssetItem::ConvertToLegacyAssetItem(std::make_shared<ImportAssetItem>()),
               VornEngine::InvalidCastException);
  EXPECT_THROW(LegacyAssetItem::ConvertToLegacyAssetItem(nullptr), VornEngine::ArgumentNullException);
  // An import entry of the callback form is a 64-bit asset and converts.
  EXPECT_NE(LegacyAssetItem::ConvertToLegacyAssetItem(std::make_shared<ImportItem>()), nullptr);
}

TEST_F(LegacyConversionTest, AnImportEntryRaisesForEveryPreviewItIsGiven) {
  ImportAssetItem entry;
  int raised = 0;
  entry.PreviewDataChanged.Subscribe([&](ProjectItem*) { ++raised; });
  entry.SetPreview(std::vector<std::uint8_t>{1});
  // The same bytes again: the event follows the call and not a change of content, so handlers must
  // expect repeats.
  entry.SetPreview(std::vector<std::uint8_t>{1});
  EXPECT_EQ(raised, 2);
  EXPECT_FALSE(entry.IsFolder());
  EXPECT_TRUE(ProjectItem::IsAssetItem(&entry));
}

}  // namespace
}  // namespace Arbelt::QvSL
