#pragma once

#include "FixtureMutex.h"
#include "SimDevice.h"
#include "SimFlash.h"

#include <QList>

#include <memory>
#include <mutex>

// The update service of an nRF54 device: upgrade frames arrive as feature
// reports (id 0x09: option, command, payload length, payload) of the chip's
// report length on the device's own interface. After the boot-entry frames
// it takes a transfer: the status answer carries its block size, the header
// the image length and CRC, the data frames the image. On the restart frame
// it checks length and CRC, keeps a sound image in its flash (marked valid),
// and leaves and comes back as a new arrival, without answering.
//
//     SimNordic54Mouse mouse(backend, "Vantri V2", "wired");
//     SimSuitLoader loader(mouse.device, 1024);
class SimSuitLoader
{
public:
    struct Frame
    {
        int command = 0;
        int option = 0;
        int length = 0;
        QByteArray payload;
    };

    SimSuitLoader(std::shared_ptr<SimDevice> device, int blockSize, int reportLength = 249, int flashSize = 0x10000);
    ~SimSuitLoader();

    // Every frame taken, oldest first.
    QList<Frame> frames() const;
    int restarts() const;
    SimFlash& flash() { return m_flash; }

    void setBlockSize(int blockSize);

    // Faults. Answers stop after this many more frames (reading the answer
    // fails).
    void silenceAfter(int frames);

private:
    QByteArray answer(const QByteArray& report);
    void restartLocked();

    const std::shared_ptr<SimDevice> m_device;
    const int m_reportLength;
    SimFlash m_flash;
    mutable FixtureMutex m_lock;
    QList<Frame> m_frames;
    bool m_inUpdate = false;
    QByteArray m_received;
    quint32 m_length = 0;
    quint32 m_crc = 0;
    int m_restarts = 0;
    int m_answersLeft = -1;
    int m_blockSize;
};
