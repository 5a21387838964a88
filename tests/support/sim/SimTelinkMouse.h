#pragma once

#include "FixtureMutex.h"
#include "SimModel.h"

#include <mutex>

// A Telink mouse plugged in (the NearLink BS21E and AI mice among them), its
// memory erased (0xFF) but for what it leaves the factory with: each
// button's own function in its class's record layout, a 1000 Hz report rate
// on both links, and on each link's DPI block five levels (400, 800, 1600,
// 3200, 4000 DPI) in 50-DPI steps with the second current. Its version
// request, and its receiver's, answer V1.0.0.0 unless told otherwise.
//
// It refuses, as its firmware does, a memory request whose length is not
// its count's (a read is the header alone), and the counts it does not take
// for a key record (read 16, write 4), the rate word and the current DPI
// level (read 8, write 4). A macro delete clears the length word in a request
// of a whole piece, 29 bytes.
struct SimTelinkMouse : SimModel
{
    static constexpr quint32 ReturnRate = 0x630;
    static constexpr quint32 DpiBlock = 0x638;
    static constexpr quint32 BleDpiBlock = 0x64C;
    static constexpr quint32 KeyRecords = 0x600;
    static constexpr quint32 MacroSlots = 0x1000;
    static constexpr quint32 RfBuffer = 0x34;
    static constexpr quint32 DeviceIdByte = 0x23;
    // The current level (0-based) is byte 16 of a block.
    static constexpr quint32 LevelByte = 16;

    SimTelinkMouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                   const QString& path = QStringLiteral("/dev/hidraw-sim0"));

    // A 20-byte DPI block: the values in 50-DPI steps, the slots past them 0,
    // the level count − 1, a zero, the current level (0-based) and the three
    // bytes after it.
    static QByteArray dpiBlock(std::initializer_list<int> dpis, int currentLevel,
                               const QByteArray& after = QByteArray(3, '\0'));
    // Reply bytes 1-4 of the version requests.
    void setVersion(const QByteArray& bytes);
    void setReceiverVersion(const QByteArray& bytes);

    // A status report (id 0xBB) as the mouse sends it: byte 3 the DPI level
    // (or the high byte of the DPI value over Bluetooth LE), byte 4 the low
    // byte of the value, battery state, battery and report-rate code.
    static QByteArray statusReport(int byte3, int byte4, int batteryStatus, int battery, unsigned char rateCode);
    void sendStatus(int byte3, int byte4, int batteryStatus, int battery, unsigned char rateCode);

    // The pairing matrix: eight link bytes, which a matrix read answers in
    // bytes 1-8 and a matrix write replaces with its bytes 3-10. A switch of
    // pairing makes the index of its request byte 7 the id in use.
    void setLinks(const QByteArray& links);
    QByteArray links() const;

private:
    mutable FixtureMutex m_matrixLock;
    QByteArray m_links;
};
