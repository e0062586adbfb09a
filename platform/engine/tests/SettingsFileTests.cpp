// A settings file and its codec: without one the settings live in memory only and no file is read, moved or written;
// a file keeps the codec it was opened with.

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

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

}  // namespace
