#pragma once
// A record that writes part or all of its content as a compact binary block after its standard record in the same
// asset data file (large arrays are slow and bulky as record fields). The storage writes the block's header and
// places the block; the record writes and reads only the body.

#include "platform/formats/BinaryReader.h"
#include "platform/formats/BinaryWriter.h"

namespace Arbelt::QvSL {

class ICustomSerialization {
 public:
  virtual ~ICustomSerialization() = default;

  // Whether the standard record is written before the block too.
  virtual bool AllowStandardSerialization() const = 0;
  virtual void Serialize(Formats::BinaryWriter& writer) = 0;
  // Reads what Serialize wrote. The bytes come from a file: the reader refuses counts and lengths they cannot hold.
  virtual void Deserialize(Formats::BinaryReader& reader) = 0;
};

}  // namespace Arbelt::QvSL
