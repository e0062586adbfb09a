#pragma once
// A list of primitive values as the store keeps it by key: text entries may be absent and record entries are shared,
// but unlike the arrays of records a list writes every entry, so an absent one fails to write.

#include <vector>

#include "serializer/base/PrimitiveContract.h"

namespace Arbelt::QvSL {

template <class T>
using List = std::vector<typename ContractDetail::Element<T>::Type>;

}  // namespace Arbelt::QvSL
