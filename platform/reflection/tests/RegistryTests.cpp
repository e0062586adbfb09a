// Names, lookup, hierarchy, generics, enums, discovery and attributes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/LogType.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/EngineAttributes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/tests/TestTypes.h"

namespace ReflectionTests {
namespace {

using namespace Reflection;

// The registry is reached through static functions, so the fixture holds no state of its own and
// the tests work on shared registrations.
class RegistryTest : public ::testing::Test {
 protected:
  // Registration runs before each test, so it has to tolerate repetition: later runs only restate
  // facts the registry already holds.
  void SetUp() override { RegisterTestTypes(); }
};

TEST_F(RegistryTest, NamesAndBothQualifiedForms) {
  const TypeInfo& circle = TypeOf<Circle>();
  EXPECT_EQ(circle.Name(), "Circle");
  EXPECT_EQ(circle.Namespace(), "Tests.Shapes");
  EXPECT_EQ(circle.FullName(), "Tests.Shapes.Circle");
  EXPECT_EQ(circle.QualifiedName(), "Tests.Shapes.Circle, Tests.Alpha");
  EXPECT_EQ(TypeOf<VornEngine::Transform>().QualifiedName(), "VornEngine.Transform, VornEngine.CoreModule");
  // Built-in types have no namespace, so their full name is just the keyword; char16_t goes by the
  // name "char".
  EXPECT_EQ(TypeOf<float>().FullName(), "float");
  EXPECT_EQ(TypeOf<char16_t>().FullName(), "char");
  EXPECT_EQ(TypeOf<VornEngine::Scene>().QualifiedName(), "VornEngine.Scene, VornEngine.CoreModule");
  EXPECT_TRUE(TypeOf<VornEngine::Scene>().IsValueType());

  // Lookup ignores spaces around the names and whatever follows the module name, such as version
  // and culture. The four spellings have to reach the same TypeInfo object, which is why addresses
  // are compared.
  for (const char* text : {"Tests.Shapes.Circle,Tests.Alpha", "Tests.Shapes.Circle, Tests.Alpha",
                           "  Tests.Shapes.Circle ,  Tests.Alpha ",
                           "Tests.Shapes.Circle, Tests.Alpha, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"}) {
    EXPECT_EQ(Registry::FindType(text), &circle) << text;
  }
  EXPECT_EQ(Registry::FindTypeByFullName("Tests.Shapes.Circle"), &circle);
}

TEST_F(RegistryTest, UnknownNamesGiveNull) {
  // A miss returns null rather than throwing. The list covers a real type in the wrong module, a
  // short name without its namespace, and a comma with no module after it.
  for (const char* text : {"", ",", "Tests.Shapes.Circle, Tests.Beta", "Tests.Shapes.Square, Tests.Alpha",
                           "std::string", "Circle", "Tests.Shapes.Circle, "}) {
    EXPECT_EQ(Registry::FindType(text), nullptr) << text;
  }
  EXPECT_EQ(Registry::FindTypeByFullName("Nope"), nullptr);
}

TEST_F(RegistryTest, ConflictingRegistrationThrows) {
  ModuleBuilder alpha = Registry::Module("Tests.Alpha");
  // One name, one type: "Circle" is taken by the Circle class, so Bolt can't claim it.
  EXPECT_THROW(alpha.Class<Bolt>("Tests.Shapes", "Circle"), VornEngine::InvalidOperationException);
  // The rule also holds the other way round, so a class that already has a name can't be given a
  // second one.
  EXPECT_THROW(alpha.Class<Circle>("Tests.Shapes", "Round"), VornEngine::InvalidOperationException);
  // The field name "radius" is already bound to Circle::radius, and pointing it at another member
  // is a conflict, not an update.
  EXPECT_THROW(alpha.Class<Circle>("Tests.Shapes", "Circle").Field("radius", &Circle::touches),
               VornEngine::InvalidOperationException);
  // Named is an ancestor of Circle, but the recorded direct base is Shape, so naming a different
  // base is refused.
  EXPECT_THROW(alpha.Class<Circle>("Tests.Shapes", "Circle").Base<Named>(), VornEngine::InvalidOperationException);
  // The same facts again change nothing.
  const auto before = TypeOf<Circle>().Members(MemberFilter::All).size();
  RegisterTestTypes();
  EXPECT_EQ(TypeOf<Circle>().Members(MemberFilter::All).size(), before);
  // Every registration run builds a new LayoutAttribute object, so a count of 1 shows that repeats
  // are not appended.
  EXPECT_EQ(TypeOf<Circle>().OwnAttributes().All().size(), 1u);
}

TEST_F(RegistryTest, AssignabilityAndCastsUnderMultipleInheritance) {
  const TypeInfo& circle = TypeOf<Circle>();
  const TypeInfo& shape = TypeOf<Shape>();
  const TypeInfo& ishape = TypeOf<IShape>();
  EXPECT_TRUE(shape.IsAssignableFrom(circle));
  EXPECT_TRUE(ishape.IsAssignableFrom(circle));
  EXPECT_TRUE(circle.IsAssignableFrom(circle));
  EXPECT_FALSE(circle.IsAssignableFrom(shape));
  EXPECT_TRUE(circle.IsSubclassOf(TypeOf<Named>()));
  // IsSubclassOf is strict: a type is not its own subclass, and an implemented interface doesn't
  // count. IsAssignableFrom accepts both.
  EXPECT_FALSE(circle.IsSubclassOf(circle));
  EXPECT_FALSE(circle.IsSubclassOf(ishape));
  EXPECT_EQ(circle.BaseType(), &shape);
  EXPECT_EQ(shape.BaseType(), &TypeOf<Named>());

  auto object = std::make_shared<Circle>();
  object->radius = 2.0f;
  // The pointer is narrowed to Named before boxing, so the box can't rely on the static type.
  // Named has a virtual destructor, which makes the dynamic type available.
  Value boxed(std::static_pointer_cast<Named>(object));
  EXPECT_EQ(boxed.Type(), &circle);  // exact, from the dynamic type
  const IShape* asShape = boxed.As<IShape>();
  ASSERT_NE(asShape, nullptr);
  // The static_cast yields the adjusted address of the IShape subobject, and As has to arrive at
  // the same one.
  EXPECT_EQ(asShape, static_cast<IShape*>(object.get()));
  // With radius 2 the area is 3 * 2 * 2 = 12. This virtual call would go wrong through an
  // unadjusted pointer.
  EXPECT_FLOAT_EQ(asShape->Area(), 12.0f);
  EXPECT_TRUE(boxed.Is<IShape>());
  EXPECT_FALSE(boxed.Is<Bolt>());
  // For a type that doesn't match, As answers with null while Get throws, so callers pick between
  // probing and insisting.
  EXPECT_EQ(boxed.As<Bolt>(), nullptr);
  EXPECT_THROW(boxed.Get<Bolt>(), VornEngine::InvalidCastException);
}

TEST_F(RegistryTest, KindFlags) {
  EXPECT_TRUE(TypeOf<float>().IsPrimitive());
  EXPECT_TRUE(TypeOf<float>().IsValueType());
  // A string counts as a class here, although C++ copies it by value.
  EXPECT_FALSE(TypeOf<std::string>().IsValueType());
  EXPECT_TRUE(TypeOf<std::string>().IsClass());
  EXPECT_TRUE(TypeOf<Inner>().IsValueType());
  EXPECT_FALSE(TypeOf<Inner>().IsPrimitive());
  EXPECT_TRUE(TypeOf<Colour>().IsEnum());
  EXPECT_TRUE(TypeOf<IShape>().IsInterface());
  EXPECT_TRUE(TypeOf<AbstractPart>().IsAbstract());
  EXPECT_FALSE(TypeOf<Bolt>().IsAbstract());
  EXPECT_TRUE(TypeOf<Array<float>>().IsArray());
  EXPECT_EQ(TypeOf<Array<float>>().ElementType(), &TypeOf<float>());
  // An array's name is derived from its element type, with "[]" appended.
  EXPECT_EQ(TypeOf<Array<float>>().FullName(), "float[]");
  EXPECT_TRUE(TypeOf<Spinner>().IsComponent());
  EXPECT_TRUE(TypeOf<Spinner>().IsEngineObject());
  EXPECT_FALSE(TypeOf<Spinner>().IsScript());
  EXPECT_FALSE(TypeOf<Circle>().IsEngineObject());
}

TEST_F(RegistryTest, ContainersOfSharedRecordsTakeTheRecordsType) {
  ModuleBuilder module = Registry::Module("Tests.Beta");
  // The shared_ptr is only how a Bolt is held, so element type, array name and generic argument
  // refer to Bolt itself.
  const TypeInfo& array = module.Array<std::shared_ptr<Bolt>>();
  const TypeInfo& list = module.List<std::shared_ptr<Bolt>>();
  EXPECT_EQ(array.ElementType(), &TypeOf<Bolt>());
  EXPECT_EQ(array.FullName(), "Tests.Parts.Bolt[]");
  EXPECT_EQ(list.GenericArguments()[0], &TypeOf<Bolt>());
  // TypeOf on the C++ vector type has to give the very TypeInfo that List returned, not a second
  // description.
  EXPECT_EQ(&TypeOf<std::vector<std::shared_ptr<Bolt>>>(), &list);
}

TEST_F(RegistryTest, GenericsAndLookupOrder) {
  const TypeInfo& list = TypeOf<std::vector<float>>();
  const TypeInfo* definition = Registry::FindTypeByFullName("List<T>");
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(list.FullName(), "List<float>");
  EXPECT_TRUE(list.IsGenericType());
  EXPECT_FALSE(list.IsGenericTypeDefinition());
  EXPECT_TRUE(definition->IsGenericTypeDefinition());
  // The open definition List<T> and the constructed List<float> are separate TypeInfo objects; the
  // constructed one points back to its definition.
  EXPECT_EQ(list.GenericDefinition(), definition);
  ASSERT_EQ(list.GenericArguments().size(), 1u);
  EXPECT_EQ(list.GenericArguments()[0], &TypeOf<float>());

  const TypeInfo* holder = Registry::FindTypeByFullName("Tests.Shapes.IHolder<T>");
  ASSERT_NE(holder, nullptr);
  // The search takes the open IHolder<T> and returns the constructed form that Circle implements,
  // IHolder<float>. Bolt implements none, so it gets null.
  const TypeInfo* found = TypeOf<Circle>().FindGenericInterface(*holder);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GenericArguments()[0], &TypeOf<float>());
  EXPECT_EQ(TypeOf<Bolt>().FindGenericInterface(*holder), nullptr);

