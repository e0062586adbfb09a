#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>

#include "platform/engine/Exceptions.h"
#include "platform/formats/JsonReader.h"
#include "platform/formats/tests/MessageOf.h"
#include "platform/formats/JsonStreamReader.h"

namespace {

using Formats::JsonKind;
using Formats::JsonStreamReader;
using Formats::JsonStreamValue;

using Formats::Testing::MessageOf;

// The value in a short form that shows what was read: numbers as floats, names and strings as they are.
std::string Echo(JsonStreamValue& value) {
  std::string text;
  switch (value.Kind()) {
    case JsonKind::Null: return "null";
    case JsonKind::Bool: return value.AsBool() ? "true" : "false";
    case JsonKind::Number: return std::to_string(value.AsFloat());
    case JsonKind::String: return "'" + std::string(value.AsString()) + "'";
    case JsonKind::Array:
      value.ForEachItem([&](JsonStreamValue& item) { text += (text.empty() ? "" : ",") + Echo(item); });
      return "[" + text + "]";
    case JsonKind::Object:
      value.ForEachMember([&](std::string_view name, JsonStreamValue& member) {
        text += (text.empty() ? "" : ",") + std::string(name) + ":" + Echo(member);
      });
      return "{" + text + "}";
  }
  return text;
}

std::string EchoOf(std::string_view text) {
  std::string echo;
  JsonStreamReader::Read(text, [&](JsonStreamValue& root) { echo = Echo(root); });
  return echo;
}

TEST(JsonStreamReaderTest, ReadsEveryKindInTextOrder) {
  EXPECT_EQ(EchoOf(R"({"b":1.5,"a":[true,false,null,"x\u00e9\n"],"c":{},"d":[],"k\"ey":-2})"),
            "{b:1.500000,a:[true,false,null,'x\xC3\xA9\n'],c:{},d:[],k\"ey:-2.000000}");
  for (const char* text : {"", "  \n\t\r ", "null", "\xEF\xBB\xBF", "\xEF\xBB\xBF null "}) {
    EXPECT_EQ(EchoOf(text), "null") << text;
  }
  EXPECT_EQ(EchoOf("\xEF\xBB\xBF{\"a\":1}"), "{a:1.000000}");
  EXPECT_EQ(EchoOf(" 42 "), "42.000000");
  EXPECT_EQ(EchoOf("\"s\""), "'s'");
}

TEST(JsonStreamReaderTest, FieldsIgnoreCaseAndPreferTheExactName) {
  static constexpr std::string_view NAMES[] = {"name", "Other"};
  struct Case {
    const char* text;
    std::string read;  // name=value for each field read, in order
  };
  const Case cases[] = {
      {R"({"name":1})", "0=1"},
      {R"({"NAME":1,"name":2})", "0=1 0=2"},      // the exact name comes last and wins
      {R"({"name":2,"NAME":1})", "0=2"},          // an exact name read first keeps its value
      {R"({"NAME":1,"Name":2})", "0=1"},          // else the first match
      {R"({"other":3,"unknown":{"deep":[1,{"x":"y"}]},"name":4})", "1=3 0=4"},  // any order, unknown skipped
      {R"({"name":1,"name":2})", "0=1"},          // a repeated exact name: the first
      {R"({"name":1,"Other":2,"other":3,"NAME":4})", "0=1 1=2"},  // in the record's order, then other cases
  };
  for (const Case& c : cases) {
    std::string read;
    JsonStreamReader::Read(c.text, [&](JsonStreamValue& root) {
      root.ForEachField(NAMES, [&](std::size_t field, JsonStreamValue& value) {
        read += (read.empty() ? "" : " ") + std::to_string(field) + "=" + std::to_string(value.AsInt32());
      });
    });
    EXPECT_EQ(read, c.read) << c.text;
  }
}

// A record of floats read in one call reads, and fails, as one read member by member with ForEachField, at the root
// and below it.
TEST(JsonStreamReaderTest, FloatFieldsInOneCallReadAsFieldByField) {
  static constexpr std::string_view NAMES[] = {"x", "y", "z"};
  // The three values, or the message of what was thrown, reading v's value in one call or field by field.
  auto readFloats = [](const std::string& text, bool inOneCall) {
    auto read = [&](JsonStreamValue& value) {
      float values[] = {-1, -1, -1};
      if (inOneCall) {
        value.ReadFloatFields(NAMES, values, 9);
      } else {
        value.ForEachField(NAMES, [&](std::size_t field, JsonStreamValue& member) {
          values[field] = member.IsNull() ? 9 : member.AsFloat();
        });
      }
      return std::to_string(values[0]) + " " + std::to_string(values[1]) + " " + std::to_string(values[2]);
    };
    std::string result;
    try {
      JsonStreamReader::Read(text, [&](JsonStreamValue& root) {
        if (text.starts_with("{\"v\"")) {
          root.ForEachMember([&](std::string_view, JsonStreamValue& v) { result = read(v); });
        } else {
          result = read(root);
        }
      });
    } catch (const VornEngine::Exception& e) {
      result = e.what();
    }
    return result;
  };
  const std::string records[] = {
      R"({"x":1.5,"y":-2,"z":3e2})",
      R"({"z":0.1,"x":-0.0})",                        // any order, a member missing
      R"({"X":1,"x":null,"Y":2,"y":3})",              // other cases, then the exact name; null
      R"({"x":1,"x":2,"q":[1,{"r":"s"}],"y":1e-50})",  // repeated, unknown and tiny
      R"({})",
      R"({"x":"one"})",
      R"({"y":1e39})",
      R"({"x":01})",
      R"({"x":1,"y":[2]})",
      R"({"x":1,"q":[1,}]})",
      R"([1,2,3])",
      R"(3)",
  };
  for (const std::string& record : records) {
    for (const std::string& text : {record, R"({"v":)" + record + "}"}) {
      EXPECT_EQ(readFloats(text, true), readFloats(text, false)) << text;
    }
  }
  EXPECT_EQ(readFloats(R"({"v":{"y":2,"X":1,"x":null}})", true), "9.000000 2.000000 -1.000000");
}

