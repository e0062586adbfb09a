/*
 * Checks the container that maps an interface to an instance or a factory, and the static facade
 * with its default container. Most tests use the fixture's own container, so what they register
 * stays out of the shared one. Resolving tries the registered entry first, then the fallback, and
 * gives null when there is neither. Named entries live apart from unnamed ones, and removal takes
 * an entry only if it matches what was registered. The last two tests cover engine components as
 * services and the containers of groups in the scene tree.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/IOC.h"
#include "core/IOCGroup.h"
#include "core/QvEBase.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvCommon {
namespace {

using VornEngine::LogType;

class IService {
 public:
  virtual ~IService() = default;
  virtual int Id() const = 0;
};

class Service : public IService {
 public:
  explicit Service(int id) : m_id(id) {}
  int Id() const override { return m_id; }

 private:
  int m_id;
};

// Counts how often it is asked and hands out its own member, so the pointer is valid only as long
// as the maker lives.
class Maker {
 public:
  IService* Make() {
    ++calls;
    return &made;
  }
  int calls = 0;
  Service made{7};
};

class IOCTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Empties the shared container so that registrations made at start-up cannot answer for what a
    // test expects to be missing.
    IOC::ClearAll();
  }
  void TearDown() override {
    // Clearing comes before Init; the other way round it would remove the fallback that Init has
    // just put back.
    IOC::ClearAll();
    // The core's start-up registers the editor runtime's fallback once a process; later tests of the process need it.
    QvEBase::Init();
    EngineTest::TearDown();
  }
  IOCContainer container;
};

TEST_F(IOCTest, RegisteredEntryWinsOverFallbackUntilUnregistered) {
  auto registered = std::make_shared<Service>(1);
  auto fallback = std::make_shared<Service>(2);
  container.RegisterFallback<IService>(fallback);
  EXPECT_FALSE(container.IsRegistered<IService>());
  EXPECT_TRUE(container.IsFallbackRegistered<IService>());
  EXPECT_EQ(container.Resolve<IService>(), fallback.get());

  container.Register<IService>(registered);
  EXPECT_EQ(container.Resolve<IService>(), registered.get());
  // Removing the entry uncovers the fallback again, which had stayed registered underneath it.
  container.Unregister<IService>(registered);
  EXPECT_EQ(container.Resolve<IService>(), fallback.get());
  container.UnregisterFallback<IService>();
  EXPECT_EQ(container.Resolve<IService>(), nullptr);
}

TEST_F(IOCTest, FactoryRunsOnEveryResolveAndIsRemovedByEquality) {
  Maker maker;
  container.Register<IService>(IOCContainer::Factory<IService>::Bind(&maker, &Maker::Make));
  EXPECT_EQ(container.Resolve<IService>()->Id(), 7);
  // The result is ignored on purpose: this second call only shows that the factory runs again and
  // its first result is not kept, so the count reaches 2.
  container.Resolve<IService>();
  EXPECT_EQ(maker.calls, 2);

  // Another delegate to another method or object does not match; a fresh binding of the same pair does.
  Maker other;
  // Same method, different object: the delegates are unequal, so the entry must survive.
  container.Unregister<IService>(IOCContainer::Factory<IService>::Bind(&other, &Maker::Make));
  EXPECT_TRUE(container.IsRegistered<IService>());
  container.Unregister<IService>(IOCContainer::Factory<IService>::Bind(&maker, &Maker::Make));
  EXPECT_FALSE(container.IsRegistered<IService>());
}

// A second registration replaces the first with a warning and does not fail. The same holds for
// unnamed, named and fallback entries.
TEST_F(IOCTest, SecondRegistrationWarnsAndWinsAndUnregisteringTheFirstKeepsIt) {
  auto first = std::make_shared<Service>(1);
  auto second = std::make_shared<Service>(2);
  container.Register<IService>(first);
  container.Register<IService>(second);
  EXPECT_TRUE(TakeLog(LogType::Warning, "type Arbelt.QvCommon.(anonymous namespace).IService already registered."));
  // The container now holds the second service, so a late removal by the first owner matches
  // nothing and cannot take away its successor's entry.
  container.Unregister<IService>(first);
  EXPECT_EQ(container.Resolve<IService>(), second.get());

  container.Register<IService>("a", first);
  container.Register<IService>("a", second);
  EXPECT_TRUE(TakeLog(LogType::Warning, "item with name a already registered"));

  container.RegisterFallback<IService>(first);
  container.RegisterFallback<IService>(second);
  EXPECT_TRUE(TakeLog(LogType::Warning, "IService already registered."));
  Maker maker;
  // A factory that replaces an instance counts as a duplicate too, since both fill the one
  // fallback place of the type.
  container.RegisterFallback<IService>(IOCContainer::Factory<IService>::Bind(&maker, &Maker::Make));
  EXPECT_TRUE(TakeLog(LogType::Warning, "fallback for type Arbelt.QvCommon.(anonymous namespace).IService already registered."));
}

TEST_F(IOCTest, NamedAndUnnamedEntriesNeverAnswerEachOther) {
  auto named = std::make_shared<Service>(1);
  auto unnamed = std::make_shared<Service>(2);
  container.Register<IService>("Instance", named);
  EXPECT_EQ(container.Resolve<IService>(), nullptr);
  container.RegisterFallback<IService>(unnamed);
  // An unknown name gives null although a fallback for the type exists; the fallback answers
  // unnamed requests only.
  EXPECT_EQ(container.Resolve<IService>("other"), nullptr);
  EXPECT_EQ(container.Resolve<IService>("Instance"), named.get());
  // Names are case-sensitive.
  EXPECT_FALSE(container.IsRegistered<IService>("instance"));

  // The last name of a type takes its name map along; identity decides which entry goes.
  container.Register<IService>("Second", unnamed);
  // The name is right but the service is not the one stored there, so nothing is removed.
  container.Unregister<IService>("Instance", unnamed);
  EXPECT_TRUE(container.IsRegistered<IService>("Instance"));
  container.Unregister<IService>("Instance", named);
  container.Unregister<IService>("Second", unnamed);
  EXPECT_FALSE(container.IsRegistered<IService>("Instance"));
  EXPECT_FALSE(container.IsRegistered<IService>("Second"));
}

TEST_F(IOCTest, NullValuesAreRefusedAndChangeNothing) {
  auto kept = std::make_shared<Service>(1);
  container.Register<IService>(kept);
  // One refusal for each way to register: shared pointer, raw pointer, factory, fallback and named
  // entry. The cast gives the null a type so that it selects the raw pointer form.
  EXPECT_THROW(container.Register<IService>(std::shared_ptr<IService>()), VornEngine::ArgumentNullException);
  EXPECT_THROW(container.Register<IService>(static_cast<IService*>(nullptr)), VornEngine::ArgumentNullException);
  EXPECT_THROW(container.Register<IService>(IOCContainer::Factory<IService>()), VornEngine::ArgumentNullException);
  EXPECT_THROW(container.RegisterFallback<IService>(std::shared_ptr<IService>()), VornEngine::ArgumentNullException);
  EXPECT_THROW(container.Register<IService>("a", std::shared_ptr<IService>()), VornEngine::ArgumentNullException);
  EXPECT_EQ(container.Resolve<IService>(), kept.get());
  EXPECT_FALSE(container.IsFallbackRegistered<IService>());
  EXPECT_FALSE(container.IsRegistered<IService>("a"));
  // No duplicate warning appears although an entry exists, so a null value is refused before the
  // container reports that the type is taken.
  EXPECT_TRUE(Logs().empty());
}

// A component that is also a service: the engine owns its lifetime, while the container sees it
// only as the interface.
class ServiceBehaviour : public VornEngine::ScriptBehaviour, public IService {
 public:
  int Id() const override { return 3; }
};

TEST_F(IOCTest, EngineObjectsResolveAsNullOnceDestroyed) {
  // The component type has to be known to the engine before AddComponent can create it.
  VornEngine::RegisterComponentType<ServiceBehaviour, VornEngine::ScriptBehaviour>(
      {.fullName = "Tests.ServiceBehaviour"});
  auto* object = VornEngine::SceneObject::Create("service");
  auto* service = object->AddComponent<ServiceBehaviour>();
  IOC::Register<IService>(service);
  EXPECT_EQ(IOC::Resolve<IService>(), service);
  VornEngine::Object::DestroyImmediate(object);
  // The test never unregisters the service, so the container itself must notice that the engine
  // has destroyed it and answer null instead of a dead pointer.
  EXPECT_EQ(IOC::Resolve<IService>(), nullptr);
}

// The tree is root with a group, child below it with a group of its own, and loose standing apart
// without one.
TEST_F(IOCTest, GetContainerForFindsTheNearestGroup) {
  auto* root = VornEngine::SceneObject::Create("root");
  auto* child = VornEngine::SceneObject::Create("child");
  child->Transform()->SetParent(root->Transform(), false);
  auto* loose = VornEngine::SceneObject::Create("loose");
  auto* group = root->AddComponent<IOCGroup>();
  auto* inner = child->AddComponent<IOCGroup>();
  root->SetActive(false);  // the search is structural

  // No transform and a transform without a group above it both lead to the default container.
  EXPECT_EQ(&IOC::GetContainerFor(nullptr), &IOC::GetContainerFor(loose->Transform()));
  EXPECT_EQ(&IOC::GetContainerFor(child->Transform()), &inner->Container());
  // Only the group component is destroyed, not the child object, so the search now climbs on to
  // the group of the root.
  VornEngine::Object::DestroyImmediate(inner);
  EXPECT_EQ(&IOC::GetContainerFor(child->Transform()), &group->Container());

  // Containers are independent: the default one never answers for a group's, nor the reverse.
  auto service = std::make_shared<Service>(1);
  IOC::Register<IService>(service);
  EXPECT_EQ(group->Container().Resolve<IService>(), nullptr);
  EXPECT_EQ(IOC::GetContainerFor(loose->Transform()).Resolve<IService>(), service.get());
}

}  // namespace
}  // namespace Arbelt::QvCommon
