/*
 * Opens a zip through libzip, refuses it as a whole when an entry breaks a rule, and afterwards
 * hands out or extracts the contents. Open and FromBytes each fill a State with the limits, a
 * readAt function and the libzip handle, then run CheckEntries, which builds the entry list that
 * Read and ExtractTo walk. Both of those decompress through Stream, which compares the bytes it
 * really gets with the declared size and a byte budget. Complaints about the archive itself go
 * through Damaged, so they share one exception type and wording.
 */
#include "platform/formats/ZipReader.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <system_error>
#include <unordered_set>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/ZipEntryName.h"

namespace Formats {

namespace fs = std::filesystem;

// Lives on the heap behind the reader's unique_ptr, so its address stays the same when a ZipReader
// is moved. Both libzip and the readAt of an in-memory archive point into bytes and depend on
// that.
struct ZipReader::State {
  std::vector<std::uint8_t> bytes;  // the archive, when read from memory; libzip reads it in place
  zip_t* zip = nullptr;
  ZipLimits limits;
  std::string origin;  // the path, or "archive in memory", for messages
  std::vector<ZipEntry> entries;
  // Runs parallel to entries: Stream opens indices[i] for entries[i], so the two must grow
  // together.
  std::vector<zip_uint64_t> indices;  // libzip's index of each entry
  // Reads size bytes at offset of the archive; fewer at its end.
  std::function<std::vector<std::uint8_t>(std::uint64_t offset, std::size_t size)> readAt;
  std::uint64_t archiveSize = 0;

  // The body runs before the members are destroyed, so libzip lets go of the archive while bytes
  // still exists. zip is null when opening failed.
  ~State() {
    if (zip) zip_discard(zip);
  }

  [[noreturn]] void Damaged(const std::string& what) const {
    throw VornEngine::InvalidDataException("The zip archive " + origin + " is refused: " + what + ".");
  }

