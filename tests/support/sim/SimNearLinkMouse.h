#pragma once

#include "FixtureMutex.h"
#include "SimBootTarget.h"
#include "SimHidDfuLoader.h"
#include "SimModel.h"

#include <memory>
#include <mutex>

// A NearLink mouse plugged in, its memory laid out as it leaves the factory:
// configuration 1 current and default, named "CFG1"; in each of its four
// areas, as the nRF54 mouse holds them (SimNordic54Mouse::writeFactoryArea),
// each button's own function, a 1000 Hz report rate, five DPI levels with
// the second current, the first lift-off level, the buttons' debounce
// delays and a sleep time.
// Its version request, and its receiver's, answer with the status and the
// three version bytes a test gives (status 1 and V1.0.0 unless told
// otherwise).
struct SimNearLinkMouse : SimModel
{
    static constexpr quint32 ConfigWord = 0x104;
    static constexpr quint32 FirstArea = 0x600;
    static constexpr quint32 AreaSize = 0x400;
    static constexpr int AreaCount = 4;
    // Offsets inside a configuration area.
    static constexpr quint32 ReturnRate = 0x280;
    static constexpr quint32 SilentHeight = 0x284;
    static constexpr quint32 DpiRecord = 0x288;
    static constexpr quint32 DpiLevel = 0x298;
    static constexpr quint32 PressDelay = 0x2C0;
    static constexpr quint32 YDpiRecord = 0x2C8;
    static constexpr quint32 ConfigName = 0x3EC;
    // Radio addresses, 12-byte records with the address in bytes 3-5: the
    // receiver's own and its paired mouse's in receiver memory, the mouse's
    // own and its paired receiver's in device memory.
    static constexpr quint32 ReceiverAddress = 0x18;
    static constexpr quint32 PairedMouseAddress = 0x1E;
    static constexpr quint32 MouseAddress = 0x2A;
    static constexpr quint32 PairedReceiverAddress = 0x48;

    struct Version
    {
        unsigned char status = 1;
        // Reply bytes 1-3.
        QByteArray bytes = QByteArray::fromHex("000001");
    };

    SimNearLinkMouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                     const QString& path = QStringLiteral("/dev/hidraw-sim0"));

    // The base of configuration area index (0-based).
    static quint32 area(int index) { return FirstArea + quint32(index) * AreaSize; }
    void setVersion(const Version& version);
    void setReceiverVersion(const Version& version);

    // A status report (id 0xBC) as the mouse sends it; byte 1 0xFF marks
    // the answer of a NearLink exchange instead.
    static QByteArray statusReport(int configuration, int dpiLevel, int battery, int batteryStatus,
                                   unsigned char rateCode, unsigned char byte1 = 0);
    void sendStatus(int configuration, int dpiLevel, int battery, int batteryStatus, unsigned char rateCode);

    // From now on it answers the production line's raw requests (report id
    // 0xBA): a mouse takes its radio address (BA FF A5, a memory write into
    // device memory) and its pairing state (BA FF D2); a receiver takes its
    // address (BA A3 A5, into receiver memory) and broadcast mode (BA A0 81)
    // and answers the pairing-state poll (BA A1 01) with bytes 0 and 1 both
    // 1 from the pollsUntilPaired-th poll after broadcast mode on (never
    // when negative).
    void answerFactoryPairing(int pollsUntilPaired = 1);
    bool broadcasting() const;
    bool inPairingState() const;
    // Pairing-state polls received.
    int pairingPolls() const;

    // Its HID-DFU loader, made on first use: from then on the loader request
    // (upgrade mode, or a restart for chip type 10) takes the mouse there.
    SimBootTarget& useDfuLoader(int flashSize = 0x10000);
    SimHidDfuLoader& dfuLoader() { return m_dfuLoader; }
    // The product id the loader enumerates under.
    quint16 loaderProductId() const { return m_loaderPid; }
    // The loader comes back idle, as after a power cycle.
    void replugLoader();

private:
    struct VersionAnswer
    {
        FixtureMutex lock;
        Version version;
    };
    void answerVersion(unsigned short commandId, std::shared_ptr<VersionAnswer> answer);
    struct FactoryPairing
    {
        mutable FixtureMutex lock;
        bool broadcasting = false;
        bool pairingState = false;
        int polls = 0;
        int broadcastPolls = 0;
        int pollsUntilPaired = 1;
    };

    std::shared_ptr<VersionAnswer> m_version = std::make_shared<VersionAnswer>();
    std::shared_ptr<VersionAnswer> m_receiverVersion = std::make_shared<VersionAnswer>();
    std::shared_ptr<FactoryPairing> m_factory = std::make_shared<FactoryPairing>();
    SimHidBackend& m_backend;
    int m_chipType = 0;
    bool m_wireless = false;
    quint16 m_loaderPid = 0;
    SimHidDfuLoader m_dfuLoader;
    // Ends before the loader whose answers it calls.
    std::unique_ptr<SimBootTarget> m_target;
};
