#include "FakeKeyEventTap.h"
#include "TestMain.h"

#include "keyremap/KbtestHook.h"
#include "keyremap/ListenHandler.h"
#include "keyremap/WindowKeyEventTap.h"

#include <QWindow>

using Record = QList<int>;
using Records = QList<Record>;
using TapScript = std::function<void(FakeKeyEventTap&)>;
Q_DECLARE_METATYPE(TapScript)

namespace {

constexpr int KeyA = 0x00;
constexpr int KeyB = 0x0B;
constexpr int Shift = 0x38;
constexpr int RightShift = 0x3C;
constexpr int Command = 0x37;
// What macOS sets beside the modifiers on every event.
constexpr qint64 NonCoalesced = 0x100;
constexpr qint64 ShiftDown = 0x20002;
constexpr qint64 RightShiftDown = 0x20004;
constexpr qint64 CommandDown = 0x100008;

// The records a listener relays, as lists of five numbers.
struct Recorder
{
    explicit Recorder(ListenHandler& listener)
    {
        QObject::connect(&listener, &ListenHandler::keyToggleEvent,
                         [this](int type, int code, int scan, int state, int flags) {
                             records.append({type, code, scan, state, flags});
                         });
    }

    Records take() { return std::exchange(records, {}); }

    Records records;
};

Record key(int code, int state)
{
    return {1, code, code & 0x7F, state, 0};
}

Record button(int code, int state)
{
    return {2, code, 0, state, 0};
}

void sendKey(QWindow& window, QEvent::Type type, int qtKey, bool autoRepeat = false)
{
    QKeyEvent event(type, qtKey, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

class TestKeyListener : public QObject
{
    Q_OBJECT

private slots:
    void decoding_data()
    {
        QTest::addColumn<TapScript>("script");
        QTest::addColumn<Records>("records");

        QTest::newRow("auto-repeat is one press") << TapScript([](FakeKeyEventTap& tap) {
            tap.keyDown(KeyA);
            tap.keyDown(KeyA);
            tap.keyDown(KeyA);
            tap.keyUp(KeyA);
        }) << Records {key(KeyA, 1), key(KeyA, 0)};
        QTest::newRow("overlapping keys") << TapScript([](FakeKeyEventTap& tap) {
            tap.keyDown(KeyA);
            tap.keyDown(KeyB);
            tap.keyUp(KeyA);
            tap.keyUp(KeyB);
            tap.keyDown(KeyA);
        }) << Records {key(KeyA, 1), key(KeyB, 1), key(KeyA, 0), key(KeyB, 0), key(KeyA, 1)};
        QTest::newRow("release of a key pressed before")
            << TapScript([](FakeKeyEventTap& tap) { tap.keyUp(0x7E); }) << Records {key(0x7E, 0)};
        QTest::newRow("high key code keeps its scan code low")
            << TapScript([](FakeKeyEventTap& tap) { tap.keyDown(0x8A); }) << Records {key(0x8A, 1)};
        QTest::newRow("shift") << TapScript([](FakeKeyEventTap& tap) {
            tap.flagsChanged(Shift, NonCoalesced | ShiftDown);
            tap.flagsChanged(Shift, NonCoalesced);
        }) << Records {key(Shift, 1), key(Shift, 0)};
        QTest::newRow("shift held at start released")
            << TapScript([](FakeKeyEventTap& tap) { tap.flagsChanged(Shift, NonCoalesced); })
            << Records {key(Shift, 0)};
        QTest::newRow("command released while shift held at start") << TapScript([](FakeKeyEventTap& tap) {
            tap.flagsChanged(Command, NonCoalesced | ShiftDown | CommandDown);
            tap.flagsChanged(Command, NonCoalesced | ShiftDown);
        }) << Records {key(Command, 1), key(Command, 0)};
        QTest::newRow("shift then command, released in press order") << TapScript([](FakeKeyEventTap& tap) {
            tap.flagsChanged(Shift, ShiftDown);
            tap.flagsChanged(Command, ShiftDown | CommandDown);
            tap.flagsChanged(Shift, CommandDown);
            tap.flagsChanged(Command, 0);
        }) << Records {key(Shift, 1), key(Command, 1), key(Shift, 0), key(Command, 0)};
        QTest::newRow("both shifts") << TapScript([](FakeKeyEventTap& tap) {
            tap.flagsChanged(Shift, ShiftDown);
            tap.flagsChanged(RightShift, ShiftDown | RightShiftDown);
            tap.flagsChanged(Shift, RightShiftDown | 0x20000);
            tap.flagsChanged(RightShift, 0);
        }) << Records {key(Shift, 1), key(RightShift, 1), key(Shift, 0), key(RightShift, 0)};
        QTest::newRow("other keys by the flags rising") << TapScript([](FakeKeyEventTap& tap) {
            tap.flagsChanged(0x70, 0x40);
            tap.flagsChanged(0x70, 0x40);
            tap.flagsChanged(0x70, 0);
        }) << Records {key(0x70, 1), key(0x70, 0), key(0x70, 0)};
        QTest::newRow("left and right buttons") << TapScript([](FakeKeyEventTap& tap) {
            tap.mouse(KeyEventTap::LeftMouseDown);
            tap.mouse(KeyEventTap::LeftMouseUp);
            tap.mouse(KeyEventTap::RightMouseDown);
            tap.mouse(KeyEventTap::RightMouseUp);
        }) << Records {button(1, 1), button(1, 0), button(2, 1), button(2, 0)};
        QTest::newRow("other buttons") << TapScript([](FakeKeyEventTap& tap) {
            tap.mouse(KeyEventTap::OtherMouseDown, 2);
            tap.mouse(KeyEventTap::OtherMouseUp, 2);
            tap.mouse(KeyEventTap::OtherMouseDown, 3);
            tap.mouse(KeyEventTap::OtherMouseUp, 4);
            tap.mouse(KeyEventTap::OtherMouseDown, 5);
        }) << Records {button(4, 1), button(4, 0), button(8, 1), button(16, 0)};
        QTest::newRow("other event types") << TapScript([](FakeKeyEventTap& tap) {
            tap.send({5, 0, 0, 0});
            tap.send({0, 0, 0, 0});
        }) << Records {};
    }

    void decoding()
    {
        QFETCH(TapScript, script);
        FakeKeyEventTap tap;
        ListenHandler listener;
        Recorder recorder(listener);
        listener.startListener();
        QVERIFY(tap.isEnabled());

        script(tap);
        QTEST(recorder.take(), "records");
        listener.stopListener();
        QVERIFY(!tap.isEnabled());
    }

    // Nothing seen before a start or a stop counts after it.
    void startAndStopForgetHeldKeys()
    {
        FakeKeyEventTap tap;
        ListenHandler listener;
        Recorder recorder(listener);
        listener.startListener();
        tap.keyDown(KeyA);
        tap.flagsChanged(Shift, ShiftDown);
        listener.stopListener();
        tap.keyDown(KeyB);
        listener.startListener();
        tap.keyDown(KeyA);
        tap.flagsChanged(0x70, 0x40);
        QCOMPARE(recorder.take(), (Records {key(KeyA, 1), key(Shift, 1), key(KeyA, 1), key(0x70, 1)}));

        // A start while running starts afresh too.
        listener.startListener();
        tap.keyDown(KeyA);
        QCOMPARE(recorder.take(), Records {key(KeyA, 1)});
    }

    void everyHandlerRelaysUntilTheTapStops()
    {
        FakeKeyEventTap tap;
        ListenHandler first;
        auto second = std::make_unique<ListenHandler>();
        Recorder firstRecords(first);
        Recorder secondRecords(*second);
        first.startListener();
        tap.keyDown(KeyA);
        QCOMPARE(firstRecords.take(), Records {key(KeyA, 1)});
        QCOMPARE(secondRecords.take(), Records {key(KeyA, 1)});

        // Deleting a handler stops the one tap.
        second.reset();
        QVERIFY(!tap.isEnabled());
        QVERIFY(!KbtestHook::instance()->isInstalled());
        tap.keyUp(KeyA);
        QVERIFY(firstRecords.take().isEmpty());

        // Stopping what is not running changes nothing.
        first.stopListener();
        QVERIFY(!tap.isEnabled());
    }

    void refusedTapObservesNothing()
    {
        FakeKeyEventTap tap;
        tap.setRefused(true);
        ListenHandler listener;
        Recorder recorder(listener);
        listener.startListener();
        QVERIFY(!KbtestHook::instance()->isInstalled());
        tap.keyDown(KeyA);
        QVERIFY(recorder.take().isEmpty());
        listener.stopListener();
    }

    void enableLockIsSharedAndInert()
    {
        ListenHandler one;
        ListenHandler other;
        QVERIFY(!one.enableLock());
        one.setEnableLock(true);
        QVERIFY(other.enableLock());
        other.setEnableLock(false);
        QVERIFY(!one.enableLock());
    }

    void macKeyCodes_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<bool>("xkb");
        QTest::addColumn<int>("macCode");

        QTest::newRow("A by key") << int(Qt::Key_A) << 0 << 0 << false << 0x00;
        QTest::newRow("A by position on another layout") << int(Qt::Key_Q) << 0 << 38 << true << 0x00;
        QTest::newRow("scan codes of other platforms unused") << int(Qt::Key_Q) << 0 << 38 << false << 0x0C;
        QTest::newRow("unknown position falls back on the key") << int(Qt::Key_F1) << 0 << 600 << true << 0x7A;
        QTest::newRow("shifted symbol") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << 0 << false << 0x12;
        QTest::newRow("keypad digit") << int(Qt::Key_1) << int(Qt::KeypadModifier) << 0 << false << 0x53;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0 << false << 0x4C;
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << 0 << false << 0x24;
        QTest::newRow("right shift by position") << int(Qt::Key_Shift) << 0 << 62 << true << 0x3C;
        QTest::newRow("shift by key") << int(Qt::Key_Shift) << 0 << 0 << false << 0x38;
        QTest::newRow("super is command") << int(Qt::Key_Meta) << 0 << 133 << true << 0x37;
        QTest::newRow("control") << int(Qt::Key_Control) << 0 << 0 << false << 0x3B;
        QTest::newRow("no macOS key") << int(Qt::Key_LaunchMail) << 0 << 0 << false << -1;
    }

    void macKeyCodes()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(int, scanCode);
        QFETCH(bool, xkb);
        QTEST(WindowKeyEventTap::macKeyCode(qtKey, Qt::KeyboardModifiers(modifiers), quint32(scanCode), xkb),
              "macCode");
    }

    // Without a fake, the listener sees what reaches the program's windows.
    void programWindowIsTheTap()
    {
        QWindow window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ListenHandler listener;
        Recorder recorder(listener);

        QTest::keyClick(&window, Qt::Key_A);
        QVERIFY(recorder.take().isEmpty());

        listener.startListener();
        QTest::keyClick(&window, Qt::Key_A);
        QTest::keyPress(&window, Qt::Key_Shift);
        QTest::keyPress(&window, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyRelease(&window, Qt::Key_Shift);
        QTest::keyClick(&window, Qt::Key_3, Qt::KeypadModifier);
        QTest::mouseClick(&window, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::keyClick(&window, Qt::Key_LaunchMail);
        QCOMPARE(recorder.take(),
                 (Records {key(KeyA, 1), key(KeyA, 0), key(Shift, 1), key(Shift, 0), key(0x55, 1), key(0x55, 0),
                           button(4, 1), button(4, 0), button(1, 1), button(1, 0)}));

        listener.stopListener();
        QTest::keyClick(&window, Qt::Key_A);
        QVERIFY(recorder.take().isEmpty());
    }

    void autoRepeatInTheWindow()
    {
        QWindow window;
        ListenHandler listener;
        Recorder recorder(listener);
        listener.startListener();
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease, QEvent::KeyPress})
            sendKey(window, type, Qt::Key_B, true);
        sendKey(window, QEvent::KeyRelease, Qt::Key_B);
        QCOMPARE(recorder.take(), (Records {key(KeyB, 1), key(KeyB, 0)}));
    }

    // Keys let go in another window would otherwise stay down: the next
    // press would be taken for a repeat, and the macro would keep them held.
    void focusLossReleasesHeldKeys()
    {
        QWindow window;
        ListenHandler listener;
        Recorder recorder(listener);
        listener.startListener();
        sendKey(window, QEvent::KeyPress, Qt::Key_Shift);
        sendKey(window, QEvent::KeyPress, Qt::Key_A);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&window, &focusOut);
        sendKey(window, QEvent::KeyPress, Qt::Key_A);
        sendKey(window, QEvent::KeyPress, Qt::Key_Shift);
        QCOMPARE(recorder.take(),
                 (Records {key(Shift, 1), key(KeyA, 1), key(KeyA, 0), key(Shift, 0), key(KeyA, 1), key(Shift, 1)}));
    }
};

TAVIX_TEST_MAIN(TestKeyListener)
#include "tst_keylistener.moc"
