#include "FirmwareUpgrade.h"

// The connection type decides which product id an upgrader looks for; the
// base keeps only the map.
FirmwareUpgrade::FirmwareUpgrade(QVariantMap deviceInfo, QString, QObject* parent)
    : QThread(parent)
    , deviceInfo(std::move(deviceInfo))
{
}
