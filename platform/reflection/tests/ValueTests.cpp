// Boxed values, construction, list views and text conversion.

#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

#include "platform/engine/Vector3.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/ListView.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TextConversion.h"
#include "platform/reflection/tests/TestTypes.h"

namespace ReflectionTests {
namespace {

using namespace Reflection;

class ValueTest : public ::testing::Test {
 protected:
  // Each test needs the types registered, because boxing, creation and conversion all look up a
  // TypeInfo.
  void SetUp() override { RegisterTestTypes(); }
};

TEST_F(ValueTest, EqualityAndHashAgree) {
  EXPECT_EQ(Value(), Value());
  EXPECT_EQ(Value(3), Value(3));
  EXPECT_NE(Value(3), Value(3.0f));  // different types
  EXPECT_NE(Value(3), Value());
  // A C string literal is boxed as std::string, so both spellings give equal values.
  EXPECT_EQ(Value("id"), Value(std::string("id")));
  EXPECT_EQ(Value(Inner{1, 2}), Value(Inner{1, 2}));
  EXPECT_NE(Value(Inner{1, 2}), Value(Inner{1, 3}));
  auto a = std::make_shared<Bolt>();
  EXPECT_EQ(Value(a), Value(a));
  EXPECT_NE(Value(a), Value(std::make_shared<Bolt>()));  // identity, not contents

  // Set lookup needs hash and equality to agree. Each probe is built anew, apart from the shared
  // Bolt, which is found by identity; the empty Value is a valid key too.
  std::unordered_set<Value> keys{Value(1), Value("one"), Value(Inner{1, 1}), Value(a), Value()};
  for (const Value& probe : {Value(1), Value("one"), Value(Inner{1, 1}), Value(a), Value()})
    EXPECT_EQ(keys.count(probe), 1u) << probe.ToText();
  // Vectors compare with a tolerance; the hash must still agree.
  EXPECT_EQ(Value(VornEngine::Vector3{1, 2, 3}).Hash(), Value(VornEngine::Vector3{1, 2, 3.000001f}).Hash());
}

TEST_F(ValueTest, CopiesOwnTheirValueTypes) {
  Value original(Outer{});
  Value copy = original;
  // As returns a pointer into the box's own storage, so this write changes the copy and leaves the
  // original's b at 0.
  copy.As<Outer>()->inner.b = 9;
  EXPECT_EQ(original.Get<Outer>().inner.b, 0);
  // Inner is the first member of Outer, but a box yields its own type and not a part of it.
  EXPECT_THROW(original.Get<Inner>(), VornEngine::InvalidCastException);
  EXPECT_EQ(original.As<Inner>(), nullptr);
}

TEST_F(ValueTest, ToFloatAndToText) {
  EXPECT_EQ(Value(3).ToFloat(), 3.0f);
  EXPECT_EQ(Value(true).ToFloat(), 1.0f);
  // An enum converts through its underlying number, and Green is 5.
  EXPECT_EQ(Value(Colour::Green).ToFloat(), 5.0f);
  // ToFloat converts numbers, bools and enums; it doesn't parse text, and an empty Value isn't
  // read as zero.
  EXPECT_THROW(Value("3").ToFloat(), VornEngine::InvalidCastException);
  EXPECT_THROW(Value().ToFloat(), VornEngine::InvalidCastException);

  struct Case {
    Value value;
    std::string text;
  };
  // Floats print with the fewest digits that read back the same, switching to an exponent for very
  // large or small ones: 0.0001 stays plain, 1e-5 becomes "1E-05". An object prints its type name.
  // 0xD800 is half of a surrogate pair and no character by itself, so the replacement character is
  // printed.
  const Case cases[] = {
      {Value(0.1f), "0.1"},
      {Value(100000.0f), "100000"},
      {Value(1e15f), "1E+15"},
      {Value(1e-5f), "1E-05"},
      {Value(0.0001f), "0.0001"},
      {Value(-2.5f), "-2.5"},
      {Value(std::numeric_limits<float>::max()), "3.4028235E+38"},
      {Value(0.1), "0.1"},
      {Value(-42), "-42"},
      {Value(false), "false"},
      {Value("as is"), "as is"},
      {Value(Colour::Red), "Red"},
      {Value(), ""},
      {Value(std::make_shared<Bolt>()), "Tests.Parts.Bolt"},
      {Value(u'\u20ac'), "\u20ac"},
      {Value(char16_t{0xD800}), "\ufffd"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToText(), c.text);
  // Formatting followed by parsing has to restore exactly the same float, so the comparison uses
  // no tolerance.
  for (float f : {0.1f, 1.0f / 3.0f, 123456.79f, 1e-30f, 7e20f}) EXPECT_EQ(ParseFloat(FormatFloat(f)), f) << f;
}

TEST_F(ValueTest, CreateAndDefaults) {
  EXPECT_EQ(TypeOf<Inner>().Create(), Value(Inner{}));
  Value bolt = TypeOf<Bolt>().Create();
  EXPECT_EQ(bolt.Type(), &TypeOf<Bolt>());
  // The created box holds a Bolt, which can be viewed as its abstract base.
  EXPECT_NE(bolt.As<AbstractPart>(), nullptr);
  EXPECT_THROW(TypeOf<AbstractPart>().Create(), VornEngine::InvalidOperationException);  // no factory
  EXPECT_THROW(TypeOf<Exploding>().Create(), std::runtime_error);                        // the factory's own

  EXPECT_TRUE(TypeOf<Inner>().HasParameterlessConstructor());
  EXPECT_TRUE(TypeOf<Bolt>().HasParameterlessConstructor());
  EXPECT_FALSE(TypeOf<AbstractPart>().HasParameterlessConstructor());

  EXPECT_EQ(TypeOf<std::string>().GetDefault(), Value(""));
  EXPECT_EQ(TypeOf<int>().GetDefault(), Value(0));
  // An enum's default is its zero value, which is Red here.
  EXPECT_EQ(TypeOf<Colour>().GetDefault(), Value(Colour::Red));
  // Classes such as Bolt, and lists too, default to an empty Value rather than to a new object.
  EXPECT_TRUE(TypeOf<Bolt>().GetDefault().IsEmpty());
  EXPECT_TRUE(TypeOf<std::vector<float>>().GetDefault().IsEmpty());
}

TEST_F(ValueTest, ListViewOverArraysAndLists) {
  Value array = ListView::CreateArray(TypeOf<int>(), 2);
  EXPECT_EQ(array.Type(), &TypeOf<Array<int>>());
  ListView arrayView(array);
  EXPECT_TRUE(arrayView.IsArray());
  EXPECT_EQ(arrayView.Count(), 2);
  // The view writes through to the boxed array, and the element read back has the new value.
  arrayView.Set(1, Value(7));
  EXPECT_EQ(arrayView.Get(1), Value(7));
  // An array's length is fixed, so adding and removing are refused, while Set on an existing index
  // works.
  EXPECT_THROW(arrayView.Add(Value(1)), VornEngine::NotSupportedException);
  EXPECT_THROW(arrayView.RemoveAt(0), VornEngine::NotSupportedException);
  // Valid indexes run from 0 to Count() - 1, so 2 is already one past the end.
  EXPECT_THROW(arrayView.Get(2), VornEngine::ArgumentOutOfRangeException);
  EXPECT_THROW(arrayView.Get(-1), VornEngine::ArgumentOutOfRangeException);
  // Set requires the element type itself; a float isn't converted to int.
  EXPECT_THROW(arrayView.Set(0, Value(1.0f)), VornEngine::ArgumentException);

  Value list = ListView::CreateList(TypeOf<std::vector<std::string>>());
  ListView listView(list);
  EXPECT_EQ(&listView.ElementType(), &TypeOf<std::string>());
  listView.Add(Value("a"));
  listView.Add(Value("b"));
  listView.Add(Value("c"));
  listView.RemoveAt(1);
  EXPECT_EQ(list.Get<std::vector<std::string>>(), (std::vector<std::string>{"a", "c"}));

  Value copied = list;  // a copy of the list, not a second view of it
  // The temporary view edits the box it was made from, so "d" remains in copied after the view is
  // gone.
  ListView(copied).Add(Value("d"));
  EXPECT_EQ(ListView(list).Count(), 2);
  EXPECT_EQ(ListView(copied).Count(), 3);

  Value notAList(3);
  EXPECT_THROW(ListView{notAList}, VornEngine::ArgumentException);
  // RegisterTestTypes registers no array of Inner, and CreateArray throws instead of making up the
  // type.
  EXPECT_THROW(ListView::CreateArray(TypeOf<Inner>(), 1), VornEngine::InvalidOperationException);
}

TEST_F(ValueTest, TryConvertTable) {
  struct Case {
    const char* text;
    const TypeInfo* type;
    bool converts;
    Value expected;
  };
  // Surrounding spaces and a leading plus are accepted, and enum and bool names ignore case. A
  // float may contain thousands commas, and one too small to represent becomes 0. Enums also
  // accept their number, so "6" is Blue, and flags accept a list: Center, top is 1 | 2 = 3.
  const Case cases[] = {
      {" 12 ", &TypeOf<int>(), true, Value(12)},
      {"+12", &TypeOf<int>(), true, Value(12)},
      {"-2147483648", &TypeOf<int>(), true, Value(std::numeric_limits<int>::min())},
      {"1.5e3", &TypeOf<float>(), true, Value(1500.0f)},
      {" -.25 ", &TypeOf<float>(), true, Value(-0.25f)},
      {"1,000", &TypeOf<float>(), true, Value(1000.0f)},
      {"1e-50", &TypeOf<float>(), true, Value(0.0f)},
      {"0.1", &TypeOf<double>(), true, Value(0.1)},
      {"TRUE", &TypeOf<bool>(), true, Value(true)},
      {"text", &TypeOf<std::string>(), true, Value("text")},
      {"green", &TypeOf<Colour>(), true, Value(Colour::Green)},
      {"6", &TypeOf<Colour>(), true, Value(Colour::Blue)},
      {"Center, top", &TypeOf<Pivot>(), true, Value(static_cast<Pivot>(3))},
      {"1,2", &TypeOf<Inner>(), false, Value(Inner{})},  // no converter: the default
      {"x", &TypeOf<Bolt>(), false, Value()},
      {"q", &TypeOf<char16_t>(), true, Value(u'q')},
      {"\u00e9", &TypeOf<char16_t>(), true, Value(u'\u00e9')},
      {"\u20ac", &TypeOf<char16_t>(), true, Value(u'\u20ac')},
  };
  for (const Case& c : cases) {
    // Starting from 99 proves that out is overwritten even when TryConvert returns false.
    Value out(99);
    EXPECT_EQ(TryConvert(c.text, *c.type, out), c.converts) << c.text;
    EXPECT_EQ(out, c.expected) << c.text;
  }

  struct Failure {
    const char* text;
    const TypeInfo* type;
    bool overflow;
  };
  // Unlike a missing converter, which returns false, bad text throws. Well-formed numbers outside
  // the range count as overflow: 2147483648 is one more than the largest int, and -1 lies below
  // the range of uint8_t. Other bad text is a format error, including an incomplete UTF-8 sequence
  // and a character that needs two UTF-16 units, which can't fit one char16_t.
  const Failure failures[] = {
      {"12x", &TypeOf<int>(), false},      {"1,000", &TypeOf<int>(), false}, {"", &TypeOf<int>(), false},
      {"1.5", &TypeOf<int>(), false},      {"2147483648", &TypeOf<int>(), true},
      {"-1", &TypeOf<std::uint8_t>(), true}, {"1e39", &TypeOf<float>(), true}, {"inf", &TypeOf<float>(), false},
      {"1e", &TypeOf<float>(), false},     {"yes", &TypeOf<bool>(), false},  {"Purple", &TypeOf<Colour>(), false},
      {"", &TypeOf<char16_t>(), false},    {"ab", &TypeOf<char16_t>(), false}, {"\xc3", &TypeOf<char16_t>(), false},
      {"\xf0\x9f\x99\x82", &TypeOf<char16_t>(), false},
  };
  for (const Failure& f : failures) {
    Value out;
    if (f.overflow) {
      EXPECT_THROW(TryConvert(f.text, *f.type, out), VornEngine::OverflowException) << f.text;
    } else {
      EXPECT_THROW(TryConvert(f.text, *f.type, out), VornEngine::FormatException) << f.text;
    }
  }
}

}  // namespace
}  // namespace ReflectionTests
