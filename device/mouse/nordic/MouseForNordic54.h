#pragma once

#include "mouse/Mouse.h"
#include "mouse/MouseConfigLayout.h"

// Mice on a Nordic nRF54 chip, and the base of the WCH, internet-cafe and
// base-station classes. The mouse keeps eight configuration areas of 0x400
// bytes from 0x600 (one, at 0x200, over Bluetooth LE), each laid out as
// m_configLayout says. A derived class changes the areas, the layout and the
// counts as data in its constructor and ends it with selectArea(1).
class TAVIX_DEVICE_EXPORT MouseForNordic54 : public Mouse
{
    Q_OBJECT

public:
    MouseForNordic54(QString name, QString connectType, QObject* parent = nullptr);

    // Clears the configuration's name; its settings stay. The first one is
    // never deleted.
    bool deleteConfigInfo(int index) override;
    // The main firmware's "Version" (not read over Bluetooth LE) and, on the
    // chips with a second firmware, its "VersionSec" and "ChipID".
    QVariantMap getFWVersion() override;
    QVariantMap getDgFWVersion() override;
    bool inFirmwareUpgrade(int mode) override;

    bool setRFStrengthenSwitch(int value) override;
    QVariantMap getRFStrengthenSwitch() override;
    bool setDCSwitch(int value) override;
    QVariantMap getDCSwitch() override;
    QVariantMap getSupportParameterInfo() override;
    QVariantMap getDPISupportInfo() override;
    QString getBatteryLife(int reportRate, int modeId, int rfSwitch, int keyScanRate, int packageType) override;

    // Status reports (id 7).
    void RecvSlot(unsigned char* report) override;

protected:
    // Moves the per-configuration entries to area 1-n of the n areas the
    // mouse has; any other number recomputes them from the current area.
    void getCurConfigAdd(int configuration) override;
    // getCurConfigAdd without the device lock's guard, for constructors: no
    // device access.
    void selectArea(int configuration);
    // The areas getCurConfigAdd chooses among: one per configuration unless
    // a class keeps more areas than it lists configurations.
    virtual int configAreaCount() const;
    // Which of the first count areas is selected; -1 for none.
    int selectedArea(int count) const;

    // The DPI ranges of the family, as getDPISupportInfo answers them.
    enum class DpiRow { Wide, Edition, Plain };
    QVariantMap dpiSupportInfo(DpiRow row) const;

    MouseConfigLayout m_configLayout;

private:
    // Adds the second firmware's version, read with read, to version; the
    // failure result when it cannot be read.
    using VersionRead = int (BaseProtocol::*)(ReportSpan, unsigned char);
    QVariantMap withSecondVersion(VersionRead read, QVariantMap version, bool receiver, const char* succeeded);
    QString secondVersionText(quint32 number, int chipId) const;
    // The editions with the wider DPI range, glass mode and lower silent heights.
    bool isEdition();
    QString deviceName();
};
