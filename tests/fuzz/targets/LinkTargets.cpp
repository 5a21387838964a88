// Bluetooth LE notifications and the serial boot loader's SLIP frames.

#include "FuzzTargets.h"

#include "OpenedBleDevice.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "transport/PnpId.h"
#include "transport/SerialPortManager.h"
#include "upgrade/smp/McubootImage.h"
#include "upgrade/smp/SmpAnswer.h"
#include "upgrade/smp/SmpLineFraming.h"
#include "upgrade/smp/smp_message.h"

#include <iterator>
#include <memory>

namespace FuzzTargets {

// [operation][PnP ID length][PnP ID] then the notifications that answer each
// write, [length][bytes] each: the PnP ID as the device-information service
// gives it, whole and as the discovery reads its ids, and a Bluetooth LE
// keyboard reading one of its serial number, version or battery. One read an
// input, as one left unanswered waits out its notification time.
void bleNotifications(const QByteArray& bytes)
{
    using Read = void (*)(BaseDevice&);
    static const Read reads[] = {
        [](BaseDevice& d) { d.getAIDeviceSN(); },
        [](BaseDevice& d) { d.getAIDeviceSNMAC(); },
        [](BaseDevice& d) { d.getFWVersion(); },
        [](BaseDevice& d) { d.getElectricity(); },
    };
    Fuzz::Input input(bytes);
    const Read read = reads[input.byte() % std::size(reads)];
    const QByteArray pnpId = input.piece();
    PnpId::parse(pnpId, PnpId::IdsLength);
    PnpId::parse(pnpId, PnpId::FullLength);
    // Shared with the responder, which a late write may still call.
    const auto notifications = std::make_shared<QList<QByteArray>>();
    while (!input.atEnd())
        notifications->append(input.piece());

    Fuzz::OpenedBleDevice* opened = Fuzz::OpenedBleDevice::get(ModelData::aiKeyboardModel());
    if (!opened)
        return;
    opened->begin();
    opened->peripheral().setResponder([notifications](const QByteArray&) {
        return notifications->isEmpty() ? QByteArray() : notifications->takeFirst();
    });
    read(opened->device());
    opened->settle();
}

// Bytes as the boot loader's serial port delivers them, and the same as
// hex text.
void slipFrames(const QByteArray& bytes)
{
    SerialPortManager::isResponseComplete(bytes);
    SerialPortManager::hexStringToByteArray(QString::fromLatin1(bytes));
}

// The body of an SMP answer, read as each request's answer.
void smpAnswers(const QByteArray& bytes)
{
    smp_error_t error;
    SmpAnswer::decodeError(bytes, 0, error);
    SmpAnswer::decodeError(bytes, 1, error);
    QList<image_state_t> images;
    SmpAnswer::parseState(bytes, images);
    SmpAnswer::Upload upload;
    SmpAnswer::parseUpload(bytes, upload);
    QList<slot_info_t> slotInfo;
    SmpAnswer::parseSlotInfo(bytes, slotInfo);
}

// Bytes as the SMP service's serial port delivers them, in two reads; each
// message reassembled is read as an answer.
void smpLines(const QByteArray& bytes)
{
    SmpLineFraming framing;
    const int half = int(bytes.size()) / 2;
    QList<QByteArray> messages = framing.feed(bytes.left(half));
    messages += framing.feed(bytes.mid(half));
    for (const QByteArray& payload : qAsConst(messages)) {
        smp_message message;
        message.append(payload);
        if (message.is_valid())
            smpAnswers(message.contents());
    }
}

// An image file of the nRF54L15 devices' packages.
void mcubootImage(const QByteArray& bytes)
{
    McubootImage::image_endian_t endian = McubootImage::Unknown;
    QByteArray hash;
    if (McubootImage::extractBinFileHeader(bytes, endian))
        McubootImage::extractHashValue(bytes, endian, hash);
}

} // namespace FuzzTargets
