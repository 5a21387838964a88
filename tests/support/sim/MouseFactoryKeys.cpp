#include "MouseFactoryKeys.h"

#include "DeviceCodeTables.h"
#include "SimFirmware.h"
#include "devices/DeviceProfileFile.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "mouse/MouseKeyFunctions.h"

#include <QJsonArray>

namespace MouseFactoryKeys {

void write(SimFirmware& firmware, const QString& model, const MouseKeyRecord::Layout& layout,
           const RecordAddress& address)
{
    const KeyCodeTable functions = KeyBoardDataHandler::loadKeyCodeConfig({{"country", "standard"}});
    const DeviceCodeTables tables;
    const MouseKeyRecord codec(layout, tables.modifiers(), tables.mouseButtons());
    const QString name = model.section(QLatin1Char('_'), 0, 0);
    const QJsonArray buttons =
        DeviceProfileFile::load(name).value_or(QJsonObject()).value(QStringLiteral("layout")).toArray();
    for (const QJsonValue& entry : buttons) {
        const QJsonObject button = entry.toObject();
        const int keyId = button.value(QStringLiteral("key")).toInt(-1);
        const std::optional<quint32> at = address(keyId);
        if (!at || keyId < 0 || keyId >= layout.recordCount)
            continue;
        const KeyCodeConfigInfo own = functions.value(button.value(QStringLiteral("keywords")).toString());
        const QVariantMap function {{MouseKeyFunctions::TypeKey, own.type},
                                    {MouseKeyFunctions::CodeKey, own.code},
                                    {MouseKeyFunctions::StypeKey, own.stype}};
        const std::optional<QVariantMap> info = MouseKeyFunctions::keyInfo(own.type, function);
        if (!info)
            continue;
        const MouseKeyRecord::Encoded record = codec.encode(own.type, *info, keyId);
        if (record.outcome == MouseKeyRecord::Outcome::Record)
            firmware.writeMemory(*at, record.bytes);
    }
}

void write(SimFirmware& firmware, const QString& model, const MouseKeyRecord::Layout& layout, quint32 first)
{
    write(firmware, model, layout, [first](int keyId) { return first + quint32(MouseKeyRecord::Size * keyId); });
}

} // namespace MouseFactoryKeys
