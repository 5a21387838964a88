#pragma once

#include <QString>

// What a settings page supplies to the firmware update flow: the server
// folders of its device and receiver, the versions it shows, and the facts
// of the connection that decide what may be offered.
class FirmwareUpdatePage
{
public:
    enum class Version { Firmware, Transparent, Dongle, DongleTransparent };

    virtual ~FirmwareUpdatePage() = default;

    // The device's and the receiver's folders on the firmware server.
    virtual QString deviceRealName() const = 0;
    virtual QString dongleName() const = 0;
    // The current version the page holds; the flow drops its "V" in place.
    virtual QString& storedVersion(Version which) = 0;
    virtual QString deviceName() const = 0;
    virtual QString connectType() const = 0;
    virtual int chipType() const = 0;
    virtual bool isWired() const = 0;
    virtual int oldDeviceType() const = 0;
    // The versions the server offers.
    virtual void setLastFWVersion(const QString& version) = 0;
    virtual void setLastDongleVersion(const QString& version) = 0;
    // The light controller's product id, for a device that has one.
    virtual QString lightControllerPid() const { return QString(); }
    // The scale of the device's update log text.
    virtual qreal logScale() const { return 1; }

protected:
    // For storedVersion(): the one of a page's four versions that which
    // names.
    static QString& versionOf(Version which, QString& firmware, QString& transparent, QString& dongle,
                              QString& dongleTransparent)
    {
        switch (which) {
        case Version::Firmware:
            return firmware;
        case Version::Transparent:
            return transparent;
        case Version::Dongle:
            return dongle;
        case Version::DongleTransparent:
            break;
        }
        return dongleTransparent;
    }
};
