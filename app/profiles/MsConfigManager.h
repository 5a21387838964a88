#pragma once

#include "shell/ConfigManager.h"

// The mouse configuration translator: stores each setting a mouse page has
// written into the device's configuration document, reads one setting back,
// turns a whole stored document (the device's own or a downloaded profile,
// both outside input) into the write-task map, and a whole-profile read into
// a profile file for upload. Members of a shape it cannot read give no
// write-task entry, so no task writes made-up values.
class MsConfigManager : public ConfigManager
{
    Q_OBJECT
public:
    MsConfigManager(QString deviceName, int chipType, QObject* parent);

    QVariantMap deviceContext(const QString& key) override;
    QVariantMap getAllDeviceContext(QString fileName) override;

    // Setting map into its member of json; "deviceName" and "chipType" are
    // refreshed whatever the key.
    void MSValueToFunc(const QString& key, const QVariantMap& map, QJsonObject& json) const;
    // One setting as its result map; a missing member reads as zeros or
    // empty lists.
    static void FuncToMSValue(const QString& key, QVariantMap& map, const QJsonObject& json);
    static void changeAllFuncToMSValue(QVariantMap& map, const QJsonObject& json);

    // The profile document of a whole-profile read's results.
    QJsonObject captureDocument(const QVariantMap& dataMap) const;

public slots:
    void onDeviceData(const QVariantMap& dataMap, const QString& fileName) override;

protected:
    void applyChange(const QString& key, const QVariantMap& value, QJsonObject& json) const override;

private:
    struct CaptureRow
    {
        const char* member; // in the document
        const char* source; // in the read result
        bool fraction;      // a number with a fraction, else an integer
    };
    // The members read from one task's result (its "DataMap", or the result
    // itself), each written when the result holds it.
    void captureMembers(QJsonObject& document, const QVariantMap& dataMap, const QString& task, bool inDataMap,
                        const QVector<CaptureRow>& rows) const;
    void captureDpi(QJsonObject& document, const QVariantMap& dataMap) const;
    void captureParameters(QJsonObject& document, const QVariantMap& dataMap) const;
    void captureRfStrength(QJsonObject& document, const QVariantMap& dataMap) const;
    void captureVersions(QJsonObject& document, const QVariantMap& dataMap) const;
    void captureLists(QJsonObject& document, const QVariantMap& dataMap) const;
};
