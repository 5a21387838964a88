// Bluetooth LE notifications and the serial boot loader's SLIP frames.

#include "FuzzTargets.h"

#include "SimBleBackend.h"

#include "core/BaseDevice.h"
#include "core/DeviceFactory.h"
#include "core/ModelData.h"
#include "transport/BleCommunicator.h"
#include "transport/PnpId.h"
#include "transport/SerialPortManager.h"
#include "upgrade/smp/McubootImage.h"
#include "upgrade/smp/SmpAnswer.h"
#include "upgrade/smp/SmpLineFraming.h"
#include "upgrade/smp/smp_message.h"

#include <QCoreApplication>

#include <memory>

namespace {

const QString Identifier = QStringLiteral("F0:00:00:00:00:01");
constexpr int WaitMs = 2000;

} // namespace

namespace FuzzTargets {

// [PnP ID length][PnP ID] then the notifications that answer each write,
// [length][bytes] each: a Bluetooth LE keyboard opens, reads its serial
// number, version and battery, and the device-information query reads the
// PnP ID.
void bleNotifications(const QByteArray& bytes)
{
    Fuzz::Input input(bytes);
    const QByteArray pnpId = input.piece();
    PnpId::parse(pnpId, PnpId::IdsLength);
    QList<QByteArray> notifications;
    while (!input.atEnd())
        notifications.append(input.piece());

    SimBleBackend backend;
    const auto peripheral = backend.add(Identifier);
    peripheral->addService(SimBlePeripheral::deviceInformation(pnpId));
    peripheral->addService(SimBlePeripheral::commandService());
    peripheral->setResponder([&notifications](const QByteArray&) {
        return notifications.isEmpty() ? QByteArray() : notifications.takeFirst();
    });

    const std::unique_ptr<BaseDevice> device(
        DeviceFactory::getDevice(ModelData::aiKeyboardModel(), QStringLiteral("ble")));
    if (device && Fuzz::open(*device, QString(), Identifier)) {
        device->getAIDeviceSN();
        device->getAIDeviceSNMAC();
        device->getFWVersion();
        device->getElectricity();
        QCoreApplication::processEvents();
        device->closeDevice();
    }
    BleCommunicator communicator;
    communicator.connectToDeviceSync(Identifier, WaitMs);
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
