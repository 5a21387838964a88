#pragma once

#include <QByteArray>
#include <QtGlobal>

// The memory records the production-line writers put into a unit: 32-bit
// little-endian words, sent as one frame [data byte count][address, 32-bit
// little-endian][data].
namespace FactoryRecord {

// The marker word that heads an RF record and its backups.
constexpr quint32 Marker = 0x5A;
// The frame's head: count and address.
constexpr int FrameHead = 5;

QByteArray word(quint32 value);
// [marker][RF] count times.
QByteArray markedRf(quint32 rf, int count);
// The paired-receiver record of slot index: [index + 1][index][00][00] three times.
QByteArray pairedReceivers(unsigned char index);
QByteArray frame(quint32 address, const QByteArray& data);

} // namespace FactoryRecord
