// The template and scene records over live hierarchies: reading a hierarchy into descriptors, data, dependencies
// and embedded assets, the bytes of that record, and rebuilding the hierarchy from it, for both identifier types.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <type_traits>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/formats/BinaryReader.h"
#include "platform/formats/BinaryWriter.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireDataException.h"
#include "platform/formats/WireReader.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "project_store/AssetDB.h"
#include "project_store/ISerializer.h"
#include "project_store/ProtobufSerializer.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "project_store/TypeMap.h"
#include "project_store/VornObjectFactory.h"
#include "project_store/base/BoxedScene.h"
#include "project_store/base/QvSLAdditive.h"
#include "project_store/base/QvSLIgnore.h"
#include "project_store/base/QvSLInclude.h"
#include "project_store/base/QvSLSettings.h"
#include "project_store/tests/AssetDBFixture.h"
#include "serializer/base/HierarchyRebuild.h"
#include "serializer/base/IntArray.h"
#include "serializer/base/PersistentComponent.h"
#include "serializer/base/PersistentMaterial.h"
#include "serializer/base/PersistentMesh.h"
#include "serializer/base/PersistentRuntimeScene.h"
#include "serializer/base/PersistentRuntimeSerializableObject.h"
#include "serializer/base/PersistentSceneObject.h"
#include "serializer/base/PersistentRuntimeTemplate.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using QvCommon::IOC;
using Reflection::TypeOf;
using Reflection::Value;
using VornEngine::Object;
using VornEngine::SceneObject;

// A component whose record logs what it meets when written: the order of the restore shows in the log.
class Recorder : public VornEngine::ScriptBehaviour {};

// A static inside the function exists once for the whole test program, so the lines outlive a
// test; SetUp clears them. The reference lets the record append and the tests read the same list.
std::vector<std::string>& RecorderLog() {
  static std::vector<std::string> log;
  return log;
}

// Stands in for the record of Recorder and notes the state of the object at the moment it is
// written. The order of a restore, which leaves no trace in the finished scene, can thus be
// checked afterwards.
template <class TID>
class RecorderRecord : public PersistentComponent<TID> {
 protected:
  Reflection::Value WriteToImpl(const Reflection::Value& object) override {
    // The base class writes first, so the log shows the object as it is once this component's own
    // data is in.
    Reflection::Value written = PersistentComponent<TID>::WriteToImpl(object);
    auto& recorder = *object.ReferenceAs<Recorder>();
    const auto* animator = recorder.SceneObject()->template GetComponent<VornEngine::Animator>();
    // Gives lines such as "Root inactive speed 1.000000"; std::to_string prints six decimals.
    // Without an animator on the object the speed part is left out.
    RecorderLog().push_back(recorder.SceneObject()->Name() + (recorder.SceneObject()->ActiveSelf() ? " active" : " inactive") +
                            (animator != nullptr ? " speed " + std::to_string(animator->Speed()) : ""));
    return written;
  }
};

