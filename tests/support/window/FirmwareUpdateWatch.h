#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

class LocalHttpServer;
class SettingsPageManager;
class SignalLog;

// What a settings page's firmware update tells the user, watched against a
// local firmware server that offers zipped packages.
namespace FirmwareUpdateWatch {

// The four answers of a version check, by their signal names.
extern const QStringList Tips;

// A version file holding element as its one device.
QByteArray versionFile(const QJsonObject& element);

// The version file at folder and a zip of each package ("app" serves
// "app.zip" holding "app.bin" with "APP").
void serveOffer(LocalHttpServer& server, const QString& folder, const QJsonObject& element,
                const QStringList& packages);

// Records the page's answers, "updateError" and "progress" into log.
void watch(SignalLog& log, SettingsPageManager* page);

// The answers recorded, oldest first, and the progress values.
QStringList tips(const SignalLog& log);
QList<int> progress(const SignalLog& log);

} // namespace FirmwareUpdateWatch
