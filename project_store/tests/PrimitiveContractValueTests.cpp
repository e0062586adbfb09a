/*
 * Pins how a PrimitiveContract exchanges its typed value with a boxed reflection Value.
 * SetValueBase unboxes into the contract and ValueBase boxes the content again, for single values,
 * text, records and lists. An empty box stands for nothing: it turns a float into 0 and makes
 * text, lists and records null. A box of another kind throws InvalidCastException instead of being
 * converted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/formats/Guid.h"
#include "serializer/base/PrimitiveContract.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using Formats::Guid;
using Reflection::Value;
using VornEngine::InvalidCastException;

class PrimitiveContractValueTest : public Tavrin::Testing::EngineTest {};

TEST_F(PrimitiveContractValueTest, SingleFormsStoreTheirKindAndNothingAsTheDefault) {
  PrimitiveContract<float> number(2.5f);
  // Used through the untyped base, the way code that does not know the element type would reach
  // the value.
  PrimitiveContract<>& contract = number;
  EXPECT_EQ(contract.ValueBase().Get<float>(), 2.5f);
  contract.SetValueBase(Value(4.0f));
  EXPECT_EQ(number.Value, 4.0f);
  contract.SetValueBase(Value());
  EXPECT_EQ(number.Value, 0.0f);

  number.Value = 1.0f;
  EXPECT_THROW(contract.SetValueBase(Value(1)), InvalidCastException);  // an int is no float
  EXPECT_THROW(contract.SetValueBase(Value("one")), InvalidCastException);
  // Both refused boxes left the earlier 1.0 in place, so the kind is checked before the value is
  // assigned.
  EXPECT_EQ(number.Value, 1.0f);

  // Text: null and empty differ.
  PrimitiveContract<std::string> text;
  // Text starts out null, which boxes as an empty Value; an empty string is a value of its own and
  // survives as one.
  EXPECT_TRUE(text.ValueBase().IsEmpty());
  text.SetValueBase(Value(std::string()));
  EXPECT_EQ(text.Value, std::string());
  text.SetValueBase(Value());
  EXPECT_EQ(text.Value, std::nullopt);

  PrimitiveContract<Guid> id;
  const Guid guid = Guid::NewGuid();
  id.SetValueBase(Value(guid));
  EXPECT_EQ(id.ValueBase().Get<Guid>(), guid);

  // Records travel by reference.
  PrimitiveContract<PersistentColor<std::int64_t>> color;
  auto red = std::make_shared<PersistentColor<std::int64_t>>();
  color.SetValueBase(Value(red));
  // The contract holds the same shared record, not a copy, so a change made through one pointer
  // shows through the other.
  EXPECT_EQ(color.Value, red);
  EXPECT_EQ(color.ValueBase().SharedAs<PersistentColor<std::int64_t>>(), red);
  // Another record type is refused even though both are records, and the color set before stays.
  EXPECT_THROW(color.SetValueBase(Value(std::make_shared<PersistentVector4<std::int64_t>>())), InvalidCastException);
  EXPECT_EQ(color.Value, red);
  color.SetValueBase(Value());
  EXPECT_EQ(color.Value, nullptr);
}

TEST_F(PrimitiveContractValueTest, ArrayFormsBoxTheirListAndNullAsNothing) {
  PrimitiveContract<float[]> numbers;
  EXPECT_TRUE(numbers.ValueBase().IsEmpty());
  numbers.SetValueBase(Value(std::vector<float>{1.0f, 2.0f}));
  EXPECT_EQ(numbers.Value, (std::vector<float>{1.0f, 2.0f}));
  EXPECT_EQ(numbers.ValueBase().Get<std::vector<float>>(), (std::vector<float>{1.0f, 2.0f}));
  // The element type must match exactly: a list of ints is no list of floats, and a lone float is
  // not taken as a list of one.
  EXPECT_THROW(numbers.SetValueBase(Value(std::vector<int>{1})), InvalidCastException);
  EXPECT_THROW(numbers.SetValueBase(Value(1.0f)), InvalidCastException);
  numbers.SetValueBase(Value());
  EXPECT_EQ(numbers.Value, std::nullopt);

  // Null text elements are dropped, as the wire drops them.
  PrimitiveContract<std::string[]> texts(std::vector<std::optional<std::string>>{"a", std::nullopt, "b"});
  // Three elements go in and two come out, so positions in the boxed list can differ from those in
  // the contract.
  EXPECT_EQ(texts.ValueBase().Get<std::vector<std::string>>(), (std::vector<std::string>{"a", "b"}));
  texts.SetValueBase(Value(std::vector<std::string>{"c"}));
  // The boxed list has plain strings, and each becomes a present optional in the contract.
  EXPECT_EQ(texts.Value, (std::vector<std::optional<std::string>>{"c"}));

  // The kinds whose lists are not the registry's own primitives box too.
  PrimitiveContract<char16_t[]> units(std::vector<char16_t>{u'x'});
  EXPECT_EQ(units.ValueBase().Get<std::vector<char16_t>>(), std::vector<char16_t>{u'x'});
  PrimitiveContract<Guid[]> ids(std::vector<Guid>{Guid()});
  EXPECT_EQ(ids.ValueBase().Get<std::vector<Guid>>(), std::vector<Guid>{Guid()});
  auto vector = std::make_shared<PersistentVector4<Guid>>();
  PrimitiveContract<PersistentVector4<Guid>[]> vectors;
  vectors.SetValueBase(Value(std::vector<std::shared_ptr<PersistentVector4<Guid>>>{vector}));
  // Equal here means the same shared pointers, so the list is taken over without cloning its
  // records.
  EXPECT_EQ(vectors.Value, (std::vector<std::shared_ptr<PersistentVector4<Guid>>>{vector}));
}

}  // namespace
}  // namespace Arbelt::QvSL
