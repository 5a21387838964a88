#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QString>

// Text kept in a fixed-size device record: UTF-8, zeros after it.
namespace Utf8Record {

// The record of size bytes; a text too long loses the characters that pass
// the end, never part of one.
TAVIX_DEVICE_EXPORT QByteArray fit(const QString& text, int size);

} // namespace Utf8Record
