#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextEditState.h"

namespace VornEngine::UI {
namespace {

using ContentType = TextEditState::ContentType;

TEST(TextEditStateTest, ContentTypesFilterTypedAndPastedText) {
  struct Case {
    ContentType type;
    std::string start;
    int caret;
    std::string typed;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {ContentType::Standard, "", 0, "a-1.\n", "a-1."},
      {ContentType::IntegerNumber, "", 0, "-12a.3-", "-123"},
      {ContentType::IntegerNumber, "-5", 0, "7-", "-5"},  // nothing in front of the minus
      {ContentType::IntegerNumber, "5", 0, "-", "-5"},
      {ContentType::DecimalNumber, "", 0, "-1.5.2e", "-1.52"},
      {ContentType::DecimalNumber, "1,5", 3, ",5", "1,55"},  // invariant: the comma is no point
      {ContentType::Standard, "", 0, "h\xC3\xA9llo", "h\xC3\xA9llo"},
  };
  for (const Case& c : cases) {
    TextEditState state;
    state.SetContentType(c.type);
    state.SetText(c.start);
    state.MoveToStart(false);
    for (int i = 0; i < c.caret; ++i) state.MoveRight(false);
    state.Insert(c.typed);
    EXPECT_EQ(state.Text(), c.expected) << "typing " << c.typed << " into " << c.start;
  }
}

TEST(TextEditStateTest, ValidatorRunsAfterTheContentRuleAndLimitCounts) {
  TextEditState state;
  std::vector<int> positions;
  state.SetValidator([&](const std::string&, int position, char32_t c) -> char32_t {
    positions.push_back(position);
    const std::u32string allowed = U"0123456789+,.E-";
    return allowed.find(c) == std::u32string::npos ? 0 : c;
  });
  state.Insert("1x,5E+3");
  EXPECT_EQ(state.Text(), "1,5E+3");
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 1, 2, 3, 4, 5}));

  state.SetText("");
  state.SetCharacterLimit(3);
  state.Insert("12345");
  EXPECT_EQ(state.Text(), "123");
  state.SelectAll();
  state.Insert("9");
  EXPECT_EQ(state.Text(), "9") << "typing over a selection replaces it, even at the limit";
}

TEST(TextEditStateTest, CaretSelectionAndClipboardEdits) {
  TextEditState state;
  state.SetText("hello world");
  state.MoveToStart(false);
  for (int i = 0; i < 5; ++i) state.MoveRight(true);
  EXPECT_EQ(state.SelectedText(), "hello");
  EXPECT_EQ(state.Cut(), "hello");
  EXPECT_EQ(state.Text(), " world");
  state.MoveToEnd(false);
  EXPECT_TRUE(state.Backspace());
  state.MoveLeft(false);
  state.MoveLeft(false);
  EXPECT_TRUE(state.Delete());
  EXPECT_EQ(state.Text(), " wol");
  state.MoveToEnd(false);
  EXPECT_FALSE(state.Delete());
  state.MoveToStart(false);
  EXPECT_FALSE(state.Backspace());
  state.MoveToEnd(true);
  state.MoveLeft(false);
  EXPECT_EQ(state.Caret(), 0) << "moving without shift collapses the selection to its start";
  EXPECT_FALSE(state.HasSelection());

  state.SetMultiLine(true);
  state.MoveToEnd(false);
  state.Insert("\r\nx");
  EXPECT_EQ(state.Text(), " wol\nx") << "a pasted CR LF is one line break";
}

}  // namespace
}  // namespace VornEngine::UI
