#pragma once

#include "KbConfigRule.h"
#include "shell/ConfigManager.h"

// The keyboard configuration translator: stores each setting a keyboard page
// has written into the device's configuration document, reads members back,
// and turns a whole stored document (the device's own or a downloaded
// profile, both outside input) into the write-task map. Members of a shape it
// cannot read give no write-task entry, so no task writes made-up values.
class KbConfigManager : public ConfigManager
{
    Q_OBJECT
public:
    KbConfigManager(QString deviceName, int chipType, QObject* parent);

    QVariantMap deviceContext(const QString& key) override;
    QVariantMap getAllDeviceContext(QString fileName) override;

    // Setting map into its member of json; "deviceName" and "chipType" are
    // refreshed whatever the key.
    void KbValueToFunc(const QString& key, const QVariantMap& map, QJsonObject& json) const;
    // One member as its result map; a missing or unreadable member reads as
    // zeros or empty lists.
    static void funcToKbValue(const QString& key, QVariantMap& map, const QJsonObject& json);
    static void transferAllFuncToKbValue(QVariantMap& map, const QJsonObject& json);

public slots:
    // A whole-profile read as a profile file, announced once it is on disk.
    void onDeviceData(const QVariantMap& dataMap, const QString& fileName) override;

protected:
    void applyChange(const QString& key, const QVariantMap& value, QJsonObject& json) const override;

private:
    // Every member's rule, in the order of the write tasks.
    static const KbConfigRules& rules();
    static const KbConfigRule* ruleOf(const QString& member);
};
