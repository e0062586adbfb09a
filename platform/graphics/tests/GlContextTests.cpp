#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Runs one pixel test of this binary in a child process whose EGL finds no Mesa driver, as on a machine without
// libgl1-mesa-dri, and gives its output and exit status.
int RunWithoutEglDriver(std::string& output) {
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string command =
      "LIBGL_DRIVERS_PATH=/nonexistent '" + self +
      "' --gtest_filter=GlPixels.ReadPixelsKeepsTheBottomLeftOrigin 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  return pclose(pipe);
}

TEST(GlMissingContext, PixelTestsFailNamingThePackagesInsteadOfSkipping) {
  std::string output;
  int status = RunWithoutEglDriver(output);
  EXPECT_NE(status, 0) << output;
  EXPECT_NE(output.find("libegl-mesa0"), std::string::npos) << output;
  EXPECT_NE(output.find("libgl1-mesa-dri"), std::string::npos) << output;
  EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

}  // namespace
