// The engine's types as the registry sees them, against live engine objects.

#include <gtest/gtest.h>

#include "platform/engine/EngineTypeTable.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/EngineAttributes.h"
#include "platform/reflection/MemberPath.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/tests/TestTypes.h"
#include "testing/EngineTest.h"

namespace ReflectionTests {
namespace {

using namespace Reflection;
using VornEngine::SceneObject;
using VornEngine::Transform;
using VornEngine::Vector3;

// Runs each test with the engine fixture set up first and the test types registered after it.
class EngineSeamTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterTestTypes();
  }
};

// Compares each entry of the engine's own table with its registry counterpart, so a field that the
// mirroring drops or alters shows up for the type concerned.
TEST_F(EngineSeamTest, EveryEngineTypeIsMirrored) {
  for (const VornEngine::EngineTypeInfo* info : VornEngine::EngineTypeTable::All()) {
    const TypeInfo* type = Registry::Find(info->type);
    // Fatal, because the checks below dereference the type.
    ASSERT_NE(type, nullptr) << info->fullName;
    EXPECT_EQ(type->FullName(), info->fullName);
    EXPECT_EQ(type->Module(), info->moduleName);
    EXPECT_EQ(type->EngineType(), info);
    EXPECT_EQ(type->IsScript(), info->isScript);
    // An engine type counts as having a parameterless constructor exactly when its table entry has
    // a factory.
    EXPECT_EQ(type->HasParameterlessConstructor(), static_cast<bool>(info->factory)) << info->fullName;
    if (info->base) {
      EXPECT_EQ(type->BaseType()->CppType(), info->base->type);
    }
  }
  // The chain of an engine type ends at the engine's object base.
  const TypeInfo* root = &TypeOf<Transform>();
  while (root->BaseType()) root = root->BaseType();
  // Compared by address: the walk up the bases must arrive at the very TypeInfo that TypeOf
  // returns.
  EXPECT_EQ(root, &TypeOf<VornEngine::Object>());
}

// Follows one component from its declaration to a live instance: the engine table entry, the
// attributes, adding it to an object, then a call and a property write through the registry. The
// later steps work on the instance added in the middle.
TEST_F(EngineSeamTest, ComponentDeclaredThroughTheBuilderFillsTheEngineTable) {
  const VornEngine::EngineTypeInfo* info = VornEngine::EngineTypeTable::Find(typeid(Spinner));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->fullName, "Tests.Parts.Spinner");
  EXPECT_EQ(info->moduleName, "Tests.Beta");
  const TypeInfo& spinner = TypeOf<Spinner>();
  ASSERT_NE(spinner.GetAttribute<ExecutionOrderAttribute>(), nullptr);
  EXPECT_EQ(spinner.GetAttribute<ExecutionOrderAttribute>()->order, -5);
  EXPECT_TRUE(spinner.HasOwnAttribute<SingleInstanceAttribute>());

  SceneObject* object = SceneObject::Create("x");
  VornEngine::Component* added = spinner.AddComponentTo(*object);
  ASSERT_NE(added, nullptr);
  // AddComponentTo returns a Component*, yet the type found is that of the actual object.
  EXPECT_EQ(Registry::TypeOfObject(*added).FullName(), "Tests.Parts.Spinner");
  EXPECT_EQ(spinner.AddComponentTo(*object), nullptr);  // single instance: refused
  // Matches the warning after the refused second add has already logged it.
  ExpectLog(VornEngine::LogType::Warning, "");
  // A component comes into being through AddComponentTo; creating one without a scene object
  // throws.
  EXPECT_THROW(spinner.Create(), VornEngine::InvalidOperationException);

  // Refers to the live component rather than a copy, so the effects of Invoke and SetValue can be
  // read back from the added pointer.
  Value target(added);
  EXPECT_NE(spinner.FindInvocable("Spin"), nullptr);
  // FindInvocable returns null for this name, so it cannot be called by text.
  EXPECT_EQ(spinner.FindInvocable("Hidden"), nullptr);
  spinner.FindInvocable("Spin")->Invoke(target);
  EXPECT_EQ(static_cast<Spinner*>(added)->spins, 1);
  // "enabled" comes from Behaviour, readable and writable.
  const DataMemberInfo* enabled = spinner.GetProperty("enabled");
  ASSERT_NE(enabled, nullptr);
  EXPECT_TRUE(enabled->CanRead() && enabled->CanWrite());
  enabled->SetValue(target, Value(false));
  EXPECT_FALSE(static_cast<Spinner*>(added)->Enabled());
}

