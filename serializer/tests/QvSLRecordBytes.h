#pragma once
// Writing and reading records through the product's own type model, the one most record tests go through.

#include <memory>
#include <utility>

#include "serializer/QvSLTypeModel.h"
#include "serializer/tests/RecordBytes.h"

namespace Arbelt::QvSL::Testing {

template <class R>
Bytes Write(const R& record) {
  return WriteWith<QvSLTypeModel>(record);
}

template <class R>
std::shared_ptr<R> Read(const Bytes& bytes, std::shared_ptr<R> into = nullptr) {
  return ReadWith<QvSLTypeModel>(bytes, std::move(into));
}

}  // namespace Arbelt::QvSL::Testing
