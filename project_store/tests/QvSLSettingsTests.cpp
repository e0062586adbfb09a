#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/formats/Guid.h"
#include "project_store/ProjectInfo.h"
#include "project_store/base/QvSLSettings.h"
#include "project_store/base/QvSLVersion.h"
#include "testing/EngineTest.h"

namespace Arbelt::QvSL {
namespace {

using QvSLSettingsTest = Tavrin::Testing::EngineTest;
using Types = std::vector<std::type_index>;

TEST_F(QvSLSettingsTest, IdentifierTypesKeepOrderRefuseDuplicatesAndResetToGuidThenInteger) {
  const Types defaults{typeid(Formats::Guid), typeid(std::int64_t)};
  EXPECT_EQ(QvSLSettings::IDTypes(), defaults);

  QvSLSettings::RegisterID<Formats::Guid>();
  EXPECT_EQ(QvSLSettings::IDTypes(), defaults);
  QvSLSettings::UnregisterID<Formats::Guid>();
  QvSLSettings::RegisterID<Formats::Guid>();
  EXPECT_EQ(QvSLSettings::IDTypes(), (Types{typeid(std::int64_t), typeid(Formats::Guid)}));
  QvSLSettings::UnregisterID<int>();
  QvSLSettings::ClearIDs();
  EXPECT_TRUE(QvSLSettings::IDTypes().empty());

  QvSLSettings::ProjectReadsPerBatch = 5;
  QvSLSettings::SaveIncludedObjectsOnly = true;
  QvSLSettings::ResetForTests();
  EXPECT_EQ(QvSLSettings::IDTypes(), defaults);
  EXPECT_EQ(QvSLSettings::ProjectReadsPerBatch, 2147483647);
  EXPECT_FALSE(QvSLSettings::SaveIncludedObjectsOnly);
  EXPECT_TRUE(QvSLSettings::RuntimeInitializeOnLoad);
}

TEST_F(QvSLSettingsTest, BatchSizesOfZeroOrBelowNeverYield) {
  struct Case {
    std::int64_t done;
    std::int32_t perBatch;
    bool yields;
  };
  const Case cases[] = {{3, 3, true}, {6, 3, true}, {4, 3, false}, {0, 3, false},
                        {1, 1, true}, {5, 0, false}, {5, -1, false}, {2147483647, 2147483647, true}};
  for (const Case& c : cases)
    EXPECT_EQ(QvSLSettings::ShouldYield(c.done, c.perBatch), c.yields) << c.done << " per " << c.perBatch;
}

TEST_F(QvSLSettingsTest, TheVersionIsThreeFiveThreeZeroAndANewProjectRecordHoldsItsText) {
  EXPECT_EQ(QvSLVersion::Version.ToString(), "3.5.3.0");
  EXPECT_EQ(ProjectInfo().Version, "3.5.3.0");
}

}  // namespace
}  // namespace Arbelt::QvSL
