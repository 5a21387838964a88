#pragma once

#include "OpenedInternetMouse.h"

#include <QVariantList>

// The internet-bar mouse with its own DPI levels in configuration 0, in
// configuration 1 and in the account's copy of configuration 0, opened in
// configuration 0's own area: the three ways the device object moves while a
// read of it waits for its answer.
//
//     AreaMoves::addRows();           // in a _data function
//     QFETCH(int, move);
//     AreaMoves mouse;
//     QVERIFY(mouse.open());
//     ... a read served, its answer not yet taken ...
//     mouse.apply(move);
//     ... the answer shows AreaMoves::levelsAfter(move) ...
class AreaMoves
{
public:
    enum Move { OwnSwitch, ProgramSwitch, SignIn };

    // The rows of a table over the moves: an int column "move".
    static void addRows();
    bool open();
    BaseDevice& device() { return m_mouse.device; }
    // On the test's thread, the device lock free: the mouse's own switch
    // to configuration 1 decoded, the program's switch to it, or a sign-in
    // that moves the object to the account's copy.
    void apply(int move);
    // The first levels of the area the move ends in.
    static QVariantList levelsAfter(int move);
    static QVariantList levelsBefore();
    // The first levels of a DPI-list answer.
    static QVariantList levelsOf(const QVariantMap& answer);

private:
    // The mouse the receiver's reports name.
    static constexpr quint16 MousePid = 0x50A8;

    QByteArray ownSwitchReport(int configuration);

    OpenedInternetNordic54Mouse m_mouse {QStringLiteral("Ludex N1"), QStringLiteral("wired")};
};
