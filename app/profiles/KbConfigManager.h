#pragma once

#include "shell/ConfigManager.h"

// The keyboard configuration translator: the keyboard's settings and profile
// read results as its configuration document, and back.
class KbConfigManager : public ConfigManager
{
    Q_OBJECT
public:
    KbConfigManager(QString deviceName, int chipType, QObject* parent);

    void setDeviceContext(const QString& key, const QVariantMap& value) override;
    QVariantMap deviceContext(const QString& key) override;
    QVariantMap getAllDeviceContext(QString fileName) override;

public slots:
    void onDeviceData(const QVariantMap& dataMap, const QString& fileName) override;
};
