#pragma once

#include "SimModel.h"

// A TLSR8373 mouse plugged in, its memory laid out as it leaves the
// factory: configuration 1 current and default, named "CFG1"; in both
// blocks, the second unnamed (erased), each button's own function, a
// 1000 Hz report rate and five DPI levels with the second current. Its
// version requests, and its receiver's, answer V1.0.2.
struct SimTelink8373Mouse : SimModel
{
    static constexpr quint32 ConfigWord = 0x0C;
    static constexpr quint32 Blocks[] = {0x10, 0x58};
    static constexpr int BlockSize = 0x48;
    // Offsets inside a block.
    static constexpr quint32 RateWord = 0x24;
    static constexpr quint32 DpiBlock = 0x28;
    static constexpr quint32 ConfigName = 0x38;
    // Keys 0-7 in the first eight 4-byte slots of a block, but key 3, whose
    // record lies in the aux slot on some models and in the ninth slot on
    // the others.
    static constexpr int KeyCount = 8;
    static constexpr int MovedKey = 3;
    static constexpr quint32 AuxSlot = 0x0C;
    static constexpr quint32 NinthSlot = 0x20;

    SimTelink8373Mouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                       const QString& path = QStringLiteral("/dev/hidraw-sim0"));

    // A block's base, configuration index 0 or 1.
    static quint32 block(int index) { return Blocks[index]; }
    // The 16-byte DPI block of these levels, current the 0-based level.
    static QByteArray dpiBlock(std::initializer_list<quint16> values, int current);
    void setConfigName(int index, const QByteArray& name);
    // Where a block keeps a key's record; none for a key it has no record of.
    static std::optional<quint32> keyRecord(const QString& model, int index, int keyId);

    // A status report (id 0xBC) as the mouse sends it.
    static QByteArray statusReport(int configuration, int dpiLevel, int battery, int batteryStatus,
                                   unsigned char rateCode, unsigned char code = 1);
    void sendStatus(int configuration, int dpiLevel, int battery, int batteryStatus, unsigned char rateCode);
};
