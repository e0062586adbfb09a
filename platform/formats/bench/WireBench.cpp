// The wire writer and reader against hand-written code doing the same through libprotobuf's coded streams, on a
// mesh-sized record: three arrays of a million vectors (each a sub-item of three fixed32 fields numbered 256 to 258,
// as the vector record stores them) and three million varint indices. Both sides give the same bytes; MB/s.

#include <benchmark/benchmark.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"

namespace {

using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using google::protobuf::internal::WireFormatLite;
using Formats::WireType;

// The random indices stop at 999,999, below 2^21, so each takes at most three varint bytes.
constexpr int VECTORS = 1'000'000;
constexpr int INDICES = 3'000'000;
// Component c is field 256 + c. Its tag, such as 256 * 8 + 5 = 2053, needs a two-byte varint, so a
// component takes 2 + 4 = 6 bytes.
constexpr int FIRST_COMPONENT = 256;

using Vector = std::array<float, 3>;

struct Mesh {
  std::array<std::vector<Vector>, 3> arrays;  // fields 2, 3, 4
  std::vector<std::int32_t> indices;          // field 1
};

// Built once, on the first call, and shared by the benchmarks; the fixed seed repeats the same
// mesh from run to run.
const Mesh& Source() {
  static const Mesh mesh = [] {
    std::mt19937 random(11);
    // Starting at 0.5 keeps zero components out, so each vector is written in full: tag 1, length
    // 1 and 3 * 6 = 18 bytes, 20 in all.
    std::uniform_real_distribution<float> coordinate(0.5f, 100.0f);
    std::uniform_int_distribution<std::int32_t> index(0, VECTORS - 1);
    Mesh m;
    for (auto& array : m.arrays) {
      array.resize(VECTORS);
      for (Vector& v : array) v = {coordinate(random), coordinate(random), coordinate(random)};
    }
    m.indices.resize(INDICES);
    for (std::int32_t& i : m.indices) i = index(random);
    return m;
  }();
  return mesh;
}

// Writes the indices before the arrays and leaves out zeros just as WriteByHand does. Encoded
// compares the two outputs byte for byte, so a change to the order or the skipping must go into
// both.
void WriteWithWireWriter(const Mesh& mesh, std::vector<std::uint8_t>& out) {
  Formats::WireWriter writer(out);
  for (std::int32_t i : mesh.indices) {
    writer.WriteFieldHeader(1, WireType::Varint);
    writer.WriteInt32(i);
  }
  for (int field = 0; field < 3; ++field) {
    for (const Vector& v : mesh.arrays[static_cast<std::size_t>(field)]) {
      writer.WriteFieldHeader(field + 2, WireType::LengthDelimited);
      const auto token = writer.StartSubItem(nullptr);
      for (int c = 0; c < 3; ++c) {
        // A left-out zero comes back as zero because the readers start from Vector v{}. Negative
        // zero also equals 0, so it would return as plain zero.
        if (v[static_cast<std::size_t>(c)] == 0) continue;
        writer.WriteFieldHeader(FIRST_COMPONENT + c, WireType::Fixed32);
        writer.WriteFloat(v[static_cast<std::size_t>(c)]);
      }
      writer.EndSubItem(token);
    }
  }
}

// The field number sits above three type bits: field 2, length-delimited, gives 2 * 8 + 2 = 18.
// ReadByHand shifts right by 3 to get the number back.
constexpr std::uint32_t Tag(int number, WireFormatLite::WireType type) {
  return (static_cast<std::uint32_t>(number) << 3) | static_cast<std::uint32_t>(type);
}

// Hand-written: sizes computed first, then everything written into one array of exactly that size.
void WriteByHand(const Mesh& mesh, std::vector<std::uint8_t>& out) {
  std::size_t size = 0;
  // The 1 is the tag, as field numbers up to 15 fit one byte. A negative index would count as ten
  // bytes, sign-extended to 64 bits as the write below does.
  for (std::int32_t i : mesh.indices) size += 1 + CodedOutputStream::VarintSize32SignExtended(i);
  // Kept from the sizing pass because the writing pass needs each length before the components it
  // covers.
  std::array<std::vector<std::uint32_t>, 3> lengths;
  for (int field = 0; field < 3; ++field) {
    auto& fieldLengths = lengths[static_cast<std::size_t>(field)];
    fieldLengths.reserve(VECTORS);
    for (const Vector& v : mesh.arrays[static_cast<std::size_t>(field)]) {
      std::uint32_t length = 0;
      for (float c : v) length += c == 0 ? 0 : 6;
      fieldLengths.push_back(length);
      size += 1 + CodedOutputStream::VarintSize32(length) + length;
    }
  }
  // The ToArray calls below check no bounds, so the sizing pass must count exactly the bytes they
  // write. Take p only after this call, as resizing can move the buffer.
  out.resize(size);
  std::uint8_t* p = out.data();
  for (std::int32_t i : mesh.indices) {
    p = CodedOutputStream::WriteTagToArray(Tag(1, WireFormatLite::WIRETYPE_VARINT), p);
    p = CodedOutputStream::WriteVarint32SignExtendedToArray(i, p);
  }
  for (int field = 0; field < 3; ++field) {
    const auto& array = mesh.arrays[static_cast<std::size_t>(field)];
    for (std::size_t n = 0; n < array.size(); ++n) {
      p = CodedOutputStream::WriteTagToArray(Tag(field + 2, WireFormatLite::WIRETYPE_LENGTH_DELIMITED), p);
      p = CodedOutputStream::WriteVarint32ToArray(lengths[static_cast<std::size_t>(field)][n], p);
      for (int c = 0; c < 3; ++c) {
        const float value = array[n][static_cast<std::size_t>(c)];
        if (value == 0) continue;
        p = CodedOutputStream::WriteTagToArray(Tag(FIRST_COMPONENT + c, WireFormatLite::WIRETYPE_FIXED32), p);
        p = CodedOutputStream::WriteLittleEndian32ToArray(WireFormatLite::EncodeFloat(value), p);
      }
    }
  }
}

// Both writers run once here and the program aborts unless their bytes match, so the timings
// compare equal work and both readers get the same input.
const std::vector<std::uint8_t>& Encoded() {
  static const std::vector<std::uint8_t> bytes = [] {
    std::vector<std::uint8_t> ours;
    std::vector<std::uint8_t> theirs;
    WriteWithWireWriter(Source(), ours);
    WriteByHand(Source(), theirs);
    if (ours != theirs) {
      std::fprintf(stderr, "The wire writer and the hand-written code give different bytes\n");
      std::abort();
    }
    return ours;
  }();
  return bytes;
}

Mesh ReadWithWireReader(const std::vector<std::uint8_t>& bytes) {
  Mesh mesh;
  Formats::WireReader reader(bytes);
  // A header of 0 ends both loops: the inner one at the end of the sub-item, this one at the end
  // of the bytes.
  for (int number = reader.ReadFieldHeader(); number != 0; number = reader.ReadFieldHeader()) {
    if (number == 1) {
      mesh.indices.push_back(reader.ReadInt32());
    } else if (number >= 2 && number <= 4) {
      Vector v{};
      const auto token = reader.StartSubItem();
      for (int c = reader.ReadFieldHeader(); c != 0; c = reader.ReadFieldHeader()) {
        if (c >= FIRST_COMPONENT && c < FIRST_COMPONENT + 3) {
          v[static_cast<std::size_t>(c - FIRST_COMPONENT)] = reader.ReadFloat();
        } else {
          // Without the skip the next header would be read out of this field's value.
          reader.SkipField();
        }
      }
      reader.EndSubItem(token);
      mesh.arrays[static_cast<std::size_t>(number - 2)].push_back(v);
    } else {
      reader.SkipField();
    }
  }
  return mesh;
}

Mesh ReadByHand(const std::vector<std::uint8_t>& bytes) {
  Mesh mesh;
  CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
  for (std::uint32_t tag = input.ReadTag(); tag != 0; tag = input.ReadTag()) {
    const int number = static_cast<int>(tag >> 3);
    if (number == 1) {
      // An int32 travels sign-extended to 64 bits, so the whole varint is read and the cast keeps
      // the low 32 bits.
      std::uint64_t value = 0;
      if (!input.ReadVarint64(&value)) std::abort();
      mesh.indices.push_back(static_cast<std::int32_t>(value));
    } else if (number >= 2 && number <= 4) {
      std::uint32_t length = 0;
      if (!input.ReadVarint32(&length)) std::abort();
      // The limit makes ReadTag return 0 at the end of the sub-item. PopLimit must restore the
      // outer limit, or the outer loop would stop there too.
      const auto limit = input.PushLimit(static_cast<int>(length));
      Vector v{};
      for (std::uint32_t inner = input.ReadTag(); inner != 0; inner = input.ReadTag()) {
        std::uint32_t bits = 0;
        if (!input.ReadLittleEndian32(&bits)) std::abort();
        v[(inner >> 3) - FIRST_COMPONENT] = WireFormatLite::DecodeFloat(bits);
      }
      input.PopLimit(limit);
      mesh.arrays[static_cast<std::size_t>(number - 2)].push_back(v);
    } else {
      std::abort();
    }
  }
  return mesh;
}

template <void (*Write)(const Mesh&, std::vector<std::uint8_t>&)>
void BM_Write(benchmark::State& state) {
  // Calling Source and Encoded before the loop keeps building and checking the data out of the
  // timing. Each iteration starts from an empty vector, so growing the output is measured.
  const Mesh& mesh = Source();
  const std::size_t size = Encoded().size();
  for (auto _ : state) {
    std::vector<std::uint8_t> out;
    Write(mesh, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

template <Mesh (*Read)(const std::vector<std::uint8_t>&)>
void BM_Read(benchmark::State& state) {
  const std::vector<std::uint8_t>& bytes = Encoded();
  if (ReadByHand(bytes).arrays != ReadWithWireReader(bytes).arrays) std::abort();
  for (auto _ : state) {
    Mesh mesh = Read(bytes);
    benchmark::DoNotOptimize(mesh.indices.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_Write<WriteWithWireWriter>)->Name("BM_WireWriter")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write<WriteByHand>)->Name("BM_WireWriterByHand")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read<ReadWithWireReader>)->Name("BM_WireReader")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read<ReadByHand>)->Name("BM_WireReaderByHand")->Unit(benchmark::kMillisecond);

}  // namespace
