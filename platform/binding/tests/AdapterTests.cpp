/*
 * Pins down how adapters are looked up by name and what the built-in ones do with values and
 * options. The tests ask the factory for an adapter by its registered full name, call its
 * conversion directly with boxed values, and finally put one inside a property end point to see
 * the options arrive there. One test walks the whole type registry instead of a fixed list, so an
 * adapter type registered with the attribute is checked without being named here.
 */
#include <gtest/gtest.h>

#include "platform/binding/AdapterAttribute.h"
#include "platform/binding/Adapters.h"
#include "platform/binding/BindingException.h"
#include "platform/binding/BoolToColorAdapterOptions.h"
#include "platform/binding/tests/BindingTest.h"
#include "platform/engine/Color.h"
#include "platform/engine/Exceptions.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"

namespace BindingTests {
namespace {

using Binding::Adapters;
using Reflection::Value;
using VornEngine::Color;

using AdapterTest = BindingTest;

// Turns the expected throw into its failure kind. Another exception type passes through uncaught
// and fails the test; when nothing is thrown, the failure is recorded first and InvalidType merely
// gives the function something to return.
Binding::BindingFailure FailureOf(std::string_view name) {
  try {
    Adapters::Create(name);
  } catch (const Binding::BindingException& e) {
    return e.Kind();
  }
  ADD_FAILURE() << "no failure for " << name;
  return Binding::BindingFailure::InvalidType;
}

TEST_F(AdapterTest, AdaptersAreMadeByNameOnceAndRefusedWhenUnknownOrNoAdapter) {
  EXPECT_EQ(Adapters::Create(""), nullptr);
  EXPECT_EQ(Adapters::Create("  "), nullptr);
  std::shared_ptr<const Binding::IAdapter> invert = Adapters::Create("Binding.InvertBoolAdapter");
  ASSERT_NE(invert, nullptr);
  // The part after the comma names a module. Comparing shared pointers compares addresses, so an
  // equal adapter built a second time would fail here.
  EXPECT_EQ(Adapters::Create("Binding.InvertBoolAdapter, Binding"), invert);
  EXPECT_EQ(FailureOf("Binding.NoSuchAdapter"), Binding::BindingFailure::AdapterNotFound);
  // A registered type that is no adapter ends in the same kind as an unknown name.
  EXPECT_EQ(FailureOf("Tests.ViewModels.PanelViewModel"), Binding::BindingFailure::AdapterNotFound);
}

TEST_F(AdapterTest, EveryDeclaredAdapterImplementsTheContractAndCanBeMade) {
  const Reflection::TypeInfo& contract = Reflection::TypeOf<Binding::IAdapter>();
  int declared = 0;
  for (const std::string& module : Reflection::Registry::Modules()) {
    for (const Reflection::TypeInfo* type : Reflection::Registry::TypesOf(module)) {
      if (!type->HasOwnAttribute<Binding::AdapterAttribute>()) continue;
      SCOPED_TRACE(type->FullName());
      ++declared;
      EXPECT_TRUE(contract.IsAssignableFrom(*type));
      EXPECT_TRUE(type->HasParameterlessConstructor());
      EXPECT_NE(Adapters::Create(type->FullName()), nullptr);
    }
  }
  // Without this floor the loop would pass even if it met no adapter type at all.
  EXPECT_GE(declared, 2);
}

TEST_F(AdapterTest, TheLayersOwnAdaptersConvertBoolsAndRefuseOtherValuesOrOptions) {
  std::shared_ptr<const Binding::IAdapter> invert = Adapters::Create("Binding.InvertBoolAdapter");
  EXPECT_EQ(invert->Convert(Value(true), nullptr).Get<bool>(), false);
  EXPECT_EQ(invert->Convert(Value(false), nullptr).Get<bool>(), true);
  EXPECT_THROW(invert->Convert(Value(1), nullptr), VornEngine::InvalidCastException);

  std::shared_ptr<const Binding::IAdapter> toColor = Adapters::Create("Binding.BoolToColorAdapter");
  const Color white(1, 1, 1, 1);
  EXPECT_EQ(toColor->Convert(Value(true), nullptr).Get<Color>(), white);
  auto* options = VornEngine::DataAsset::Create<Binding::BoolToColorAdapterOptions>();
  EXPECT_EQ(toColor->Convert(Value(false), options).Get<Color>(), white);  // defaults
  options->FalseColor = Color(0.5f, 0.5f, 0.5f, 1);
  options->TrueColor = Color(0, 1, 0, 1);
  EXPECT_EQ(toColor->Convert(Value(false), options).Get<Color>(), options->FalseColor);
  EXPECT_EQ(toColor->Convert(Value(true), options).Get<Color>(), options->TrueColor);
  EXPECT_THROW(toColor->Convert(Value("true"), options), VornEngine::InvalidCastException);
  // Options of the base type are refused, not treated like null, which gave the default white
  // above.
  auto* plain = VornEngine::DataAsset::Create<Binding::AdapterOptions>();
  EXPECT_THROW(toColor->Convert(Value(true), plain), VornEngine::InvalidCastException);
}

TEST_F(AdapterTest, EndPointsPassTheirOptionsToTheAdapter) {
  auto* options = VornEngine::DataAsset::Create<Binding::BoolToColorAdapterOptions>();
  options->TrueColor = Color(1, 0, 0, 1);
  auto* label = Object("Label")->AddComponent<Label>();
  Binding::PropertyEndPoint tint(Value(label), "Tint", Adapters::Create("Binding.BoolToColorAdapter"),
                                 VornEngine::Ref<Binding::AdapterOptions>(options), Binding::EndPointKind::View,
                                 label);
  tint.Write(Value(true));
  EXPECT_EQ(label->Tint, options->TrueColor);
  // FalseColor was not set on these options, so it still holds its default white.
  tint.Write(Value(false));
  EXPECT_EQ(label->Tint, Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace BindingTests