// Each thread keeps its parser between reads; a read started while another is under way (a record reading a text
// of its own) must leave the outer read where it stands.
TEST(JsonStreamReaderTest, AReadInsideAnotherReadLeavesItWhereItStands) {
  std::string outer;
  std::string inner;
  JsonStreamReader::Read(R"({"a":[1,2,3],"b":"x"})", [&](JsonStreamValue& root) {
    root.ForEachMember([&](std::string_view name, JsonStreamValue& member) {
      outer += std::string(name) + "=" + Echo(member) + " ";
      inner += EchoOf(R"([4,{"c":5}])") + " ";
    });
  });
  EXPECT_EQ(outer, "a=[1.000000,2.000000,3.000000] b='x' ");
  EXPECT_EQ(inner, "[4.000000,{c:5.000000}] [4.000000,{c:5.000000}] ");
  EXPECT_EQ(EchoOf(R"({"after":true})"), "{after:true}");  // the thread's parser serves the next read
}

// The thread keeps the text's padded copy with its parser: each text read after longer ones (whose bytes still
// stand in the buffer past its end) reads as it does on a thread of its own, value or fault.
TEST(JsonStreamReaderTest, ATextReadAfterLongerOnesReadsAsOnAFreshThread) {
  std::string large = "[";
  for (int i = 0; i < 200000; ++i) large += std::to_string(i % 977) + ".25,";
  large += "1]";
  const std::string texts[] = {large, "[1,2,3,4,5,6,7,8,9]", "[1,2", "12", "1", "  ", "\"ab", "{\"a\":[1]}", "7e1", ""};
  auto outcome = [](const std::string& text) {
    try {
      return EchoOf(text);
    } catch (const VornEngine::FormatException& error) {
      return std::string("fault: ") + error.what();
    }
  };
  for (const std::string& text : texts) {
    std::string fresh;
    std::thread([&] { fresh = outcome(text); }).join();
    EXPECT_EQ(outcome(text), fresh) << text.substr(0, 40);
  }
  EXPECT_EQ(outcome("12"), "12.000000");
  EXPECT_EQ(outcome("[1,2"),
            "fault: JSON syntax error at line 1, column 5: JSON document ended early in the middle of an object or "
            "array.");
}

// Counted first, an array is still read whole after, at the root as inside a record; what is not an array is named.
TEST(JsonStreamReaderTest, AnArrayCountedBeforeItIsReadIsReadWhole) {
  for (const char* text : {R"([1,{"a":[2,3]},[],"x"])", R"({"list":[1,{"a":[2,3]},[],"x"]})"}) {
    std::size_t count = 0;
    std::string echo;
    JsonStreamReader::Read(text, [&](JsonStreamValue& root) {
      auto read = [&](JsonStreamValue& array) {
        count = array.CountItems();
        echo = Echo(array);
      };
      if (root.Kind() == JsonKind::Array) {
        read(root);
      } else {
        root.ForEachMember([&](std::string_view, JsonStreamValue& member) { read(member); });
      }
    });
    EXPECT_EQ(count, 4u) << text;
    EXPECT_EQ(echo, "[1.000000,{a:[2.000000,3.000000]},[],'x']") << text;
  }
  EXPECT_EQ(MessageOf<VornEngine::FormatException>([] {
              JsonStreamReader::Read(R"({"list":{}})", [](JsonStreamValue& root) {
                root.ForEachMember([](std::string_view, JsonStreamValue& member) { member.CountItems(); });
              });
            }),
            "Expected an array at list, found an object.");
}

