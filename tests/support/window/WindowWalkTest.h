#pragma once

#include "WindowWalk.h"

#include <QObject>
#include <QStringList>

// A test program that walks the window on some of the models WindowWalk
// has steps for: every module and tab of each device's page, a value
// changed on each as a user changes it, with no device exchange made on
// the GUI thread and no QML warning. The walk is split into programs of a
// few devices each so that no one runs long.
//
//     class tst_WindowWalkMice : public WindowWalkTest
//     {
//         Q_OBJECT
//     public:
//         tst_WindowWalkMice() : WindowWalkTest({"Oskel X1", "Astrel A1"}) {}
//     };
class WindowWalkTest : public QObject
{
    Q_OBJECT

public:
    explicit WindowWalkTest(const QStringList& models);

private slots:
    void walksTheWindow_data();
    void walksTheWindow();
    void cleanupTestCase();

private:
    const QStringList m_models;
    WindowWalk m_walk;
};