  void CheckEntries();
  std::unordered_set<zip_uint64_t> NamesHoldingNul() const;
  // Feeds the entry's bytes to sink in chunks, counting them against the declared size and the budget left.
  void Stream(std::size_t entry, std::uint64_t& budget, const std::function<void(const char*, std::size_t)>& sink) const;
};

namespace {

// The text belongs to the error object, so it is copied into a string before zip_error_fini
// releases it.
std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Zip numbers are stored lowest byte first, so the loop starts at the last byte and shifts: 50 4B
// 05 06 gives 0x06054b50. There is no bounds check; the caller makes sure that at + count lies
// within bytes.
std::uint64_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

// The caller guarantees that the range lies within bytes; an empty range holds no NUL.
bool HoldsNul(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t count) {
  return std::find(bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(from + count), 0) !=
         bytes.begin() + static_cast<long>(from + count);
}

}  // namespace

// libzip turns a NUL inside a stored name into a space, so the names are looked at in the central directory itself:
// the positions (in directory order, which is libzip's index order) of the records whose name or Unicode path field
// holds a NUL. A directory this walk cannot follow gives none; libzip has already checked its structure.
std::unordered_set<zip_uint64_t> ZipReader::State::NamesHoldingNul() const {
  std::unordered_set<zip_uint64_t> found;
  constexpr std::size_t END_RECORD = 22, ZIP64_LOCATOR = 20, ZIP64_END_RECORD = 56, CENTRAL_RECORD = 46;
  // The end record is 22 bytes plus a comment of at most 65,535, so it must begin within the last
  // 65,557 bytes. A smaller archive is read whole.
  const std::size_t tailSize = static_cast<std::size_t>(std::min<std::uint64_t>(archiveSize, END_RECORD + 0xFFFF));
  const std::uint64_t tailStart = archiveSize - tailSize;
  const std::vector<std::uint8_t> tail = readAt(tailStart, tailSize);
  if (tail.size() < END_RECORD) return found;
  std::size_t end = tail.size() - END_RECORD + 1;
  // Searches backwards for the end record's signature, from the last position where a whole record
  // fits. The decrement also happens on the test that ends the loop, so a search without a match
  // wraps end around to the largest size_t, which the next check looks for. With a 22-byte tail,
  // end starts at 1 and only offset 0 is tried.
  while (end-- > 0 && Little(tail, end, 4) != 0x06054b50) {
  }
  if (end == static_cast<std::size_t>(-1)) return found;
  std::uint64_t directorySize = Little(tail, end + 12, 4), directoryOffset = Little(tail, end + 16, 4);
  // These all-ones values mean that the real number did not fit and stands in the Zip64 end
  // record. That is reached through a 20-byte locator placed directly before the ordinary end
  // record, whose bytes 8 to 15 give the record's offset.
  if (directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF || Little(tail, end + 10, 2) == 0xFFFF) {
    // Without this check the subtraction in the next line could wrap below zero.
    if (tailStart + end < ZIP64_LOCATOR) return found;
    const std::vector<std::uint8_t> locator = readAt(tailStart + end - ZIP64_LOCATOR, ZIP64_LOCATOR);
    if (locator.size() < ZIP64_LOCATOR || Little(locator, 0, 4) != 0x07064b50) return found;
    const std::vector<std::uint8_t> record = readAt(Little(locator, 8, 8), ZIP64_END_RECORD);
    if (record.size() < ZIP64_END_RECORD || Little(record, 0, 4) != 0x06064b50) return found;
    directorySize = Little(record, 40, 8);
    directoryOffset = Little(record, 48, 8);
  }
  std::uint64_t at = directoryOffset;
  // index advances for each record, whether or not it holds a NUL, because CheckEntries looks the
  // result up by libzip's index.
  for (zip_uint64_t index = 0; at + CENTRAL_RECORD <= directoryOffset + directorySize; ++index) {
    const std::vector<std::uint8_t> header = readAt(at, CENTRAL_RECORD);
    if (header.size() < CENTRAL_RECORD || Little(header, 0, 4) != 0x02014b50) break;
    const std::size_t nameLength = Little(header, 28, 2), extraLength = Little(header, 30, 2);
    const std::vector<std::uint8_t> fields = readAt(at + CENTRAL_RECORD, nameLength + extraLength);
    if (fields.size() < nameLength + extraLength) break;
    bool nul = HoldsNul(fields, 0, nameLength);
    // Each extra field is a two-byte id, a two-byte length and then that many bytes. A field that
    // claims to run past the end stops the walk, which keeps HoldsNul inside fields.
    for (std::size_t field = nameLength; field + 4 <= fields.size();) {
      // For a three-byte name the Unicode path field has length 8: five bytes of version and CRC,
      // then the name, which starts 4 + 5 = 9 bytes after the field does.
      const std::size_t id = Little(fields, field, 2), length = Little(fields, field + 2, 2);
      if (field + 4 + length > fields.size()) break;
      // The Unicode path field: a version byte and the CRC of the stored name, then the name.
      if (id == 0x7075 && length > 5) nul = nul || HoldsNul(fields, field + 9, length - 5);
      field += 4 + length;
    }
    if (nul) found.insert(index);
    // The last term is the length of the entry's comment, which follows the extra fields. A record
    // with a five-byte name and nothing else takes 46 + 5 = 51 bytes.
    at += CENTRAL_RECORD + nameLength + extraLength + Little(header, 32, 2);
  }
  return found;
}

// Runs once on a newly opened State, before a ZipReader exists, so a refused archive never reaches
// a caller. The entry count is compared first, which avoids walking an oversized directory.
void ZipReader::State::CheckEntries() {
  zip_int64_t count = zip_get_num_entries(zip, 0);
  if (count < 0) Damaged("its directory cannot be read");
  if (static_cast<std::uint64_t>(count) > limits.MaxEntries) {
    Damaged("it has " + std::to_string(count) + " entries, more than " + std::to_string(limits.MaxEntries));
  }
  const std::unordered_set<zip_uint64_t> holdingNul = NamesHoldingNul();
  std::unordered_set<std::string> seen;
  std::uint64_t declared = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
      Damaged("entry " + std::to_string(i) + " cannot be read");
    }
    std::string name = stat.name;
    std::string problem = ZipEntryName::Problem(name, true);
    // libzip reads names not flagged UTF-8 as code page 437, which turns control bytes into symbols; the stored
    // bytes are checked for them too.
    const char* raw = zip_get_name(zip, i, ZIP_FL_ENC_RAW);
    if (problem.empty() && (!raw || !ZipEntryName::Problem(raw, true).empty())) {
      problem = raw ? ZipEntryName::Problem(raw, true) : "the name cannot be read";
      if (problem == "the name is not valid UTF-8") problem.clear();
    }
    if (problem.empty() && holdingNul.contains(i)) problem = "the name holds a NUL character";
    if (!problem.empty()) Damaged("entry \"" + name + "\": " + problem);
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
      Damaged("entry \"" + name + "\" is encrypted");
    }
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Unix writers keep the file mode in the upper 16 bits. Attributes of 0xA1FF0000 give mode
    // 0xA1FF, whose type bits 0xA000 are S_IFLNK.
    if (zip_file_get_external_attributes(zip, i, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX &&
        ((attributes >> 16) & S_IFMT) == S_IFLNK) {
      Damaged("entry \"" + name + "\" is a symbolic link");
    }
    ZipEntry entry;
    // Taken from the name as libzip gave it, since Normalized drops the trailing separator that
    // marks a directory. back() needs a name that is not empty, which Problem has ensured.
    entry.IsDirectory = name.back() == '/' || name.back() == '\\';
    entry.Name = ZipEntryName::Normalized(name);
    // An entry without a known size counts as 0 bytes, and Stream then refuses it as soon as it
    // yields any.
    entry.Size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
    // The normalized name is compared, so "a\b" and "a/b/" clash as "a/b".
    if (!seen.insert(entry.Name).second) Damaged("entry \"" + entry.Name + "\" appears twice");
    declared += entry.Size;
    if (declared > limits.MaxTotalBytes) {
      Damaged("its entries declare more than " + std::to_string(limits.MaxTotalBytes) + " bytes");
    }
    entries.push_back(std::move(entry));
    indices.push_back(i);
  }
}

