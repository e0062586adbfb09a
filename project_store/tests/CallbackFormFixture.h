#pragma once
// The callback form over the fixture's 64-bit store (Base is a test of ProjectAsyncTest<std::int64_t>'s family), and
// the waits for what callback-form operations report: the storage answers on a worker in real time, which frames do
// not take.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "project_store/AssetDB.h"
#include "project_store/AssetLibrariesListAsset.h"
#include "project_store/FileSystemStorage.h"
#include "project_store/Project.h"
#include "project_store/ProjectAsyncWrapper.h"
#include "project_store/base/QvSLIgnore.h"

namespace Arbelt::QvSL::StorageTesting {

// Waits for what a callback-form operation reports: the storage answers on a worker in real time.
template <class Base>
class WithRealTimeWaits : public Base {
 protected:
  ::testing::AssertionResult Eventually(const std::function<bool()>& holds) {
    return this->TickUntil(
        [&] {
          if (holds()) return true;
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return false;
        },
        5000);
  }
  template <class Handle>
  void Done(const Handle& handle) {
    ASSERT_TRUE(Eventually([&] { return handle->IsCompleted(); }));
  }
  void Until(const bool& called) { ASSERT_TRUE(Eventually([&] { return called; })); }
};

template <class Base>
class WithCallbackForm : public WithRealTimeWaits<Base> {
 protected:
  void SetUp() override {
    Base::SetUp();
    facade = std::make_unique<ProjectAsyncWrapper<std::int64_t>>(*this->store, &this->scenes);
  }
  void TearDown() override {
    facade.reset();
    Base::TearDown();
  }

  std::unique_ptr<ProjectAsyncWrapper<std::int64_t>> facade;
};

// A component (the 64-bit one unless told) on its own object over the real callback storage, beside the fixture's
// task store and shared state.
template <class Base, class Component = Project<>, class TID = std::int64_t>
class WithComponent : public WithRealTimeWaits<Base> {
 protected:
  void SetUp() override {
    Base::SetUp();
    callbacks = std::make_unique<FileSystemStorage<TID>>();
    QvCommon::IOC::Register<IStorage<TID>>(callbacks.get());
    holder = VornEngine::SceneObject::Create("Project");
    holder->AddComponent<QvSLIgnore>();
    project = holder->AddComponent<Component>();
  }
  void TearDown() override {
    if (holder) VornEngine::Object::DestroyImmediate(holder);
    QvCommon::IOC::Unregister<IStorage<TID>>(callbacks.get());
    callbacks.reset();
    Base::TearDown();
  }

  // Opens (and so creates) the project through the component given.
  template <class C>
  void OpenThrough(C& component, const std::string& name) {
    auto opened = component.OpenProject(name, OpenProjectFlags::None, {});
    this->Done(opened);
    ASSERT_FALSE(opened->HasError()) << opened->Error().ToString();
  }

  std::unique_ptr<FileSystemStorage<TID>> callbacks;
  VornEngine::SceneObject* holder = nullptr;
  Component* project = nullptr;
};

// The 64-bit component over a library-aware asset database of its own, registered before the component wakes.
template <class Base>
class WithLibraryComponent : public WithComponent<Base> {
 protected:
  void SetUp() override {
    QvCommon::IOC::Register<IAssetDB<>>(&libraries);
    WithComponent<Base>::SetUp();
  }
  void TearDown() override {
    WithComponent<Base>::TearDown();
    libraries.UnloadLibraries();
    QvCommon::IOC::Unregister<IAssetDB<>>(&libraries);
  }
  // The component's static library list, destroyed when the test ends.
  void ListLibraries(std::vector<AssetLibraryListEntry> entries) {
    auto* list = this->Made(VornEngine::DataAsset::Create<AssetLibrariesListAsset>(), "Libraries");
    list->List = std::move(entries);
    this->project->SetStaticAssetLibraries(list);
  }

  AssetDB<> libraries;
};

}  // namespace Arbelt::QvSL::StorageTesting
