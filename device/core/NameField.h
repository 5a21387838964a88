#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QString>

// The 16-byte text fields of device memory that hold profile and macro
// names: UTF-8, padded with zeros, without a terminator when full.
namespace NameField {

constexpr int Length = 16;

// The UTF-8 bytes, cut at a character boundary to fit, padded with zeros.
TAVIX_DEVICE_EXPORT QByteArray encode(const QString& name);
// The text up to the first zero byte, trimmed; empty for an erased field
// (0xFF in byte 0 or 1). Bytes that are no UTF-8 read as Latin-1.
TAVIX_DEVICE_EXPORT QString decode(const QByteArray& field);

} // namespace NameField
