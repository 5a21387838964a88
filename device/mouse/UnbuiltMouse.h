#pragma once

#include "mouse/Mouse.h"

// A mouse of a family whose operations are not built yet. It opens and shows
// its identity, but its device-memory exchanges are refused and it offers
// nothing: the mouse base's addresses are another family's, and a write
// there would land on the wrong settings. Its family's class replaces this
// base once it is built.
class TAVIX_DEVICE_EXPORT UnbuiltMouse : public Mouse
{
    Q_OBJECT

public:
    UnbuiltMouse(QString name, QString connectType, QObject* parent = nullptr);

    QVariantMap getSupportParameterInfo() override;
    QVariantMap getKeySupportInfo() override;
    QVariantMap getDPISupportInfo() override;
    QVariantMap getBleDPISupportInfo() override;
    bool resDefaultSet() override;
    bool keyRelease() override;
    bool keyPressed() override;
    bool saveKeyCalib() override;
};
