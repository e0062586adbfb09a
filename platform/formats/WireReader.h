#pragma once
// Reads protocol-buffers fields from a span of bytes: a field header, then the value in the kind the caller expects.
// Values are read tolerantly where the record files allow it (integers from fixed forms, floats of either width);
// everything else that the bytes get wrong throws WireDataException naming the field, its wire type and the offset.
// Groups are accepted wherever a sub-item is; nesting, lengths and the memory a read may build are bounded, so no
// input can crash the reader, make it recurse without end or allocate more than its size allows.
//
// A failed read leaves whatever the caller had filled so far: read into fresh records and keep them only when the
// whole read succeeded.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/formats/DateTime.h"
#include "platform/formats/Decimal.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireType.h"

namespace google::protobuf::io {
class CodedInputStream;
}

namespace Formats {

class WireReader {
 public:
  static constexpr int DEFAULT_MAX_DEPTH = 256;
  static constexpr std::uint64_t BUDGET_BASE = std::uint64_t{64} << 20;
  static constexpr std::uint64_t BUDGET_PER_INPUT_BYTE = 32;

  struct Options {
    // Sub-items and groups open at once, skipped groups included.
    int maxDepth = DEFAULT_MAX_DEPTH;
    // Bytes the records and elements built from the input may take; by default 64 MiB + 32 × the input's size.
    std::optional<std::uint64_t> budget;
  };

  // Identifies an open sub-item or group; given back to EndSubItem.
  struct SubItemToken {
    std::size_t depth;
  };

  // Inputs of 2 GiB or more throw ArgumentOutOfRangeException.
  explicit WireReader(std::span<const std::uint8_t> data);
  WireReader(std::span<const std::uint8_t> data, Options options);
  ~WireReader();
  WireReader(const WireReader&) = delete;
  WireReader& operator=(const WireReader&) = delete;

  // ---- Headers ----
  // The next field's number, or 0 at the end of the current sub-item, group or data.
  int ReadFieldHeader();
  int FieldNumber() const { return m_fieldNumber; }
  WireType CurrentWireType() const { return m_wireType; }
  // Consumes the next header only when it has this number.
  bool ReadHeaderIf(int number);
  // Skips the current field's value, whatever its wire type; groups are skipped with everything inside them.
  void SkipField();

  // ---- Sub-items ----
  // Opens the current length-delimited field or group.
  SubItemToken StartSubItem();
  // Closes the innermost sub-item; its content must have been read exactly (a group up to its end header).
  void EndSubItem(SubItemToken token);
  // Whether the open sub-item (a packed block) holds more data; makes elementType the current wire type.
  bool PackedHasMore(WireType elementType);

  // ---- Values ----
  bool ReadBool();
  std::int16_t ReadInt16();
  std::uint8_t ReadByte();
  std::uint16_t ReadUInt16();
  char16_t ReadChar();
  std::int32_t ReadInt32();
  std::uint32_t ReadUInt32();
  std::int64_t ReadInt64();
  std::uint64_t ReadUInt64();
  float ReadFloat();
  // After a float of a field read, appends the floats of the fields of the same number that follow it, as ReadFloat
  // reads each; the fixed32 fields among them are taken as a block.
  void AppendFloatRun(int number, std::vector<float>& values);
  double ReadDouble();
  std::string ReadString();
  // Appends the field's bytes; an empty field gives an empty vector where there was none.
  void AppendBytes(std::optional<std::vector<std::uint8_t>>& bytes);
  Guid ReadGuid();
  Decimal ReadDecimal();
  DateTime ReadDateTime();

  // ---- Bounds ----
  // Called for every record built from the input, with its size; charges the budget.
  void NoteRecord(std::size_t bytes) { Charge(bytes); }
  // Charges the budget for memory built from the input (elements appended to arrays and lists).
  void Charge(std::uint64_t bytes);
  std::size_t Position() const;
  // The limits left to a reader of bytes built while this one reads (a record rebuilt as a subtype): the depth
  // still open and the budget not yet spent. Charge back what that reader spent.
  Options Nested() const;
  std::uint64_t Spent() const { return m_spent; }

 private:
  struct Frame {
    bool group;
    int number;
    int limit;  // the stream's limit to restore when a length-delimited sub-item closes
    bool ended;
  };

  [[noreturn]] void Fail(const std::string& what) const;
  [[noreturn]] void FailAt(const std::string& what, std::size_t offset) const;
  std::uint32_t ReadFixed32();
  std::uint64_t ReadFixed64();
  std::uint64_t ReadVarint();
  std::uint64_t ReadInteger(const char* kind);
  std::uint32_t ReadLength();
  std::uint64_t ReadUnsigned(const char* kind, std::uint64_t max);
  void RequireWireType(WireType expected, const char* kind) const;
  int BytesLeft() const;

  std::span<const std::uint8_t> m_data;
  std::unique_ptr<google::protobuf::io::CodedInputStream> m_input;
  int m_maxDepth;
  std::uint64_t m_budget;
  std::uint64_t m_spent = 0;
  int m_fieldNumber = 0;
  WireType m_wireType = WireType::Varint;
  std::vector<Frame> m_frames;
};

}  // namespace Formats
