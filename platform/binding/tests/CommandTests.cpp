/*
 * Checks which types count as bindable and which methods may be run as commands. Types are
 * compared through their registry descriptions, while commands are looked up on a boxed view model
 * and judged by their effect on the object itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/binding/BindableAttribute.h"
#include "platform/binding/Command.h"
#include "platform/binding/tests/BindingTest.h"
#include "platform/reflection/Registry.h"

namespace BindingTests {
namespace {

using MarkTest = BindingTest;

// The name must be a registered one, since the result is dereferenced straight away.
const Reflection::TypeInfo& TypeNamed(std::string_view name) {
  return *Reflection::Registry::FindTypeByFullName(name);
}

TEST_F(MarkTest, OnlyTheTypesOwnMarkCountsAndMarkedTypesKeepRegistrationOrder) {
  EXPECT_TRUE(Binding::IsMarked(TypeNamed("Tests.ViewModels.PanelViewModel")));
  EXPECT_FALSE(Binding::IsMarked(TypeNamed("Tests.ViewModels.DerivedPanelViewModel")));
  EXPECT_FALSE(Binding::IsMarked(TypeNamed("Tests.ViewModels.DerivedPanelComponent")));

  std::vector<const Reflection::TypeInfo*> marked = Binding::MarkedTypes();
  // Searches by address, so the list must hold the same description object that the registry
  // returns.
  auto at = [&](std::string_view name) { return std::find(marked.begin(), marked.end(), &TypeNamed(name)); };
  ASSERT_NE(at("Tests.ViewModels.PanelViewModel"), marked.end());
  // Positions in the vector are compared, so this holds the order, not just the presence.
  EXPECT_LT(at("Tests.ViewModels.PanelViewModel"), at("Tests.ViewModels.PanelComponent"));
  EXPECT_EQ(at("Tests.ViewModels.DerivedPanelViewModel"), marked.end());
}

TEST_F(MarkTest, CommandsFindOnlyParameterlessInvocableMethodsAlsoOnBases) {
  // Boxing shares this pointer, so what the command does shows up on the model.
  auto model = std::make_shared<DerivedPanelViewModel>();
  Reflection::Value boxed(model);
  std::optional<Binding::Command> refresh = Binding::Command::Find(boxed, "Refresh");  // declared on the base
  ASSERT_TRUE(refresh.has_value());
  refresh->Execute();
  EXPECT_EQ(model->Refreshes(), 1);

  EXPECT_FALSE(Binding::Command::Find(boxed, "Hidden").has_value());  // not registered invocable
  EXPECT_FALSE(Binding::Command::Find(boxed, "Rename").has_value());  // takes a parameter
  EXPECT_FALSE(Binding::Command::Find(boxed, "Missing").has_value());
  EXPECT_FALSE(Binding::Command::Find(boxed, "set_Title").has_value());  // accessors are no commands
  EXPECT_FALSE(Binding::Command::Find(Reflection::Value(), "Refresh").has_value());
}

}  // namespace
}  // namespace BindingTests
