#pragma once

#include "mouse/Mouse.h"
#include "mouse/MouseConfigLayout.h"

// Mice whose radio link is NearLink. The mouse keeps four configuration
// areas of 0x400 bytes from 0x600, laid out as the nRF54 family's but for
// the analog-button words, which stay at the mouse base's fixed addresses,
// whatever the connection.
class TAVIX_DEVICE_EXPORT MouseForNearLink : public Mouse
{
    Q_OBJECT

public:
    MouseForNearLink(QString name, QString connectType, QObject* parent = nullptr);

    // Firmware versions of the mouse and of its receiver: "V" and bytes 3,
    // 2 and 1 of the reply.
    QVariantMap getFWVersion() override;
    QVariantMap getDgFWVersion() override;
    bool inFirmwareUpgrade(int mode) override;
    // 24-bit radio addresses: the receiver's own and that of the mouse
    // paired to it, read from the receiver; the mouse's own and that of the
    // receiver paired to it, read from the mouse. 0 when unread.
    unsigned int getDgRFAddress() override;
    unsigned int getPairedMsRFAddress() override;
    unsigned int getRFAddress() override;
    unsigned int getPairedDgRFAddress() override;

    QVariantMap getSupportParameterInfo() override;
    // The X record, a pause while the mouse takes it in, then the Y record,
    // all under the device lock; levels that do not fit are refused before
    // anything is sent. The cache is left to the next read.
    bool setDPIListInfo(QVariantMap map) override;

    // The 14 key records in one NearLink frame; a KeyID past them gets no
    // row. setKey, getMacro, setMacro and setMacroName are the mouse base's,
    // with the family's records and images.
    QVariantMap getKeyInfoList(QVariantList keyIds, int layer) override;
    // The macro names, three to a NearLink frame.
    QVariantMap getMacroInfo() override;

    // Status reports (id 0xBC); the frames that answer a NearLink exchange
    // come with the same id and byte 1 0xFF, and are not reports.
    void RecvSlot(unsigned char* report) override;

protected:
    // Moves the per-configuration entries to area 1-4; any other number
    // recomputes them from the current area.
    void getCurConfigAdd(int configuration) override;

private:
    // count bytes of memory at address in one NearLink frame exchange; false
    // when it timed out or the mouse refused it.
    bool readFrame(quint32 address, int count, QByteArray* data);
    using MemoryRead = bool (BaseProtocol::*)(ReportSpan, unsigned char);
    unsigned int readRadioAddress(MemoryRead read, quint32 address);
    void decodeStatus(const QByteArray& report);
    void setLevelsBeingWritten(const QVariantMap& levels);

    MouseConfigLayout m_configLayout;
    // Under the device lock: a levels write is between its two records.
    bool m_dpiListBetweenRecords = false;
};
