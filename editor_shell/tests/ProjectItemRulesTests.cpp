#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "editor_shell/ProjectItemRules.h"
#include "editor_shell/tests/ProjectItemFixtures.h"
#include "testing/EngineTest.h"

namespace Arbelt::DaRevadi {
namespace {

using QvSL::ProjectItem;
using Testing::Asset;
using Testing::Folder;
using ItemPtr = std::shared_ptr<ProjectItem>;

// Dragged items travel as reflected values, which needs the store's types registered.
class ProjectItemRulesTest : public Tavrin::Testing::EngineTest {};

// One table, both comparisons: the windows take a case-only change, the view models refuse it, and both refuse
// every name the typed-name check refuses.
TEST_F(ProjectItemRulesTest, AcceptedNameUnderEachComparison) {
  const ItemPtr root = std::make_shared<ProjectItem>("Assets");
  const ItemPtr models = Folder(root, "models");
  Folder(root, "Taken");
  Asset(root, "Mesh", ".obj");
  struct Case {
    std::string typed;
    std::optional<std::string> exact;
    std::optional<std::string> ignoreCase;
  };
  const Case cases[] = {
      {"  Fine ", "Fine", "Fine"},
      {"Models", "Models", std::nullopt},  // a case-only change
      {"models", std::nullopt, std::nullopt},
      {"Taken", std::nullopt, std::nullopt},
      {"TAKEN", "TAKEN", std::nullopt},
      {"Mesh", "Mesh", "Mesh"},  // an asset of that name has another extension
      {"", std::nullopt, std::nullopt},
      {"   ", std::nullopt, std::nullopt},
      {"a/b", std::nullopt, std::nullopt},
      {"..", std::nullopt, std::nullopt},
      {"con", std::nullopt, std::nullopt},
      {"Com1.txt", std::nullopt, std::nullopt},
      {std::string(256, 'x'), std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProjectItemRules::AcceptedName(*models, c.typed, NameComparison::Exact), c.exact) << "'" << c.typed << "'";
    EXPECT_EQ(ProjectItemRules::AcceptedName(*models, c.typed, NameComparison::IgnoreCase), c.ignoreCase)
        << "'" << c.typed << "'";
  }
  EXPECT_EQ(ProjectItemRules::AcceptedName(*root, "Other", NameComparison::Exact), std::nullopt) << "the root";
}

TEST_F(ProjectItemRulesTest, MovesClashUnderTheCallersComparison) {
  const ItemPtr root = std::make_shared<ProjectItem>("Assets");
  const ItemPtr models = Folder(root, "models");
  const ItemPtr holder = Folder(root, "Holder");
  Folder(holder, "Models");
  const UIControls::ItemList dragged{Reflection::Value(models)};
  EXPECT_TRUE(ProjectItemRules::CanDrop(holder, dragged, NameComparison::Exact));
  EXPECT_TRUE(ProjectItemRules::CanEnter(holder, dragged, NameComparison::Exact));
  EXPECT_FALSE(ProjectItemRules::CanDrop(holder, dragged, NameComparison::IgnoreCase));
  EXPECT_FALSE(ProjectItemRules::CanEnter(holder, dragged, NameComparison::IgnoreCase));
}

}  // namespace
}  // namespace Arbelt::DaRevadi
