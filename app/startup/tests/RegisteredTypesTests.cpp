// The app's start-up registers every library from the top of the tree down, each library starting the ones under it.
// What it registers is pinned here: every reflected type with its module and member count, and every engine type,
// as kept in RegisteredTypes.txt beside this file. A library that stops starting one it depends on, or a type whose
// registration moves, shows up as a difference.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/startup/Startup.h"
#include "core/RegisterCoreTypes.h"
#include "platform/engine/EngineTypeTable.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"

namespace {

std::vector<std::string> RegisteredTypes() {
  std::vector<std::string> lines;
  for (const std::string& module : Reflection::Registry::Modules()) {
    for (const Reflection::TypeInfo* type : Reflection::Registry::TypesOf(module)) {
      lines.push_back("type " + module + " " + type->FullName() + " members " +
                      std::to_string(type->Members().size()));
    }
  }
  for (const VornEngine::EngineTypeInfo* type : VornEngine::EngineTypeTable::All()) {
    lines.push_back("engine " + type->moduleName + " " + type->fullName);
  }
  return lines;
}

std::vector<std::string> Sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST(RegisteredTypesTest, TheStartUpRegistersTheKeptSetOfTypes) {
  Tavrin::Startup::RegisterAll();
  std::ifstream file(TAVRIN_REGISTERED_TYPES);
  ASSERT_TRUE(file) << "cannot read " << TAVRIN_REGISTERED_TYPES;
  std::vector<std::string> kept;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty()) kept.push_back(line);
  }
  std::vector<std::string> now = Sorted(RegisteredTypes());
  std::vector<std::string> missing;
  std::vector<std::string> added;
  std::set_difference(kept.begin(), kept.end(), now.begin(), now.end(), std::back_inserter(missing));
  std::set_difference(now.begin(), now.end(), kept.begin(), kept.end(), std::back_inserter(added));
  for (const std::string& line : missing) ADD_FAILURE() << "no longer registered: " << line;
  for (const std::string& line : added) ADD_FAILURE() << "newly registered: " << line;
}

TEST(RegisteredTypesTest, StartingAgainRegistersNothingTwice) {
  Tavrin::Startup::RegisterAll();
  std::vector<std::string> first = RegisteredTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Tavrin::Startup::RegisterAll();
  EXPECT_EQ(RegisteredTypes(), first);
  std::vector<std::string> sorted = Sorted(first);
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a type is registered twice";
}

}  // namespace
