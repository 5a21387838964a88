#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

// One screen of the virtual desktop as the edge watchers see it.
struct ScreenInfo
{
    QString name;
    QRect geometry;
    bool primary = false;
};

// Where the edge watchers take the screens and the pointer from: the
// application's own, or a layout a test sets up.
class ScreenSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The screens in the order the application lists them.
    virtual QVector<ScreenInfo> screens() const = 0;
    // The pointer's position on the virtual desktop.
    virtual QPoint pointerPos() const = 0;

signals:
    // A screen was added or removed, or another one became primary.
    void screensChanged();
};
