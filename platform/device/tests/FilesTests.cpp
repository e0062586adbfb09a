/*
 * Exercises the Files helpers: names taken from outside, path arithmetic, listing, clearing,
 * reading, writing and times. Inputs are mostly made with the standard library, so that a helper
 * is checked against something independent of it. The path functions work on text, whereas the
 * file operations report trouble as exceptions whose kind depends on the error code and on whether
 * a file or a folder was meant. Tests that create files each build their own TempFolder, so they
 * share no state.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/device/FileError.h"
#include "platform/device/Files.h"
#include "platform/device/tests/TempFolder.h"
#include "platform/engine/Exceptions.h"

namespace {

using Device::Files;
using Device::Testing::TempFolder;
namespace fs = std::filesystem;

// The stream is a temporary, so the text is written out and the file closed before the next
// statement reads it. An existing file is replaced.
void Touch(const std::string& path, const std::string& text = "x") { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> Names(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  for (const std::string& path : paths) names.push_back(Files::GetFileName(path));
  return names;
}

// ---- Names from outside ----

TEST(FilesTest, ChildPathAcceptsPlainNamesAndRefusesEscapes) {
  EXPECT_EQ(Files::ChildPath("/data/save", "Chair 1.tavm"), "/data/save/Chair 1.tavm");
  // A folder that already ends in a slash gets no second one, and \xC3\xBC is one letter, ü, in
  // UTF-8.
  EXPECT_EQ(Files::ChildPath("/data/save/", "\xC3\xBC.obj"), "/data/save/\xC3\xBC.obj");
  EXPECT_EQ(Files::ChildPath("/d", ".hidden"), "/d/.hidden");
  EXPECT_NO_THROW(Files::ChildPath("/d", std::string(255, 'a')));

  // The length 3 is passed for the string holding a NUL, since building it from the literal alone
  // would stop after "a". Names of 255 bytes pass above, and 256 is the first length refused.
  const std::vector<std::string> refused{"",  ".",        "..",     "a/b",  "/etc",  "..\\x", std::string("a\0b", 3),
                                         "a\nb", "tab\tname", "\x7f", "\x1b[2J", std::string(256, 'a')};
  for (const std::string& name : refused) {
    try {
      Files::ChildPath("/data/save", name);
      ADD_FAILURE() << "accepted \"" << name << "\"";
    } catch (const VornEngine::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), "name");
    }
  }
}

TEST(FilesTest, TypableNamesAreThoseAUserCanTypeBackAnywhere) {
  for (const std::string& name : {std::string("Chair 1"), std::string("\xC3\xBC ber"), std::string(".hidden"),
                                  std::string("Assets"), std::string(255, 'a')}) {
    EXPECT_TRUE(Files::IsTypableName(name)) << name;
  }
  // Some entries are malformed UTF-8: a lead byte without its follower, bytes that never occur in
  // UTF-8, an overlong form of the slash and an encoded surrogate. The overlong slash would slip
  // past a check that looks only for the byte 0x2F.
  const std::vector<std::string> refused{"",        " ",       " \t ",     "C:",        "*?",        "a<b",
                                         "a|b",     "a\"b",    "a/b",       "a\\b",      "tab\tname", "\x7f",
                                         "\xC3",    "\xFF\xFE", "\xC0\xAF", "\xED\xA0\x80", std::string(256, 'a')};
  for (const std::string& name : refused) EXPECT_FALSE(Files::IsTypableName(name)) << name;
  // The caller keeps room for what it adds to the name.
  EXPECT_TRUE(Files::IsTypableName("abcd", 4));
  EXPECT_FALSE(Files::IsTypableName("abcde", 4));
}

// ---- Name parts and full paths ----

TEST(FilesTest, NamePartsFollowTheLastSlashAndTheLastDot) {
  struct Case {
    std::string path, name, stem, extension;
    std::optional<std::string> directory;
  };
  // The extension runs from the last dot of the last part and includes it, so .bashrc is all
  // extension with an empty stem, and a lone final dot gives no extension and is cut from the
  // stem. A bare name has the directory "", while the root has none at all, which callers must
  // test before using the value.
  const std::vector<Case> cases{
      {"/a/b/model.tavm.temp", "model.tavm.temp", "model.tavm", ".temp", "/a/b"},
      {"/a/plain", "plain", "plain", "", "/a"},
      {"/top.obj", "top.obj", "top", ".obj", "/"},
      {"/a/b/", "", "", "", "/a/b"},
      {"name.", "name.", "name", "", ""},
      {".bashrc", ".bashrc", "", ".bashrc", ""},
      {"/a.d/file", "file", "file", "", "/a.d"},
      {"/", "", "", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Files::GetFileName(c.path), c.name);
    EXPECT_EQ(Files::GetFileNameWithoutExtension(c.path), c.stem);
    EXPECT_EQ(Files::GetExtension(c.path), c.extension);
    EXPECT_EQ(Files::GetDirectoryName(c.path), c.directory);
  }
  EXPECT_TRUE(Files::IsPathRooted("/x"));
  EXPECT_FALSE(Files::IsPathRooted("x/y"));
  EXPECT_EQ(Files::GetPathRoot("/x/y"), "/");
  EXPECT_EQ(Files::GetPathRoot("x"), "");
}

TEST(FilesTest, CombineAndFullPath) {
  EXPECT_EQ(Files::Combine("/a", "b"), "/a/b");
  EXPECT_EQ(Files::Combine("/a/", "b"), "/a/b");
  // A rooted second part replaces the first, so joining with a name from outside can leave the
  // folder; ChildPath refuses such names.
  EXPECT_EQ(Files::Combine("/a", "/b"), "/b");
  EXPECT_EQ(Files::Combine("", "b"), "b");
  EXPECT_EQ(Files::Combine("/a", ""), "/a");

  EXPECT_EQ(Files::GetFullPath("/"), "/");
  EXPECT_EQ(Files::GetFullPath("/.."), "/");
  EXPECT_EQ(Files::GetFullPath("/a/b/../c/"), "/a/c");
  EXPECT_EQ(Files::GetFullPath("/a/./b//c"), "/a/b/c");
  EXPECT_EQ(Files::GetFullPath("rel/x"), (fs::current_path() / "rel/x").string());
  EXPECT_THROW(Files::GetFullPath(""), VornEngine::ArgumentException);
}

TEST(FilesTest, PatternsMatchTheWholeNameCaseSensitively) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // The question mark takes one character, not one byte, so it covers the two-byte ü. A star may
  // match nothing, as in "a**b" against "ab". For "abcbc" against "a*bc" the matcher must go back
  // and let the star take "bc", since stopping at the first "bc" leaves text over.
  const std::vector<Case> cases{
      {"a.tavm", "*.tavm", true},        {"a.tavm.temp", "*.tavm", false}, {"A.TAVM", "*.tavm", false},
      {"crash_1.log", "*.log", true},    {"x.tavm", "?.tavm", true},       {"xy.tavm", "?.tavm", false},
      {"\xC3\xBC.obj", "?.obj", true},   {"abc", "a*c", true},             {"abcbc", "a*bc", true},
      {"abd", "a*c", false},             {"", "*", true},                  {"a", "", false},
      {"a.b.c", "*.*", true},            {"ab", "a**b", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Files::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

// ---- Listing ----

TEST(FilesTest, ListingGivesFullPathsInOrdinalOrder) {
  TempFolder temp;
  for (const char* name : {"b.tavm", "a.tavm", "B.tavm", "a.tavm.temp", "a.tavm.png"}) Touch(temp / name);
  fs::create_directory(temp / "sub");
  fs::create_directory(temp / "Other");
  fs::create_symlink(temp / "sub", temp / "link-to-sub");

  // Order is by byte value, so "B" (0x42) comes before "a" (0x61) whatever the locale.
  EXPECT_EQ(Names(Files::GetFiles(temp.Path(), "*.tavm")), (std::vector<std::string>{"B.tavm", "a.tavm", "b.tavm"}));
  EXPECT_EQ(Files::GetFiles(temp.Path(), "a.*").front(), temp / "a.tavm");
  // A link to a folder is listed as a folder, so a caller that walks the tree has to handle links
  // itself.
  EXPECT_EQ(Names(Files::GetDirectories(temp.Path())), (std::vector<std::string>{"Other", "link-to-sub", "sub"}));
  // The given path is made full first, so "sub/.." leaves no trace in the results.
  EXPECT_EQ(Files::GetFiles(temp.Path() + "/sub/.."), Files::GetFiles(temp.Path()));
}

TEST(FilesTest, ListingAMissingFolderOrAFileThrowsDirectoryNotFound) {
  TempFolder temp;
  Touch(temp / "file");
  EXPECT_THROW(Files::GetFiles(temp / "missing"), VornEngine::DirectoryNotFoundException);
  EXPECT_THROW(Files::GetDirectories(temp / "file"), VornEngine::DirectoryNotFoundException);
}

TEST(FilesTest, SystemErrorsMapToTheirExceptionKind) {
  using Device::FileErrorSubject;
  auto kind = [](int code, FileErrorSubject subject) -> std::string {
    try {
      Device::ThrowFileError(std::error_code(code, std::generic_category()), "/p", subject);
    } catch (const VornEngine::Exception& e) {
      EXPECT_NE(e.Message().find("\"/p\""), std::string::npos) << e.Message();
      return e.TypeName();
    }
    return "nothing";
  };
  EXPECT_EQ(kind(EACCES, FileErrorSubject::Directory), "UnauthorizedAccessException");
  EXPECT_EQ(kind(EPERM, FileErrorSubject::File), "UnauthorizedAccessException");
  // The same ENOENT gives a different exception for a folder and for a file, so callers must pass
  // the right subject; both permission errors give one kind.
  EXPECT_EQ(kind(ENOENT, FileErrorSubject::Directory), "DirectoryNotFoundException");
  EXPECT_EQ(kind(ENOTDIR, FileErrorSubject::Directory), "DirectoryNotFoundException");
  EXPECT_EQ(kind(ENOENT, FileErrorSubject::File), "FileNotFoundException");
  EXPECT_EQ(kind(EIO, FileErrorSubject::File), "IOException");
  EXPECT_EQ(kind(ENOSPC, FileErrorSubject::Directory), "IOException");
}

// ---- Emptying folders ----

TEST(FilesTest, ClearDirectoryRemovesLinksWithoutFollowingThem) {
  TempFolder temp;
  const std::string outside = temp / "outside", folder = temp / "export";
  fs::create_directories(outside + "/deep");
  Touch(outside + "/keep.txt");
  Touch(outside + "/deep/keep.txt");
  fs::create_directories(folder + "/nested/more");
  Touch(folder + "/nested/more/old.obj");
  Touch(folder + "/export.png");
  // Links sit at the top and one level down, so both the first level and the recursion are shown
  // to remove the link and leave its target alone.
  fs::create_directory_symlink(outside, folder + "/dir-link");
  fs::create_directory_symlink(outside, folder + "/nested/dir-link");
  fs::create_symlink(outside + "/keep.txt", folder + "/file-link");

  Files::ClearDirectory(folder);

  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(fs::exists(outside + "/keep.txt"));
  EXPECT_TRUE(fs::exists(outside + "/deep/keep.txt"));
}

TEST(FilesTest, ClearDirectoryRefusesAFolderThatIsALink) {
  TempFolder temp;
  fs::create_directory(temp / "outside");
  Touch(temp / "outside/keep.txt");
  fs::create_directory_symlink(temp / "outside", temp / "export");
  // Clearing through the link would empty the folder it points at, so the call must fail before
  // anything is removed.
  EXPECT_THROW(Files::ClearDirectory(temp / "export"), VornEngine::IOException);
  EXPECT_TRUE(fs::exists(temp / "outside/keep.txt"));
  EXPECT_THROW(Files::ClearDirectory(temp / "missing"), VornEngine::DirectoryNotFoundException);
}

// ---- File operations ----

TEST(FilesTest, TextIsUtf8WithoutAByteOrderMark) {
  TempFolder temp;
  Touch(temp / "bom.txt", "\xEF\xBB\xBFhello");
  EXPECT_EQ(Files::ReadAllText(temp / "bom.txt"), "hello");
  Files::WriteAllText(temp / "out.txt", "\xC3\xA9t\xC3\xA9");
  // Five bytes for three letters and no leading EF BB BF: the mark is dropped on reading and not
  // added on writing.
  EXPECT_EQ(Files::ReadAllBytes(temp / "out.txt"), (std::vector<std::uint8_t>{0xC3, 0xA9, 't', 0xC3, 0xA9}));
  EXPECT_THROW(Files::ReadAllBytes(temp / "missing"), VornEngine::FileNotFoundException);
  EXPECT_THROW(Files::WriteAllText(temp / "no/such/folder.txt", "x"), VornEngine::DirectoryNotFoundException);
}

// Only regular files are read, without waiting on a FIFO and never past the limit, so no file a user or another app
// put in a folder can hold a reader up or fill memory.
TEST(FilesTest, ReadsOnlyRegularFilesUpToTheLimit) {
  TempFolder temp;
  // With no writer, a plain blocking open of the FIFO would never return, so a regression shows as
  // a hang. /dev/zero instead opens at once but never ends.
  ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", temp / "zero.png");
  fs::create_symlink(temp / "fifo", temp / "fifo.png");
  fs::create_directory(temp / "folder");
  for (const char* name : {"fifo", "zero.png", "fifo.png", "folder"}) {
    EXPECT_THROW(Files::ReadAllBytes(temp / name), VornEngine::IOException) << name;
    EXPECT_THROW(Files::ReadAllText(temp / name), VornEngine::IOException) << name;
  }
  Touch(temp / "ten.txt", "0123456789");
  // Ten bytes pass with a limit of 10 and fail with 9, so the limit itself is still allowed.
  EXPECT_EQ(Files::ReadAllText(temp / "ten.txt", 10), "0123456789");
  try {
    Files::ReadAllBytes(temp / "ten.txt", 9);
    ADD_FAILURE() << "read past the limit";
  } catch (const VornEngine::IOException& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("larger than the 9 bytes"));
  }
  // A file that tells no size (as those under /proc) is still bounded while it is read.
  EXPECT_FALSE(Files::ReadAllText("/proc/self/mounts").empty());
  EXPECT_THROW(Files::ReadAllText("/proc/self/mounts", 1), VornEngine::IOException);
}

// A file is read in the size it tells and a byte more: every size around the old chunk of 64 KiB reads back whole.
TEST(FilesTest, ReadsEveryByteWhateverTheSize) {
  TempFolder temp;
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                                 std::size_t{65537}, std::size_t{300001}}) {
    std::string bytes(size, '\0');
    // The term i / 7 keeps the pattern from repeating every 256 bytes: byte 0 is 0 while byte
    // 65536 is 146, so a chunk read twice or out of place shows. The first bytes 0, 131, 6 are no
    // byte order mark, so ReadAllText strips nothing.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    Touch(temp / "file.bin", bytes);
    EXPECT_EQ(Files::ReadAllBytes(temp / "file.bin"), std::vector<std::uint8_t>(bytes.begin(), bytes.end())) << size;
    // Passing the exact size as the limit, 0 for the empty file included, must not count as too
    // large.
    EXPECT_EQ(Files::ReadAllText(temp / "file.bin", size), bytes) << size;
  }
}

TEST(FilesTest, MoveAndCopyKeepAnExistingTargetUnlessAskedToOverwrite) {
  TempFolder temp;
  Touch(temp / "a", "new");
  Touch(temp / "b", "old");
  // Overwriting is off by default. A refusal changes neither file: b keeps "old", and a is still
  // there for the copy and the move below.
  EXPECT_THROW(Files::MoveFile(temp / "a", temp / "b"), VornEngine::IOException);
  EXPECT_THROW(Files::CopyFile(temp / "a", temp / "b"), VornEngine::IOException);
  EXPECT_EQ(Files::ReadAllText(temp / "b"), "old");

  Files::CopyFile(temp / "a", temp / "c");
  Files::MoveFile(temp / "a", temp / "b", true);
  EXPECT_FALSE(Files::FileExists(temp / "a"));
  EXPECT_EQ(Files::ReadAllText(temp / "b"), "new");
  EXPECT_EQ(Files::ReadAllText(temp / "c"), "new");
  EXPECT_THROW(Files::MoveFile(temp / "a", temp / "d"), VornEngine::FileNotFoundException);

  Files::DeleteFile(temp / "c");
  Files::DeleteFile(temp / "c");
  EXPECT_FALSE(Files::FileExists(temp / "c"));
}

TEST(FilesTest, FolderOperations) {
  TempFolder temp;
  Files::CreateDirectory(temp / "x/y/z");
  Files::CreateDirectory(temp / "x/y/z");
  Touch(temp / "x/y/z/f", "1");
  Files::CopyDirectory(temp / "x", temp / "copy");
  Files::MoveDirectory(temp / "x", temp / "moved");
  EXPECT_THROW(Files::MoveDirectory(temp / "moved", temp / "copy"), VornEngine::IOException);
  EXPECT_EQ(Files::ReadAllText(temp / "copy/y/z/f"), "1");
  EXPECT_EQ(Files::ReadAllText(temp / "moved/y/z/f"), "1");
  EXPECT_FALSE(Files::DirectoryExists(temp / "x"));
  // DeleteFile refuses a folder, whereas DeleteDirectory takes the whole tree and accepts a second
  // call once it is gone.
  EXPECT_THROW(Files::DeleteFile(temp / "moved"), VornEngine::IOException);
  Files::DeleteDirectory(temp / "moved");
  Files::DeleteDirectory(temp / "moved");
  EXPECT_FALSE(Files::DirectoryExists(temp / "moved"));
}

TEST(FilesTest, SizeAndLastWriteTimeInUtc) {
  TempFolder temp;
  // Two seconds of slack on each side allow for file times coarser than or slightly behind the
  // system clock.
  const auto before = std::chrono::system_clock::now() - std::chrono::seconds(2);
  Touch(temp / "f", "12345");
  EXPECT_EQ(Files::FileSize(temp / "f"), 5u);
  const auto written = Files::GetLastWriteTimeUtc(temp / "f");
  EXPECT_GT(written, before);
  EXPECT_LT(written, std::chrono::system_clock::now() + std::chrono::seconds(2));
  EXPECT_THROW(Files::GetLastWriteTimeUtc(temp / "missing"), VornEngine::FileNotFoundException);
}

TEST(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
  TempFolder temp;
  Touch(temp / "doc.tavm", "old");
  Files::WriteAllBytesAtomic(temp / "doc.tavm", {'n', 'e', 'w'});
  EXPECT_EQ(Files::ReadAllText(temp / "doc.tavm"), "new");
  // The pattern "*" would also list a leftover temporary file under any name.
  EXPECT_EQ(Names(Files::GetFiles(temp.Path(), "*")), (std::vector<std::string>{"doc.tavm"}));
  EXPECT_THROW(Files::WriteAllBytesAtomic(temp / "missing/doc.tavm", {'x'}), VornEngine::DirectoryNotFoundException);
}

TEST(FilesTest, CreationTimeIsNotLaterThanTheLastWriteAndMissingFilesThrow) {
  TempFolder folder;
  Touch(folder / "a.tavm");
  const auto created = Files::GetCreationTimeUtc(folder / "a.tavm");
  EXPECT_LE(created, Files::GetLastWriteTimeUtc(folder / "a.tavm"));
  // The five minutes catch a time converted with the wrong epoch, which the comparison of two file
  // times alone could miss.
  EXPECT_LT(std::chrono::abs(Files::Clock::now() - created), std::chrono::minutes(5));
  EXPECT_THROW(Files::GetCreationTimeUtc(folder / "missing"), VornEngine::FileNotFoundException);
}

}  // namespace

