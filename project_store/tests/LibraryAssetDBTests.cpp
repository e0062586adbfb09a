/*
 * Exercises the map between engine objects and persistent 64-bit identifiers. It first pins down
 * how identifiers are composed from flag bits, a library ordinal and a local id, and which ordinal
 * ranges belong to which kind of library. It then maps objects by four routes: scene objects,
 * dynamic resources, whole libraries and static resources registered singly. Lookups are checked
 * in both directions, as is the state left after unloading or a failed load. The last test loads
 * libraries by name, where the answer arrives through a callback while the engine ticks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Resources.h"
#include "project_store/AssetDB.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/RuntimeTextAsset.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using VornEngine::LogType;
using VornEngine::Object;
using VornEngine::Resources;
using DB = AssetDB<>;

// The one is 64 bits wide before it is shifted, because the flags start at bit 32 and shifting a
// 32-bit int that far is undefined.
constexpr std::int64_t Bit(int n) { return std::int64_t{1} << n; }

class LibraryAssetDBTest : public Tavrin::Testing::EngineTest {
 protected:
  // The project store's types are registered before the first asset of one of them is created.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterProjectStoreTypes();
    entry = VornEngine::DataAsset::Create<RuntimeTextAsset>();
    loose = VornEngine::DataAsset::Create<RuntimeTextAsset>();
  }
  void TearDown() override {
    Object::DestroyImmediate(entry);
    Object::DestroyImmediate(loose);
    EngineTest::TearDown();
  }

  // A library whose "Assets" folder holds `entry` with local id 5.
  AssetLibraryAsset* MakeLibrary() {
    auto* library = VornEngine::DataAsset::Create<AssetLibraryAsset>();
    auto asset = std::make_shared<AssetInfo>("E", 0, 5);
    asset->Object = entry;
    (*library->AssetLibrary()->Folders)[1]->Assets.push_back(asset);
    return library;
  }

  // Loads by name and ticks until the callback answers.
  std::optional<bool> Load(const std::string& name, int ordinal) {
    std::optional<bool> result;
    db.LoadLibrary(name, ordinal, true, true, [&](bool loaded) { result = loaded; });
    EXPECT_TRUE(TickUntil([&] { return result.has_value(); }, 10));
    return result;
  }

  DB db;
  RuntimeTextAsset* entry = nullptr;
  RuntimeTextAsset* loose = nullptr;
};

TEST_F(LibraryAssetDBTest, IdentifiersAreComposedUnsignedAndTestedByTheirBits) {
  // 40000 << 16 is 2621440000, above the largest signed 32-bit value. Computed as signed and then
  // widened, it would fill the upper bits, including the null bit 32.
  const std::int64_t id = db.ToStaticResourceID(40000, 65535);
  EXPECT_EQ(id, Bit(34) | (std::int64_t{40000} << 16) | 65535);
  EXPECT_FALSE(db.IsNullID(id));  // the ordinal did not spread into the null bit
  EXPECT_EQ(db.ToOrdinal(id), 40000);
  // The 32-bit persistent form gives the ordinal back too, although its sign bit is set for 40000.
  EXPECT_EQ(db.ToOrdinal(AssetLibraryInfo::ToPersistentID(40000, 5)), 40000);
  // Keeps the low 32 bits as a signed number: 2621505535 becomes -1673461761.
  EXPECT_EQ(db.ToInt(id), static_cast<std::int32_t>((40000u << 16) | 65535u));
  // An ordinal is cut to 16 bits, so 70000 turns into 4464, whereas a local id that does not fit
  // is refused below.
  EXPECT_EQ(db.ToSceneID(70000, 1), Bit(38) | (std::int64_t{70000 & 0xFFFF} << 16) | 1);
  try {
    db.ToDynamicResourceID(1, 65536);
    // Reached when nothing was thrown; without it the test would pass in silence.
    ADD_FAILURE() << "a local id of 65536 was taken";
  } catch (const VornEngine::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "id > AssetLibraryInfo.ORDINAL_MASK");
  }

  // One identifier with the answer expected from each test function, so a flag that answers for a
  // neighbouring kind is caught too.
  struct Flag {
    std::int64_t id;
    bool instance, staticResource, staticFolder, dynamicResource, dynamicFolder, scene;
  };
  for (const Flag& f : {Flag{db.ToStaticResourceID(1, 2), false, true, false, false, false, false},
                        Flag{db.ToStaticFolderID(1, 2), false, false, true, false, false, false},
                        Flag{db.ToDynamicResourceID(1, 2), false, false, false, true, false, false},
                        Flag{db.ToDynamicFolderID(1, 2), false, false, false, false, true, false},
                        Flag{db.ToSceneID(1, 2), false, false, false, false, false, true},
                        Flag{db.CreateID(entry), true, false, false, false, false, false}}) {
    EXPECT_EQ(db.IsInstanceID(f.id), f.instance) << f.id;
    EXPECT_EQ(db.IsStaticResourceID(f.id), f.staticResource) << f.id;
    EXPECT_EQ(db.IsStaticFolderID(f.id), f.staticFolder) << f.id;
    EXPECT_EQ(db.IsDynamicResourceID(f.id), f.dynamicResource) << f.id;
    EXPECT_EQ(db.IsDynamicFolderID(f.id), f.dynamicFolder) << f.id;
    EXPECT_EQ(db.IsSceneID(f.id), f.scene) << f.id;
    // Folders are not resources, whether static or dynamic.
    EXPECT_EQ(db.IsResourceID(f.id), f.staticResource || f.dynamicResource) << f.id;
  }
  // Run-time instance ids are negative: they are kept as unsigned 32 bits under the instance bit.
  EXPECT_EQ(db.CreateID(entry), Bit(33) | static_cast<std::uint32_t>(entry->InstanceId()));
  EXPECT_THROW(db.CreateID(nullptr), VornEngine::ArgumentNullException);

  // Bit 32 wins over other flags: the last value also carries the static resource bit and a local
  // id, yet it counts as null. -1 has all bits set and is null for the same reason, while 0 is
  // null without the bit.
  for (std::int64_t null : {std::int64_t{0}, std::int64_t{-1}, Bit(32), Bit(32) | Bit(34) | 5}) {
    EXPECT_TRUE(db.IsNullID(null)) << null;
    // Null counts as mapped although it yields no object, so a true result here does not promise
    // that FromID returns something.
    EXPECT_TRUE(db.IsMapped(null)) << null;
    EXPECT_EQ(FromID<RuntimeTextAsset>(db, null), nullptr);
  }
  // Several values read as null, but this is the one the map hands out, also for a null object.
  EXPECT_EQ(db.NullID(), Bit(32));
  EXPECT_EQ(db.ToID(nullptr), Bit(32));
}

TEST_F(LibraryAssetDBTest, OrdinalRanges) {
  // The rows test the first and last ordinal of each range. Static libraries take 0 to 20999,
  // built-in ones 21000 to 21034, scenes 21035 to 23534, bundles 23535 to 44534 and dynamic ones
  // 44535 to 65534. The ranges meet without overlapping, and -1 and 65535 belong to none.
  struct Range {
    int ordinal;
    bool staticLib, builtin, scene, bundled, dynamic;
  };
  for (const Range& r : {Range{-1, false, false, false, false, false}, Range{0, true, false, false, false, false},
                         Range{20999, true, false, false, false, false}, Range{21000, false, true, false, false, false},
                         Range{21034, false, true, false, false, false}, Range{21035, false, false, true, false, false},
                         Range{23534, false, false, true, false, false}, Range{23535, false, false, false, true, false},
                         Range{44534, false, false, false, true, false}, Range{44535, false, false, false, false, true},
                         Range{65534, false, false, false, false, true}, Range{65535, false, false, false, false, false}}) {
    EXPECT_EQ(db.IsStaticLibrary(r.ordinal), r.staticLib) << r.ordinal;
    EXPECT_EQ(db.IsBuiltinLibrary(r.ordinal), r.builtin) << r.ordinal;
    EXPECT_EQ(db.IsSceneLibrary(r.ordinal), r.scene) << r.ordinal;
    EXPECT_EQ(db.IsBundledLibrary(r.ordinal), r.bundled) << r.ordinal;
    EXPECT_EQ(db.IsDynamicLibrary(r.ordinal), r.dynamic) << r.ordinal;
  }
}

TEST_F(LibraryAssetDBTest, SceneAndProjectObjectsAreFoundThroughTheirPersistentIds) {
  // The identifier of an object that is not mapped comes from its instance id.
  const std::int64_t sceneID = db.CreateID(loose);
  db.RegisterSceneObjects({{sceneID, loose}});
  EXPECT_EQ(db.ToID(loose), sceneID);
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, sceneID), loose);
  EXPECT_TRUE(db.IsMapped(sceneID));
  // Asked by object the answer is no, although the object's identifier is mapped: scene objects
  // are known by identifier alone.
  EXPECT_FALSE(db.IsMapped(loose));
  // Registering again before unregistering is reported as a warning and does not throw.
  db.RegisterSceneObjects({});
  ExpectLog(LogType::Warning, "scene objects were not unregistered");
  db.UnregisterSceneObjects();
  EXPECT_FALSE(db.IsMapped(sceneID));

  // 44535 is the first ordinal of the dynamic range.
  const std::int64_t dynamicID = db.ToDynamicResourceID(44535, 9);
  db.RegisterDynamicResource(dynamicID, entry);
  EXPECT_EQ(db.ToID(entry), dynamicID);
  EXPECT_TRUE(db.IsMapped(entry));
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, dynamicID), entry);
  // An object of another type than the one asked for gives null instead of an exception.
  EXPECT_EQ(FromID<RuntimeBinaryAsset>(db, dynamicID), nullptr);
  // The key here is the 32-bit form of the same identifier. It reaches the same slot, so the count
  // stays at one.
  db.RegisterDynamicResource(db.ToInt(dynamicID), loose);  // replaces
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, dynamicID), loose);
  EXPECT_EQ(db.GetDynamicResources().size(), 1u);
  db.UnregisterDynamicResource(dynamicID);
  EXPECT_FALSE(db.IsMapped(loose));
  EXPECT_EQ(db.GetAssetLibraryID(dynamicID), -1);
}

TEST_F(LibraryAssetDBTest, AddedLibrariesMapTheirObjectsUntilUnloaded) {
  AssetLibraryAsset* library = MakeLibrary();
  ASSERT_TRUE(db.AddLibrary(library, 30000, true, true));
  EXPECT_TRUE(db.IsLibraryLoaded(30000));
  EXPECT_EQ(library->Ordinal(), 30000);
  const std::int64_t id = db.ToStaticResourceID(30000, 5);
  EXPECT_EQ(db.ToID(entry), id);
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, id), entry);
  // Replacing succeeds once. The repeat fails because the object already has that identifier, and
  // loose fails because it is not mapped.
  EXPECT_TRUE(db.TryToReplaceID(entry, db.ToStaticResourceID(30000, 6)));
  EXPECT_FALSE(db.TryToReplaceID(entry, db.ToStaticResourceID(30000, 6)));
  EXPECT_FALSE(db.TryToReplaceID(loose, id));

  EXPECT_FALSE(db.AddLibrary(MakeLibrary(), 30000, true, true));
  ExpectLog(LogType::Warning, "Asset Library with ordinal 0 already loadeded");
  // The ordinal 30001 is free; the refusal comes from the library itself being loaded already.
  EXPECT_FALSE(db.AddLibrary(library, 30001, true, true));
  ExpectLog(LogType::Warning, "Asset Library already added");

  // A bundle's library belongs to its bundle and stays; others are unloaded from the engine.
  db.UnloadLibrary(30000);
  EXPECT_FALSE(db.IsLibraryLoaded(30000));
  // Once unmapped, the object falls back to its instance identifier.
  EXPECT_EQ(db.ToID(entry), db.CreateID(entry));
  EXPECT_TRUE(library->IsAlive());
  db.UnloadLibrary(30000);  // not loaded: nothing
  // A mapping can be loaded only for a library that is itself loaded.
  EXPECT_THROW(db.LoadMapping(30000, true, true), VornEngine::ArgumentException);
  // Unloading left this library alive, so the test has to destroy it.
  Object::DestroyImmediate(library);
}

TEST_F(LibraryAssetDBTest, ObjectsRegisteredOneByOneAreMappedAndTakenOutWithoutTouchingAWholeLibrary) {
  AssetLibraryAsset* library = MakeLibrary();
  ASSERT_TRUE(db.AddLibrary(library, 30000, true, true));
  const std::int64_t single = db.ToStaticResourceID(3, 7);
  db.RegisterStaticResource(3, single, loose);
  EXPECT_EQ(db.ToID(loose), single);
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, single), loose);
  EXPECT_TRUE(db.IsMapped(single));
  EXPECT_TRUE(db.IsMapped(loose));
  EXPECT_EQ(db.GetAssetLibraryID(single), 3);
  // Answers for objects registered singly. An object mapped as part of a whole library gives -1,
  // even though that library is loaded.
  EXPECT_EQ(db.GetAssetLibraryID(db.ToStaticResourceID(30000, 5)), -1);
  // The identifier already belongs to loose, and unlike a dynamic resource a static one is not
  // replaced.
  EXPECT_THROW(db.RegisterStaticResource(3, single, entry), VornEngine::ArgumentException);

  // The library's object keeps the identifier it has; a second identifier still finds it.
  const std::int64_t other = db.ToStaticResourceID(3, 8);
  db.RegisterStaticResource(3, other, entry);
  EXPECT_EQ(db.ToID(entry), db.ToStaticResourceID(30000, 5));
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, other), entry);

  // Drops all single registrations at once, including the second identifier of the library's
  // object, while the identifier from its library survives.
  db.UnregisterStaticResources();
  EXPECT_EQ(db.ToID(loose), db.CreateID(loose));
  EXPECT_FALSE(db.IsMapped(single));
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, other), nullptr);
  EXPECT_EQ(db.GetAssetLibraryID(single), -1);
  EXPECT_EQ(db.ToID(entry), db.ToStaticResourceID(30000, 5)) << "the whole library stays mapped";
  db.UnregisterStaticResource(db.ToStaticResourceID(30000, 5));  // not registered one by one: nothing
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, db.ToStaticResourceID(30000, 5)), entry);
  db.UnloadLibrary(30000);
  Object::DestroyImmediate(library);
}

TEST_F(LibraryAssetDBTest, ALibraryWhoseMappingFailsIsNotLoaded) {
  AssetLibraryAsset* first = MakeLibrary();
  AssetLibraryAsset* clash = MakeLibrary();  // the same entry: its ids collide with the first's at one ordinal
  ASSERT_TRUE(db.AddLibrary(first, 1, false, true));
  // The mapping can be dropped and restored while the library itself stays loaded, which is why
  // LoadMapping does not throw here.
  db.UnloadMapping(1);
  db.LoadMapping(1, false, true);
  EXPECT_FALSE(db.AddLibrary(clash, 1, false, true));
  TakeAllLogs(LogType::Warning);
  db.UnloadLibrary(1);  // unloads `first` from the engine: it is no bundle's

  // Ordinal 2 is accepted because unloading the first library also released the shared entry.
  ASSERT_TRUE(db.AddLibrary(clash, 2, false, true));
  // Its local id becomes 131077 - 196608 = -65531. Added to 3 << 16 this gives 131077 again, the
  // 32-bit identifier that library 2 already uses for its local id 5.
  AssetLibraryAsset* second = MakeLibrary();
  (*second->AssetLibrary()->Folders)[1]->Assets[0]->SetId(static_cast<int>(db.ToInt(db.ToStaticResourceID(2, 5)) -
                                                                           (3 << 16)));  // local id colliding at 3
  EXPECT_THROW(db.AddLibrary(second, 3, false, true), VornEngine::ArgumentException);
  TakeAllLogs(LogType::Warning);
  // The exception leaves no half-loaded library behind at this ordinal.
  EXPECT_FALSE(db.IsLibraryLoaded(3));
  // At ordinal 4 the same local id sums to 262144 - 65531 = 196613, which nobody holds.
  EXPECT_TRUE(db.AddLibrary(second, 4, false, true));  // nothing was left behind to collide with
  db.UnloadLibraries();
  EXPECT_FALSE(db.IsLibraryLoaded(2));
  EXPECT_FALSE(db.IsMapped(db.ToStaticResourceID(2, 5)));
}

TEST_F(LibraryAssetDBTest, LoadingByNameAnswersEveryOutcome) {
  // Registered as a function, so a library is made when the name is loaded and can be made again
  // after it was unloaded.
  Resources::Register<AssetLibraryAsset>("Libs/found", [this] { return MakeLibrary(); });
  Resources::Register<RuntimeTextAsset>("Libs/text", [] { return VornEngine::DataAsset::Create<RuntimeTextAsset>(); });

  EXPECT_EQ(Load("Libs/found", 100), true);
  EXPECT_EQ(FromID<RuntimeTextAsset>(db, db.ToStaticResourceID(100, 5)), entry);
  // The ordinal is taken, so the second load answers false and the library loaded first stays
  // mapped.
  EXPECT_EQ(Load("Libs/found", 100), false);
  ExpectLog(LogType::Warning, "Asset Library AssetLibraryAsset with this same ordinal 100 already loaded");

  // The asset exists but has the wrong type. The exception ends up in the log, and the callback
  // still answers, so a caller waiting for it is not left hanging.
  EXPECT_EQ(Load("Libs/text", 101), false);
  ExpectLog(LogType::Exception, "InvalidCastException");

  struct Missing {
    int ordinal;
    const char* warning;  // null: silent
  };
  // For built-in and scene libraries the first ordinal of the range warns with a hint on how to
  // update, and the next one is silent. An ordinary static library warns without the hint.
  for (const Missing& m : {Missing{21000, "Asset Library was not found : Libs/none. Click Tools->Qv SaveLoad->Update Libraries."},
                           Missing{21035, "Asset Library was not found : Libs/none. Click Tools->Qv SaveLoad->Update Libraries."},
                           Missing{21001, nullptr}, Missing{21036, nullptr},
                           Missing{5, "Asset Library was not found : Libs/none"}}) {
    EXPECT_EQ(Load("Libs/none", m.ordinal), false) << m.ordinal;
    if (m.warning) ExpectLog(LogType::Warning, m.warning);
    // Runs after the expected warning was taken out, so a second or unexpected one is counted.
    EXPECT_EQ(TakeAllLogs(LogType::Warning), 0) << m.ordinal;
  }

  // Unloading drops a library from the engine unless it is a bundle's.
  VornEngine::Ref<AssetLibraryAsset> loaded = Resources::Load<AssetLibraryAsset>("Libs/found");
  db.UnloadLibrary(100);
  EXPECT_FALSE(db.IsLibraryLoaded(100));
  EXPECT_FALSE(loaded);
  // Load passes the same flags as for ordinal 100, so it is the ordinal that makes this a bundle's
  // library, which unloading keeps alive.
  EXPECT_EQ(Load("Libs/found", AssetLibraryInfo::BUNDLEDLIB_FIRST), true);
  loaded = Resources::Load<AssetLibraryAsset>("Libs/found");
  db.UnloadLibrary(AssetLibraryInfo::BUNDLEDLIB_FIRST);
  EXPECT_TRUE(loaded);
}

}  // namespace
}  // namespace Arbelt::QvSL
