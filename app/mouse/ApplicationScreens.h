#pragma once

#include "ScreenSource.h"

// The application's screens and the pointer as the window system reports them.
class ApplicationScreens : public ScreenSource
{
    Q_OBJECT
public:
    explicit ApplicationScreens(QObject* parent = nullptr);

    QVector<ScreenInfo> screens() const override;
    QPoint pointerPos() const override;
};
