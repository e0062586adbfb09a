/*
 * Builds an archive from a list of files or from a folder tree. CreateFromFolder only gathers a
 * list and passes it to CreateFromFiles, which checks names, duplicates and files before it
 * touches the disk. A PendingArchive then takes the sorted entries through Add and finishes in
 * Commit; if anything throws on the way, its destructor clears up.
 */
#include "platform/formats/ZipWriter.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/ZipEntryName.h"

namespace Formats {

namespace fs = std::filesystem;

namespace {

// An archive without entries: just the end-of-central-directory record. libzip writes no file at all for it.
constexpr char EMPTY_ARCHIVE[22] = {'P', 'K', 5, 6};

// Being in the target's own folder keeps the later rename within one file system. The random
// suffix keeps two runs for the same target apart.
fs::path TemporaryBeside(const fs::path& target) {
  std::random_device random;
  return target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(random()));
}

// The archive under construction; removes its temporary file unless it was committed.
class PendingArchive {
 public:
  explicit PendingArchive(const fs::path& target) : m_target(target), m_temporary(TemporaryBeside(target)) {
    int error = 0;
    // ZIP_EXCL makes the open fail if the temporary name is already taken, so an existing file is
    // not overwritten.
    m_zip = zip_open(m_temporary.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!m_zip) {
      zip_error_t details;
      zip_error_init_with_code(&details, error);
      std::string text = zip_error_strerror(&details);
      zip_error_fini(&details);
      throw VornEngine::IOException("Cannot create the archive " + target.string() + ": " + text + ".");
    }
  }
  // A handle still open here means that Commit did not finish writing, so the archive is dropped
  // unwritten. Removing a temporary file that was never created does no harm.
  ~PendingArchive() {
    if (m_zip) zip_discard(m_zip);
    std::error_code ignored;
    if (!m_committed) fs::remove(m_temporary, ignored);
  }
  PendingArchive(const PendingArchive&) = delete;
  PendingArchive& operator=(const PendingArchive&) = delete;

  void Add(const ZipSource& source) {
    // This records only the path; the contents are read in Commit, so the files must stay in place
    // until then.
    zip_source_t* data = zip_source_file(m_zip, source.Path.c_str(), 0, 0);
    if (!data) Fail("cannot read " + source.Path.string());
    zip_int64_t index = zip_file_add(m_zip, source.Entry.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // A successful add hands the source over to the archive. After a failed one it must be freed
      // here.
      zip_source_free(data);
      Fail("cannot add " + source.Entry);
    }
    if (zip_set_file_compression(m_zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0) {
      Fail("cannot deflate " + source.Entry);
    }
    ++m_entries;
  }

  // Writes the archive (libzip reads the sources now) and renames it over the target.
  void Commit() {
    if (zip_close(m_zip) != 0) Fail("cannot write it");
    // zip_close has freed the handle, and the destructor would otherwise discard it a second time.
    // When zip_close fails the handle stays valid, which lets Fail read its error text.
    m_zip = nullptr;
    if (m_entries == 0) {
      std::ofstream out(m_temporary, std::ios::binary | std::ios::trunc);
      out.write(EMPTY_ARCHIVE, sizeof EMPTY_ARCHIVE);
      if (!out.flush()) throw VornEngine::IOException("Cannot write the archive " + m_target.string() + ".");
    }
    std::error_code error;
    fs::rename(m_temporary, m_target, error);
    if (error) throw VornEngine::IOException("Cannot replace " + m_target.string() + ": " + error.message() + ".");
    m_committed = true;
  }

 private:
  // Reads the error from m_zip, so it may be called only while the handle is open.
  [[noreturn]] void Fail(const std::string& what) {
    throw VornEngine::IOException("Cannot write the archive " + m_target.string() + ": " + what + ": " +
                                  zip_strerror(m_zip) + ".");
  }

  fs::path m_target;
  fs::path m_temporary;
  zip_t* m_zip = nullptr;
  int m_entries = 0;
  bool m_committed = false;
};

void CheckEntry(const std::string& entry) {
  // With false, a trailing "/" is not taken off: "a/" ends in an empty segment and is refused.
  std::string problem = ZipEntryName::Problem(entry, false);
  if (problem.empty() && entry.find('\\') != std::string::npos) problem = "the name holds a \"\\\"";
  if (!problem.empty()) throw VornEngine::ArgumentException("Bad archive entry \"" + entry + "\": " + problem + ".", "files");
}

}  // namespace

void ZipWriter::CreateFromFiles(std::vector<ZipSource> files, const fs::path& archive) {
  for (const ZipSource& file : files) CheckEntry(file.Entry);
  // Sorting also puts equal names side by side, so the loop below finds duplicates by comparing
  // neighbours.
  std::sort(files.begin(), files.end(), [](const ZipSource& a, const ZipSource& b) { return a.Entry < b.Entry; });
  for (std::size_t i = 1; i < files.size(); ++i) {
    if (files[i].Entry == files[i - 1].Entry) {
      throw VornEngine::ArgumentException("The archive entry \"" + files[i].Entry + "\" is given twice.", "files");
    }
  }
  for (const ZipSource& file : files) {
    std::error_code error;
    if (!fs::is_regular_file(file.Path, error)) {
      throw VornEngine::FileNotFoundException("Cannot pack " + file.Path.string() + ": no such file.");
    }
  }
  PendingArchive pending(archive);
  for (const ZipSource& file : files) pending.Add(file);
  pending.Commit();
}

void ZipWriter::CreateFromFolder(const fs::path& folder, const fs::path& archive) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    throw VornEngine::DirectoryNotFoundException("Cannot pack " + folder.string() + ": no such folder.");
  }
  // weakly_canonical also accepts an archive that does not exist yet. Making the path absolute
  // first lets it be compared with the paths found below.
  fs::path target = fs::weakly_canonical(fs::absolute(archive));
  std::vector<ZipSource> files;
  try {
    // Links to folders are not followed by the iterator; links to files are skipped here.
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
      const fs::directory_entry& entry = *it;
      if (entry.is_symlink()) {
        VornEngine::Debug::LogWarning("Zip: skipped the symbolic link " + entry.path().string() + ".");
        continue;
      }
      // Folders get no entry of their own, so an empty one leaves no trace in the archive.
      if (!entry.is_regular_file()) continue;
      if (fs::weakly_canonical(fs::absolute(entry.path())) == target) continue;
      // For folder "in" and file "in/a/b.txt" the entry is "a/b.txt".
      files.push_back({entry.path().lexically_relative(folder).generic_string(), entry.path()});
    }
  } catch (const fs::filesystem_error& e) {
    throw VornEngine::IOException("Cannot list " + folder.string() + ": " + e.code().message() + ".");
  }
  // The listing is complete before the temporary file is created, so that file cannot end up in
  // it.
  CreateFromFiles(std::move(files), archive);
}

}  // namespace Formats
