#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class MQuickView;

// Published next to the mouse page managers while a mouse's page is open; it
// only keeps the main view and the name of that mouse.
class MSServiceManager : public QObject
{
    Q_OBJECT
public:
    MSServiceManager(MQuickView* view, const QString& deviceName, QObject* parent = nullptr);

    MQuickView* view() const;
    QString deviceName() const { return m_deviceName; }

private:
    const QPointer<MQuickView> m_view;
    const QString m_deviceName;
};
