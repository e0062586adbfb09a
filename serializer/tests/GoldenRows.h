#pragma once
// Golden rows of the record tests: a record filled and written through the routine of one level of its chain, the
// bytes pinned, the read of them written again to the same bytes, and the bytes framed as protocol-buffers fields.

#include <gtest/gtest.h>
#include <google/protobuf/unknown_field_set.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/formats/Guid.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"
#include "serializer/tests/ValueBytes.h"

namespace Arbelt::QvSL::Testing {

struct GoldenRow {
  std::string name;
  std::string hex;
  // The bytes written, and those a read of them writes again.
  std::function<std::array<Bytes, 2>()> writeAndRewrite;
};

// The record R, filled, written through the routine of its level Through and read back from none.
template <class Through, class R>
std::function<std::array<Bytes, 2>()> LevelRow(std::function<void(R&)> fill = [](R&) {}) {
  return [fill] {
    auto record = std::make_shared<R>();
    fill(*record);
    const Bytes written = WriteWith<QvSLTypeModel>(static_cast<const Through&>(*record));
    const auto back = ReadWith<QvSLTypeModel>(written, std::shared_ptr<Through>());
    return std::array<Bytes, 2>{written, WriteWith<QvSLTypeModel>(*back)};
  };
}

// A record filled and written by its own routine, and what a read of those bytes from none writes again.
template <class R>
std::function<std::array<Bytes, 2>()> RecordRow(std::function<void(R&)> fill = [](R&) {}) {
  return [fill] {
    R record;
    fill(record);
    const Bytes written = WriteWith<QvSLTypeModel>(record);
    const auto back = ReadWith<QvSLTypeModel>(written, std::shared_ptr<R>());
    return std::array<Bytes, 2>{written, WriteWith<QvSLTypeModel>(*back)};
  };
}

// A plain engine value written through its record, and what the value read back onto the default writes again.
template <class V>
std::function<std::array<Bytes, 2>()> ValueRow(V value) {
  return [value] {
    const Bytes written = WriteWith<QvSLTypeModel>(value);
    return std::array<Bytes, 2>{written, WriteWith<QvSLTypeModel>(ReadValue<V>(written))};
  };
}

// The Guid of the bytes 0 to 15, whose record is "12 09 00 01 02 03 04 05 06 07 11 08 09 0A 0B 0C 0D 0E 0F".
inline Formats::Guid CountingGuid() {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  return Formats::Guid::FromBytes(bytes);
}

// The rows of the 64-bit family, then the same rows of the Guid family, named so.
inline std::vector<GoldenRow> BothFamilies(std::vector<GoldenRow> idRows, std::vector<GoldenRow> guidRows) {
  for (GoldenRow& row : guidRows) {
    row.name = "Guid-keyed: " + row.name;
    idRows.push_back(std::move(row));
  }
  return idRows;
}

inline void ExpectGoldenRows(const std::vector<GoldenRow>& rows) {
  for (const GoldenRow& row : rows) {
    SCOPED_TRACE(row.name);
    const Bytes expected = Hex(row.hex);
    const auto [written, rewritten] = row.writeAndRewrite();
    EXPECT_EQ(written, expected);
    EXPECT_EQ(rewritten, expected);
    google::protobuf::UnknownFieldSet fields;
    EXPECT_TRUE(fields.ParseFromArray(expected.data(), static_cast<int>(expected.size())));
  }
}

}  // namespace Arbelt::QvSL::Testing
