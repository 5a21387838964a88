#pragma once

#include <QByteArray>
#include <QVariantMap>

// The calibration records a magnetic-switch keyboard streams in calibration
// and demo mode, as the entry maps the device object decodes them into
// ("KeyID" ... "SampleMaxDelta") and as the bytes on the wire:
//
//     const QVariantMap w = CalibrationRecords::finished(slotOfW, 6001);
//     device->pushInputReport(CalibrationRecords::report(0x0C, w));
//     emit fake.emitCalibrationData({w});
namespace CalibrationRecords {

// An entry with every field 0 but these.
QVariantMap entry(int keyId, int maxDeltaStatus, int normalisedDelta, int sampleMaxDelta = 0);
// A key pressed fully with its sampling done.
QVariantMap finished(int keyId, int sampleMaxDelta);
// The 12 bytes of an entry: the key (its chip in bits 0-2, its channel in
// bits 3-7) and the flag bits, the delta and movement bytes, then the
// counts, LTA, divider and sampled delta, 16-bit little-endian. A key slot
// is chip x 22 + channel.
QByteArray record(const QVariantMap& entry);
// The input report: the report id, 0x02, the record, padded to 65 bytes.
QByteArray report(unsigned char reportId, const QVariantMap& entry);

} // namespace CalibrationRecords
