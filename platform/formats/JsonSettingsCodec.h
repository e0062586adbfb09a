#pragma once
// The settings file's text form on the project's JSON reader and writer. The file holds one compact object whose
// members, sorted by the bytes of their keys, map each key to a one-member object naming the value's type:
//
//   {"Gain":{"float":"-Infinity"},"Name":{"string":"a"},"Runs":{"int":3},"Volume":{"float":0.8}}
//
// JSON has no numbers for the non-finite floats, so they are the tagged strings "NaN", "Infinity" and "-Infinity".

#include <string>
#include <string_view>

#include "platform/engine/ISettingsCodec.h"

namespace Formats {

class JsonSettingsCodec final : public VornEngine::ISettingsCodec {
 public:
  // ---- Installation ----
  // Makes this the codec of every settings file opened from now on. Safe to call more than once.
  static void Install();

  // ---- Text form ----
  std::string Write(const Values& values) const override;
  // Strict about the form, so that a damaged or foreign file is moved aside rather than taken as settings: every
  // entry holds exactly one of "int" (an integer token in range), "float" (a number that fits a float, or a tag) or
  // "string", and an entry that does not is left out. A key given twice keeps its last readable value.
  Reading Read(std::string_view text) const override;
};

}  // namespace Formats