// Sets up what the hierarchy records look up at run time: a type map, an asset database and an
// object factory, registered in the IOC container for the length of a test. Its helpers build
// objects, take records through bytes and write them back. Assets and scene boxes go into the list
// that TearDown destroys.
template <class TID>
class HierarchyRecordTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterProjectStoreTypes();
    Reflection::ModuleBuilder module = Reflection::Registry::Module("Tests");
    module.template Component<Recorder, VornEngine::ScriptBehaviour>("Tests", "Recorder");
    // The identifier type is part of the registered name, so the two versions of this template do
    // not claim the same name in the module.
    module.template Class<RecorderRecord<TID>>("Tests", std::string("RecorderRecord<") + TypeOf<TID>().Name() + ">")
        .template Base<PersistentComponent<TID>>();
    typeMap = std::make_shared<TypeMap<TID>>();
    typeMap->Register(&TypeOf<Recorder>(), &TypeOf<RecorderRecord<TID>>(), Formats::Guid::NewGuid(),
                      Formats::Guid::NewGuid());
    // The database and the factory are registered by address and remain members of the fixture.
    // TearDown has to take them out again, or the container would point to objects that are gone.
    IOC::Register<ITypeMap<TID>>(typeMap);
    IOC::Register<IAssetDB<TID>>(&db);
    IOC::Register<IVornObjectFactory>(&factory);
    RecorderLog().clear();
  }
  void TearDown() override {
    IOC::Unregister<ITypeMap<TID>>(typeMap);
    IOC::Unregister<IAssetDB<TID>>(&db);
    IOC::Unregister<IVornObjectFactory>(&factory);
    for (Object* object : VornEngine::SceneManager::GetActiveScene().RootObjects()) Object::DestroyImmediate(object);
    // Assets and scene boxes are not reached through the roots of the scene, so they are destroyed
    // from their own list.
    for (Object* object : assets) Object::DestroyImmediate(object);
    EngineTest::TearDown();
  }

  // Without a parent the object remains a root of the active scene, which is where the scene tests
  // look for it.
  SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    if (parent != nullptr) object->Transform()->SetParent(parent->Transform(), false);
    return object;
  }
  template <class T>
  T* Asset(const std::string& name) {
    // The lambda is called on the spot, so that the pointer is set in one place for both branches.
    // A material cannot be created without a shader; the other asset types have a Create without
    // arguments.
    T* asset = [] {
      if constexpr (std::is_same_v<T, VornEngine::Material>) {
        return VornEngine::Material::Create(VornEngine::Shader::Find("Standard"));
      } else {
        return T::Create();
      }
    }();
    asset->SetName(name);
    assets.push_back(asset);
    return asset;
  }

  // The record comes straight from the live objects and has not passed through bytes; tests that
  // need that wrap the call in RoundTrip.
  std::shared_ptr<PersistentRuntimeTemplate<TID>> ReadTemplate(SceneObject* root) {
    auto record = std::make_shared<PersistentRuntimeTemplate<TID>>();
    record->ReadFrom(Value(root));
    return record;
  }
  // The record written as bytes and read back as a new record of the object root.
  template <class R>
  std::shared_ptr<R> RoundTrip(const std::shared_ptr<R>& record) {
    // Written through the common base type, so the bytes themselves must say which record they
    // hold; the cast below fails if the type was lost on the way.
    const std::shared_ptr<PersistentObject<TID>> asRoot = record;
    const auto bytes = Serialize(serializer, asRoot);
    auto read = std::dynamic_pointer_cast<R>(Deserialize<std::shared_ptr<PersistentObject<TID>>>(serializer, bytes));
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one. Callers may therefore receive null.
    EXPECT_NE(read, nullptr);
    return read;
  }
  // What the load road does for a template: build the objects, register them, write the record.
  SceneObject* Rebuild(PersistentRuntimeTemplate<TID>& record, SceneObject* parent) {
    typename IAssetDB<TID>::ObjectMap objects;
    std::vector<SceneObject*> created;
    CreateGameObjectWithComponents<TID>(*typeMap, *record.Descriptors->at(0), objects, parent->Transform(), &created);
    // The data refers to objects by identifier, so they must be in the database before WriteTo
    // runs. They are taken out afterwards, so that the identifiers of a copy do not stay mapped.
    db.RegisterDynamicResources(objects);
    record.WriteTo(Value(created.at(0)));
    db.UnregisterDynamicResources(objects);
    return created.at(0);
  }
  std::shared_ptr<PersistentRuntimeScene<TID>> ReadScene() {
    // A record reads from an engine object, and the box is the object that stands for a scene. It
    // is listed in assets before the read, so it is destroyed even when the read throws.
    auto* box = BoxedScene::Create(VornEngine::SceneManager::GetActiveScene());
    assets.push_back(box);
    auto record = std::make_shared<PersistentRuntimeScene<TID>>();
    record->ReadFrom(Value(box));
    return record;
  }
  // Uses a new box for the scene that is active now, so a record can be written into a scene whose
  // roots have changed since it was read.
  void WriteScene(PersistentRuntimeScene<TID>& record) {
    auto* box = BoxedScene::Create(VornEngine::SceneManager::GetActiveScene());
    assets.push_back(box);
    record.WriteTo(Value(box));
  }
  std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (SceneObject* root : VornEngine::SceneManager::GetActiveScene().RootObjects()) names.push_back(root->Name());
    return names;
  }

  // The next number the database hands out. It starts well above the small identifiers the tests
  // register by hand, such as 7 for the mesh, so the two do not meet. The database reads it at the
  // time of the call, and a test can set it back to get the same identifiers again.
  int next = 1000;
  AssetDB<TID> db{[this](Object*) { return TestIds::Id<TID>(next++); }};
  std::shared_ptr<TypeMap<TID>> typeMap;
  VornObjectFactory factory;
  ProtobufSerializer serializer;
  std::vector<Object*> assets;
};
using IdentifierTypes = ::testing::Types<std::int64_t, Formats::Guid>;
TYPED_TEST_SUITE(HierarchyRecordTest, IdentifierTypes);

