/*
 * Feeds literal JSON texts to JsonReader::Read and checks either the tree that comes back or the
 * exception and its message. Nodes are reached from the document's Root through Find, Required, At
 * or an index, and each can give its path. Syntax faults surface in Read itself, with line and
 * column. Type and range faults surface later, when an As call asks a node for a value, so those
 * tests read the document first and expect the exception from the node.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/formats/JsonReader.h"
#include "platform/formats/tests/MessageOf.h"

namespace {

using Formats::JsonKind;
using Formats::JsonNode;
using Formats::JsonReader;
using Formats::Testing::MessageOf;

TEST(JsonReaderTest, KeepsMemberOrderNamesAndRawNumbers) {
  auto document = JsonReader::Read(R"({"b":1.50,"a":[true,false,null,"x\u00e9\n"],"c":{},"d":-0.0,"e":1E-05})");
  auto root = document.Root();
  ASSERT_EQ(root.Size(), 5u);
  EXPECT_EQ(root[0].Name(), "b");
  EXPECT_EQ(root[1].Name(), "a");
  // The raw text keeps the trailing zero, which the float value cannot show.
  EXPECT_EQ(root[0].RawNumber(), "1.50");
  EXPECT_EQ(root[0].AsFloat(), 1.5f);
  auto a = root[1];
  ASSERT_EQ(a.Size(), 4u);
  EXPECT_TRUE(a[0].AsBool());
  EXPECT_FALSE(a[1].AsBool());
  EXPECT_TRUE(a[2].IsNull());
  EXPECT_EQ(a[3].AsString(), "x\xC3\xA9\n");
  EXPECT_TRUE(root[2].IsObject());
  EXPECT_EQ(root[2].Size(), 0u);
  // -0.0 compares equal to 0.0, so only the sign bit shows that the minus survived.
  EXPECT_TRUE(std::signbit(root[3].AsFloat()));
  EXPECT_EQ(root[4].AsFloat(), 1e-5f);
}

TEST(JsonReaderTest, FindIgnoresCaseButPrefersTheExactName) {
  auto document = JsonReader::Read(R"({"NAME":1,"name":2,"Other":3,"unknown":{"deep":[1]}})");
  auto root = document.Root();
  EXPECT_EQ(root.Find("name")->AsInt32(), 2);   // exact case wins over an earlier case match
  EXPECT_EQ(root.Find("Name")->AsInt32(), 1);   // else the first match
  EXPECT_EQ(root.Find("OTHER")->AsInt32(), 3);
  EXPECT_FALSE(root.Find("missing"));
  EXPECT_FALSE(root[0].Find("x"));             // not an object
  // The missing member has no node of its own, so the message has to join its name to the path of
  // the object that was asked.
  EXPECT_NE(MessageOf<VornEngine::FormatException>([&] { root.Find("unknown")->Required("Positions"); })
                .find("unknown.Positions"),
            std::string::npos);
}

TEST(JsonReaderTest, EmptyTextAndBomAreAccepted) {
  // Text with nothing but whitespace reads as null instead of failing. EF BB BF is the UTF-8 byte
  // order mark, skipped at the start with or without a value behind it.
  for (const char* text : {"", "  \n\t\r ", "null", "\xEF\xBB\xBF", "\xEF\xBB\xBF null "}) {
    EXPECT_TRUE(JsonReader::Read(text).Root().IsNull()) << text;
  }
  EXPECT_EQ(JsonReader::Read("\xEF\xBB\xBF{\"a\":1}").Root().Find("a")->AsInt32(), 1);
  EXPECT_EQ(JsonReader::Read(" 42 ").Root().AsInt32(), 42);
  EXPECT_EQ(JsonReader::Read("\"s\"").Root().AsString(), "s");
}

TEST(JsonReaderTest, IntegersMustBeIntegralAndInRange) {
  // The value decides, not the spelling: 3.0 and 1E+02 read as 3 and 100. A fraction gives
  // FormatException and a value out of range OverflowException. 2147483648 is one past the largest
  // int32, so it fails there but reads as int64; 9223372036854775808 is one past the largest
  // int64.
  auto document = JsonReader::Read(R"([3,-7,3.0,1E+02,2147483647,-2147483648,2147483648,1.5,9223372036854775808,1e300])");
  auto root = document.Root();
  EXPECT_EQ(root[0].AsInt32(), 3);
  EXPECT_EQ(root[1].AsInt32(), -7);
  EXPECT_EQ(root[2].AsInt32(), 3);
  EXPECT_EQ(root[3].AsInt32(), 100);
  EXPECT_EQ(root[4].AsInt32(), 2147483647);
  EXPECT_EQ(root[5].AsInt32(), -2147483648);
  EXPECT_THROW(root[6].AsInt32(), VornEngine::OverflowException);
  EXPECT_EQ(root[6].AsInt64(), 2147483648);
  EXPECT_THROW(root[7].AsInt32(), VornEngine::FormatException);
  EXPECT_THROW(root[8].AsInt64(), VornEngine::OverflowException);
  EXPECT_THROW(root[9].AsInt64(), VornEngine::OverflowException);
}

TEST(JsonReaderTest, FloatsOutsideTheRangeOverflowOrReadAsZero) {
  // Too large throws, too small reads as zero with its sign kept. 1e39 is past the largest float,
  // about 3.4e38, but fits a double; -1e-50 is far below the smallest float subnormal, about
  // 1.4e-45.
  auto document = JsonReader::Read(R"([1e39,-1e-50,1e-5000,1e99999])");
  auto root = document.Root();
  EXPECT_THROW(root[0].AsFloat(), VornEngine::OverflowException);
  EXPECT_EQ(root[0].AsDouble(), 1e39);
  EXPECT_EQ(root[1].AsFloat(), 0.0f);
  EXPECT_TRUE(std::signbit(root[1].AsFloat()));
  EXPECT_EQ(root[2].AsDouble(), 0.0);
  EXPECT_THROW(root[3].AsDouble(), VornEngine::OverflowException);
}

TEST(JsonReaderTest, TypeErrorsNameTheMemberPath) {
  auto document = JsonReader::Read(R"({"State":{"Cube~1":{"Positions":[{},{},{},{"x":"one"}]}}})");
  // Three empty objects come first, so the index in the path must be 3. The ~ in the name must
  // appear in the path as it is, without an escape.
  auto x = document.Root().Find("State")->Find("Cube~1")->Find("Positions")->At(3).Find("x");
  std::string message = MessageOf<VornEngine::FormatException>([&] { x->AsFloat(); });
  EXPECT_NE(message.find("State.Cube~1.Positions[3].x"), std::string::npos) << message;
  EXPECT_NE(message.find("found a string"), std::string::npos) << message;
  // The root's path is empty, so the message needs words in its place.
  EXPECT_NE(MessageOf<VornEngine::FormatException>([&] { document.Root().AsString(); }).find("the root"),
            std::string::npos);
  EXPECT_THROW(document.Root().At(1), VornEngine::ArgumentOutOfRangeException);
}

TEST(JsonReaderTest, SyntaxErrorsGiveLineAndColumn) {
  struct Case {
    const char* name;
    std::string text;
    const char* where;
  };
  const Case cases[] = {
      {"truncated object", "{\"a\":1,\n\"b\":", "line 2"},
      {"truncated array", "[1,2", "line 1"},
      {"missing comma", "{\"a\":1\n  \"b\":2}", "line 2"},
      {"trailing comma", "[1,2,]", "line 1"},
      {"single quotes", "{'a':1}", "line 1"},
      {"leading zero", "[01]", "line 1, column 2"},
      {"bare point", "[1.]", "line 1, column 2"},
      {"plus sign", "[+1]", "line 1"},
      {"not a literal", "[nul]", "line 1"},
      {"second value", "{} {}", "line 1, column 4"},
      {"second root number", "1 2", "line 1, column 3"},
      {"invalid UTF-8 in a string", "[\"ok\",\n\"\xC3\x28\"]", "line 2, column 2"},
      {"invalid UTF-8 in a key", "{\"\xFF\":1}", "line 1, column 3"},
      {"lone surrogate escape", "[\"\\ud800\"]", "line 1"},
      {"control character in a string", "[\"a\x01\"]", "line 1"},
      {"comment", "[1] // no", "line 1"},
  };
  for (const Case& c : cases) {
    std::string message = MessageOf<VornEngine::FormatException>([&] {
      auto document = JsonReader::Read(c.text);
    });
    EXPECT_NE(message.find(c.where), std::string::npos) << c.name << ": " << message;
  }
}

TEST(JsonReaderTest, ATextPastTheInputLimitIsRefusedUnread) {
  // A 0 padded with spaces to exactly the limit is valid, which shows that the limit is inclusive.
  // The byte added afterwards is one more space, so only the size can be the reason for the
  // refusal.
  std::string text(JsonReader::MAX_INPUT_BYTES, ' ');
  text.front() = '0';
  EXPECT_EQ(JsonReader::Read(text).Root().AsInt32(), 0);
  text += ' ';
  std::string message = MessageOf<VornEngine::InvalidDataException>([&] { JsonReader::Read(text); });
  EXPECT_NE(message.find("larger than the 67108864"), std::string::npos) << message;
}

TEST(JsonReaderTest, NestingIsLimitedTo512) {
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_EQ(JsonReader::Read(nested(512)).Root().Kind(), JsonKind::Array);
  std::string message = MessageOf<VornEngine::FormatException>([&] { JsonReader::Read(nested(513)); });
  EXPECT_NE(message.find("deeper than 512"), std::string::npos) << message;
  // Far past the limit and never closed: this must end in an exception and not exhaust the stack.
  EXPECT_THROW(JsonReader::Read(std::string(100000, '[')), VornEngine::FormatException);
  std::string objects;
  // Objects count towards the depth as arrays do; this text is well formed and is refused for its
  // 600 levels alone.
  for (int i = 0; i < 600; ++i) objects += "{\"a\":";
  objects += "1" + std::string(600, '}');
  EXPECT_THROW(JsonReader::Read(objects), VornEngine::FormatException);
}

TEST(JsonReaderTest, NestedPathsSurviveTheFlatTable) {
  // Siblings after a deep subtree keep their own positions and parents.
  auto document = JsonReader::Read(R"({"a":[[1,[2,3]],{"b":[4]}],"c":{"d":[5,{"e":6}]}})");
  auto root = document.Root();
  // Element 0 of a is [1,[2,3]], its element 1 is [2,3], and element 1 of that is the 3. The next
  // path starts behind this subtree, so a wrong step over it would show there.
  EXPECT_EQ(root.Find("a")->At(0).At(1).At(1).Path(), "a[0][1][1]");
  EXPECT_EQ(root.Find("a")->At(1).Find("b")->At(0).Path(), "a[1].b[0]");
  EXPECT_EQ(root.Find("c")->Find("d")->At(1).Find("e")->Path(), "c.d[1].e");
  EXPECT_EQ(root.Find("c")->Find("d")->At(1).Find("e")->AsInt32(), 6);
  EXPECT_EQ(root.Path(), "");
}

TEST(JsonReaderTest, BracketsAndCommasInStringsAreNotStructure) {
  // The table is sized from a first count of each container's values; text inside strings must not count.
  auto document = JsonReader::Read(R"( {"a]," : ["x\"],[{", [ ], { } , "\\"], "b":{"c,}":[1,2,3]} } )");
  auto root = document.Root();
  ASSERT_EQ(root.Size(), 2u);
  EXPECT_EQ(root[0].Name(), "a],");
  // Counting the comma or the brackets inside the first string would give a different size.
  ASSERT_EQ(root[0].Size(), 4u);
  EXPECT_EQ(root[0][0].AsString(), "x\"],[{");
  EXPECT_EQ(root[0][1].Size(), 0u);
  EXPECT_EQ(root[0][2].Size(), 0u);
  // The JSON text holds two backslashes: the first escapes the second, so the quote after them
  // closes the string. Taking that quote as escaped would swallow the members that follow.
  EXPECT_EQ(root[0][3].AsString(), "\\");
  // Names enter the path unquoted, even when they hold a comma or a brace.
  EXPECT_EQ(root.Find("b")->Find("c,}")->At(2).Path(), "b.c,}[2]");
  EXPECT_THROW(JsonReader::Read("[1 2]"), VornEngine::FormatException);
  EXPECT_THROW(JsonReader::Read("[1,]"), VornEngine::FormatException);
  EXPECT_THROW(JsonReader::Read("[\"a\",\"b]"), VornEngine::FormatException);
}

TEST(JsonReaderTest, EachFaultAtTheEndOfTheTextIsNamedThere) {
  struct Case {
    std::string text;
    const char* message;
  };
  // An early end is reported one past the last byte: [1, has three, so column 4. An unclosed
  // string outranks faults inside it: a stray C3 without a closing quote is reported at the end,
  // column 4, but with the quote at the byte itself, column 3. The same 1e is a malformed number
  // at the root and an early end inside an open array.
  const Case cases[] = {
      {"[1,", "column 4: JSON document ended early in the middle of an object or array."},
      {"{\"a\"", "column 5: JSON document ended early"},
      {"{\"a\":", "column 6: JSON document ended early"},
      {"{\"a\":1", "column 7: JSON document ended early"},
      {"[[]", "column 4: The JSON document has an improper structure"},
      {"[\"abc", "column 6: A string is opened, but never closed."},
      {"[\"\\", "column 4: A string is opened, but never closed."},
      {"\"\\u12", "column 6: A string is opened, but never closed."},
      {"\"\\u12\"", "column 7: Problem while parsing a string."},
      {"\"\\ud800\"", "column 9: Problem while parsing a string."},
      {"[\"a\xC3\"]", "column 4: invalid UTF-8."},
      {"\"a\xC3", "column 4: A string is opened, but never closed."},
      {"\"a\xC3\"", "column 3: invalid UTF-8."},
      {"\"a\t\"", "column 1: Within strings, some characters must be escaped"},
      {"tru", "column 1: The JSON element does not have the requested type."},
      {"nul", "column 1: malformed literal."},
      {"[1e", "column 4: JSON document ended early"},
      {"1e", "column 1: malformed number."},
      {"-", "column 1: malformed number."},
      {"12x", "column 1: malformed number."},
      {"true x", "column 6: unexpected text after the value."},
      {"falsex", "column 1: The JSON element does not have the requested type."},
      {"[] ]", "column 4: unexpected text after the value."},
      {"[]x", "column 4: JSON document ended early"},
      {"0 0", "column 3: unexpected text after the value."},
  };
  for (const Case& c : cases) {
    const std::string message = MessageOf<VornEngine::FormatException>([&] { JsonReader::Read(c.text); });
    EXPECT_NE(message.find(std::string("line 1, ") + c.message), std::string::npos) << c.text << ": " << message;
  }
  // At the root a number or literal may run right up to the end of the text, with no delimiter
  // behind it.
  EXPECT_EQ(JsonReader::Read("12").Root().RawNumber(), "12");
  EXPECT_FALSE(JsonReader::Read("false").Root().AsBool());
}

TEST(JsonReaderTest, DeepNestingAtTheLimitKeepsItsSiblingsAndPaths) {
  // 256 objects and 256 arrays in turn: the innermost value sits at the limit, and values follow each level.
  std::string text;
  // Each turn opens an object and an array, so 256 turns use up all 512 levels. The 7 is a scalar
  // and adds none.
  for (int i = 0; i < 256; ++i) text += "{\"o\":[";
  text += "7";
  // Closing runs from the inside out: the innermost object gets 0 and the root gets 255, which is
  // why the walk inwards below expects 255 - i.
  for (int i = 0; i < 256; ++i) text += "],\"after\":" + std::to_string(i) + "}";
  auto document = JsonReader::Read(text);
  JsonNode node = document.Root();
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(node.Size(), 2u);
    EXPECT_EQ(node.Required("after").AsInt32(), 255 - i);
    node = node.Required("o").At(0);
  }
  EXPECT_EQ(node.AsInt32(), 7);
  std::string path;
  // Only the first name goes without a dot: o[0].o[0].o[0] and so on.
  for (int i = 0; i < 256; ++i) path += i == 0 ? "o[0]" : ".o[0]";
  EXPECT_EQ(node.Path(), path);
  EXPECT_EQ(document.Root().Required("o").At(0).Required("after").Path(), "o[0].after");

  std::string deeper = text;
  // An empty array in place of the 7 opens level 513 at the same offset. The first 7 in the text
  // is the innermost value, as the numbers after it come later. The text has no line break, so the
  // expected column is that offset plus 1.
  deeper.replace(deeper.find('7'), 1, "[]");
  const std::string message = MessageOf<VornEngine::FormatException>([&] { JsonReader::Read(deeper); });
  EXPECT_NE(message.find("column " + std::to_string(text.find('7') + 1) + ": nesting deeper than 512"),
            std::string::npos)
      << message;
}

TEST(JsonReaderTest, PathsSkipEmptyContainersAndScalarsBesideThem) {
  auto document = JsonReader::Read(R"({"a":[[],1,{"b":[]},[2,{"c":3}],"s"],"d":{},"e":[[[]],[[4]]]})");
  auto root = document.Root();
  // An empty array still takes an index: [] is a[0], 1 is a[1] and {"b":[]} is a[2], which makes
  // [2,{"c":3}] a[3].
  EXPECT_EQ(root.Find("a")->At(3).At(1).Find("c")->Path(), "a[3][1].c");
  EXPECT_EQ(root.Find("a")->At(2).Find("b")->Path(), "a[2].b");
  EXPECT_EQ(root.Find("a")->At(4).Path(), "a[4]");
  // e[0] is [[]], which holds a container but no scalar; the 4 sits three levels down in its
  // sibling, [[4]].
  EXPECT_EQ(root.Find("e")->At(1).At(0).At(0).Path(), "e[1][0][0]");
  EXPECT_EQ(root.Find("e")->At(1).At(0).At(0).AsInt32(), 4);
  EXPECT_EQ(root.Find("d")->Path(), "d");
}

TEST(JsonReaderTest, EscapesAndSurrogatePairsAreUnescaped) {
  auto document = JsonReader::Read(
      R"({"a\u0062":"\uD83D\uDE00\u00e9\u20AC","n\/":"x\u0000y","q":"\"\\\/\b\f\n\r\t","\ud834\udd1e":true})");
  auto root = document.Root();
  EXPECT_EQ(root[0].Name(), "ab");
  EXPECT_EQ(root.Find("AB")->AsString(), "\xF0\x9F\x98\x80\xC3\xA9\xE2\x82\xAC");
  // The length is given because a string_view made from the bare literal would end at the zero
  // character.
  EXPECT_EQ(root.Find("n/")->AsString(), std::string_view("x\0y", 3));
  EXPECT_EQ(root.Find("q")->AsString(), "\"\\/\b\f\n\r\t");
  EXPECT_EQ(root[3].Name(), "\xF0\x9D\x84\x9E");
  // In turn: a high surrogate alone, one followed by an ordinary character, a pair in the wrong
  // order, a high surrogate before another escape, a digit that is not hexadecimal, an unknown
  // escape, and a capital U.
  for (const char* text : {R"(["\ud800"])", R"(["\ud800\u0041"])", R"(["\udc00\ud800"])", R"(["\ud800\n"])",
                           R"(["\u12G4"])", R"(["\x"])", R"(["\U00e9"])"}) {
    const std::string message = MessageOf<VornEngine::FormatException>([&] { JsonReader::Read(text); });
    EXPECT_NE(message.find("Problem while parsing a string"), std::string::npos) << text << ": " << message;
  }
}

TEST(JsonReaderTest, NumbersAtTheirEdges) {
  auto document =
      JsonReader::Read("[-0,0,0.0e-0,-9223372036854775808,9223372036854775807,1E+308,4.9e-324,1.5E-45,0e5,-1.0E+2]");
  auto root = document.Root();
  EXPECT_TRUE(std::signbit(root[0].AsDouble()));
  EXPECT_EQ(root[2].RawNumber(), "0.0e-0");
  // The smallest int64 has no positive counterpart, so a reader that parsed the digits as int64
  // and then negated them would overflow.
  EXPECT_EQ(root[3].AsInt64(), INT64_MIN);
  EXPECT_EQ(root[4].AsInt64(), INT64_MAX);
  EXPECT_EQ(root[5].AsDouble(), 1e308);
  // The smallest double subnormal; the next value rounds to the smallest float subnormal. Neither
  // may be taken for an underflow to zero.
  EXPECT_EQ(root[6].AsDouble(), 4.9e-324);
  EXPECT_EQ(root[7].AsFloat(), 1.5e-45f);
  EXPECT_EQ(root[8].AsInt32(), 0);
  EXPECT_EQ(root[9].AsInt32(), -100);
  for (const char* text : {"[-]", "[--1]", "[-01]", "[00]", "[1.]", "[1.e5]", "[1e]", "[1e+]", "[1E-x]", "[1.5.2]",
                           "[1e5.0]", "[0x1]", "[1f]", "[-a]", "[1\"a\"]"}) {
    const std::string message = MessageOf<VornEngine::FormatException>([&] { JsonReader::Read(text); });
    EXPECT_NE(message.find("column 2: malformed number"), std::string::npos) << text << ": " << message;
  }
  // These begin with a character that starts no JSON value, so the structure is at fault. The
  // texts above begin with a digit or a minus and are therefore judged as numbers.
  for (const char* text : {"[.5]", "[+1]", "[Infinity]", "[NaN]"}) {
    const std::string message = MessageOf<VornEngine::FormatException>([&] { JsonReader::Read(text); });
    EXPECT_NE(message.find("column 2: The JSON document has an improper structure"), std::string::npos)
        << text << ": " << message;
  }
}

TEST(JsonReaderTest, DuplicateNamesAreAllKeptInOrder) {
  auto document = JsonReader::Read(R"({"a":1,"A":2,"a":3,"b":{"x":1,"x":[2]}})");
  auto root = document.Root();
  ASSERT_EQ(root.Size(), 4u);
  EXPECT_EQ(root[2].Name(), "a");
  EXPECT_EQ(root[2].AsInt32(), 3);
  // Index access above reaches the later duplicate, which a search by name does not.
  EXPECT_EQ(root.Find("a")->AsInt32(), 1);  // the first exact match
  EXPECT_EQ(root.Find("A")->AsInt32(), 2);
  EXPECT_TRUE(root.Find("b")->Find("x")->IsNumber());
  // A path is made of names, so both members called x share the path b.x.
  EXPECT_EQ(root.Find("b")->At(1).Path(), "b.x");
}

TEST(JsonReaderTest, ReadsBase64Bytes) {
  auto document = JsonReader::Read(R"({"Texture":"Zm9v\nYmE=","Bad":"Zm9v!"})");
  // The JSON escape puts a real line break into the Base64 text, and decoding skips it: Zm9v gives
  // foo and YmE= gives ba. The ! in the other member is outside the alphabet and must be refused.
  EXPECT_EQ(document.Root().Find("texture")->AsBytes(), (std::vector<std::uint8_t>{'f', 'o', 'o', 'b', 'a'}));
  std::string message = MessageOf<VornEngine::FormatException>([&] { document.Root().Find("Bad")->AsBytes(); });
  EXPECT_NE(message.find("Bad"), std::string::npos) << message;
}

}  // namespace
