#pragma once

#include "mouse/Mouse.h"

#include <optional>

// What a MouseForTelink8373 learns while it is open, beside its bases'.
struct TAVIX_DEVICE_EXPORT MouseForTelink8373Kept
{
    quint32 m_auxKeySlot = 0;
    // A switch is being checked: reports meanwhile are dropped.
    bool m_switchPending = false;
};

// Mice on a Telink TLSR8373 chip. All they keep lies below 0xA0: the
// configuration word at 0x0C and two configuration blocks of 0x48 bytes
// (button records, rate word, DPI block, name), at 0x10 and 0x58. The mouse
// base's map is kept with this class's entries; the settings the mouse does
// not keep get addresses past its memory, so the operations it inherits for
// them refuse with nothing sent.
class TAVIX_DEVICE_EXPORT MouseForTelink8373 : public Mouse, private MouseForTelink8373Kept
{
    Q_OBJECT

public:
    MouseForTelink8373(QString name, QString connectType, QObject* parent = nullptr);

    // Block 1's factory names, an empty or erased one included, list as
    // "Factory Config"; block 2 has a row only while it carries a name.
    QVariantMap getConfigInfo() override;
    QVariantMap getFWVersion() override;
    QVariantMap getDgFWVersion() override;

    QVariantMap getSleepTime() override;
    QVariantMap getReturnRate() override;
    QVariantMap getParameterListInfo() override;
    QVariantMap getSupportParameterInfo() override;

    // Keys 0-7, and key 20 for a key code (KeyType 2) only. Any other key
    // is refused with nothing sent, and gets no row in a list.
    QVariantMap getKeyInfoList(QVariantList keyIds, int layer) override;

    // Levels 1-7 of values within the support map, the current one among
    // them; anything else is refused with nothing sent. The levels written
    // are cached, and their current level with them, once the mouse took
    // them.
    bool setDPIListInfo(QVariantMap map) override;
    QVariantMap getDPIListInfo() override;
    bool setCurDPIGear(int level) override;
    QVariantMap getCurDPIGear() override;
    QVariantMap getDPISupportInfo() override;
    QVariantMap getBleDPISupportInfo() override;

    // Status reports (id 0xBC). A switch to a configuration that reads as
    // unnamed is undone on the mouse, and the report says nothing.
    void RecvSlot(unsigned char* report) override;

protected:
    // Moves the per-configuration entries to block 1 or 2; any other number
    // leaves them where they are.
    void getCurConfigAdd(int configuration) override;
    void takeKeptValues(const BaseDevice& made) override;
    std::optional<quint32> keyRecordAddress(int keyId, int keyType) const override;
    void logKeyWriteFailure(int keyId, int keyType) const override;

private:
    // Where key keyId's record lies in its block; none for a key the mouse
    // lacks.
    std::optional<quint32> keyRecordOffset(int keyId) const;
    QVariantMap readVersion(int (BaseProtocol::*read)(ReportSpan), const char* succeeded, const char* timedOut,
                            const char* failed);
    void moveToBlock(int configuration);
    // The DPI block read: 20 bytes with the name's first four.
    bool readDpiBlock(int count);
    bool fitsSupport(const QVariantList& values, int stages) const;

    void decodeStatus(const QByteArray& report);
    // A switch the mouse made: checked once the mouse settled, then undone
    // or announced.
    void checkSwitch(const MouseStatusReport& report, int previous);
    // With the device lock: false when the configuration reads as unnamed.
    bool switchBackIfUnnamed(int configuration, int previous, QString* name);
};
