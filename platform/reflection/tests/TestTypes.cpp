/*
 * Describes the test classes to the registry in two modules, Tests.Alpha and Tests.Beta, plus one
 * that stays empty. Engine and built-in types are registered first, then attributes, then the
 * types that use them. The order of calls is itself tested, since discovery reports modules and
 * types in the order they were registered.
 */
#include "platform/reflection/tests/TestTypes.h"

#include "platform/engine/RegisterEngineTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"

namespace ReflectionTests {

using namespace Reflection;

void RegisterTestTypes() {
  // These run before the test modules, which refer to types such as float and
  // VornEngine::Behaviour.
  VornEngine::RegisterEngineTypes();
  RegisterBuiltinTypes();
  RegisterEngineMembers();

  ModuleBuilder alpha = Registry::Module("Tests.Alpha");
  // Attribute classes come before the types that carry them, because the registry refuses an
  // attribute whose class it doesn't know.
  alpha.Class<LayoutAttribute>("Tests.Ui", "LayoutAttribute").Base<Attribute>();
  alpha.Class<ItemLayoutAttribute>("Tests.Ui", "ItemLayoutAttribute").Base<LayoutAttribute>();
  alpha.Class<MenuAttribute>("Tests.Ui", "MenuAttribute").Base<Attribute>();
  alpha.Interface<IShape>("Tests.Shapes", "IShape");
  // The open definition takes one type argument. The constructed IHolder<float> links to it, which
  // lets a search by definition find it on Circle.
  const TypeInfo& holderDefinition = alpha.GenericDefinition("Tests.Shapes", "IHolder<T>", 1, TypeKind::Interface);
  alpha.Interface<IHolder<float>>("Tests.Shapes", "IHolder<float>").GenericOf(holderDefinition, {&TypeOf<float>()});
  alpha.Class<Named>("Tests.Shapes", "Named").Field("label", &Named::label);
  // The layout attribute belongs to the class and the menu attribute to Touch alone, so lookups on
  // the type and on the method give different answers.
  alpha.Class<Shape>("Tests.Shapes", "Shape")
      .Base<Named>()
      .Attribute(std::make_shared<ItemLayoutAttribute>())
      .Field("touches", &Shape::touches)
      .Method("Touch", &Shape::Touch, {.attributes = {std::make_shared<MenuAttribute>()}});
  // Taking the address of the private m_secret compiles because Circle names this function as a
  // friend.
  alpha.Class<Circle>("Tests.Shapes", "Circle")
      .Base<Shape>()
      .Implements<IShape>()
      .Implements<IHolder<float>>()
      .Attribute(std::make_shared<LayoutAttribute>())
      .Field("radius", &Circle::radius)
      .Field("m_secret", &Circle::m_secret, {.isPublic = false})
      .Property("Radius", &Circle::Radius, &Circle::SetRadius, {.invocable = true})
      .Method("Touch", &Circle::Touch)
      .Method("Scaled", &Circle::Scaled, {.invocable = true})
      .Method("Grow", &Circle::Grow, {.invocable = true})
      .Method("Reset", &Circle::Reset)
      .Event("Changed", &Circle::Changed);
  alpha.Enum<Colour>("Tests.Values", "Colour", {{"Red", Colour::Red}, {"Green", Colour::Green}, {"Blue", Colour::Blue}});
  // The final argument marks the enum as flags, so combined values can be written as a list of
  // names.
  alpha.Enum<Pivot>("Tests.Values", "Pivot",
                    {{"None", Pivot::None},
                     {"Center", Pivot::Center},
                     {"Top", Pivot::Top},
                     {"Bottom", Pivot::Bottom},
                     {"Vertical", Pivot::Vertical}},
                    true);
  alpha.Struct<Inner>("Tests.Values", "Inner").Field("a", &Inner::a).Field("b", &Inner::b);
  alpha.Struct<Outer>("Tests.Values", "Outer").Field("inner", &Outer::inner).Field("weights", &Outer::weights);
  alpha.Class<Holder>("Tests.Values", "Holder").Field("outer", &Holder::outer);

  ModuleBuilder beta = Registry::Module("Tests.Beta");
  beta.Class<AbstractPart>("Tests.Parts", "AbstractPart").Attribute(std::make_shared<MenuAttribute>());
  beta.Class<Bolt>("Tests.Parts", "Bolt").Base<AbstractPart>();
  beta.Class<Exploding>("Tests.Parts", "Exploding");
  beta.Component<Spinner, VornEngine::Behaviour>("Tests.Parts", "Spinner", {.executionPriority = -5, .singleInstance = true})
      .Field("speed", &Spinner::speed)
      .Method("Spin", &Spinner::Spin, {.invocable = true})
      .Method("Hidden", &Spinner::Hidden);
  // Asking for a module and adding nothing gives the tests a module without types.
  Registry::Module("Tests.Empty");
}

}  // namespace ReflectionTests
