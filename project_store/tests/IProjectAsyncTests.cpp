/*
 * Exercises the free typed value functions against a double that overrides their boxed
 * counterparts. A call such as GetValueAsync<int> hands the double a type description and unboxes
 * what comes back, while a set boxes its value on the way in. The double records what arrived, and
 * the test compares it after each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "project_store/IProjectAsync.h"
#include "testing/EngineTest.h"
#include "testing/ProjectAsyncDouble.h"

namespace Arbelt::QvSL {
namespace {

// Keeps values by key, boxed, and remembers the type each call asked for.
class ValueStore : public Tavrin::Testing::ProjectAsyncDouble {
 public:
  Task<Reflection::Value> GetValueAsync(std::string key, const Reflection::TypeInfo* type, Token) override {
    asked = type;
    // Any key but "count" yields text, so asking for an int under "name" meets a box of the wrong
    // type.
    return Task<Reflection::Value>::FromResult(key == "count" ? Reflection::Value(5) : Reflection::Value("text"));
  }
  Task<std::vector<Reflection::Value>> GetValuesAsync(std::string, const Reflection::TypeInfo* type, Token) override {
    asked = type;
    return Task<std::vector<Reflection::Value>>::FromResult({Reflection::Value(1), Reflection::Value(2)});
  }
  Task<> SetValueAsync(std::string key, const Reflection::TypeInfo* type, Reflection::Value value, Token) override {
    asked = type;
    stored = key + "=" + value.ToText();
    return Task<>::CompletedTask();
  }

  const Reflection::TypeInfo* asked = nullptr;
  std::string stored;
};

using ProjectValuesTest = Tavrin::Testing::EngineTest;

TEST_F(ProjectValuesTest, TheTypedValueOperationsBoxWithTheirTypeAndRefuseAnotherOne) {
  ValueStore store;
  EXPECT_EQ(GetValueAsync<int>(store, "count", {}).Result(), 5);
  // This compares addresses, so TypeOf must give the same object each time for one type.
  EXPECT_EQ(store.asked, &Reflection::TypeOf<int>());
  EXPECT_EQ(GetValuesAsync<int>(store, "*", {}).Result(), (std::vector<int>{1, 2}));
  EXPECT_THROW(GetValueAsync<int>(store, "name", {}).Result(), VornEngine::InvalidCastException);
  EXPECT_TRUE(SetValueAsync<std::string>(store, "name", "Cube", {}).IsCompletedSuccessfully());
  EXPECT_EQ(store.asked, &Reflection::TypeOf<std::string>());
  EXPECT_EQ(store.stored, "name=Cube");
  // ValueStore does not override deletion, so this call ends in NotSupportedException.
  EXPECT_THROW(DeleteValueAsync<int>(store, "count", {}).Result(), VornEngine::NotSupportedException);
}

}  // namespace
}  // namespace Arbelt::QvSL