// budget belongs to the caller and shrinks by the entry's real size only once the whole entry has
// matched. ExtractTo passes one budget through all entries, while Read starts a new one on each
// call.
void ZipReader::State::Stream(std::size_t entry, std::uint64_t& budget,
                              const std::function<void(const char*, std::size_t)>& sink) const {
  const ZipEntry& info = entries[entry];
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, indices[entry], 0), &zip_fclose);
  if (!file) Damaged("entry \"" + info.Name + "\" cannot be opened: " + zip_strerror(zip));
  char buffer[64 * 1024];
  std::uint64_t total = 0;
  for (;;) {
    zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
    if (n < 0) Damaged("entry \"" + info.Name + "\" is damaged: " + zip_file_strerror(file.get()));
    if (n == 0) break;
    total += static_cast<std::uint64_t>(n);
    // Both limits are tested before the chunk reaches sink, so sink never receives more than the
    // declared size or the budget allows.
    if (total > info.Size) Damaged("entry \"" + info.Name + "\" holds more than its declared size");
    if (total > budget) Damaged("it decompresses to more than " + std::to_string(limits.MaxTotalBytes) + " bytes");
    sink(buffer, static_cast<std::size_t>(n));
  }
  // A stream that ends early is known only here, after sink has taken its bytes; callers must drop
  // what they collected when this throws.
  if (total != info.Size) Damaged("entry \"" + info.Name + "\" holds less than its declared size");
  budget -= total;
}

// ---- Opening ----

ZipReader::ZipReader(std::unique_ptr<State> state) : m_state(std::move(state)) {}
ZipReader::~ZipReader() = default;
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;

ZipReader ZipReader::Open(const fs::path& archive, const ZipLimits& limits) {
  std::error_code error;
  if (!fs::is_regular_file(archive, error)) {
    throw VornEngine::FileNotFoundException("The archive " + archive.string() + " does not exist.");
  }
  auto state = std::make_unique<State>();
  state->limits = limits;
  state->origin = archive.string();
  state->archiveSize = fs::file_size(archive, error);
  if (state->archiveSize == 0) state->Damaged("it is empty");
  // std::function needs a copyable callable and ifstream cannot be copied, hence the shared_ptr.
  // This stream is separate from libzip's own handle on the file.
  state->readAt = [in = std::make_shared<std::ifstream>(archive, std::ios::binary)](std::uint64_t offset,
                                                                                   std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // A read that met the end of the file leaves the stream in a failed state, and later seeks
    // would fail without this. If the seek itself fails, gcount is 0 and the result is empty.
    in->clear();
    in->seekg(static_cast<std::streamoff>(offset));
    in->read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in->gcount(), 0)));
    return bytes;
  };
  int code = 0;
  state->zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!state->zip) state->Damaged(ErrorText(code));
  state->CheckEntries();
  return ZipReader(std::move(state));
}

