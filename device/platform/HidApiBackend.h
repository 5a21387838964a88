#pragma once

#include "HidBackend.h"

#include <mutex>

// HID access through hidapi's hidraw backend. hidapi keeps global state, so
// hid_init and hid_exit are counted: the library stays initialised while an
// enumeration runs or a connection is open, and every call that touches the
// global state holds one process-wide lock (a standard mutex, so thread
// checkers see it).
class HidApiBackend : public HidBackend
{
public:
    static HidApiBackend& shared();

    QList<HidDeviceInfo> enumerate(quint16 vendorId = 0, quint16 productId = 0) override;
    std::unique_ptr<HidConnection> openPath(const QString& path) override;

    bool acquire();
    void release();

private:
    HidApiBackend() = default;

    std::mutex m_lock;
    int m_users = 0;

    friend class HidApiConnection;
};
