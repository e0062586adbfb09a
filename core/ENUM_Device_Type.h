/*
 * Tells tablets from phones, with the values fixed explicitly.
 */
#pragma once

namespace Arbelt::QvCommon {

enum class ENUM_Device_Type { Tablet = 0, Phone = 1 };

}  // namespace Arbelt::QvCommon
