#include "ProtocolFraming.h"

#include "core/ModelData.h"

namespace {

struct ChipFraming
{
    int chipType;
    unsigned char replyLength;
    unsigned char reportId;
};

const ChipFraming ChipFramings[] = {
    {3, 33, 0x06},   {6, 33, 0x06}, {11, 33, 0x06}, {15, 33, 0x06}, {17, 33, 0x06},
    {187, 33, 0x06}, {8, 64, 0x06}, {18, 64, 0x04}, {12, 64, 0x55},
};

// Wireless exchange delays: the first rule that matches wins over the
// model's own delay. Chip type 0 counts only with a device type other than 0.
struct WirelessDelay
{
    int chipType;
    int delayMs;
};

const WirelessDelay WirelessDelays[] = {
    {13, 30}, {7, 110}, {2, 10}, {0, 80}, {8, 10}, {4, 60},
};

} // namespace

ProtocolFraming ProtocolFraming::forDevice(const QString& connectType, const QString& deviceName, int deviceType,
                                           int chipType)
{
    ProtocolFraming framing;
    for (const ChipFraming& chip : ChipFramings) {
        if (chip.chipType == chipType) {
            framing.replyLength = chip.replyLength;
            framing.reportId = chip.reportId;
        }
    }

    const bool alternateTarget = ModelData::isAlternateTargetModel(deviceName);
    if (connectType == QLatin1String("wired")) {
        framing.target = (deviceType == 5 || deviceType == 6) ? 0xA5 : 0xFF;
        framing.delayMs = alternateTarget ? 10 : chipType == 2 ? 2 : 1;
    } else if (connectType == QLatin1String("wireless")) {
        framing.target = alternateTarget ? 0xF7 : 0xA5;
        framing.delayMs = alternateTarget ? 50 : 5;
        for (const WirelessDelay& rule : WirelessDelays) {
            if (rule.chipType == chipType && (chipType != 0 || deviceType != 0)) {
                framing.delayMs = rule.delayMs;
                break;
            }
        }
    } else if (connectType == QLatin1String("ble")) {
        const bool aiKeyboard = deviceName == ModelData::aiKeyboardModel();
        framing.target = aiKeyboard ? 0x00 : 0xA6;
        framing.reportId = aiKeyboard ? 0x06 : 0x08;
        framing.replyLength = 21;
        framing.delayMs = 5;
    }
    return framing;
}
