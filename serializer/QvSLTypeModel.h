#pragma once
// The record model of the project store: the write and read routine of every record type and engine value, as
// static overloads (QvSLTypeModel::Write(record, writer), QvSLTypeModel::Read(record or none, reader)).
//
// A failed write leaves partial output and a failed read a half-filled record: write to a scratch buffer and read
// into fresh records.

#include "serializer/QvSLRoutines.h"

namespace Arbelt::QvSL {

class QvSLTypeModel : public QvSLRoutines {};

}  // namespace Arbelt::QvSL
