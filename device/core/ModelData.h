#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QString>
#include <QStringList>

// The model data of the library in one place: the names the catalogue,
// the factory, the protocol, the memory maps and the data engine look up.
// Names are matched exactly and case-sensitively unless stated otherwise.
namespace ModelData {

// The wireless mouse whose receiver is reached at target byte 0xF7 and which
// has an opcode set of its own (a NearLink mouse).
TAVIX_DEVICE_EXPORT const QStringList& alternateTargetModels();
// The keyboard with the alternate opcode set.
TAVIX_DEVICE_EXPORT const QStringList& alternateOpcodeModels();
// Name prefix of the office series, whose Bluetooth LE commands are single
// bytes; found anywhere in a name (case-sensitive).
TAVIX_DEVICE_EXPORT QString officeSeriesPrefix();
// The Bluetooth LE keyboard with an AI key.
TAVIX_DEVICE_EXPORT QString aiKeyboardModel();

TAVIX_DEVICE_EXPORT bool isAlternateTargetModel(const QString& name);
TAVIX_DEVICE_EXPORT bool isAlternateOpcodeModel(const QString& name);

} // namespace ModelData
