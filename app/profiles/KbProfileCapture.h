#pragma once

#include <QJsonObject>
#include <QVariantMap>

class ConfigManager;

// Turns the results of a whole-profile keyboard read into the document of a
// profile file, in the names and shapes the keyboard translator reads back.
// A setting the read did not deliver (-1, blank, empty) is left out; a record
// is written whole, its missing fields as 0.
class KbProfileCapture
{
public:
    // lookups: the translator whose nested reads the capture goes through.
    KbProfileCapture(const ConfigManager& lookups, const QVariantMap& results);

    QJsonObject document() const;

private:
    void captureVersions(QJsonObject& document) const;
    void captureSettings(QJsonObject& document) const;
    void captureLights(QJsonObject& document) const;
    void captureCustomLights(QJsonObject& document) const;
    void captureKeys(QJsonObject& document) const;
    void capturePresets(QJsonObject& document) const;
    void captureTriggers(QJsonObject& document) const;
    void captureMacros(QJsonObject& document) const;

    // The payloads of one read task, or -1, blank, empty.
    int number(const QString& task, const QString& field) const;
    QVariantMap payloadMap(const QString& task) const;
    QVariantList payloadList(const QString& task) const;

    const ConfigManager& m_lookups;
    const QVariantMap& m_results;
};
