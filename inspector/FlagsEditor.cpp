/*
 * Converts between a bit mask and option indexes through two tables that SetOptions rebuilds
 * together: index to bit for writing, bit to index for reading.
 */
#include "inspector/FlagsEditor.h"

namespace Arbelt::DaRevadi {

void FlagsMask::SetOptions(const std::vector<RangeOptions::Option>& options) {
  m_bits.clear();
  m_bitToIndex.clear();
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    const Reflection::Value& value = options[static_cast<std::size_t>(i)].Value;
    // The & 31 keeps the later shifts in range: a value of 33 becomes bit 1.
    const int bit = (value.IsEmpty() ? i : static_cast<int>(value.ToFloat())) & 31;
    m_bits.push_back(bit);
    // Keeps the first option when two name the same bit.
    m_bitToIndex.try_emplace(bit, i);
  }
}

int FlagsMask::ToValueImpl(const std::vector<int>& selectedIndexes) const {
  unsigned mask = 0;
  for (int index : selectedIndexes)
    if (index >= 0 && index < static_cast<int>(m_bits.size())) mask |= 1u << m_bits[static_cast<std::size_t>(index)];
  return static_cast<int>(mask);
}

// A set bit that no option names yields no index.
std::vector<int> FlagsMask::FromValueImpl(int mask) const {
  std::vector<int> indexes;
  for (int bit = 0; bit < 32; ++bit)
    if ((static_cast<unsigned>(mask) >> bit) & 1u)
      if (auto found = m_bitToIndex.find(bit); found != m_bitToIndex.end()) indexes.push_back(found->second);
  return indexes;
}

}  // namespace Arbelt::DaRevadi
