#include "SimTelink8373Mouse.h"

#include "Bytes.h"
#include "MouseFactoryKeys.h"
#include "core/ModelData.h"
#include "protocol/CommandId.h"

#include <iterator>

SimTelink8373Mouse::SimTelink8373Mouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                                       const QString& path)
    : SimModel(backend, model, connectType, path)
{
    firmware.writeMemory(ConfigWord, Bytes::of({0, 0, 0, 0}));
    for (int index = 0; index < int(std::size(Blocks)); ++index) {
        firmware.writeMemory(Blocks[index], QByteArray(BlockSize, char(0xFF)));
        firmware.writeMemory(Blocks[index] + RateWord, Bytes::of({0x01, 0x04, 0, 0}));
        firmware.writeMemory(Blocks[index] + DpiBlock, dpiBlock({800, 1200, 1600, 2400, 3200}, 1));
        MouseFactoryKeys::write(firmware, model, MouseKeyRecord::Telink8373,
                                [&model, index](int keyId) { return keyRecord(model, index, keyId); });
    }
    setConfigName(0, "CFG1");
    const QByteArray version = Bytes::of({1, 0, 2});
    firmware.answerWith(CommandId::DeviceVersion, version);
    firmware.answerWith(CommandId::ReceiverVersion, version);
}

std::optional<quint32> SimTelink8373Mouse::keyRecord(const QString& model, int index, int keyId)
{
    if (keyId < 0 || keyId >= KeyCount)
        return std::nullopt;
    if (keyId != MovedKey)
        return block(index) + quint32(4 * keyId);
    const bool aux = ModelData::auxKeySlotModels().contains(model.section(QLatin1Char('_'), 0, 0));
    return block(index) + (aux ? AuxSlot : NinthSlot);
}

QByteArray SimTelink8373Mouse::dpiBlock(std::initializer_list<quint16> values, int current)
{
    QByteArray block(16, '\0');
    block[0] = char(values.size() - 1);
    block[1] = char(current);
    int i = 0;
    for (quint16 value : values)
        qToLittleEndian(value, block.data() + 2 + 2 * i++);
    return block;
}

void SimTelink8373Mouse::setConfigName(int index, const QByteArray& name)
{
    firmware.writeMemory(Blocks[index] + ConfigName, name.leftJustified(16, '\0', true));
}

QByteArray SimTelink8373Mouse::statusReport(int configuration, int dpiLevel, int battery, int batteryStatus,
                                            unsigned char rateCode, unsigned char code)
{
    return SimDevice::report({0xBC, code, dpiLevel, 0, 0, batteryStatus, battery, rateCode, configuration});
}

void SimTelink8373Mouse::sendStatus(int configuration, int dpiLevel, int battery, int batteryStatus,
                                    unsigned char rateCode)
{
    device->pushInputReport(statusReport(configuration, dpiLevel, battery, batteryStatus, rateCode));
}
