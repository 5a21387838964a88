#pragma once

#include "FixtureMutex.h"
#include "SimDevice.h"

#include <memory>
#include <mutex>

class SimHidBackend;

// The screen controller of a base station behind the station's vendor
// interface (usage page 0xFF00, usage 1): 512-byte reports 00 55 10 3A,
// length n + 2, 0x12, n data bytes, additive checksum, CR LF; each answered
// with a 512-byte report whose byte 1 is 0, or 1 for a record it refused
// (bad frame or checksum). The data of the records taken make its image.
class SimScreenController
{
public:
    static constexpr int ReportSize = 512;

    SimScreenController(SimHidBackend& backend, quint16 productId,
                        const QString& path = QStringLiteral("/dev/hidraw-sim-screen"));

    QByteArray image() const;
    int records() const;
    // A silent controller takes records and never answers.
    void setSilent(bool silent);

    std::shared_ptr<SimDevice> device;

private:
    SimReply answer(const QByteArray& request);

    mutable FixtureMutex m_lock;
    QByteArray m_image;
    int m_records = 0;
    bool m_silent = false;
};
