#pragma once
// The task-form store ready to save and load: an identifier source for the Guid store (the 64-bit store counts in
// the project record) and the object factory registered before the store is made, the type map after the engine
// started; Open() opens (and so creates) the project "P".

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "project_store/GuidGenerator.h"
#include "project_store/TypeMap.h"
#include "project_store/VornObjectFactory.h"
#include "project_store/tests/ProjectAsyncFixture.h"

namespace Arbelt::QvSL::StorageTesting {

// The objects' names in sorted order: walks promise what they find, not in which order.
inline std::vector<std::string> SortedNames(const VornObjects& objects) {
  std::vector<std::string> found;
  for (const auto& object : objects) found.push_back(object->Name());
  std::sort(found.begin(), found.end());
  return found;
}

template <class TID>
class StoreRoadsTest : public ProjectAsyncTest<TID> {
 protected:
  void SetUp() override {
    // The store takes these two when it is made; the type map is found on first use, once the engine started.
    QvCommon::IOC::Register<IVornObjectFactory>(&factory);
    if constexpr (std::is_same_v<TID, Formats::Guid>) QvCommon::IOC::Register<IIDGenerator<TID>>(&guids);
    ProjectAsyncTest<TID>::SetUp();
    typeMap = std::make_shared<TypeMap<TID>>();
    QvCommon::IOC::Register<ITypeMap<TID>>(typeMap);
  }
  void TearDown() override {
    for (VornEngine::Object* object : made) VornEngine::Object::DestroyImmediate(object);
    ProjectAsyncTest<TID>::TearDown();
    if constexpr (std::is_same_v<TID, Formats::Guid>) QvCommon::IOC::Unregister<IIDGenerator<TID>>(&guids);
    QvCommon::IOC::Unregister<IVornObjectFactory>(&factory);
    QvCommon::IOC::Unregister<ITypeMap<TID>>(typeMap);
  }
  IProjectUtils& Utils() { return this->store->Utils(); }
  void Open(const std::string& project = "P") {
    (void)this->Await(this->store->OpenProjectAsync(project, OpenProjectFlags::None, {}));
  }
  ProjectItem::Ptr Root() { return this->store->RootFolder(); }
  // The object named, destroyed when the test ends.
  template <class T>
  T* Made(T* object, const std::string& name) {
    object->SetName(name);
    made.push_back(object);
    return object;
  }

  // "Crate", whose child "Lid" is rendered with the material.
  VornEngine::SceneObject* CrateWithLid(VornEngine::Material* material) {
    auto* crate = Made(VornEngine::SceneObject::Create("Crate"), "Crate");
    auto* lid = VornEngine::SceneObject::Create("Lid");
    lid->Transform()->SetParent(crate->Transform(), false);
    lid->template AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(material);
    return crate;
  }

  std::vector<VornEngine::Object*> made;
  std::shared_ptr<TypeMap<TID>> typeMap;
  VornObjectFactory factory;
  GuidGenerator guids;
};

}  // namespace Arbelt::QvSL::StorageTesting