TYPED_TEST(HierarchyRecordTest, ATemplateReadsItsHierarchyAndRebuildsItUnderANewParent) {
  using TID = TypeParam;
  auto* mesh = this->template Asset<VornEngine::Mesh>("Shared mesh");
  // Registering the mesh makes it known under identifier 7 and so something to refer to. The
  // material below is not registered, and the record has to carry it.
  this->db.RegisterDynamicResource(TestIds::Id<TID>(7), mesh);
  auto* material = this->template Asset<VornEngine::Material>("Made at run time");
  material->SetColor("_Color", VornEngine::Color(1, 0.5f, 0, 1));
  SceneObject* root = this->Make("Root");
  SceneObject* arm = this->Make("Arm", root);
  SceneObject* hand = this->Make("Hand", arm);
  hand->Transform()->SetLocalPosition(VornEngine::Vector3(1, 2, 3));
  hand->SetLayer(4);
  hand->template AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  hand->template AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(material);
  // The hand now sits below an inactive object. It must still be read and rebuilt, so the walk
  // over the hierarchy cannot stop at inactive objects.
  arm->SetActive(false);

  // The checks that follow look at the record after its trip through bytes, so they cover the
  // serialized form as well as the reading.
  auto record = this->RoundTrip(this->ReadTemplate(root));
  ASSERT_TRUE(record->Descriptors && record->Descriptors->size() == 1);
  // The two lists run in parallel: the identifier at a position names the object whose data is at
  // the same position.
  EXPECT_EQ(record->Data->size(), record->Identifiers->size());
  EXPECT_EQ(record->Data->size(), 3u + 3u + 2u);  // three objects, their transforms, a filter and a renderer
  // The mesh is the project's: a dependency. The material no item holds travels inside, with its own identifier;
  // nothing of the hierarchy is a dependency.
  EXPECT_EQ(record->Dependencies, std::vector<TID>{TestIds::Id<TID>(7)});
  ASSERT_EQ(record->EmbeddedAssets->size(), 1u);
  EXPECT_EQ(record->EmbeddedAssets->at(0)->name, "Made at run time");
  ASSERT_EQ(record->EmbeddedAssetIds->size(), 1u);
  for (const TID& id : *record->Identifiers) EXPECT_NE(id, record->EmbeddedAssetIds->at(0));
  // The read ends with no scene object left registered.
  EXPECT_FALSE(this->db.IsMapped(record->Identifiers->at(0)));
  // Dependencies are also reported through GetDeps, apart from the list in the record; the mesh
  // must appear in both.
  GetDepsContext<TID> deps;
  record->GetDeps(deps);
  EXPECT_TRUE(deps.Dependencies.Contains(TestIds::Id<TID>(7)));

  SceneObject* parent = this->Make("Parent");
  SceneObject* copy = this->Rebuild(*record, parent);
  EXPECT_EQ(copy->Transform()->Parent(), parent->Transform());
  EXPECT_EQ(copy->Name(), "Root");
  // An ASSERT, since GetChild(0) in the next line needs the child to be there.
  ASSERT_EQ(copy->Transform()->ChildCount(), 1);
  SceneObject* copiedArm = copy->Transform()->GetChild(0)->SceneObject();
  EXPECT_EQ(copiedArm->Name(), "Arm");
  EXPECT_FALSE(copiedArm->ActiveSelf());
  EXPECT_TRUE(copy->ActiveSelf());
  SceneObject* copiedHand = copiedArm->Transform()->GetChild(0)->SceneObject();
  EXPECT_EQ(copiedHand->Name(), "Hand");
  EXPECT_EQ(copiedHand->Layer(), 4);
  EXPECT_EQ(copiedHand->Transform()->LocalPosition(), VornEngine::Vector3(1, 2, 3));
  // The very same mesh and not a copy: identifier 7 leads back to the object that is still
  // registered in the database.
  EXPECT_EQ(copiedHand->template GetComponent<VornEngine::MeshFilter>()->SharedMesh(), mesh);
  // The embedded material was made anew and written before the renderer that refers to it.
  const VornEngine::Material* copiedMaterial =
      copiedHand->template GetComponent<VornEngine::MeshRenderer>()->SharedMaterial();
  ASSERT_NE(copiedMaterial, nullptr);
  EXPECT_NE(copiedMaterial, material);
  EXPECT_EQ(copiedMaterial->Name(), "Made at run time");
  EXPECT_EQ(copiedMaterial->GetColor("_Color"), VornEngine::Color(1, 0.5f, 0, 1));
}

