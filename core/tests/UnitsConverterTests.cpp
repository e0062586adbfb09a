/*
 * Checks conversions between meters, feet and inches, as text and as numbers, including rounding
 * at the edge of a foot.
 */
#include "core/UnitsConverter.h"

#include <gtest/gtest.h>

namespace {

using Arbelt::QvCommon::UnitsConverter;

// 1.8 m × 3.2808 is 5.905 ft; 0.905 / 0.08333 is 10.87, cut to 10 inches.
TEST(UnitsConverterTests, FeetAndInchesText) {
  struct Case {
    float meters;
    const char* text;
  };
  const Case cases[] = {
      {1.8f, "5′ 10″"},
      {1.55f, "5′ 01″"},
      {-1.8f, "5′ 10″"},     // sign dropped
      {0.3048f, "1′ 00″"},
      {0.3047f, "0′ 11″"},   // 11.99 inches truncate
  };
  for (const Case& c : cases) EXPECT_EQ(UnitsConverter::MetersToFeetInches(c.meters), c.text) << c.meters;
}

TEST(UnitsConverterTests, TwelveInchesCarryIntoTheFeet) {
  // Starts at -1 so that both outputs are seen to be written.
  int feet = -1, inches = -1;
  // 0.99999 ft: the fraction over 0.08333 is just above 12.
  UnitsConverter::MetersToFeetInches(0.99999f * 0.3048f, feet, inches);
  EXPECT_EQ(feet, 1);
  EXPECT_EQ(inches, 0);
}

TEST(UnitsConverterTests, Factors) {
  EXPECT_FLOAT_EQ(UnitsConverter::MetersToFeet(2), 6.5616f);
  EXPECT_FLOAT_EQ(UnitsConverter::FeetToMeters(2), 0.6096f);
  EXPECT_FLOAT_EQ(UnitsConverter::MetersToInches(1), 39.37008f);
  EXPECT_FLOAT_EQ(UnitsConverter::InchesToMeters(10), 0.254f);
  // The vector overload scales by component; z stands for the rest.
  EXPECT_FLOAT_EQ(UnitsConverter::MetersToFeet(VornEngine::Vector3{1, 2, 3}).z, 3 * 3.2808f);
}

}  // namespace
