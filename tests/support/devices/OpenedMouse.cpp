#include "OpenedMouse.h"

#include "Bytes.h"
#include "protocol/CommandId.h"

QList<SimFirmware::Received> OpenedMouse::memoryRequests() const
{
    QList<SimFirmware::Received> requests;
    for (const SimFirmware::Received& request : plugged.firmware.received()) {
        if (request.commandId == CommandId::ReadDeviceMemory || request.commandId == CommandId::WriteDeviceMemory)
            requests.append(request);
    }
    return requests;
}

QList<QByteArray> OpenedMouse::sentMemoryRequests() const
{
    QList<QByteArray> requests;
    for (const SimFirmware::Received& request : memoryRequests())
        requests.append(request.bytes.mid(device.commandTemplate(request.commandId).size()));
    return requests;
}

QByteArray OpenedMouse::memoryRequest(int count, quint32 address, const QByteArray& data)
{
    return Bytes::of({count}) + Bytes::le32(address) + data;
}
