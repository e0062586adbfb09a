#pragma once
// The pinned byte strings of the record tests, as tables: each row builds a record and gives the bytes it writes and
// those a read of them writes again; the check compares both with the row's hex and has libprotobuf's own parser
// frame the hex independently.

#include <gtest/gtest.h>
#include <google/protobuf/unknown_field_set.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/formats/Guid.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"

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

// The Guid of the bytes 0 to 15, a Guid whose every byte tells.
inline Formats::Guid CountingGuid() {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  return Formats::Guid::FromBytes(bytes);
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
