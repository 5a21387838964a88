#pragma once

#include "mouse/SingleBankMacros.h"
#include "mouse/nordic/MouseForNordic54.h"

// Internet-cafe mice behind a USB receiver. They keep the nRF54 memory map
// with two configurations, a user one and a factory one, between which the
// host alone chooses: the mouse is never asked which one is in use. They
// offer fewer settings, keep their macros in single-bank slots, and their
// receiver reports the mouse paired to it.
class TAVIX_DEVICE_EXPORT MouseForInternet : public MouseForNordic54
{
    Q_OBJECT

public:
    MouseForInternet(QString name, QString connectType, QObject* parent = nullptr);

    // The firmware versions of the receiver and of the mouse.
    QVariantMap getDgFWVersion() override;
    QVariantMap getFWVersion() override;
    // The receiver's radio channel; -1 when it did not answer with status 1.
    qint64 getDgChannel() override;
    // Sets the channel in MTP mode and always returns the receiver to normal
    // mode once it entered MTP mode; false when any step failed.
    bool setDgChannel(unsigned char channel) override;

    // Configuration 0 is the user configuration, 1 the factory one; any
    // other index is refused and the selection stays. Nothing is sent.
    bool setCurConfig(int index) override;
    QVariantMap getCurConfig() override;
    bool setDefaultConfig(int index) override;
    QVariantMap getDefaultConfig() override;
    // The selected configuration alone.
    QVariantMap getConfigInfo() override;
    bool addConfigInfo(QVariantMap map) override;
    bool setConfigName(int index, QString name) override;
    bool deleteConfigInfo(int index) override;

    // What the mouse offers, answered from fixed tables.
    QVariantMap getSupportParameterInfo() override;
    QVariantMap getDPISupportInfo() override;
    QVariantMap getKeySupportInfo() override;
    QVariantMap getSleepTime() override;
    QVariantMap getLowPowerSwitch() override;
    QVariantMap getParameterListInfo() override;
    // Four report rates share one sensor-mode word: rate index 0 keeps the
    // mode, indexes 1-3 the mode less one. Another index is refused unsent.
    bool setSensorMode(int rateIndex, int mode) override;
    QVariantMap getSensorModeInfo() override;
    QString getCurPerformanceModeName() override;

    // The family's key records, but for the wheel (only a wheel key's own
    // direction, stored as its default record), shortcuts (one modifier
    // byte and the last key) and the switch functions, which the mouse
    // cannot store.
    bool setKey(QVariantMap map) override;

    QVariantMap getMacroInfo() override;
    bool setMacro(QVariantMap macro) override;
    bool setMacroName(int id, QString name) override;
    bool deleteMacro(int id) override;

    // The receiver's status report (id 0xBB).
    void RecvSlot(unsigned char* report) override;

private:
    // The configuration whose area is selected: 0 or 1, -1 for neither.
    int selectedConfig() const;
    QVariantMap selectedConfigRow() const;
    // The models whose name ends in a capital S.
    bool isSModel();
    // Writes one key record, for a KeyID the records have.
    bool writeKeyRecord(int keyId, const QByteArray& record);
    QByteArray shortcutRecord(const QVariantMap& keyInfo) const;

    void decodeReceiverStatus(const QByteArray& report);

    SingleBankMacros m_macros {*this};
};
