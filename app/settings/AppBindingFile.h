#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

// The application binding file, game_app_configs.json: which on-board
// configuration each device uses while an application runs. Its current
// form lists applications under "apps", each with its "devices" bindings;
// the older single-device form listed them under "app". Every write
// replaces the whole file atomically and keeps the top-level keys this
// program does not know.
class AppBindingFile
{
public:
    // The device whose bindings an edit selects: name and type compared
    // exactly.
    struct Device
    {
        QString name;
        int type = 0;
    };

    static const QString AppsKey;
    static const QString OldAppsKey;

    // The general configuration location's "configs/game_app_configs.json".
    static QString defaultPath();

    explicit AppBindingFile(QString path = defaultPath());

    QString path() const { return m_path; }
    // The file's object; false when it does not open or holds no object.
    bool read(QJsonObject* root) const;
    // Replaces the file by root, creating its folder; false when nothing
    // was written (the file is then as it was).
    bool write(const QJsonObject& root) const;
    // Reads, changes and writes back; false when the file is unreadable or
    // was not written.
    bool edit(const std::function<QJsonObject(QJsonObject)>& change) const;

    // root with the older form's entries turned into "apps" entries bound to
    // device, after those "apps" holds already; "app" goes, every other
    // top-level key stays.
    static QJsonObject converted(QJsonObject root, const Device& device);
    // root without the bindings to configuration id of device; applications
    // left without bindings stay.
    static QJsonObject withoutBindings(QJsonObject root, const Device& device, int id);
    // root with the bindings to configuration id of device named name.
    static QJsonObject withRenamedBindings(QJsonObject root, const Device& device, int id, const QString& name);

private:
    // Calls change on every binding of device to id; a binding for which it
    // answers false is dropped.
    static QJsonObject editBindings(QJsonObject root, const Device& device, int id,
                                    const std::function<bool(QJsonObject&)>& change);

    QString m_path;
};