// Whether a root is saved, and whether it is replaced when the record is written back, depends on
// marker components, hide flags and a setting. Each case runs the same four roots through a save
// and a restore.
TYPED_TEST(HierarchyRecordTest, ASceneSavesAndReplacesOnlyTheRootsItOwns) {
  struct Case {
    const char* name;
    bool includedOnly;
    bool additive;
    std::vector<std::string> saved;  // the roots the record holds
    std::vector<std::string> after;  // the roots once the record is written back into the scene
  };
  // Restored roots come after those that were left alone. In the plain case Plain and Included are
  // removed and made anew behind Ignored and Hidden. With included objects only, Plain is not the
  // record's business and keeps its first place. The additive case removes nothing, so the two
  // saved names appear twice.
  const Case cases[] = {
      {"plain", false, false, {"Plain", "Included"}, {"Ignored", "Hidden", "Plain", "Included"}},
      {"included only", true, false, {"Included"}, {"Plain", "Ignored", "Hidden", "Included"}},
      {"additive", false, true, {"Plain", "Included"}, {"Plain", "Ignored", "Hidden", "Included", "Plain", "Included"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before leaves its roots in the scene, and they would be saved along with the new
    // ones.
    for (Object* root : VornEngine::SceneManager::GetActiveScene().RootObjects()) Object::DestroyImmediate(root);
    QvSLSettings::SaveIncludedObjectsOnly = c.includedOnly;
    this->Make("Plain");
    this->Make("Ignored")->template AddComponent<QvSLIgnore>();
    this->Make("Hidden")->SetHideFlags(VornEngine::HideFlags::NotSavedInBuild);
    this->Make("Included")->template AddComponent<QvSLInclude>();
    auto record = this->RoundTrip(this->ReadScene());
    std::vector<std::string> saved;
    for (const auto& descriptor : *record->Descriptors) saved.push_back(descriptor->Name.value_or(""));
    EXPECT_EQ(saved, c.saved);
    // Added after the scene was read, so the marker is not in the record and affects just the way
    // it is written back.
    if (c.additive) this->Make("Additive")->template AddComponent<QvSLAdditive>();
    this->WriteScene(*record);
    std::vector<std::string> after = this->RootNames();
    // The marker object is still in the scene, between the old roots and the restored ones; it is
    // taken out of the list to keep the expected names simple.
    if (c.additive) std::erase(after, "Additive");
    EXPECT_EQ(after, c.after);
  }
}

// What the rebuild makes of a record read from a live hierarchy and then changed.
TYPED_TEST(HierarchyRecordTest, TheRebuildFollowsTheEnginesComponentRules) {
  using TID = TypeParam;
  using Record = PersistentRuntimeScene<TID>;
  // A second descriptor of the object's component `index`, with its own identifier and a copy of its data.
  const auto twice = [](Record& record, std::size_t index) {
    // This is the component list of the record itself, so pushing to it changes what will be
    // restored. The copy is made before the push, which may move the elements.
    auto& components = *record.Descriptors->at(0)->Components;
    auto copy = std::make_shared<PersistentDescriptor<TID>>(*components.at(index));
    copy->PersistentID = TestIds::Id<TID>(4000);
    components.push_back(copy);
    const auto& ids = *record.Identifiers;
    // Identifiers and data share their positions, so the place of the component's identifier is
    // also the place of its data.
    const std::size_t at = std::find(ids.begin(), ids.end(), components.at(index)->PersistentID) - ids.begin();
    // Both entries point to the same data object. Data and identifier are added together, since
    // lists of different lengths would be refused as corrupted.
    record.Data->push_back(record.Data->at(at));
    record.Identifiers->push_back(copy->PersistentID);
  };
  // A case builds an object, may change the record taken from it, and after the restore counts
  // components of the kind in question.
  struct Case {
    const char* name;
    std::function<void(SceneObject&)> build;
    std::function<void(Record&)> change;
    std::function<int(SceneObject&)> count;
    int expected;
  };
  // Component 0 of an object is its transform. Doubling its descriptor must still leave one
  // component, while two recorders stay two. Adding a raycaster makes the engine add a canvas, so
  // the saved canvas descriptor has to take that one over and not add a second.
  const Case cases[] = {
      {"two transform descriptors reuse the one transform", [](SceneObject&) {},
       [&](Record& record) { twice(record, 0); },
       [](SceneObject& object) { return static_cast<int>(object.GetComponents().size()); }, 1},
      {"two components of a multi-instance type give two",
       [](SceneObject& object) {
         object.template AddComponent<Recorder>();
         object.template AddComponent<Recorder>();
       },
       [](Record&) {}, [](SceneObject& object) { return static_cast<int>(object.template GetComponents<Recorder>().size()); },
       2},
      {"a required companion the engine added takes its own descriptor",
       [](SceneObject& object) { object.template AddComponent<VornEngine::UI::GraphicRaycaster>(); }, [](Record&) {},
       [](SceneObject& object) { return static_cast<int>(object.template GetComponents<VornEngine::UI::Canvas>().size()); },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Object* root : VornEngine::SceneManager::GetActiveScene().RootObjects()) Object::DestroyImmediate(root);
    c.build(*this->Make("Object"));
    auto record = this->ReadScene();
    c.change(*record);
    this->WriteScene(*record);
    const auto roots = VornEngine::SceneManager::GetActiveScene().RootObjects();
    // The write must have replaced the old object; a count taken from several roots would mean
    // nothing.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(c.count(*roots[0]), c.expected);
  }
}

TYPED_TEST(HierarchyRecordTest, TheRecordsEdgeCases) {
  using TID = TypeParam;
  using Descriptor = PersistentDescriptor<TID>;
  // An ignored template root saves one null descriptor and no data.
  SceneObject* ignored = this->Make("Ignored");
  ignored->template AddComponent<QvSLIgnore>();
  auto ignoredRecord = this->ReadTemplate(ignored);
  ASSERT_EQ(ignoredRecord->Descriptors->size(), 1u);
  EXPECT_EQ(ignoredRecord->Descriptors->at(0), nullptr);
  EXPECT_TRUE(ignoredRecord->Data->empty());
  // Without the store's type map the record names itself.
  IOC::Unregister<ITypeMap<TID>>(this->typeMap);
  // The type map is missing at this point. The error has to name the record type, so that whoever
  // reads it can tell which record failed.
  try {
    this->ReadTemplate(this->Make("Alone"));
    ADD_FAILURE() << "no failure";
  } catch (const VornEngine::InvalidOperationException& error) {
    EXPECT_NE(std::string(error.what()).find("PersistentRuntimeTemplate"), std::string::npos) << error.what();
  }
  // Put back at once: the scene cases below need the map, and TearDown unregisters it.
  IOC::Register<ITypeMap<TID>>(this->typeMap);
  // A template's object must be a scene object.
  EXPECT_THROW(PersistentRuntimeTemplate<TID>().ReadFrom(Value(this->template Asset<VornEngine::Mesh>("Mesh"))),
               VornEngine::InvalidCastException);

  // The path of a descriptor: its ancestors' identifiers, nearest first.
  auto root = std::make_shared<Descriptor>(Formats::Guid(), TestIds::Id<TID>(2), "Root");
  auto child = std::make_shared<Descriptor>(Formats::Guid(), TestIds::Id<TID>(5), "Child");
  auto leaf = std::make_shared<Descriptor>(Formats::Guid(), TestIds::Id<TID>(9), "Leaf");
  root->Children = std::vector{child};
  // The leaf is attached as a component and not as a child, so the path has to climb through
  // components as well as children.
  child->Components = std::vector{leaf};
  // The parent links are set once for each descriptor that holds others: the root for the child,
  // then the child for the leaf.
  SetDescriptorParents(root);
  SetDescriptorParents(child);
  const Formats::Guid none;
  // The leaf 9 lies below 5, which lies below 2, so the path reads 5 first and then 2.
  EXPECT_EQ(leaf->ToString(), "Descriptor InstanceId = " + IdText(TestIds::Id<TID>(9)) + ", Type = " + none.ToString() +
                                  ", Path = /" + IdText(TestIds::Id<TID>(5)) + "/" + IdText(TestIds::Id<TID>(2)) +
                                  ", Children = 0 Components = 0, RuntimeTypeGuid = " + none.ToString());
  EXPECT_NE(root->ToString().find("Path = /, Children = 1 Components = 0"), std::string::npos) << root->ToString();

  // Writing a scene: no descriptors clears it; corrupted lengths and a duplicate descriptor fail.
  struct Case {
    const char* name;
    std::function<void(PersistentRuntimeScene<TID>&)> change;
    const char* failure;  // null: the write succeeds
    std::vector<std::string> after;
  };
  // Hidden does not belong to the record, so it stays in each successful case, even when the rest
  // of the scene is cleared. The unknown type must remain the last case, because the checks after
  // the loop look at the scene it leaves.
  const Case cases[] = {
      {"no descriptors and no data clear the scene",
       [](auto& record) {
         record.Descriptors.reset();
         record.Data.reset();
       },
       nullptr, {"Hidden"}},
      {"empty descriptors clear the scene", [](auto& record) { record.Descriptors->clear(); }, nullptr, {"Hidden"}},
      {"data without descriptors", [](auto& record) { record.Descriptors.reset(); }, "data is corrupted", {}},
      {"identifiers and data of different lengths", [](auto& record) { record.Identifiers->pop_back(); },
       "data is corrupted", {}},
      {"a duplicate descriptor",
       [](auto& record) { record.Descriptors->push_back(record.Descriptors->at(0)); },
       "duplicate object descriptor found in descriptors hierarchy. Descriptor InstanceId = ", {}},
      {"a component of an unknown type is left out, the rest restored",
       [](auto& record) { record.Descriptors->at(0)->Components->back()->PersistentTypeGuid = Formats::Guid::NewGuid(); },
       nullptr, {"Hidden", "Saved"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Object* object : VornEngine::SceneManager::GetActiveScene().RootObjects()) Object::DestroyImmediate(object);
    this->Make("Hidden")->SetHideFlags(VornEngine::HideFlags::NotUnloadedWhenUnused);
    this->Make("Saved")->template AddComponent<VornEngine::MeshFilter>();
    auto record = this->ReadScene();
    // The hidden root is not saved, so the record has one descriptor, the one the cases change.
    ASSERT_EQ(record->Descriptors->size(), 1u);
    c.change(*record);
    if (c.failure != nullptr) {
      try {
        this->WriteScene(*record);
        ADD_FAILURE() << "no failure";
      } catch (const VornEngine::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find(c.failure), std::string::npos) << error.what();
      }
      // After a failure the contents of the scene are not compared; the list of names in such a
      // case is left empty and is not read.
      continue;
    }
    this->WriteScene(*record);
    EXPECT_EQ(this->RootNames(), c.after);
  }
  EXPECT_TRUE(this->TakeLog(VornEngine::LogType::Warning, "associated with component Descriptor"));
  const auto roots = VornEngine::SceneManager::GetActiveScene().RootObjects();
  // The saved object returned without its filter: the descriptor changed by the last case was that
  // of the filter, the component after the transform.
  EXPECT_EQ(roots.back()->template GetComponent<VornEngine::MeshFilter>(), nullptr);
}

TYPED_TEST(HierarchyRecordTest, TheRestoreWarnsOfWhatItCannotPlaceAndGoesOn) {
  using TID = TypeParam;
  SceneObject* target = this->Make("Target");
  auto record = std::make_shared<PersistentRuntimeTemplate<TID>>();
  auto unknown = std::make_shared<PersistentRuntimeSerializableObject<TID>>();
  // No type of this name is registered, so the restore cannot create the embedded asset. It must
  // warn and carry on with the data.
  unknown->AssemblyQualifiedName = "Nowhere.Nothing, Nowhere";
  record->EmbeddedAssets = std::vector<std::shared_ptr<PersistentObject<TID>>>{unknown};
  record->EmbeddedAssetIds = std::vector{TestIds::Id<TID>(1)};
  auto missing = std::make_shared<PersistentSceneObject<TID>>();
  auto present = std::make_shared<PersistentSceneObject<TID>>();
  present->layer = 3;
  // The entry that cannot be placed comes first. The layer checked at the end can only be set if
  // the restore goes on past it.
  record->Data = std::vector<std::shared_ptr<PersistentObject<TID>>>{missing, present};
  record->Identifiers = std::vector{TestIds::Id<TID>(2), TestIds::Id<TID>(3)};
  // Identifier 3 is mapped to the target and identifier 2 is left unmapped, which is what makes
  // the first entry impossible to place.
  this->db.RegisterDynamicResource(TestIds::Id<TID>(3), target);
  record->WriteTo(Value(target));
  this->db.UnregisterDynamicResource(TestIds::Id<TID>(3));
  EXPECT_TRUE(this->TakeLog(VornEngine::LogType::Warning, "Unable to resolve vorn type for Arbelt.QvSL.PersistentRuntimeSerializableObject"));
  EXPECT_TRUE(this->TakeLog(VornEngine::LogType::Warning, "objects does not have object with instance id " +
                                                              IdText(TestIds::Id<TID>(2)) + " however PersistentData of type"));
  EXPECT_EQ(target->Layer(), 3);
}

TYPED_TEST(HierarchyRecordTest, AnimatorsAreWrittenLastAndObjectsActivatedAtTheEnd) {
  SceneObject* root = this->Make("Root");
  // A speed other than the 1 of a new animator, so the log line tells whether the animator had
  // been restored when the recorder was written.
  root->template AddComponent<VornEngine::Animator>()->SetSpeed(2.5f);
  root->template AddComponent<Recorder>();
  auto record = this->ReadScene();
  this->WriteScene(*record);
  // The recorder was written while its object was inactive and its animator not yet restored.
  EXPECT_EQ(RecorderLog(), std::vector<std::string>{"Root inactive speed 1.000000"});
  const auto roots = VornEngine::SceneManager::GetActiveScene().RootObjects();
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_TRUE(roots[0]->ActiveSelf());
  EXPECT_EQ(roots[0]->template GetComponent<VornEngine::Animator>()->Speed(), 2.5f);
}

TYPED_TEST(HierarchyRecordTest, TheStepwiseFormsSpreadOverFramesAndGiveTheSameRecord) {
  using TID = TypeParam;
  // Three objects with a transform each make six data records, the number of frames the stepwise
  // runs are measured against.
  for (int i = 0; i < 3; ++i) this->Make("Object " + std::to_string(i));
  // Each read gives the objects the same new identifiers.
  const int firstId = this->next;
  // The result of the ordinary read is the standard that both stepwise runs must match byte for
  // byte.
  const auto syncBytes = Serialize(this->serializer, std::shared_ptr<PersistentObject<TID>>(this->ReadScene()));
  // Frames a task takes to complete, ticking the engine between.
  const auto frames = [this](const auto& task) {
    // Returns 0 for a task that is complete when handed over. The limit of 100 keeps a task that
    // never ends from hanging the test; the caller then checks for completion.
    int ticks = 0;
    while (!task.IsCompleted() && ticks < 100) {
      this->Tick();
      ++ticks;
    }
    return ticks;
  };
  // A batch size of 0 does the work in one go, and 1 allows a single record per frame. The second
  // round reads the objects that the first round restored.
  for (std::int32_t perBatch : {0, 1}) {
    SCOPED_TRACE(perBatch);
    QvSLSettings::PersistentPrefabReadsPerBatch = perBatch;
    QvSLSettings::PersistentPrefabWritesPerBatch = perBatch;
    auto* box = BoxedScene::Create(VornEngine::SceneManager::GetActiveScene());
    this->assets.push_back(box);
    auto record = std::make_shared<PersistentRuntimeScene<TID>>();
    // Set back to where the ordinary read began, so the objects get the same identifiers;
    // otherwise the bytes would differ in those alone.
    this->next = firstId;
    auto reading = record->ReadFromAsync(Value(box));
    const int readFrames = frames(reading);
    ASSERT_TRUE(reading.IsCompleted());
    EXPECT_EQ(Serialize(this->serializer, std::shared_ptr<PersistentObject<TID>>(record)), syncBytes);
    auto writing = record->WriteToAsync(Value(box));
    const int writeFrames = frames(writing);
    ASSERT_TRUE(writing.IsCompleted());
    EXPECT_EQ(writing.Result(), Value(box));
    if (perBatch == 0) {
      EXPECT_EQ(readFrames, 0);
      EXPECT_EQ(writeFrames, 0);
    } else {
      // Six records read one per frame; six written, then the activation.
      EXPECT_GE(readFrames, 6);
      EXPECT_GE(writeFrames, 6);
    }
    EXPECT_EQ(this->RootNames(), (std::vector<std::string>{"Object 0", "Object 1", "Object 2"}));
  }
}

// The deepest hierarchy whose record can be read back, and one level more, which is refused when read from the
// live objects, naming the object; a descriptor tree past the wire's nesting limit made by hand fails clearly.
TYPED_TEST(HierarchyRecordTest, AHierarchyDeeperThanTheWireAllowsIsRefused) {
  using TID = TypeParam;
  using Descriptor = PersistentDescriptor<TID>;
  // The number of levels is derived from the wire's own limit, so the test moves along if that
  // limit changes. The chain must pass at exactly this length and fail with one level more.
  const int limit = Formats::WireReader::DEFAULT_MAX_DEPTH - 3;
  SceneObject* root = this->Make("Level 1");
  SceneObject* last = root;
  // Starts at 2 because the root is already level 1; afterwards last is the deepest object, and
  // the extra level is hung there.
  for (int i = 2; i <= limit; ++i) last = this->Make("Level " + std::to_string(i), last);
  auto record = this->RoundTrip(this->ReadTemplate(root));
  ASSERT_NE(record, nullptr);
  // Each level contributes two identifiers, one for the object and one for its transform.
  EXPECT_EQ(record->Identifiers->size(), 2u * limit);
  this->Make("Level " + std::to_string(limit + 1), last);
  try {
    this->ReadTemplate(root);
    ADD_FAILURE() << "no failure";
  } catch (const VornEngine::InvalidOperationException& error) {
    // The quotes are part of the text searched for, so a message about another level whose number
    // merely starts with the same digits does not match.
    EXPECT_NE(std::string(error.what()).find("'Level " + std::to_string(limit + 1) + "'"), std::string::npos)
        << error.what();
  }
  EXPECT_FALSE(this->db.IsMapped(record->Identifiers->at(0)));  // the failed read unregistered what it reached
  // A tree of that form made by hand: at the limit it travels, one level more is a wire failure, not a crash.
  const auto tree = [](int levels) {
    auto top = std::make_shared<Descriptor>(Formats::Guid::NewGuid(), TestIds::Id<TID>(1), "Level 1");
    auto at = top;
    for (int i = 2; i <= levels; ++i) {
      auto below = std::make_shared<Descriptor>(Formats::Guid::NewGuid(), TestIds::Id<TID>(i), "Level");
      at->Children = std::vector{below};
      at = below;
    }
    // The deepest descriptor gets a component, as a live object has at least its transform; that
    // adds the innermost layer of nesting.
    at->Components = std::vector{std::make_shared<Descriptor>(Formats::Guid::NewGuid(), TestIds::Id<TID>(999), "Part")};
    auto made = std::make_shared<PersistentRuntimeTemplate<TID>>();
    made->Descriptors = std::vector{top};
    return made;
  };
  EXPECT_NE(this->RoundTrip(tree(limit)), nullptr);
  // A record filled by hand does not go through the check made when live objects are read, so the
  // limit has to be enforced when the bytes are written.
  EXPECT_THROW(Serialize(this->serializer, std::shared_ptr<PersistentObject<TID>>(tree(limit + 1))),
               Formats::WireDataException);
}

// A scene record whose embedded assets are a material and a mesh, and its standard record and block as the storage
// writes them with custom serialization on.
template <class TID>
struct SceneWithBlock {
  std::shared_ptr<PersistentRuntimeScene<TID>> record = std::make_shared<PersistentRuntimeScene<TID>>();
  // Kept as a member of its own so that tests can compare what comes back with the mesh that went
  // in.
  std::shared_ptr<PersistentMesh<TID>> mesh = std::make_shared<PersistentMesh<TID>>();

  SceneWithBlock() {
    auto material = std::make_shared<PersistentMaterial<TID>>();
    material->name = "Material";
    mesh->name = "Mesh";
    mesh->vertices = std::vector{VornEngine::Vector3(1, 2, 3)};
    mesh->m_tris = std::vector<std::shared_ptr<IntArray>>{};
    mesh->m_topology = std::vector<std::int32_t>{};
    // The order matters to the tests: the material is at index 0 and goes into the standard
    // record, while the mesh at index 1 goes into the block.
    record->EmbeddedAssets = std::vector<std::shared_ptr<PersistentObject<TID>>>{material, mesh};
    record->EmbeddedAssetIds = std::vector{TestIds::Id<TID>(1), TestIds::Id<TID>(2)};
  }
  // Returns the two parts in the order in which loading needs them: the standard record first,
  // then the block that completes it.
  std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> Save(ISerializer& serializer) {
    auto standard = Serialize(serializer, std::shared_ptr<PersistentObject<TID>>(record));
    std::vector<std::uint8_t> block;
    Formats::BinaryWriter writer(block);
    record->Serialize(writer);
    return {standard, block};
  }
};

TYPED_TEST(HierarchyRecordTest, ASceneCarriesItsMeshesInItsBlockAndAWriteNeverChangesTheRecord) {
  using TID = TypeParam;
  // Has to be on before the save, since the setting decides whether the mesh goes into the block
  // or stays in the standard record.
  QvSLSettings::IsCustomSerializationEnabled = true;
  SceneWithBlock<TID> scene;
  const auto [standard, block] = scene.Save(this->serializer);
  // The record still holds both assets, and a second save gives the same bytes.
  ASSERT_EQ(scene.record->EmbeddedAssets->size(), 2u);
  EXPECT_EQ(scene.record->EmbeddedAssets->at(1), scene.mesh);
  EXPECT_EQ(scene.Save(this->serializer), std::pair(standard, block));
  // One entry: the mesh, left out of the standard record, at index 1 under its record type's Guid.
  Formats::BinaryReader header(block);
  // A block begins with the number of entries. An entry has a flag, the asset's index among the
  // embedded assets and the Guid of its record type, followed by the asset's own data; here that
  // reads 1, false, 1 and the mesh Guid.
  EXPECT_EQ(header.ReadInt32(), 1);
  EXPECT_FALSE(header.ReadBoolean());
  EXPECT_EQ(header.ReadInt32(), 1);
  EXPECT_EQ(this->typeMap->ToType(header.ReadGuid()), &TypeOf<PersistentMesh<TID>>());
  auto read = std::dynamic_pointer_cast<PersistentRuntimeScene<TID>>(
      Deserialize<std::shared_ptr<PersistentObject<TID>>>(this->serializer, standard));
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->EmbeddedAssets->size(), 1u);
  // The standard record has one asset but both identifiers. Until the block is read the two lists
  // do not match, so loading is not finished at this point.
  EXPECT_EQ(read->EmbeddedAssetIds->size(), 2u);
  Formats::BinaryReader reader(block);
  read->Deserialize(reader);
  // Nothing may be left over: the reader has to stop exactly where the writer did.
  EXPECT_EQ(reader.Remaining(), 0u);
  ASSERT_EQ(read->EmbeddedAssets->size(), 2u);
  // The mesh is put back at index 1 behind the material, so assets and identifiers line up again.
  EXPECT_EQ(read->EmbeddedAssets->at(0)->name, "Material");
  auto mesh = std::dynamic_pointer_cast<PersistentMesh<TID>>(read->EmbeddedAssets->at(1));
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->vertices, scene.mesh->vertices);
  // A scene without embedded assets writes an empty block.
  SceneWithBlock<TID> bare;
  bare.record->EmbeddedAssets.reset();
  // These four bytes are the entry count, zero as a 32-bit integer. An empty block is therefore
  // four bytes long and not absent.
  EXPECT_EQ(bare.Save(this->serializer).second, (std::vector<std::uint8_t>{0, 0, 0, 0}));
  // With the setting off the standard record holds everything and the block nothing.
  QvSLSettings::IsCustomSerializationEnabled = false;
  SceneWithBlock<TID> plain;
  const auto [allIn, empty] = plain.Save(this->serializer);
  EXPECT_EQ(std::dynamic_pointer_cast<PersistentRuntimeScene<TID>>(
                Deserialize<std::shared_ptr<PersistentObject<TID>>>(this->serializer, allIn))
                ->EmbeddedAssets->size(),
            2u);
  EXPECT_EQ(empty, (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TYPED_TEST(HierarchyRecordTest, AHostileSceneBlockFailsClearly) {
  using TID = TypeParam;
  // Taken from the type map, so the entries of the other cases name known types and fail for the
  // reason the case is about.
  const Formats::Guid meshGuid = this->typeMap->ToGuid(&TypeOf<PersistentMesh<TID>>());
  const Formats::Guid materialGuid = this->typeMap->ToGuid(&TypeOf<PersistentMaterial<TID>>());
  // The fields of one block entry in the order they are written below: the flag, the index and the
  // record type.
  struct Entry {
    bool standard;
    std::int32_t index;
    Formats::Guid type;
  };
  // The count is given separately from the entries, so that a case can announce more than it
  // supplies, or a negative number.
  struct Case {
    const char* name;
    std::int32_t count;
    std::vector<Entry> entries;
    const char* failure;
  };
  // The record has two embedded assets, which is where "of 2" in the messages comes from. The
  // first case announces 1000 entries but writes one and 32 bytes of filler, so the count has to
  // be checked against the bytes left before entries are read.
  const Case cases[] = {
      {"a count past the bytes left", 1000, {{false, 1, meshGuid}}, "elements where"},
      {"no count", -1, {}, "no count"},
      {"an index past the end", 1, {{false, 3, meshGuid}}, "names the index 3 of 2"},
      {"a negative index", 1, {{true, -1, meshGuid}}, "names the index -1 of 2"},
      {"an asset without a block", 1, {{true, 0, materialGuid}}, "has no block of its own"},
      {"an unknown type", 1, {{false, 0, Formats::Guid::NewGuid()}}, "Unknown type guid "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneWithBlock<TID> scene;
    std::vector<std::uint8_t> block;
    Formats::BinaryWriter writer(block);
    writer.WriteInt32(c.count);
    for (const Entry& entry : c.entries) {
      writer.WriteBoolean(entry.standard);
      writer.WriteInt32(entry.index);
      writer.WriteGuid(entry.type);
    }
    // Filler after the entries, so that a reader going on past an entry finds bytes and the
    // failure comes from the check the case is meant for, not from the end of the data.
    for (int i = 0; i < 8; ++i) writer.WriteInt32(-1);
    Formats::BinaryReader reader(block);
    try {
      scene.record->Deserialize(reader);
      ADD_FAILURE() << "no failure";
    } catch (const VornEngine::Exception& error) {
      // The message is compared as well as the fact of a failure; a case refused for some other
      // reason would otherwise count as passed.
      EXPECT_NE(std::string(error.what()).find(c.failure), std::string::npos) << error.what();
    }
    // The embedded assets are as they were.
    EXPECT_EQ(scene.record->EmbeddedAssets->size(), 2u);
  }
}

}  // namespace
}  // namespace Arbelt::QvSL
