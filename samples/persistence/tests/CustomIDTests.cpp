/*
 * Tests CustomID as a value and the generator that produces it, without a store or a scene. The
 * value tests hold it against the Guid it wraps: comparison, hash, text and wire bytes must all
 * agree. The generator tests step frames by hand, since a valid request completes only in a later
 * frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "project_store/base/QvSLSettings.h"
#include "samples/persistence/CustomID.h"
#include "samples/persistence/CustomIDGenerator.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL::Demo {
namespace {

CustomID CustomIDOf(const char* text) { return CustomID{Formats::Guid::Parse(text)}; }

// Boxing a CustomID needs the samples' types registered, as the fixture's start does.
class CustomIDValueTest : public Tavrin::Testing::EngineTest {};

// Expected results come from Guid's own operators, so the test demands agreement with them and
// assumes no byte order of its own. The pairs cover equal values, including all zero, and unequal
// ones with the first text smaller and larger.
TEST_F(CustomIDValueTest, EqualityOrderAndHashAgreeWithTheGuids) {
  struct Pair {
    const char* a;
    const char* b;
  };
  const Pair pairs[] = {
      {"00000000-0000-0000-0000-000000000000", "00000000-0000-0000-0000-000000000000"},
      {"0f8fad5b-d9cb-469f-a165-70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950e"},
      {"0f8fad5b-d9cb-469f-a165-70867728950e", "7c9e6679-7425-40de-944b-e07fc1f90ae7"},
      {"ffffffff-ffff-ffff-ffff-ffffffffffff", "00000000-0000-0000-0000-000000000001"},
  };
  for (const Pair& pair : pairs) {
    const CustomID a = CustomIDOf(pair.a), b = CustomIDOf(pair.b);
    const Formats::Guid ga = a.Guid, gb = b.Guid;
    SCOPED_TRACE(std::string(pair.a) + " / " + pair.b);
    EXPECT_EQ(a == b, ga == gb);
    EXPECT_EQ(a < b, ga < gb);
    // CompareTo must return exactly -1, 0 or 1 here, not just a value of the right sign.
    EXPECT_EQ(a.CompareTo(Reflection::Value(b)), ga < gb ? -1 : ga > gb ? 1 : 0);
    EXPECT_EQ(a.Equals(Reflection::Value(b)), a == b);
    if (a == b) {
      EXPECT_EQ(std::hash<CustomID>{}(a), std::hash<CustomID>{}(b));
    }
    EXPECT_EQ(std::hash<CustomID>{}(a), std::hash<Formats::Guid>{}(ga));
  }
  EXPECT_EQ(CustomID{}.Guid, Formats::Guid()) << "all zero by default";
}

TEST_F(CustomIDValueTest, ForeignValuesAreRefusedOrUnequal) {
  const CustomID id = CustomID::NewID();
  // Three kinds of foreign value: the Guid from inside this very identifier, an empty value and an
  // integer. Ordering against them must throw, while equality must answer false.
  for (const Reflection::Value& foreign : {Reflection::Value(id.Guid), Reflection::Value(), Reflection::Value(7)}) {
    try {
      (void)id.CompareTo(foreign);
      // Reached only if CompareTo returned without throwing. It records the failure and lets the
      // remaining values be tried.
      ADD_FAILURE() << "compared with a foreign value";
    } catch (const VornEngine::ArgumentException& error) {
      EXPECT_NE(std::string(error.what()).find("Object is not a CustomID"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(id.Equals(foreign)) << "a bare Guid is no CustomID";
  }
}

TEST_F(CustomIDValueTest, TextAndWireFormsRoundTrip) {
  const CustomID id = CustomID::NewID();
  const std::string text = id.ToString();
  // 32 hexadecimal digits and four hyphens make 36 characters. Index 14 follows 8 digits, a
  // hyphen, 4 digits and a hyphen, so it is the first digit of the third group, which holds the
  // version.
  ASSERT_EQ(text.size(), 36u);
  EXPECT_EQ(text[14], '4') << "a version 4 identifier";
  EXPECT_EQ(CustomIDOf(text.c_str()), id);
  EXPECT_EQ(IdText(id), text);

  // The message: field 1 holding the Guid message, exactly as a Guid field of a record.
  std::vector<std::uint8_t> bytes, guidField;
  Formats::WireWriter writer(bytes);
  id.WriteTo(writer);
  Formats::WireWriter guidWriter(guidField);
  // Builds the expected bytes by hand, header and then Guid, to compare whole buffers; reading
  // back alone would also pass if writer and reader shared a different layout.
  guidWriter.WriteFieldHeader(1, Formats::WireType::LengthDelimited);
  guidWriter.WriteGuid(id.Guid);
  EXPECT_EQ(bytes, guidField);
  Formats::WireReader reader(bytes);
  EXPECT_EQ(CustomID::ReadFrom(reader), id);

  // The list of identifier types is shared state, so it is reset before counting and again
  // afterwards. Registering twice must still leave one entry.
  QvSLSettings::ResetForTests();
  CustomID::Register();
  CustomID::Register();
  int registered = 0;
  for (const auto& type : QvSLSettings::IDTypes()) registered += type == typeid(CustomID) ? 1 : 0;
  EXPECT_EQ(registered, 1);
  QvSLSettings::ResetForTests();
}

class CustomIDGeneratorTest : public Tavrin::Testing::EngineTest {
 protected:
  // Suits only requests that are still pending on return and finish within five frames. A negative
  // count fails at once, so its test calls the generator directly.
  VornEngine::Task<std::vector<CustomID>> Generate(int count, VornEngine::CancellationToken token = {}) {
    VornEngine::Task<std::vector<CustomID>> task = generator.GenerateAsync(count, std::move(token));
    EXPECT_FALSE(task.IsCompleted()) << "never within the caller's frame";
    EXPECT_TRUE(TickUntil([&] { return task.IsCompleted(); }, 5));
    return task;
  }

  CustomIDGenerator generator;
};

TEST_F(CustomIDGeneratorTest, GivesExactlyTheCountOfFreshIdentifiers) {
  EXPECT_TRUE(Generate(0).Result().empty());
  const std::vector<CustomID> ids = Generate(3).Result();
  ASSERT_EQ(ids.size(), 3u);
  // A set drops duplicates, so keeping all three shows that the identifiers differ from one
  // another.
  EXPECT_EQ(std::set<CustomID>(ids.begin(), ids.end()).size(), 3u);
  for (const CustomID& id : ids) EXPECT_NE(id, CustomID{});
}

TEST_F(CustomIDGeneratorTest, ACancelledTokenOrANegativeCountFailsTheTask) {
  VornEngine::CancellationTokenSource source;
  source.Cancel();
  // Cancellation has to show as a cancelled task, and still not before a frame has passed, which
  // Generate checks on the way.
  EXPECT_TRUE(Generate(3, source.Token()).IsCanceled());
  VornEngine::Task<std::vector<CustomID>> negative = generator.GenerateAsync(-1, {});
  ASSERT_TRUE(negative.IsCompleted());
  EXPECT_THROW(negative.ThrowIfFailed(), VornEngine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Arbelt::QvSL::Demo
