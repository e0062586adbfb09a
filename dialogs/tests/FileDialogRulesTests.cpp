// What the file dialogs take from a typed or double-clicked path, over a folder of the test's data folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/FileDialogRules.h"

namespace Arbelt::DaRevadi {
namespace {

TEST(FileDialogPaths, ARelativePathJoinsTheFolderWithOneSeparator) {
  EXPECT_EQ(FileDialogRules::InFolder("/data/", "a.txt"), "/data/a.txt");
  EXPECT_EQ(FileDialogRules::InFolder("/data", "a.txt"), "/data/a.txt");
  EXPECT_EQ(FileDialogRules::InFolder("C:\\data\\", "a.txt"), "C:\\data\\a.txt");
}

}  // namespace
}  // namespace Arbelt::DaRevadi
