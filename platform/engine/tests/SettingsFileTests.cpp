// A settings file and its codec: without one the settings live in memory only and no file is read, moved or written;
// a file keeps the codec it was opened with.

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "platform/engine/SettingsFile.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Removes the installed codec for one test and puts it back after.
class CodecRemoved {
 public:
  CodecRemoved() : m_saved(SettingsFile::Codec()) { SettingsFile::SetCodec(nullptr); }
  ~CodecRemoved() { SettingsFile::SetCodec(m_saved); }

 private:
  std::shared_ptr<const ISettingsCodec> m_saved;
};

// Takes from the calling thread the power to read past permission bits, which root has, so that a file of mode 000
// cannot be read here as it cannot for a user; gives it back at the end. Capabilities belong to a thread, so the rest
// of the process keeps them.
class PermissionBitsHold {
 public:
  PermissionBitsHold() {
    m_header.version = _LINUX_CAPABILITY_VERSION_3;
    EXPECT_EQ(::syscall(SYS_capget, &m_header, m_saved), 0);
    __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    EXPECT_EQ(::syscall(SYS_capset, &m_header, reduced), 0);
  }
  ~PermissionBitsHold() { ::syscall(SYS_capset, &m_header, m_saved); }

 private:
  __user_cap_header_struct m_header{};
  __user_cap_data_struct m_saved[2]{};
};

class SettingsFileTest : public Tavrin::Testing::EngineTest {
 protected:
  fs::path Folder() const { return DataFolder() / "other"; }
  fs::path SettingsPath() const { return Folder() / "settings.json"; }
};

TEST_F(SettingsFileTest, WithoutACodecTheSettingsLiveInMemoryAndTheFileIsLeftAlone) {
  const std::string existing = R"({"Kept":{"int":1}})";
  fs::create_directories(Folder());
  std::ofstream(SettingsPath(), std::ios::binary) << existing;

  CodecRemoved removed;
  SettingsFile file(Folder());
  EXPECT_FALSE(file.HasKey("Kept"));
  file.SetInt("New", 2);
  EXPECT_EQ(file.GetInt("New"), 2);
  file.Save();
  ExpectLog(LogType::Error, "no settings codec is installed");
  file.SetInt("New", 3);
  file.Save();  // said once: a second error would fail the test

  EXPECT_EQ(ReadFile(SettingsPath()), existing);
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, AFileKeepsTheCodecItWasOpenedWith) {
  SettingsFile file(Folder());
  CodecRemoved removed;
  file.SetString("Name", "cube");
  file.Save();
  EXPECT_EQ(ReadFile(SettingsPath()), R"({"Name":{"string":"cube"}})");
}

TEST_F(SettingsFileTest, AFileThatMayNotBeReadIsKeptAndNeverSavedOver) {
  const std::string existing = R"({"Kept":{"int":1}})";
  fs::create_directories(Folder());
  std::ofstream(SettingsPath(), std::ios::binary) << existing;
  fs::permissions(SettingsPath(), fs::perms::none);

  std::optional<SettingsFile> file;
  {
    PermissionBitsHold hold;
    file.emplace(Folder());
  }
  ExpectLog(LogType::Warning, "may not be read");
  EXPECT_FALSE(file->HasKey("Kept"));
  file->SetInt("New", 2);
  file->Save();  // could write now that the bits no longer hold, and must not
  ExpectLog(LogType::Error, "Settings not saved");
  file->Save();  // said once
  EXPECT_EQ(file->GetInt("New"), 2);

  EXPECT_EQ(ReadFile(SettingsPath()), existing);
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
}

// A settings.json that is a link (to a file kept with the user's other settings, say) stays a link: a save replaces
// the file it leads to.
TEST_F(SettingsFileTest, ASettingsFileThatIsALinkStaysOneAndItsTargetIsSaved) {
  const fs::path kept = DataFolder() / "elsewhere" / "tavrin.json";
  fs::create_directories(kept.parent_path());
  std::ofstream(kept, std::ios::binary) << R"({"Kept":{"int":1}})";
  fs::create_directories(Folder());
  fs::create_symlink(kept, SettingsPath());

  SettingsFile file(Folder());
  EXPECT_EQ(file.GetInt("Kept"), 1);
  file.SetInt("New", 2);
  file.Save();
  EXPECT_TRUE(fs::is_symlink(SettingsPath()));
  EXPECT_EQ(fs::read_symlink(SettingsPath()), kept);
  EXPECT_EQ(ReadFile(kept), R"({"Kept":{"int":1},"New":{"int":2}})");
  EXPECT_EQ(std::distance(fs::directory_iterator(kept.parent_path()), fs::directory_iterator()), 1);
  EXPECT_EQ(SettingsFile(Folder()).GetInt("New"), 2);
}

}  // namespace