// Writes through the registry and reads back through the C++ interface, which shows that the
// properties act on the live object.
TEST_F(EngineSeamTest, TransformPropertiesMoveTheLiveObject) {
  SceneObject* object = SceneObject::Create("x");
  Value target(object->Transform());
  EXPECT_EQ(target.Type(), &TypeOf<Transform>());
  const TypeInfo& transform = TypeOf<Transform>();
  std::vector<std::string> names;
  for (const DataMemberInfo* p : transform.Properties()) names.push_back(p->Name());
  // Compares just the first six names, so properties registered further down may change freely.
  // Their order is part of the check.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
            (std::vector<std::string>{"name", "hideFlags", "sceneObject", "transform", "localPosition",
                                      "localRotation"}));

  transform.GetProperty("localPosition")->SetValue(target, Value(Vector3{1, 2, 3}));
  EXPECT_EQ(object->Transform()->LocalPosition(), (Vector3{1, 2, 3}));
  // A Vector3 is read as a copy, so setting y alone would be lost. SetPath reads localPosition,
  // changes y in the copy and writes the whole vector back: (1, 2, 3) becomes (1, 5, 3).
  const DataMemberInfo* path[] = {transform.GetProperty("localPosition"), TypeOf<Vector3>().GetField("y")};
  SetPath(target, path, Value(5.0f));
  EXPECT_EQ(object->Transform()->LocalPosition().y, 5.0f);

  transform.GetProperty("name")->SetValue(target, Value("renamed"));
  EXPECT_EQ(object->Name(), "renamed");
  // A member pointer and a name lead to the same handle, so handles may be compared by address.
  EXPECT_EQ(&Registry::Member(&Transform::LocalPosition), transform.GetProperty("localPosition"));
}

// A target that was valid and then destroyed is tolerated: reads give the default and writes do
// nothing. An empty Value as target is a different case, for which MemberTest expects an exception
// from Invoke.
TEST_F(EngineSeamTest, DestroyedTargetReadsTheDefault) {
  SceneObject* object = SceneObject::Create("x");
  Value target(object->Transform());
  // Differs from the default, so a read of stale data could not pass for the zero vector expected
  // below.
  object->Transform()->SetLocalPosition(Vector3{4, 4, 4});
  // Destroying the scene object takes its transform along, which is what the target refers to.
  VornEngine::Object::DestroyImmediate(object);
  EXPECT_TRUE(target.IsEmpty());
  const DataMemberInfo* position = TypeOf<Transform>().GetProperty("localPosition");
  EXPECT_EQ(position->GetValue(target), Value(Vector3{0, 0, 0}));
  EXPECT_NO_THROW(position->SetValue(target, Value(Vector3{1, 1, 1})));
  EXPECT_TRUE(TypeOf<Transform>().GetProperty("name")->GetValue(target) == Value(""));
}

// Covers both ways a type is found from an object, by TypeOfObject and by boxing; neither may
// settle for the static type.
TEST_F(EngineSeamTest, TypeOfIsExactAndUnregisteredClassesAreNamed) {
  SceneObject* object = SceneObject::Create("x");
  EXPECT_EQ(&Registry::TypeOfObject(*object), &TypeOf<SceneObject>());
  // The cast hides the static type on purpose; boxing must still find Transform.
  EXPECT_EQ(Value(static_cast<VornEngine::Object*>(object->Transform())).Type(), &TypeOf<Transform>());

  // Its base Named is registered, but boxing looks up the dynamic type and does not fall back to a
  // base.
  class Unlisted : public Named {};
  try {
    Value boxed(std::shared_ptr<Named>(std::make_shared<Unlisted>()));
    FAIL() << "an unregistered class must throw";
  } catch (const VornEngine::InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("Unlisted"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace ReflectionTests