ZipReader ZipReader::FromBytes(std::vector<std::uint8_t> bytes, const ZipLimits& limits) {
  auto state = std::make_unique<State>();
  state->limits = limits;
  // Completes the messages, as in "The zip archive in memory is refused".
  state->origin = "in memory";
  // libzip reads no bytes at all as an empty archive.
  if (bytes.empty()) state->Damaged("it is empty");
  // Must come before readAt and the libzip source are made, since both refer to the vector in its
  // final place.
  state->bytes = std::move(bytes);
  state->archiveSize = state->bytes.size();
  state->readAt = [&held = state->bytes](std::uint64_t offset, std::size_t size) {
    // Clamping the offset first keeps the subtraction below from wrapping; an offset past the end
    // gives an empty result.
    const std::size_t from = static_cast<std::size_t>(std::min<std::uint64_t>(offset, held.size()));
    const std::size_t count = std::min(size, held.size() - from);
    const auto begin = held.begin() + static_cast<long>(from);
    return std::vector<std::uint8_t>(begin, begin + static_cast<long>(count));
  };
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer, which stays owned by State.
  zip_source_t* source = zip_source_buffer_create(state->bytes.data(), state->bytes.size(), 0, &error);
  if (source) {
    state->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // An opened archive takes over the source; after a failure it is still ours to free.
    if (!state->zip) zip_source_free(source);
  }
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!state->zip) state->Damaged(text);
  state->CheckEntries();
  return ZipReader(std::move(state));
}

// ---- Reading ----

const std::vector<ZipEntry>& ZipReader::Entries() const { return m_state->entries; }

std::vector<std::uint8_t> ZipReader::Read(std::string_view name, std::uint64_t maxBytes) const {
  for (std::size_t i = 0; i < m_state->entries.size(); ++i) {
    const ZipEntry& entry = m_state->entries[i];
    // The match is exact and against the normalized name, so callers pass "a/b", not "a\b".
    // Directories are passed over, and asking for one ends in FileNotFoundException.
    if (entry.Name != name || entry.IsDirectory) continue;
    // Streaming counts every byte against the declared size, so checking that size bounds the memory taken.
    if (entry.Size > maxBytes) {
      m_state->Damaged("entry \"" + entry.Name + "\" holds " + std::to_string(entry.Size) + " bytes, more than the " +
                       std::to_string(maxBytes) + " that may be read into memory");
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(entry.Size));
    std::uint64_t budget = m_state->limits.MaxTotalBytes;
    m_state->Stream(i, budget,
                    [&](const char* data, std::size_t size) { bytes.insert(bytes.end(), data, data + size); });
    return bytes;
  }
  throw VornEngine::FileNotFoundException("The archive " + m_state->origin + " has no file \"" + std::string(name) +
                                          "\".");
}

void ZipReader::ExtractTo(const fs::path& folder) const {
  std::error_code error;
  bool existed = fs::exists(folder, error);
  // Stays outside the try block: the cleanup there empties an existing folder, and would delete
  // the caller's files if this refusal went through it.
  if (existed && (!fs::is_directory(folder, error) || !fs::is_empty(folder, error))) {
    throw VornEngine::IOException("Cannot extract into " + folder.string() + ": it is not an empty folder.");
  }
  try {
    fs::create_directories(folder);
    std::uint64_t budget = m_state->limits.MaxTotalBytes;
    for (std::size_t i = 0; i < m_state->entries.size(); ++i) {
      const ZipEntry& entry = m_state->entries[i];
      fs::path target = folder / fs::path(entry.Name);
      if (entry.IsDirectory) {
        fs::create_directories(target);
        continue;
      }
      // An archive may list "a/b.txt" without an entry for "a", so the parent folders are made
      // here.
      fs::create_directories(target.parent_path());
      std::ofstream out(target, std::ios::binary | std::ios::trunc);
      if (!out) throw VornEngine::IOException("Cannot write " + target.string() + ".");
      m_state->Stream(i, budget, [&](const char* data, std::size_t size) {
        out.write(data, static_cast<std::streamsize>(size));
      });
      // Failed writes in the sink are not checked one by one. The stream remembers the failure,
      // and the flush brings out what was still buffered.
      if (!out.flush()) throw VornEngine::IOException("Cannot write " + target.string() + ".");
    }
  } catch (...) {
    // All or nothing: take back what was written.
    if (existed) {
      // The paths are collected first so that nothing is deleted while the directory is being
      // iterated. The folder itself stays, since it was there before.
      std::vector<fs::path> written;
      for (const auto& child : fs::directory_iterator(folder, error)) written.push_back(child.path());
      for (const fs::path& path : written) fs::remove_all(path, error);
    } else {
      fs::remove_all(folder, error);
    }
    // Rethrows the exception being handled just to sort it by type: file system errors become
    // IOException, and others leave unchanged.
    try {
      throw;
    } catch (const fs::filesystem_error& e) {
      throw VornEngine::IOException("Cannot extract into " + folder.string() + ": " + e.code().message() + ".");
    }
  }
}

}  // namespace Formats
