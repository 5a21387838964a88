#pragma once

#include "FactoryPairingFor54.h"

// The production-line writer of NearLink mice and their receivers, receiver
// first: it writes the maps' "rfAddress" into the receiver and sets it
// broadcasting, writes the same address into the mouse on its cable and
// puts the mouse into its pairing state, then polls the receiver until it
// reports the pair. Lines and the outcome go out through the nRF54
// writer's signals.
class TAVIX_DEVICE_EXPORT FactoryPairingForNearLink : public FactoryPairingFor54
{
    Q_OBJECT

public:
    explicit FactoryPairingForNearLink(QObject* parent = nullptr);
    ~FactoryPairingForNearLink() override;

    // Rows of chip type 4 that are mice, in ascending name order.
    QStringList extractNearLinkMouseModels() const;
    // Element 1 of the model's row; 0 when none.
    quint16 getDevicePidFromDeviceName(const QString& name) const;

    // The address into the mouse the device map names, then its pairing
    // state; true once the address went out.
    bool setDeviceRF(QMap<QString, QVariant> params) override;
    void resetConnection();
    // Hexadecimal digits, white space and colons skipped; reversed when asked.
    static QByteArray hexToBytes(QString text, bool reverse);
    // The address into the receiver the map names, which stays open.
    bool setDongleRFAddress(QMap<QString, QVariant> params);
    // Sets the open receiver broadcasting; false without one.
    bool enterDonglePairMode();
    // Opens the receiver anew and polls it until it reports the pair.
    bool checkDonglePairState(QMap<QString, QVariant> params);

    // Bytes 8-13 of an address request: the first six bytes of the
    // address, last first; missing ones stay 0.
    static QByteArray addressField(const QString& text);

protected:
    void run() override;

private:
    // Opens the first interface these keys of the map name: false after
    // its line when none is listed (the connection reset too) or it does
    // not open.
    bool openFirst(const QVariantMap& params, const char* pidKey, const char* ifaceKey, const char* usageKey,
                   const char* notFound, const char* openFailed);
    // Releases the unit, pauses, and makes fresh objects framed by the map.
    void renewObjects(const QVariantMap& framing, int pauseMs);
    // A 32-byte request with report id 0xBA: head, then (when given) the
    // address field at byte 8. True when the exchange completed.
    bool sendRequest(const QByteArray& head, const QByteArray& field = QByteArray());
};