TEST(JsonStreamReaderTest, ErrorsNameTheMemberPath) {
  using Read = std::function<void(JsonStreamValue&)>;
  const std::string text = R"({"State":{"Cube~1":{"Positions":[{},{},{},{"x":"one","y":1e39,"z":1.5}]}}})";
  // Reads State.Cube~1.Positions[3] with what, leaving the rest unread.
  auto atPosition3 = [&](const Read& what) {
    JsonStreamReader::Read(text, [&](JsonStreamValue& root) {
      root.ForEachMember([&](std::string_view, JsonStreamValue& state) {
        state.ForEachMember([&](std::string_view, JsonStreamValue& cube) {
          cube.ForEachMember([&](std::string_view, JsonStreamValue& positions) {
            std::size_t index = 0;
            positions.ForEachItem([&](JsonStreamValue& position) {
              if (index++ == 3) what(position);
            });
          });
        });
      });
    });
  };
  auto member = [&](std::string_view wanted, const Read& what) {
    return [=](JsonStreamValue& position) {
      position.ForEachMember([&](std::string_view name, JsonStreamValue& value) {
        if (name == wanted) what(value);
      });
    };
  };
  struct Case {
    const char* name;
    Read read;
    std::string message;
  };
  const Case cases[] = {
      {"a string as a float", member("x", [](JsonStreamValue& v) { v.AsFloat(); }),
       "Expected a number at State.Cube~1.Positions[3].x, found a string."},
      {"a float too large", member("y", [](JsonStreamValue& v) { v.AsFloat(); }),
       "The number 1e39 at State.Cube~1.Positions[3].y is too large."},
      {"a fraction as an integer", member("z", [](JsonStreamValue& v) { v.AsInt32(); }),
       "Expected an integer at State.Cube~1.Positions[3].z, found 1.5."},
      {"an object as an array", [](JsonStreamValue& v) { v.ForEachItem([](JsonStreamValue&) {}); },
       "Expected an array at State.Cube~1.Positions[3], found an object."},
      {"a caller's own kind", [](JsonStreamValue& v) { v.ExpectKind(JsonKind::String, "a name"); },
       "Expected a name at State.Cube~1.Positions[3], found an object."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageOf<VornEngine::Exception>([&] { atPosition3(c.read); }), c.message) << c.name;
  }
  EXPECT_NE(MessageOf<VornEngine::InvalidOperationException>(
                [&] { atPosition3(member("z", [](JsonStreamValue& v) { v.AsFloat(), v.AsFloat(); })); })
                .find("read twice"),
            std::string::npos);
  EXPECT_EQ(MessageOf<VornEngine::FormatException>(
                [] { JsonStreamReader::Read("[1]", [](JsonStreamValue& root) { root.AsString(); }); }),
            "Expected a string at the root, found an array.");
}

// The stream refuses every text the node reader refuses, with the same words and position, whether the caller
// reads the bad part or leaves it unread.
TEST(JsonStreamReaderTest, SyntaxErrorsMatchTheNodeReaderReadOrSkipped) {
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  const std::string texts[] = {
      "{\"a\":1,\n\"b\":",     "[1,2",         "{\"a\":1\n  \"b\":2}", "[1,2,]",           "{'a':1}",
      "[01]",                  "[1.]",         "[+1]",                 "[nul]",            "{} {}",
      "1 2",                   "null x",       "[\"ok\",\n\"\xC3\x28\"]", "{\"\xFF\":1}", "[\"\\ud800\"]",
      "[\"a\x01\"]",           "[1] // no",    "{\"u\":{\"v\":[tru]}}", "{\"k\\u0000\":-}", nested(513),
      "falsex",                "false ]",      "true x",
  };
  for (const std::string& text : texts) {
    const std::string expected = MessageOf<VornEngine::FormatException>([&] { Formats::JsonReader::Read(text); });
    EXPECT_EQ(MessageOf<VornEngine::FormatException>([&] { EchoOf(text); }), expected) << text;
    EXPECT_EQ(MessageOf<VornEngine::FormatException>([&] { JsonStreamReader::Read(text, [](JsonStreamValue&) {}); }),
              expected)
        << "unread: " << text;
  }
  // Unclosed at the end: simdjson says so before the depth is reached.
  EXPECT_THROW(EchoOf(std::string(100000, '[')), VornEngine::FormatException);
  EXPECT_EQ(EchoOf(nested(3)), "[[[]]]");
  EXPECT_NO_THROW(JsonStreamReader::Read(nested(512), [](JsonStreamValue&) {}));
}

TEST(JsonStreamReaderTest, ReadsBase64Bytes) {
  std::vector<std::uint8_t> bytes;
  std::string message;
  JsonStreamReader::Read(R"({"Texture":"Zm9v\nYmE=","Bad":"Zm9v!"})", [&](JsonStreamValue& root) {
    root.ForEachMember([&](std::string_view name, JsonStreamValue& value) {
      if (name == "Texture") bytes = value.AsBytes();
      if (name == "Bad") message = MessageOf<VornEngine::FormatException>([&] { value.AsBytes(); });
    });
  });
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'f', 'o', 'o', 'b', 'a'}));
  EXPECT_NE(message.find("(at Bad)"), std::string::npos) << message;
}

}  // namespace
