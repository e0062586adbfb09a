/*
 * Runs the four timed loops that a record benchmark compares: writing and reading with the type
 * model, and the same with DynamicMessage. The constructor prepares everything once, writing the
 * records into a reference buffer and parsing each one from it into a message. The writing loops
 * then produce their output again and check it against that buffer after the timing, while the
 * reading loops cut the buffer up by the recorded ends. The loops leave the object unchanged, so
 * they can run in any order.
 */
#pragma once
// Records written one after another as top-level object records and read back from none, against libprotobuf's
// DynamicMessage of an anchor prototype parsing the same bytes and serializing the same content (ordered by field
// number, so its bytes differ but not their size, which each run checks); records per second.

#include <benchmark/benchmark.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"

namespace Arbelt::QvSL::Bench {

// Keeps the prototype by reference and owns messages made from it, so the prototype and its
// factory must outlive this object.
class ObjectRecordRuns {
 public:
  using Record = PersistentObject<std::int64_t>;

  ObjectRecordRuns(std::vector<std::shared_ptr<Record>> records, const google::protobuf::Message& prototype)
      : m_records(std::move(records)), m_prototype(prototype) {
    WriteAll(m_source);
    std::size_t start = 0;
    // A protobuf message does not carry its own length, so the ends are what separates the
    // records: ends of 40 and 95 give the ranges 0 to 40 and 40 to 95.
    for (std::size_t end : m_source.ends) {
      m_messages.emplace_back(m_prototype.New());
      if (!m_messages.back()->ParseFromArray(m_source.bytes.data() + start, static_cast<int>(end - start)))
        std::abort();
      start = end;
    }
  }

  void Write(benchmark::State& state) const {
    Written out;
    // Room for everything up front, and WriteAll's clearing keeps it, so growing the buffer stays
    // out of the time.
    out.bytes.reserve(m_source.bytes.size());
    for (auto _ : state) {
      WriteAll(out);
      benchmark::DoNotOptimize(out.bytes.data());
    }
    // Compares the last pass, outside the timed loop; a difference means that writing the same
    // records twice gave different bytes.
    if (out.bytes != m_source.bytes) std::abort();
    Count(state);
  }

  void WriteDynamicMessage(benchmark::State& state) const {
    std::string out;
    for (auto _ : state) {
      out.clear();
      for (const auto& message : m_messages) message->AppendToString(&out);
      benchmark::DoNotOptimize(out.data());
    }
    if (out.size() != m_source.bytes.size()) std::abort();
    Count(state);
  }

  void Read(benchmark::State& state) const {
    for (auto _ : state) {
      std::size_t start = 0;
      for (std::size_t end : m_source.ends) {
        Formats::WireReader reader(std::span<const std::uint8_t>(m_source.bytes.data() + start, end - start));
        benchmark::DoNotOptimize(QvSLTypeModel::Read(std::shared_ptr<Record>(), reader));
        start = end;
      }
    }
    Count(state);
  }

  void ReadDynamicMessage(benchmark::State& state) const {
    for (auto _ : state) {
      std::size_t start = 0;
      for (std::size_t end : m_source.ends) {
        // A new message for each record, so creating and freeing it is part of the time.
        std::unique_ptr<google::protobuf::Message> message(m_prototype.New());
        if (!message->ParseFromArray(m_source.bytes.data() + start, static_cast<int>(end - start))) std::abort();
        benchmark::DoNotOptimize(message.get());
        start = end;
      }
    }
    Count(state);
  }

 private:
  // The records as written, one message after another, and where each ends.
  struct Written {
    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> ends;
  };

  void WriteAll(Written& out) const {
    out.bytes.clear();
    out.ends.clear();
    for (const auto& record : m_records) {
      // The writer appends to the shared buffer, so its size after each record is that record's
      // end.
      Formats::WireWriter writer(out.bytes);
      QvSLTypeModel::Write(*record, writer);
      out.ends.push_back(out.bytes.size());
    }
  }

  void Count(benchmark::State& state) const {
    // The library multiplies the count by the iterations and divides by the time, so the count is
    // for one pass.
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(m_records.size()), benchmark::Counter::kIsIterationInvariantRate);
  }

  std::vector<std::shared_ptr<Record>> m_records;
  const google::protobuf::Message& m_prototype;
  Written m_source;
  std::vector<std::unique_ptr<google::protobuf::Message>> m_messages;
};

}  // namespace Arbelt::QvSL::Bench
