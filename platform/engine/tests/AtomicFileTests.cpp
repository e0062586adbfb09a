// Replacing a file whole, with a named temporary file and without replacing: nothing another writer made is ever
// touched, and a failed write leaves no file of its own behind.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/AtomicFile.h"

namespace {

using namespace VornEngine;
namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tavrin-atomic-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
  }
  void TearDown() override { fs::remove_all(m_folder); }
  fs::path m_folder;
};

TEST_F(AtomicFileTest, NamedTemporaryReplacesTheFileAndLeavesNothingBeside) {
  const fs::path file = m_folder / "doc.tavm";
  Write(file, "old");
  EXPECT_FALSE(WriteFileAtomically(file, "new", {.temporary = m_folder / "doc.tavm.temp"}));
  EXPECT_EQ(Read(file), "new");
  EXPECT_FALSE(fs::exists(m_folder / "doc.tavm.temp"));
}

TEST_F(AtomicFileTest, AnExistingNamedTemporaryIsNeitherUsedNorTouched) {
  const fs::path file = m_folder / "doc.tavm";
  Write(file, "old");
  Write(m_folder / "doc.tavm.temp", "someone else's");
  std::optional<AtomicWriteError> error = WriteFileAtomically(file, "new", {.temporary = m_folder / "doc.tavm.temp"});
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, EEXIST);
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(Read(m_folder / "doc.tavm.temp"), "someone else's");
}

TEST_F(AtomicFileTest, NoReplaceRefusesAnExistingTargetAndRemovesItsTemporary) {
  const fs::path file = m_folder / "doc.tavm";
  Write(file, "old");
  std::optional<AtomicWriteError> error =
      WriteFileAtomically(file, "new", {.temporary = m_folder / "doc.tavm.temp", .noReplace = true});
  ASSERT_TRUE(error);
  EXPECT_STREQ(error->step, "the file exists");
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);

  EXPECT_FALSE(WriteFileAtomically(m_folder / "fresh.tavm", "new", {.noReplace = true}));
  EXPECT_EQ(Read(m_folder / "fresh.tavm"), "new");
}

TEST_F(AtomicFileTest, AFailedRenameRemovesTheNamedTemporary) {
  // A folder in the target's place cannot be renamed over by a file.
  fs::create_directory(m_folder / "doc.tavm");
  EXPECT_TRUE(WriteFileAtomically(m_folder / "doc.tavm", "new", {.temporary = m_folder / "doc.tavm.temp"}));
  EXPECT_FALSE(fs::exists(m_folder / "doc.tavm.temp"));
  EXPECT_TRUE(fs::is_directory(m_folder / "doc.tavm"));
}

// The temporary becomes the file, so its mode is the file's: a hidden one (thumbnails, settings, documents handed
// over) as a named one (saved documents), new or replacing.
TEST_F(AtomicFileTest, EveryWriteGivesTheModeOfANewFile) {
  const mode_t before = ::umask(022);
  for (bool named : {false, true}) {
    for (bool replacing : {false, true}) {
      const fs::path file = m_folder / (std::string(named ? "named" : "hidden") + (replacing ? "-old" : "-new"));
      if (replacing) {
        Write(file, "old");
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
      }
      AtomicWriteOptions options;
      if (named) options.temporary = file.string() + ".temp";
      EXPECT_FALSE(WriteFileAtomically(file, "new", options)) << file;
      EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644)) << file;
    }
  }
  ::umask(before);
}

}  // namespace
