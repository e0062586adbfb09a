// The settings store: typed values, what survives a restart bit for bit, the file's form, and what happens to a
// corrupt file or a failed save.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "platform/engine/Exceptions.h"
#include "platform/engine/SettingsFile.h"
#include "platform/engine/SettingsStore.h"
#include "testing/EngineTest.h"

namespace {

using namespace VornEngine;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

// Runs the static settings store against a real settings.json in the test's data folder and
// compares both the answers it gives and the bytes and file names it leaves on disk. RestartEngine
// takes the place of a new process: the store then loads whatever file lies there, so a test of
// loading puts its file in place first, restarts, and asks for values last. A value that a get
// returns without a restart comes from memory and says nothing about the file. Files are read and
// written in binary, so the comparisons are exact to the byte.
std::string ReadStoreFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the caller's next step. Earlier contents are truncated.
void WriteFile(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

// Sorted because a directory iterator gives no fixed order. The tests index into the result:
// "settings.corrupt-..." comes before "settings.json" since 'c' sorts before 'j', so names[0] is
// the file moved aside.
std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SettingsStoreTest : public Tavrin::Testing::EngineTest {
 protected:
  fs::path SettingsPath() const { return DataFolder() / "settings.json"; }
};

TEST_F(SettingsStoreTest, ValuesAreVisibleAtOnceAndAKeyHoldsOneType) {
  // Asking with a default must not create the key, which the HasKey after it checks.
  EXPECT_EQ(SettingsStore::GetInt("Missing", 7), 7);
  EXPECT_FALSE(SettingsStore::HasKey("Missing"));

  SettingsStore::SetInt("Count", 3);
  SettingsStore::SetFloat("Scale", 1.5f);
  SettingsStore::SetString("Name", "cube");
  EXPECT_EQ(SettingsStore::GetInt("Count"), 3);
  EXPECT_EQ(SettingsStore::GetFloat("Scale"), 1.5f);
  EXPECT_EQ(SettingsStore::GetString("Name"), "cube");

  // A get of another type answers the default, never a converted value.
  EXPECT_EQ(SettingsStore::GetFloat("Count", -1.0f), -1.0f);
  EXPECT_EQ(SettingsStore::GetString("Count", "none"), "none");
  EXPECT_EQ(SettingsStore::GetInt("Name", -1), -1);

  // Setting another type replaces the value and its type.
  SettingsStore::SetString("Count", "three");
  EXPECT_EQ(SettingsStore::GetInt("Count", -1), -1);
  EXPECT_EQ(SettingsStore::GetString("Count"), "three");

  SettingsStore::DeleteKey("Count");
  SettingsStore::DeleteKey("Count");  // absent: nothing happens
  EXPECT_FALSE(SettingsStore::HasKey("Count"));
  EXPECT_TRUE(SettingsStore::HasKey("Name"));
  SettingsStore::DeleteAll();
  EXPECT_FALSE(SettingsStore::HasKey("Name"));
  EXPECT_FALSE(SettingsStore::HasKey("Scale"));
}

TEST_F(SettingsStoreTest, EveryValueSurvivesARestartExactly) {
  // Values that a careless number format would change: the smallest subnormal, both ends of the
  // range, both infinities, and -0.0f, whose sign is easily lost. 16777217 is 2^24 + 1, which a
  // float cannot hold, so the literal is already 16777216 here.
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     1e-10f,
                                     16777217.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::min(),
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  const std::vector<int> ints = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // Quotes, backslashes and control characters must be escaped in JSON, and multi-byte UTF-8 must
  // come back unchanged. The last text needs its length given (3 + 1 + 6 = 10), as a plain literal
  // would end at the nul.
  const std::vector<std::string> texts = {"",
                                          "plain",
                                          "quote \" and backslash \\",
                                          "tab\tnew line\ncontrol\x01\x1f",
                                          "Größe × 10 µm",
                                          "\xF0\x9F\x98\x80 emoji",
                                          std::string("nul\0inside", 10)};
  // Keys go through the same escaping as texts, and the empty key is a valid one.
  const std::vector<std::string> keys = {"", "Arbelt.DaRevadi.Settings.UIScale", "key \"quoted\"", "ключ", "\n"};

  for (std::size_t i = 0; i < floats.size(); ++i) SettingsStore::SetFloat("float" + std::to_string(i), floats[i]);
  // Kept out of the list above because a NaN is checked for being a NaN, not for its bits: the
  // file holds just the tag "NaN".
  SettingsStore::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  for (std::size_t i = 0; i < ints.size(); ++i) SettingsStore::SetInt("int" + std::to_string(i), ints[i]);
  for (std::size_t i = 0; i < texts.size(); ++i) SettingsStore::SetString("text" + std::to_string(i), texts[i]);
  for (std::size_t i = 0; i < keys.size(); ++i) SettingsStore::SetInt(keys[i], static_cast<int>(i));
  SettingsStore::Save();

  RestartEngine();

  for (std::size_t i = 0; i < floats.size(); ++i) {
    // Compared as bits because -0.0f == 0.0f is true, so a lost sign would pass an ordinary
    // comparison.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(SettingsStore::GetFloat("float" + std::to_string(i))),
              std::bit_cast<std::uint32_t>(floats[i]))
        << "float " << floats[i];
  }
  EXPECT_TRUE(std::isnan(SettingsStore::GetFloat("nan")));
  for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(SettingsStore::GetInt("int" + std::to_string(i)), ints[i]);
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(SettingsStore::GetString("text" + std::to_string(i)), texts[i]);
  // The default -1 is no index in the list, so a lost key cannot pass for the key stored with 0.
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(SettingsStore::GetInt(keys[i], -1), static_cast<int>(i));
}

// The keys are set as b, a, d, c, B and expected in byte order, where 'B' (0x42) comes before 'a'
// (0x61). JSON has no number for NaN or the infinities, so these are strings under the "float"
// type, while 0.1f is written in its short form and not as 0.10000000149.
TEST_F(SettingsStoreTest, TheFileIsCompactJsonWithSortedKeysAndTaggedNonFiniteFloats) {
  SettingsStore::SetString("b", "x");
  SettingsStore::SetInt("a", 1);
  SettingsStore::SetFloat("d", -std::numeric_limits<float>::infinity());
  SettingsStore::SetFloat("c", 0.1f);
  SettingsStore::SetFloat("B", std::numeric_limits<float>::quiet_NaN());
  SettingsStore::Save();

  EXPECT_EQ(ReadStoreFile(SettingsPath()),
            R"({"B":{"float":"NaN"},"a":{"int":1},"b":{"string":"x"},"c":{"float":0.1},"d":{"float":"-Infinity"}})");
  // Replaced through a temporary file, of which nothing is left.
  EXPECT_THAT(FileNames(DataFolder()), ElementsAre("settings.json"));
}

TEST_F(SettingsStoreTest, ReadsComeFromMemoryNotFromTheFile) {
  SettingsStore::SetInt("Count", 3);
  SettingsStore::Save();
  // Changed behind the store's back with no restart, so the 99 must not show up.
  WriteFile(SettingsPath(), R"({"Count":{"int":99}})");
  EXPECT_EQ(SettingsStore::GetInt("Count"), 3);
}

TEST_F(SettingsStoreTest, TextThatIsNotUtf8IsRefusedBecauseItCouldNotBeSaved) {
  // The byte 0xFF occurs nowhere in UTF-8. Keys are checked as well as values.
  EXPECT_THROW(SettingsStore::SetInt("bad\xFF", 1), ArgumentException);
  EXPECT_THROW(SettingsStore::SetString("Path", "\xC0\xAF"), ArgumentException);      // overlong "/"
  EXPECT_THROW(SettingsStore::SetString("Path", "\xED\xA0\x80"), ArgumentException);  // a surrogate
  // The refusal comes before anything is stored, so a failed set leaves no key behind.
  EXPECT_FALSE(SettingsStore::HasKey("Path"));
}

// What the engine saves without being asked: a process killed right after one of these keeps its settings.
TEST_F(SettingsStoreTest, FocusLossPauseAndQuitSaveTheSettings) {
  struct Case {
    const char* name;
    std::function<void()> happen;
  };
  const std::vector<Case> cases = {
      {"focus loss", [this] { SimulateFocus(false); }},
      {"pause", [this] { SimulatePause(true); }},
      {"window close", [this] { SimulateWindowClose(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives every case a fresh engine, so the focus loss or pause of the round before has no part
    // in this one.
    RestartEngine();
    SettingsStore::SetString("Unsaved", c.name);
    c.happen();
    Tick();
    // Opens the folder through a second SettingsFile, which has to load from disk. Asking the
    // store would answer from memory even if nothing had been saved.
    EXPECT_EQ(SettingsFile(DataFolder()).GetString("Unsaved"), c.name);
  }
}

TEST_F(SettingsStoreTest, ACorruptFileIsMovedAsideAndNeverOverwritten) {
  // Each text breaks one rule of the form {"key":{"type":value}}. The range cases lie just
  // outside: 2147483648 is one more than the largest int, and 1e39 is above the largest float,
  // about 3.4e38.
  const std::vector<std::pair<const char*, std::string>> corrupt = {
      {"truncated", R"({"a":{"int":1})"},
      {"empty", ""},
      {"not an object", R"([1,2])"},
      {"text after the object", R"({"a":{"int":1}} x)"},
      {"untyped value", R"({"a":1})"},
      {"unknown type", R"({"a":{"double":1}})"},
      {"two types", R"({"a":{"int":1,"float":2}})"},
      {"no type", R"({"a":{}})"},
      {"int out of range", R"({"a":{"int":2147483648}})"},
      {"float out of range", R"({"a":{"float":1e39}})"},
      {"int written as float", R"({"a":{"int":1.5}})"},
      {"unknown float tag", R"({"a":{"float":"inf"}})"},
      {"not UTF-8", "{\"a\":{\"string\":\"\xFF\"}}"},
  };
  for (const auto& [name, text] : corrupt) {
    SCOPED_TRACE(name);
    // Clears what the round before left, or its moved file would be counted among the two names
    // expected below.
    for (const auto& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry.path());
    WriteFile(SettingsPath(), text);

    RestartEngine();
    ExpectLog(LogType::Warning, "moved to");
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    // A new value and a save show that the store stays usable and that its new file is written
    // beside the moved one, not over it.
    SettingsStore::SetInt("after", 1);
    SettingsStore::Save();

    std::vector<std::string> names = FileNames(DataFolder());
    // Stops here if the count is wrong, because names[0] and names[1] are read next.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THAT(names[0], ::testing::MatchesRegex(R"(settings\.corrupt-[0-9]{8}-[0-9]{6}\.json)"));
    EXPECT_EQ(ReadStoreFile(DataFolder() / names[0]), text);
    EXPECT_EQ(names[1], "settings.json");
  }
}

TEST_F(SettingsStoreTest, OneUnreadableEntryKeepsTheRest) {
  // Two entries are bad: "Bad" has an unknown type and "Worse" has no type at all. The warning
  // names the first and counts the other, hence "and 1 more".
  const std::string text = R"({"Before":{"int":1},"Bad":{"double":2},"Worse":3,"After":{"string":"kept"}})";
  WriteFile(SettingsPath(), text);
  RestartEngine();
  ExpectLog(LogType::Warning, "the entry \"Bad\" has no readable value and 1 more");
  EXPECT_EQ(SettingsStore::GetInt("Before"), 1);
  EXPECT_EQ(SettingsStore::GetString("After"), "kept");
  EXPECT_FALSE(SettingsStore::HasKey("Bad"));

  // The whole file is kept aside; the next save, asked for or not, writes what was kept.
  SettingsStore::Save();
  const std::vector<std::string> names = FileNames(DataFolder());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(ReadStoreFile(DataFolder() / names[0]), text);
  EXPECT_EQ(ReadStoreFile(SettingsPath()), R"({"After":{"string":"kept"},"Before":{"int":1}})");
  RestartEngine();
  EXPECT_EQ(SettingsStore::GetInt("Before"), 1);
}

// None of these is read: a FIFO or a device would hang the start or read without end, a huge file fill the memory.
TEST_F(SettingsStoreTest, WhatIsNotASettingsFileIsMovedAsideUnread) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
  };
  // A link is judged by what it leads to, so one to a device is refused although the link itself
  // could be read. The ASSERT in the FIFO case returns from its lambda, not from the test, which
  // is why these functions return void.
  const std::vector<Case> cases = {
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
      {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, "not a regular file"},
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "not a regular file"},
      {"too large",
       [](const fs::path& file) {
         // resize_file needs a file that exists, so an empty one is made first and then grown to
         // one byte over the limit.
         WriteFile(file, "");
         fs::resize_file(file, SettingsFile::MAX_FILE_BYTES + 1);  // sparse: costs no disk
       },
       "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // remove_all takes away a folder left by an earlier case, and removes a link without touching
    // its target.
    for (const auto& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry.path());
    c.make(SettingsPath());
    RestartEngine();
    ExpectLog(LogType::Warning, c.reason);
    SettingsStore::SetInt("after", 1);
    SettingsStore::Save();
    std::vector<std::string> names = FileNames(DataFolder());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THAT(names[0], ::testing::StartsWith("settings.corrupt-"));
    EXPECT_EQ(ReadStoreFile(SettingsPath()), R"({"after":{"int":1}})");
  }
}

TEST_F(SettingsStoreTest, SettingsTooLargeToReadBackAreNotSaved) {
  SettingsStore::SetString("Kept", "old");
  SettingsStore::Save();
  // The value alone is as long as the largest file allowed, so the key, quotes and braces around
  // it push the whole over the limit.
  SettingsStore::SetString("Huge", std::string(SettingsFile::MAX_FILE_BYTES, 'x'));
  SettingsStore::Save();
  ExpectLog(LogType::Error, "more than the");
  EXPECT_EQ(ReadStoreFile(SettingsPath()), R"({"Kept":{"string":"old"}})");
  // With the huge value gone, what is left fits again for a save the engine makes by itself.
  SettingsStore::DeleteKey("Huge");
}

// Saves cut short by a kill leave their temporary files; the next start clears them, and only them.
TEST_F(SettingsStoreTest, TemporaryFilesOfCutShortSavesAreRemovedAtStart) {
  // A temporary file is ".settings.json." and exactly six letters or digits. The first two names
  // fit and must go. The others stay: seven characters, a hyphen among the six, and another file's
  // name.
  for (const char* name : {".settings.json.a1B2c3", ".settings.json.ZZZZZZ", ".settings.json.a1B2c3d",
                           ".settings.json.a1-2c3", ".other.json.a1B2c3"}) {
    WriteFile(DataFolder() / name, "partial");
  }
  // "folder" has six letters, so the name fits the pattern, and it is kept because it is a
  // directory.
  fs::create_directory(DataFolder() / ".settings.json.folder");
  RestartEngine();
  EXPECT_THAT(FileNames(DataFolder()),
              ElementsAre(".other.json.a1B2c3", ".settings.json.a1-2c3", ".settings.json.a1B2c3d",
                          ".settings.json.folder"));
}

TEST_F(SettingsStoreTest, TwoCorruptFilesInOneSecondAreBothKept) {
  // Two restarts in a row usually fall within one second and so ask for the same time in the name.
  // The second move must then find another name and not replace the first file. If the second
  // changes in between, the test still holds.
  WriteFile(SettingsPath(), "first");
  RestartEngine();
  WriteFile(SettingsPath(), "second");
  RestartEngine();
  EXPECT_EQ(TakeAllLogs(LogType::Warning), 2);
  std::vector<std::string> contents;
  // Compares contents and not names, as the name chosen on a clash is not fixed here.
  for (const std::string& name : FileNames(DataFolder())) contents.push_back(ReadStoreFile(DataFolder() / name));
  std::sort(contents.begin(), contents.end());
  EXPECT_THAT(contents, ElementsAre("first", "second"));
}

// Makes every write past a size limit fail, as a full disk would.
class FileSizeLimit {
 public:
  // The limit and the signal handler belong to the whole process, so while this object lives,
  // other file writes are held to the limit too.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_old);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error instead,
    // so this must come before the limit is lowered.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    // Lowers the soft limit and leaves the hard one, since a process without privileges could not
    // raise a hard limit again.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undone in reverse order, so that at no moment is the low limit in force together with the
  // default handler.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
  }

 private:
  rlimit m_old{};
  void (*m_oldHandler)(int);
};

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
  SettingsStore::SetString("Kept", "old");
  SettingsStore::Save();
  const std::string before = ReadStoreFile(SettingsPath());

  SettingsStore::SetString("Big", std::string(64 * 1024, 'x'));
  {
    // 4096 bytes is far below the 64 KiB value, so the write breaks off partway. The limit ends
    // with this block, before the files are checked and saved again.
    FileSizeLimit limit(4096);
    SettingsStore::Save();
  }
  ExpectLog(LogType::Error, "could not be saved");
  EXPECT_EQ(ReadStoreFile(SettingsPath()), before);
  EXPECT_THAT(FileNames(DataFolder()), ElementsAre("settings.json"));

  // Nothing was lost in memory: the next save writes it all.
  SettingsStore::Save();
  RestartEngine();
  EXPECT_EQ(SettingsStore::GetString("Big").size(), 64u * 1024u);
  EXPECT_EQ(SettingsStore::GetString("Kept"), "old");
}

}  // namespace
