#pragma once
// Writing a record into fresh bytes and reading bytes into a record, through one model's routines.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"

namespace Arbelt::QvSL::Testing {

using Bytes = std::vector<std::uint8_t>;

template <class Model, class R>
Bytes WriteWith(const R& record) {
  Bytes bytes;
  Formats::WireWriter writer(bytes);
  Model::Write(record, writer);
  return bytes;
}

template <class Model, class R>
std::shared_ptr<R> ReadWith(const Bytes& bytes, std::shared_ptr<R> into = nullptr) {
  Formats::WireReader reader(bytes);
  return Model::Read(std::move(into), reader);
}

}  // namespace Arbelt::QvSL::Testing
