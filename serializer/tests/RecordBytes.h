#pragma once
// Writing a record into fresh bytes and reading bytes into a record, through one model's routines.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"

namespace Arbelt::QvSL::Testing {

using Bytes = std::vector<std::uint8_t>;

// Bytes from hex pairs separated by white space ("0A 00").
inline Bytes Hex(const std::string& text) {
  Bytes bytes;
  std::istringstream in(text);
  std::string pair;
  while (in >> pair) bytes.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
  return bytes;
}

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
