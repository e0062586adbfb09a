/*
 * Packs folders and file lists with ZipWriter and reads them back with ZipReader, in memory or
 * from disk. Archives that the writer would refuse to make come from HandmadeZip, which lays out
 * the headers itself and so can misstate sizes, names and modes. The tests hold both sides to the
 * same promise: a refused operation throws a specific exception and leaves the old archive or the
 * target folder as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/ZipReader.h"
#include "platform/formats/ZipWriter.h"
#include "platform/formats/tests/Crc32.h"
#include "testing/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Formats::ZipReader;
using Formats::ZipWriter;
using VornEngine::LogType;

// What the tests let a read take into memory.
constexpr std::uint64_t MEMORY_CAP = 1 << 20;

Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// Makes the parent folders first. The stream is a temporary, so the file is flushed and closed
// when the statement ends and can be read at once.
void WriteFile(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Binary mode keeps line ends as stored. A missing file gives an empty string, so comparing with
// known text also proves that the file exists.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Builds stored (uncompressed) archives byte by byte, so that tests can write what no honest tool writes.
class HandmadeZip {
 public:
  // The name goes into the archive unchecked. `declaredSize` replaces only the uncompressed size,
  // and `encrypted` only sets the flag bit, the data staying plain. In `unixMode` the leading
  // octal digits give the file type: 0100644 is a regular file, 0120777 a symbolic link.
  struct Entry {
    std::string name;
    std::string data;
    std::optional<std::uint32_t> declaredSize;  // a lying header, when set
    std::uint32_t unixMode = 0100644;
    bool encrypted = false;
  };

  HandmadeZip& Add(Entry entry) {
    m_entries.push_back(std::move(entry));
    return *this;
  }
  HandmadeZip& Add(std::string name, std::string data) { return Add(Entry{std::move(name), std::move(data)}); }

  // Local headers with their data go to `out`, while the central directory grows beside it and is
  // appended last, because it needs the offset of each local header.
  Bytes Finish() const {
    Bytes out, directory;
    for (const Entry& e : m_entries) {
      auto offset = static_cast<std::uint32_t>(out.size());
      Bytes data = ToBytes(e.data);
      // The checksum covers the real data, so an entry with a false size still has a correct CRC
      // and is wrong in its size alone.
      std::uint32_t crc = Formats::Testing::Crc32(data);
      auto size = static_cast<std::uint32_t>(data.size());
      std::uint32_t declared = e.declaredSize.value_or(size);
      std::uint16_t flags = e.encrypted ? 1 : 0;
      auto nameLength = static_cast<std::uint16_t>(e.name.size());
      // The local header is 30 bytes, followed by the name and the data. The damage test below
      // relies on this to find a data byte.
      Put(out, 0x04034b50, 4), Put(out, 20, 2), Put(out, flags, 2), Put(out, 0, 2), Put(out, 0, 4);
      Put(out, crc, 4), Put(out, size, 4), Put(out, declared, 4), Put(out, nameLength, 2), Put(out, 0, 2);
      out.insert(out.end(), e.name.begin(), e.name.end());
      out.insert(out.end(), data.begin(), data.end());
      // The directory repeats the local values and adds the mode and offset. The 3 in the high
      // byte of 0x0314 marks a Unix host, which gives the upper 16 bits of the attributes their
      // meaning as a file mode.
      Put(directory, 0x02014b50, 4), Put(directory, 0x0314, 2), Put(directory, 20, 2), Put(directory, flags, 2);
      Put(directory, 0, 2), Put(directory, 0, 4), Put(directory, crc, 4), Put(directory, size, 4);
      Put(directory, declared, 4), Put(directory, nameLength, 2), Put(directory, 0, 4), Put(directory, 0, 4);
      Put(directory, e.unixMode << 16, 4), Put(directory, offset, 4);
      directory.insert(directory.end(), e.name.begin(), e.name.end());
    }
    // Taken before the append, while out.size() is still where the directory will begin.
    auto directoryOffset = static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), directory.begin(), directory.end());
    auto count = static_cast<std::uint16_t>(m_entries.size());
    // The closing record is 22 bytes. The entry count appears twice, for this disk and for the
    // whole archive.
    Put(out, 0x06054b50, 4), Put(out, 0, 4), Put(out, count, 2), Put(out, count, 2);
    Put(out, static_cast<std::uint32_t>(directory.size()), 4), Put(out, directoryOffset, 4), Put(out, 0, 2);
    return out;
  }

 private:
  // Writes the low `bytes` bytes, lowest first, as ZIP requires: 0x0314 in two bytes is 14 03.
  // `bytes` may be at most 4, since a shift by 32 or more is undefined.
  static void Put(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  std::vector<Entry> m_entries;
};

// Keeps the reader's order, so the comparisons check the order as well as the names.
std::vector<std::string> Names(const ZipReader& reader) {
  std::vector<std::string> names;
  for (const auto& entry : reader.Entries()) names.push_back(entry.Name);
  return names;
}

class ZipTest : public Tavrin::Testing::EngineTest {
 protected:
  // Builds a path inside the test's data folder and creates nothing; it serves for files as well
  // as folders.
  fs::path Folder(const std::string& name) const { return DataFolder() / name; }
};

TEST_F(ZipTest, PacksAFolderSortedWithoutItselfOrLinks) {
  fs::path project = Folder("project");
  WriteFile(project / "b.txt", "bee");
  WriteFile(project / "a" / "c.txt", "sea");
  // The length is given because the text begins with a NUL, which would otherwise end it at once.
  WriteFile(project / "a" / "b" / "d.bin", std::string("\0\1\2", 3));
  WriteFile(project / "\xC3\xA9t\xC3\xA9.txt", "summer");
  fs::create_directories(project / "empty");
  WriteFile(Folder("outside") / "secret.txt", "no");
  // Both links lead out of the project. Following either would put secret.txt into the archive.
  fs::create_symlink(Folder("outside") / "secret.txt", project / "link.txt");
  fs::create_directory_symlink(Folder("outside"), project / "linked");

  fs::path archive = project / "export.zip";
  ZipWriter::CreateFromFolder(project, archive);
  ZipWriter::CreateFromFolder(project, archive);  // the first archive now sits in the folder
  ExpectLog(LogType::Warning, "link.txt");
  ExpectLog(LogType::Warning, "linked");
  TakeAllLogs(LogType::Warning);

  auto reader = ZipReader::Open(archive);
  // Sorting is by bytes, so the name starting with C3 comes after the ASCII ones. The empty
  // folder, the links and the earlier export.zip have no entry.
  EXPECT_EQ(Names(reader), (std::vector<std::string>{"a/b/d.bin", "a/c.txt", "b.txt", "\xC3\xA9t\xC3\xA9.txt"}));
  EXPECT_EQ(reader.Read("a/b/d.bin", MEMORY_CAP), (Bytes{0, 1, 2}));
  EXPECT_EQ(reader.Read("b.txt", MEMORY_CAP), ToBytes("bee"));
  EXPECT_THROW(reader.Read("missing.txt", MEMORY_CAP), VornEngine::FileNotFoundException);

  fs::path copy = Folder("copy");
  reader.ExtractTo(copy);
  EXPECT_EQ(ReadFile(copy / "a" / "c.txt"), "sea");
  EXPECT_EQ(ReadFile(copy / "\xC3\xA9t\xC3\xA9.txt"), "summer");
  // No temporary file is left beside the archive.
  int files = 0;
  // Adds 1 for each name that starts with a dot.
  for (const auto& entry : fs::directory_iterator(project)) files += entry.path().filename().string().starts_with(".");
  EXPECT_EQ(files, 0);
}

TEST_F(ZipTest, PacksExactlyTheFilesGivenAndAnEmptyList) {
  WriteFile(Folder("out") / "model.obj", "v 0 0 0");
  WriteFile(Folder("out") / "stray.txt", "not shared");
  fs::path archive = Folder("share.zip");
  // One source file may appear under two names. The list is given with z first, yet the entries
  // come out sorted, and stray.txt stays out although it lies in the same folder.
  ZipWriter::CreateFromFiles({{"z/model.obj", Folder("out") / "model.obj"}, {"a.obj", Folder("out") / "model.obj"}},
                             archive);
  EXPECT_EQ(Names(ZipReader::Open(archive)), (std::vector<std::string>{"a.obj", "z/model.obj"}));

  ZipWriter::CreateFromFiles({}, Folder("empty.zip"));
  EXPECT_TRUE(ZipReader::Open(Folder("empty.zip")).Entries().empty());
  EXPECT_THROW(ZipWriter::CreateFromFolder(Folder("nowhere"), archive), VornEngine::DirectoryNotFoundException);
}

TEST_F(ZipTest, WriterRefusesBadNamesAndLeavesTheOldArchive) {
  WriteFile(Folder("f.txt"), "f");
  fs::path archive = Folder("old.zip");
  WriteFile(archive, "old contents");
  const char* bad[] = {"", "/abs.txt", "a//b.txt", "../up.txt", "a/../b.txt", "a\\b.txt", "C:x.txt",
                       "dir/", "tab\t.txt", "nul\0.txt", "./x.txt", "bad\xFF.txt"};
  for (const char* name : bad) {
    // Read as a C string, the entry at index 9 would stop at its NUL and become the harmless
    // "nul", so it is rebuilt with its full length of 8. The index is fixed: a name inserted
    // before it has to move it.
    std::string entry = name == bad[9] ? std::string("nul\0.txt", 8) : name;
    EXPECT_THROW(ZipWriter::CreateFromFiles({{entry, Folder("f.txt")}}, archive), VornEngine::ArgumentException)
        << name;
  }
  EXPECT_THROW(ZipWriter::CreateFromFiles({{"x", Folder("f.txt")}, {"x", Folder("f.txt")}}, archive),
               VornEngine::ArgumentException);
  // The first file is fine and the second is missing, so the failure comes with one good file
  // already in the list; the old archive must survive that too.
  EXPECT_THROW(ZipWriter::CreateFromFiles({{"x", Folder("f.txt")}, {"y", Folder("gone.txt")}}, archive),
               VornEngine::FileNotFoundException);
  EXPECT_EQ(ReadFile(archive), "old contents");
}

TEST_F(ZipTest, ReaderRefusesDangerousEntriesBeforeWritingAnything) {
  using Entry = HandmadeZip::Entry;
  // Backslashes count as separators, so "a\b.txt" repeats "a/b.txt", and a trailing slash is
  // dropped, so "a/" collides with the file "a". The first case puts a good entry before the bad
  // one, to show that the good one is not extracted either.
  const std::pair<const char*, HandmadeZip> cases[] = {
      {"traversal", HandmadeZip().Add("ok.txt", "1").Add("../evil.txt", "x")},
      {"nested traversal", HandmadeZip().Add("a/../../evil.txt", "x")},
      {"backslash traversal", HandmadeZip().Add("..\\evil.txt", "x")},
      {"absolute", HandmadeZip().Add("/tmp/evil.txt", "x")},
      {"backslash absolute", HandmadeZip().Add("\\evil.txt", "x")},
      {"drive", HandmadeZip().Add("C:/evil.txt", "x")},
      {"drive relative", HandmadeZip().Add("c:evil.txt", "x")},
      {"empty name", HandmadeZip().Add("", "x")},
      {"empty segment", HandmadeZip().Add("a//b.txt", "x")},
      {"control character", HandmadeZip().Add("a\x01.txt", "x")},
      {"NUL in the name", HandmadeZip().Add(std::string("nul\0.txt", 8), "x")},
      {"symlink", HandmadeZip().Add(Entry{"link", "/etc/passwd", {}, 0120777})},
      {"encrypted", HandmadeZip().Add(Entry{"secret.txt", "xxxxxxxxxxxxxx", {}, 0100644, true})},
      {"duplicate", HandmadeZip().Add("a.txt", "1").Add("a.txt", "2")},
      {"duplicate by separator", HandmadeZip().Add("a/b.txt", "1").Add("a\\b.txt", "2")},
      {"duplicate file and folder", HandmadeZip().Add("a/", "").Add("a", "2")},
  };
  for (const auto& [name, zip] : cases) {
    // The refusal may come from opening or from extracting; both count. The target must not even
    // be created, which also lets the next case use the same path.
    EXPECT_THROW(ZipReader::FromBytes(zip.Finish()).ExtractTo(Folder("target")), VornEngine::InvalidDataException)
        << name;
    EXPECT_FALSE(fs::exists(Folder("target"))) << name;
  }
  EXPECT_FALSE(fs::exists(DataFolder().parent_path() / "evil.txt"));
  // Opened from a file, the names are looked for NUL in the file's own directory.
  const Bytes nul = HandmadeZip().Add("ok.txt", "1").Add(std::string("a\0b.txt", 7), "x").Finish();
  WriteFile(Folder("nul.zip"), std::string(nul.begin(), nul.end()));
  EXPECT_THROW(ZipReader::Open(Folder("nul.zip")), VornEngine::InvalidDataException);

  // A backslash is a separator, not part of a name.
  auto reader = ZipReader::FromBytes(HandmadeZip().Add("dir\\file.txt", "ok").Add("dir/", "").Finish());
  // Entries keep the order of the archive. The file comes before its own folder, so extraction has
  // to make "dir" for the file and then accept that it exists.
  EXPECT_EQ(Names(reader), (std::vector<std::string>{"dir/file.txt", "dir"}));
  EXPECT_TRUE(reader.Entries()[1].IsDirectory);
  reader.ExtractTo(Folder("target"));
  EXPECT_EQ(ReadFile(Folder("target") / "dir" / "file.txt"), "ok");
}

TEST_F(ZipTest, CapsCountDecompressedBytesAgainstLyingHeaders) {
  // Three entries of one byte each: a cap of 2 refuses them on either count, while caps of exactly
  // 3 let them through.
  Bytes three = HandmadeZip().Add("a", "1").Add("b", "2").Add("c", "3").Finish();
  EXPECT_THROW(ZipReader::FromBytes(three, {.MaxEntries = 2}), VornEngine::InvalidDataException);
  EXPECT_THROW(ZipReader::FromBytes(three, {.MaxTotalBytes = 2}), VornEngine::InvalidDataException);
  EXPECT_EQ(ZipReader::FromBytes(three, {.MaxEntries = 3, .MaxTotalBytes = 3}).Read("c", MEMORY_CAP), ToBytes("3"));

  // The header says 4 bytes; 4096 follow.
  Bytes lying = HandmadeZip()
                    .Add("good.txt", "fine")
                    .Add(HandmadeZip::Entry{"bomb.bin", std::string(4096, 'x'), 4})
                    .Finish();
  try {
    auto reader = ZipReader::FromBytes(lying);
    EXPECT_EQ(reader.Read("good.txt", MEMORY_CAP), ToBytes("fine"));
    EXPECT_THROW(reader.Read("bomb.bin", MEMORY_CAP), VornEngine::InvalidDataException);
    // Created beforehand because is_empty throws on a missing path; extraction accepts an empty
    // folder.
    fs::create_directories(Folder("target"));
    EXPECT_THROW(reader.ExtractTo(Folder("target")), VornEngine::InvalidDataException);
    EXPECT_TRUE(fs::is_empty(Folder("target")));  // all or nothing: good.txt was taken back
  } catch (const VornEngine::InvalidDataException&) {
    // Refusing the archive outright is as good.
  }
}

TEST_F(ZipTest, AnEntryOverTheCallersCapIsRefusedUnreadAndExtractsInChunks) {
  // 256 * 1024 is 262144 bytes and the cap passed below is 65536, the two numbers the message must
  // name.
  const std::string big(256 * 1024, 'b');
  Bytes bytes = HandmadeZip().Add("small.txt", "s").Add("big.bin", big).Finish();
  auto reader = ZipReader::FromBytes(bytes);
  try {
    reader.Read("big.bin", 64 * 1024);
    ADD_FAILURE() << "read";
  } catch (const VornEngine::InvalidDataException& e) {
    EXPECT_NE(std::string(e.what()).find("holds 262144 bytes, more than the 65536"), std::string::npos) << e.what();
  }
  // A cap equal to the entry's size is enough, and the refusal before it has not harmed the
  // reader. ExtractTo takes no such cap, so big.bin still reaches the disk whole.
  EXPECT_EQ(reader.Read("small.txt", 1), ToBytes("s"));
  reader.ExtractTo(Folder("target"));
  EXPECT_EQ(ReadFile(Folder("target") / "big.bin"), big);
}

TEST_F(ZipTest, ExtractNeedsAMissingOrEmptyFolderAndDamageIsReported) {
  Bytes bytes = HandmadeZip().Add("a.txt", "1").Finish();
  WriteFile(Folder("full") / "keep.txt", "mine");
  // A folder with content is a problem of the disk, not of the archive, hence IOException; the
  // file already there stays untouched.
  EXPECT_THROW(ZipReader::FromBytes(bytes).ExtractTo(Folder("full")), VornEngine::IOException);
  EXPECT_EQ(ReadFile(Folder("full") / "keep.txt"), "mine");
  fs::create_directories(Folder("empty"));
  ZipReader::FromBytes(bytes).ExtractTo(Folder("empty"));
  EXPECT_EQ(ReadFile(Folder("empty") / "a.txt"), "1");

  // Ten bytes less cuts into the 22-byte closing record, without which the directory cannot be
  // found.
  Bytes truncated(bytes.begin(), bytes.end() - 10);
  Bytes garbage(300, 0x5A);
  Bytes badCrc = bytes;
  // Index 35 is past the 30 header bytes and the five letters of the name. Flipping it leaves the
  // structure intact, so the archive opens and the mismatch shows when the entry is read.
  badCrc[30 + 5] ^= 0xFF;  // the data byte of a.txt
  for (const Bytes& damaged : {Bytes{}, truncated, garbage}) {
    EXPECT_THROW(ZipReader::FromBytes(damaged), VornEngine::InvalidDataException);
  }
  EXPECT_THROW(ZipReader::FromBytes(badCrc).Read("a.txt", MEMORY_CAP), VornEngine::InvalidDataException);
  // A missing file and a file that is no archive are reported by different exceptions.
  EXPECT_THROW(ZipReader::Open(Folder("missing.zip")), VornEngine::FileNotFoundException);
  WriteFile(Folder("text.zip"), "not an archive at all");
  EXPECT_THROW(ZipReader::Open(Folder("text.zip")), VornEngine::InvalidDataException);
}

}  // namespace
