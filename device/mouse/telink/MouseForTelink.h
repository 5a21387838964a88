#pragma once

#include "mouse/FactoryConfigMouse.h"

// Mice on a Telink chip, and the base of the NearLink BS21E and AI mice. One
// fixed configuration; a rate word with the wired code in byte 0 and the
// wireless code in byte 1, both written with the one rate chosen; and one DPI
// block per link, seven levels in 50-DPI steps, on Bluetooth LE at its own
// address and moved in 12-byte pieces.
class TAVIX_DEVICE_EXPORT MouseForTelink : public FactoryConfigMouse
{
    Q_OBJECT

public:
    MouseForTelink(QString name, QString connectType, QObject* parent = nullptr);

    // "V" and reply bytes 4, 3, 2 and 1, for the mouse and its receiver.
    QVariantMap getFWVersion() override;
    QVariantMap getDgFWVersion() override;

    // The factory configuration is the only one, and keeps no name on the
    // mouse.
    bool addConfigInfo(QVariantMap map) override;
    bool setConfigName(int index, QString name) override;
    QString getConfigName(int index) override;
    bool deleteConfigInfo(int index) override;

    // The mouse keeps no sleep time.
    bool setSleepTime(int sleepTime) override;
    QVariantMap getSleepTime() override;
    // Both links' rate indexes; "ReturnRate" is the wired one.
    QVariantMap getReturnRate() override;
    QVariantMap getParameterListInfo() override;
    QVariantMap getSupportParameterInfo() override;
    // A record per key asked, read one at a time.
    QVariantMap getKeyInfoList(QVariantList keyIds, int layer) override;

    // A list of levels outside the support map of the link, or one the block
    // cannot hold, is refused with nothing sent. A write that carries the
    // current level caches it.
    bool setDPIListInfo(QVariantMap map) override;
    QVariantMap getDPIListInfo() override;
    QVariantMap getDPISupportInfo() override;
    QVariantMap getBleDPISupportInfo() override;

    // The receivers the mouse is paired with, by device id 0-7: their RF
    // values as 32-bit words, the order the mouse switches through them (a
    // chain of link bytes), and the one in use. A list of more than eight
    // ids, or an id outside them, is refused with nothing sent.
    QVector<unsigned int> getDeviceRFBuffer(int length) override;
    QVector<int> getDeviceArray() override;
    int getDeviceID() override;
    bool setDeviceArray(QVector<int>& ids) override;
    bool changeDeviceIndex(const int& index) override;
    // The chain of ids the link bytes make, from the head of the first
    // link's chain to its end, at most eight; none without a link.
    static void transDataToArray(QVector<int>& out, QVector<unsigned int> links);
    // The link byte that puts id a right before id b; 0 when they are one.
    static void transArrayToData(int a, int b, uchar* out);

protected:
    // How a chip of the family moves its DPI block on this link: the bytes a
    // list read takes, the block bytes a list write carries, the piece the
    // receiver links move them in (Bluetooth LE always takes 12), and the
    // format of the levels; and whether a list written stays cached as the
    // caller gave it, or the cache waits for the next read.
    struct DpiTransfers
    {
        int readLength;
        int writeLength;
        int wiredPiece;
        const MouseDpiRecord::Format* format;
        bool cachesRequest;
    };
    virtual DpiTransfers dpiTransfers() const;

    // The fixed support maps of a DPI range.
    struct DpiRange
    {
        int maxGear;
        int maxValue;
        QVariantList scale;
    };
    QVariantMap dpiSupport(const DpiRange& range) const;
    // The capability map with the keys the family offers.
    QVariantMap capabilities(const QStringList& offered);

private:
    // Whether the levels lie inside the support map of the link.
    bool inSupportRange(const QVariantMap& map);
};
