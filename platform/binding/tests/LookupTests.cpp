/*
 * Covers how a binding finds what it refers to: splitting a reference text, searching upwards for
 * a view model by name, and finding a view on the binding's own object. The lookup tests build
 * small trees, place providers, marked components or templates at chosen heights, and search from
 * a label used as the starting point. Results are compared by address, so an equal object from
 * elsewhere would not pass.
 */
#include <gtest/gtest.h>

#include "platform/binding/BindingException.h"
#include "platform/binding/FindViewModel.h"
#include "platform/binding/Reference.h"
#include "platform/binding/Template.h"
#include "platform/binding/tests/BindingTest.h"

namespace BindingTests {
namespace {

using Binding::BindingException;
using Binding::BindingFailure;
using Binding::FindView;
using Binding::FindViewModel;
using Binding::Reference;
using Reflection::Value;

constexpr const char* kPanel = "Tests.ViewModels.PanelViewModel";

class LookupTest : public BindingTest {
 protected:
  // A binding that does nothing, only to be looked up from; it sits under a template so it never connects alone.
  static Label* Probe(VornEngine::SceneObject* object) { return object->AddComponent<Label>(); }

  // Reduces the thrown exception to its kind and, if asked, copies out its text. When nothing is
  // thrown, the message stays as it was and the test is marked failed.
  static BindingFailure FailureOf(const std::function<void()>& call, std::string* message = nullptr) {
    try {
      call();
    } catch (const BindingException& e) {
      if (message) *message = e.what();
      return e.Kind();
    }
    ADD_FAILURE() << "no BindingException";
    return BindingFailure::InvalidType;
  }
};

TEST_F(LookupTest, ReferencesSplitAtTheLastPointAndRefuseMalformedTexts) {
  Reference nested = Reference::Parse("Arbelt.DaRevadi.ViewModels.HierarchyViewModel.FilterText");
  EXPECT_EQ(nested.TypeName, "Arbelt.DaRevadi.ViewModels.HierarchyViewModel");
  EXPECT_EQ(nested.MemberName, "FilterText");
  EXPECT_EQ(Reference::Parse("A.B").TypeName, "A");
  // Both sides of the last point must have text: ".Member" lacks the type, "Type." the member and
  // "." both, while the first three hold no point at all.
  for (const char* bad : {"", "   ", "NoPoint", ".Member", "Type.", "."}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(FailureOf([&] { Reference::Parse(bad); }), BindingFailure::MalformedReference);
  }
}

TEST_F(LookupTest, TheNearestProviderWinsUnderItsStoredNameAndAnEmptyNameGivesNothing) {
  auto outer = std::make_shared<PanelViewModel>();
  auto inner = std::make_shared<DerivedPanelViewModel>();
  VornEngine::SceneObject* root = Object("Root");
  VornEngine::SceneObject* middle = Object("Middle", root);
  VornEngine::SceneObject* leaf = Object("Leaf", middle);
  Provide(root, Value(outer));
  Provide(middle, Value(inner), "");                        // contributes nothing
  Provide(middle, Value(inner), "Some.Replacement.Name");   // found only under its stored name
  Label* probe = Probe(leaf);

  // The search starts at the leaf and passes both providers on the middle object, as one has an
  // empty name and the other a different one, until the root's matches.
  EXPECT_EQ(FindViewModel(*probe, kPanel).ReferenceAs<PanelViewModel>(), outer.get());
  EXPECT_EQ(FindViewModel(*probe, "Some.Replacement.Name").ReferenceAs<PanelViewModel>(), inner.get());
  Provide(leaf, Value(std::shared_ptr<PanelViewModel>(inner)));
  EXPECT_EQ(FindViewModel(*probe, kPanel).ReferenceAs<PanelViewModel>(), inner.get());  // nearer now
  // The C++ class of a provided view model does not matter: only the stored name does.
  std::string message;
  EXPECT_EQ(FailureOf([&] { FindViewModel(*probe, "Tests.ViewModels.DerivedPanelViewModel"); }, &message),
            BindingFailure::ViewModelNotFound);
  EXPECT_NE(message.find("Tests.ViewModels.DerivedPanelViewModel"), std::string::npos);
  // The message also names the object the search began at.
  EXPECT_NE(message.find("Leaf"), std::string::npos);
}

TEST_F(LookupTest, AMarkedComponentIsFoundByItsOwnTypeOnly) {
  VornEngine::SceneObject* root = Object("Root");
  auto* marked = root->AddComponent<PanelComponent>();
  VornEngine::SceneObject* other = Object("Other");
  other->AddComponent<DerivedPanelComponent>();  // the mark sits on its base only
  Label* probe = Probe(Object("Leaf", root));
  Label* otherProbe = Probe(Object("Leaf", other));

  EXPECT_EQ(FindViewModel(*probe, "Tests.ViewModels.PanelComponent").EngineObject(), marked);
  // A base's name doesn't find a derived component, and the derived type's own name fails below
  // because the type itself has no mark.
  EXPECT_EQ(FailureOf([&] { FindViewModel(*otherProbe, "Tests.ViewModels.PanelComponent"); }),
            BindingFailure::ViewModelNotFound);
  EXPECT_EQ(FailureOf([&] { FindViewModel(*otherProbe, "Tests.ViewModels.DerivedPanelComponent"); }),
            BindingFailure::ViewModelNotFound);
}

TEST_F(LookupTest, ATemplateServesItsDescendantsWhileItHoldsAViewModel) {
  auto model = std::make_shared<DerivedPanelViewModel>();
  VornEngine::SceneObject* row = Object("Row");
  auto* holder = row->AddComponent<Binding::Template>();
  Label* onRow = Probe(row);
  Label* below = Probe(Object("Cell", row));

  EXPECT_EQ(FailureOf([&] { FindViewModel(*below, kPanel); }), BindingFailure::ViewModelNotFound);  // empty yet
  holder->InitChildBindings(Value(model));
  // With no declared type name the template is matched by what it holds, so a derived instance
  // answers to its base's name, which a provider would not do.
  EXPECT_EQ(FindViewModel(*below, kPanel).ReferenceAs<PanelViewModel>(), model.get());  // by instance
  // A template serves what lies below it; the label on its own object gets nothing from it.
  EXPECT_EQ(FailureOf([&] { FindViewModel(*onRow, kPanel); }), BindingFailure::ViewModelNotFound);

  holder->SetViewModelTypeName("Declared.Name");
  EXPECT_EQ(FindViewModel(*below, "Declared.Name").ReferenceAs<PanelViewModel>(), model.get());
  // The declared name replaces matching by instance, so the name that worked above no longer does.
  EXPECT_EQ(FailureOf([&] { FindViewModel(*below, kPanel); }), BindingFailure::ViewModelNotFound);
}

TEST_F(LookupTest, ViewsAreFoundOnTheBindingsOwnObjectByShortFullOrBaseName) {
  VornEngine::SceneObject* object = Object("Object");
  auto* label = object->AddComponent<Label>();
  auto* component = object->AddComponent<DerivedPanelComponent>();
  EXPECT_EQ(&FindView(*label, "Label"), label);
  EXPECT_EQ(&FindView(*label, "Tests.Views.Label"), label);
  EXPECT_EQ(&FindView(*label, "PanelComponent"), component);  // through its base
  std::string message;
  // The lookup yields a reference, not a pointer that could be null, so a view that isn't there
  // has to be reported by an exception.
  EXPECT_EQ(FailureOf([&] { FindView(*label, "Button"); }, &message), BindingFailure::ViewNotFound);
  EXPECT_NE(message.find("Button"), std::string::npos);
}

}  // namespace
}  // namespace BindingTests
