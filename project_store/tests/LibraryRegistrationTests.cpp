// Registering a library's objects under store identifiers: kept per project as a value where identifiers do not
// follow from the ordinal (Guids), computed from it in the 64-bit store.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "project_store/ProjectAsyncWithAssetLibraries.h"
#include "project_store/tests/LibraryFixture.h"
#include "project_store/tests/StoreRoadsFixture.h"

namespace Arbelt::QvSL::StorageTesting {

namespace {

using Guid = Formats::Guid;
using GuidLayer = ProjectAsyncWithAssetLibraries<Guid>;

// Registers libraries in a layer with Guid identifiers and, at the end, in the 64-bit store, to
// show where the identifiers come from. A new Guid can't be worked out again from ordinal and
// local identifier, so the layer saves a map for each library in the project and reads it back on
// the next registration. The layer is opened on a project of its own after the base fixture is set
// up, and disposed before the base is torn down, while what it uses still exists.
class GuidLibraryRegistrationTest : public StoreRoadsTest<Guid> {
 protected:
  void SetUp() override {
    StoreRoadsTest<Guid>::SetUp();
    layer = std::make_unique<GuidLayer>();
    ASSERT_TRUE(Await(layer->OpenProjectAsync("Demo", OpenProjectFlags::None, {})));
  }
  void TearDown() override {
    layer->Dispose();
    layer.reset();
    StoreRoadsTest<Guid>::TearDown();
  }

  std::unique_ptr<GuidLayer> layer;
};

TEST_F(GuidLibraryRegistrationTest, IdentifiersAreKeptAsAProjectValueDroppedForObjectsGoneAndMadeForNewOnes) {
  LibraryObjects objects;
  AssetLibraryAsset* library = objects.Library({5, 6});
  Await(layer->RegisterAssetLibraryAsync(7, library, true, {}));
  EXPECT_EQ(library->Ordinal(), 7);
  EXPECT_TRUE(layer->IsLibraryLoaded(7));
  const Guid five = db.ToID(LibraryObjects::Entry(*library, 0));
  const Guid six = db.ToID(LibraryObjects::Entry(*library, 1));
  EXPECT_NE(five, six);
  EXPECT_EQ(db.FromID(five, Reflection::TypeOf<VornEngine::Object>()), LibraryObjects::Entry(*library, 0));
  EXPECT_EQ(db.GetAssetLibraryID(five), 7);

  // The saved map leads from persistent identifier to Guid. For ordinal 7 and local identifier 5
  // the key is 7 * 65536 + 5 = 458757.
  GuidLayer::IDMap saved = Await(layer->LoadIDsForAssetLibraryAsync(7, library, {}));
  EXPECT_EQ(saved, (GuidLayer::IDMap{{GuidLayer::ToPersistentID(7, 5), five}, {GuidLayer::ToPersistentID(7, 6), six}}));

  // The library changed: entry 6 went, entry 8 came. Registering again replaces the registrations and keeps one
  // loaded library under the ordinal.
  (*library->AssetLibrary()->Folders)[1]->Assets.pop_back();
  // The new entry takes index 1, where 6 was, but its local identifier makes the key 458760
  // instead of 458758. It therefore gets a new Guid and does not inherit the old one.
  RuntimeTextAsset* eight = objects.Add(*library, 8);
  Await(layer->RegisterAssetLibraryAsync(7, library, true, {}));
  EXPECT_EQ(db.ToID(LibraryObjects::Entry(*library, 0)), five) << "a kept object keeps its identifier";
  const Guid eightID = db.ToID(eight);
  EXPECT_NE(eightID, six);
  // The key of entry 6 is gone from the value, so the map does not collect entries the library has
  // lost.
  EXPECT_EQ(Await(layer->LoadIDsForAssetLibraryAsync(7, library, {})),
            (GuidLayer::IDMap{{GuidLayer::ToPersistentID(7, 5), five}, {GuidLayer::ToPersistentID(7, 8), eightID}}));
}

TEST_F(GuidLibraryRegistrationTest, WithoutAddingToTheMapTheIdentifiersAreKeptButNothingIsRegistered) {
  LibraryObjects objects;
  AssetLibraryAsset* library = objects.Library({5});
  EXPECT_TRUE(Await(layer->LoadIDsForAssetLibraryAsync(3, library, {})).empty()) << "no value yet: an empty map";
  // With false the Guids are made and saved, but db and the list of loaded libraries stay
  // untouched.
  Await(layer->RegisterAssetLibraryAsync(3, library, false, {}));
  EXPECT_FALSE(layer->IsLibraryLoaded(3));
  EXPECT_FALSE(db.IsMapped(LibraryObjects::Entry(*library, 0)));
  EXPECT_EQ(Await(layer->LoadIDsForAssetLibraryAsync(3, library, {})).size(), 1u);
  EXPECT_THROW(std::rethrow_exception(Failure(layer->RegisterAssetLibraryAsync(3, nullptr, true, {}))),
               VornEngine::ArgumentNullException);
}

TEST_F(GuidLibraryRegistrationTest, ADamagedIdentifierValueFailsTheRegistrationRatherThanRenumbering) {
  LibraryObjects objects;
  // One byte is too short to hold a map, so reading it runs past the end. Starting again from an
  // empty map would give the objects new Guids and cut off saved references to the old ones.
  Write(P() + "/Values/AssetLibrary_3.bin", "\x05");
  AssetLibraryAsset* library = objects.Library({5});
  EXPECT_THROW(std::rethrow_exception(Failure(layer->RegisterAssetLibraryAsync(3, library, true, {}))),
               VornEngine::EndOfStreamException);
  // The value is read before any entry is registered, so a failure leaves no part of the library
  // in db.
  EXPECT_FALSE(db.IsMapped(LibraryObjects::Entry(*library, 0)));
}

using LibraryRegistrationTest = StoreRoadsTest<std::int64_t>;

TEST_F(LibraryRegistrationTest, The64BitStoreRegistersLibraryObjectsUnderIdentifiersOfTheirOrdinal) {
  ASSERT_TRUE(Await(store->OpenProjectAsync("Demo", OpenProjectFlags::None, {})));
  LibraryObjects objects;
  AssetLibraryAsset* library = objects.Library({5, 9});
  Await(store->RegisterAssetLibraryAsync(21000, library, true, {}));
  // Both identifiers can be computed again from 21000 and the local identifier, so they are the
  // same in each project and need no saved value.
  EXPECT_EQ(db.ToID(LibraryObjects::Entry(*library, 0)), ProjectAsyncImpl<>::ToStaticResourceID(21000, 5));
  EXPECT_EQ(db.ToID(LibraryObjects::Entry(*library, 1)), ProjectAsyncImpl<>::ToStaticResourceID(21000, 9));
  EXPECT_FALSE(Files::FileExists(P() + "/Values/AssetLibrary_21000.bin")) << "nothing to keep";
}

}  // namespace
}  // namespace Arbelt::QvSL::StorageTesting