  const TypeInfo* floatArgument[] = {&TypeOf<float>()};
  const TypeInfo* boltArgument[] = {&TypeOf<Bolt>()};
  const TypeInfo* twoArguments[] = {&TypeOf<float>(), &TypeOf<float>()};
  EXPECT_EQ(Registry::FindConstructedType(*definition, floatArgument), &list);
  // Null covers three different misses: a wrong number of arguments, a combination that was not
  // registered (IHolder<Bolt>), and a first argument that is itself a constructed type instead of
  // a definition.
  EXPECT_EQ(Registry::FindConstructedType(*definition, twoArguments), nullptr);
  EXPECT_EQ(Registry::FindConstructedType(*holder, boltArgument), nullptr);
  EXPECT_EQ(Registry::FindConstructedType(list, floatArgument), nullptr);

  // A constructed type is followed by its generic definition. A class is followed by its bases,
  // nearest first; Circle's interfaces do not appear.
  EXPECT_EQ(list.LookupOrder(), (std::vector<const TypeInfo*>{&list, definition}));
  EXPECT_EQ(TypeOf<Circle>().LookupOrder(),
            (std::vector<const TypeInfo*>{&TypeOf<Circle>(), &TypeOf<Shape>(), &TypeOf<Named>()}));
}

TEST_F(RegistryTest, EnumNamesAndText) {
  const TypeInfo& colour = TypeOf<Colour>();
  ASSERT_EQ(colour.EnumEntries().size(), 3u);
  EXPECT_EQ(colour.EnumEntries()[1].name, "Green");
  // Green is set to 5 explicitly, so Blue continues at 6 and the values 1 to 4 have no name.
  EXPECT_EQ(colour.EnumEntries()[1].value, 5);
  EXPECT_EQ(colour.GetEnumName(6), "Blue");
  EXPECT_EQ(colour.GetEnumName(3), "");
  EXPECT_EQ(colour.EnumFromInteger(5), Value(Colour::Green));
  EXPECT_FALSE(colour.IsFlags());
  EXPECT_TRUE(TypeOf<Pivot>().IsFlags());

  struct Case {
    Value value;
    std::string text;
  };
  // Without flags, an unnamed value prints as its number, so Colour 3 gives "3". With flags it is
  // split into named bits: 3 is 1 | 2, and 7 is 1 | 6, where 6 is Vertical. The bit in 8 has no
  // name, so the number is printed.
  const Case cases[] = {
      {Value(Colour::Blue), "Blue"},
      {Value(static_cast<Colour>(3)), "3"},
      {Value(Pivot::Center), "Center"},
      {Value(static_cast<Pivot>(3)), "Center, Top"},
      {Value(static_cast<Pivot>(7)), "Center, Vertical"},  // a combined name wins over its parts
      {Value(static_cast<Pivot>(8)), "8"},
      {Value(Pivot::None), "None"},
      {Value(VornEngine::HideFlags::NotSaved), "NotSaved"},
      {Value(VornEngine::LogType::Exception), "Exception"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToText(), c.text);
}

TEST_F(RegistryTest, DiscoveryInModuleThenRegistrationOrder) {
  const auto abstractParts = Registry::AllTypesAssignableTo(TypeOf<AbstractPart>());
  EXPECT_EQ(abstractParts, (std::vector<const TypeInfo*>{&TypeOf<Bolt>()}));  // the abstract base is left out

  const auto nameds = Registry::AllTypesAssignableTo(TypeOf<Named>());
  // The queried type is part of its own result when it isn't abstract, and the order follows the
  // registration calls: Named, Shape, Circle.
  EXPECT_EQ(nameds, (std::vector<const TypeInfo*>{&TypeOf<Named>(), &TypeOf<Shape>(), &TypeOf<Circle>()}));

  const auto menus = Registry::GetTypesWithAttribute<MenuAttribute>("Tests.Beta");
  ASSERT_EQ(menus.size(), 2u);  // Bolt inherits AbstractPart's
  EXPECT_EQ(menus[0].first, &TypeOf<AbstractPart>());
  EXPECT_EQ(menus[1].first, &TypeOf<Bolt>());
  // Bolt has no attribute of its own, so its entry refers to the one attached to AbstractPart.
  EXPECT_EQ(menus[0].second, menus[1].second);

  const auto modules = Registry::Modules();
  auto position = [&](const std::string& m) { return std::find(modules.begin(), modules.end(), m) - modules.begin(); };
  EXPECT_LT(position("Tests.Alpha"), position("Tests.Beta"));
  // A module without types and a name that was not registered both give an empty list, so this
  // call can't tell them apart.
  EXPECT_TRUE(Registry::TypesOf("Tests.Empty").empty());
  EXPECT_TRUE(Registry::TypesOf("No.Such.Module").empty());
  EXPECT_EQ(Registry::TypesOf("Tests.Beta").front(), &TypeOf<AbstractPart>());
}

TEST_F(RegistryTest, AttributeLookupsAndCarrier) {
  const TypeInfo& circle = TypeOf<Circle>();
  const TypeInfo& shape = TypeOf<Shape>();
  // Circle carries a LayoutAttribute, Shape an ItemLayoutAttribute.
  const LayoutAttribute* circleLayout = circle.GetAttribute<LayoutAttribute>();
  // GetAttribute also accepts derived attribute classes, so asking Shape for a LayoutAttribute
  // finds its ItemLayoutAttribute. GetAttributeExact does not.
  const LayoutAttribute* shapeLayout = shape.GetAttribute<LayoutAttribute>();
  ASSERT_NE(circleLayout, nullptr);
  ASSERT_NE(shapeLayout, nullptr);
  // typeid on the dereferenced pointer reads the dynamic type; both pointers have the same static
  // type.
  EXPECT_EQ(typeid(*circleLayout), typeid(LayoutAttribute));
  EXPECT_EQ(typeid(*shapeLayout), typeid(ItemLayoutAttribute));  // assignable
  EXPECT_EQ(shape.GetAttributeExact<LayoutAttribute>(), nullptr);
  EXPECT_NE(circle.GetAttributeExact<ItemLayoutAttribute>(), nullptr);  // inherited from Shape
  // The two are Circle's own LayoutAttribute and the ItemLayoutAttribute inherited from Shape.
  // HasOwnAttribute leaves out the inherited one.
  EXPECT_EQ(circle.GetAttributes<LayoutAttribute>().size(), 2u);
  EXPECT_TRUE(circle.HasOwnAttribute<LayoutAttribute>());
  EXPECT_FALSE(circle.HasOwnAttribute<ItemLayoutAttribute>());

  const auto hit = circle.FindAttributeInChain<ItemLayoutAttribute>();
  ASSERT_TRUE(hit);
  // The carrier is the type in the chain that the attribute was attached to, here the base and not
  // the type the search began with.
  EXPECT_EQ(hit.carrier, &shape);
  // The only MenuAttribute near Circle sits on the method Shape::Touch, and a search over types
  // doesn't look at methods.
  EXPECT_FALSE(circle.FindAttributeInChain<MenuAttribute>());

  // Circle::Touch overrides Shape::Touch, whose menu attribute it reaches.
  const MethodInfo* touch = circle.GetMethod("Touch");
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(&touch->DeclaringType(), &circle);
  EXPECT_EQ(touch->BaseDefinition(), shape.GetMethod("Touch"));
  EXPECT_NE(touch->GetAttribute<MenuAttribute>(), nullptr);
  // The override has nothing attached, so the attribute found above came through BaseDefinition.
  EXPECT_TRUE(touch->OwnAttributes().Empty());

  EXPECT_EQ(TypeOf<LayoutAttribute>().Name(), "LayoutAttribute");
  EXPECT_EQ(TypeOf<ItemLayoutAttribute>().Name(), "ItemLayoutAttribute");
}

TEST_F(RegistryTest, UnregisteredAttributeClassIsRefused) {
  // Stray is never registered as a class, unlike the attributes in RegisterTestTypes, so attaching
  // an instance of it throws even though Bolt itself is known.
  class Stray : public Attribute {};
  EXPECT_THROW(Registry::Module("Tests.Beta").Class<Bolt>("Tests.Parts", "Bolt").Attribute(std::make_shared<Stray>()),
               VornEngine::InvalidOperationException);
}

}  // namespace
}  // namespace ReflectionTests
