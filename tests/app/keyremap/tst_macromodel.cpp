#include "FakeDevice.h"
#include "LogCapture.h"
#include "ModelSignalRecorder.h"
#include "TestMain.h"

#include "keyremap/MacroModel.h"
#include "shell/PromptManager.h"

#include <memory>

using Element = MacroModel::MacroListElement;
using MacroStep = ModelStep<MacroModel>;
Q_DECLARE_METATYPE(MacroStep)

namespace {

constexpr int Keyboard = 0;
constexpr int Mouse = 1;

const QHash<QString, int> ButtonCodes = {{"Left", 0xF0}, {"Right", 0xF1}, {"Middle", 0xF2}};
const QHash<QString, int> WheelSteps = {{"forwardwheel", 1}, {"backwheel", -1}};

// Elements in a short notation: "A+" and "A-" press and release a key (or a
// button: "Left+"), "d80" is a delay of 80 ms, "m5,-3" a movement and
// "forwardwheel" a wheel step.
Element element(const QString& text)
{
    Element e;
    if (WheelSteps.contains(text)) {
        e.type = MacroModel::VerticalWheel;
        e.name = text;
        e.keyCode = WheelSteps.value(text);
        e.keyPressed = true;
    } else if (text.startsWith('d')) {
        e.type = MacroModel::Delay;
        e.delay = text.mid(1).toInt();
    } else if (text.startsWith('m')) {
        const QStringList xy = text.mid(1).split(',');
        e.type = MacroModel::Movement;
        e.coordinateX = xy.at(0).toInt();
        e.coordinateY = xy.at(1).toInt();
    } else {
        e.name = text.chopped(1);
        e.keyPressed = text.endsWith('+');
        e.type = ButtonCodes.contains(e.name) ? MacroModel::MouseButton : MacroModel::Key;
        // Letters by their HID usage, A = 0x04.
        e.keyCode = ButtonCodes.value(e.name, 0x04 + e.name.at(0).unicode() - 'A');
    }
    return e;
}

QVector<Element> elements(const QStringList& texts)
{
    QVector<Element> list;
    for (const QString& text : texts)
        list.append(element(text));
    return list;
}

QString describe(const Element& e)
{
    switch (e.type) {
    case MacroModel::Delay:
        return QStringLiteral("d%1").arg(e.delay);
    case MacroModel::Movement:
        return QStringLiteral("m%1,%2").arg(e.coordinateX).arg(e.coordinateY);
    case MacroModel::HorizontalWheel:
    case MacroModel::VerticalWheel:
        return e.name;
    default:
        return e.name + (e.keyPressed ? '+' : '-');
    }
}

QStringList describe(const MacroModel& model)
{
    QStringList texts;
    for (int i = 0; i < model.count(); ++i)
        texts << describe(model.elementAtIndex(i));
    return texts;
}

bool add(MacroModel& model, const QString& text)
{
    const Element e = element(text);
    return model.append(e.type, e.name, e.keyCode, e.keyPressed, e.delay, e.coordinateX, e.coordinateY);
}

void modify(MacroModel& model, int index, const QString& text)
{
    const Element e = element(text);
    model.modifyAtIndex(e.type, e.name, e.keyCode, e.keyPressed, e.delay, e.coordinateX, e.coordinateY, index);
}

bool insert(MacroModel& model, int index, const QString& text)
{
    const Element e = element(text);
    return model.insertAtIndex(e.type, e.name, e.keyCode, e.keyPressed, e.delay, e.coordinateX, e.coordinateY, index);
}

// The model of a device with a macro buffer, and the toasts it shows.
struct Editor
{
    explicit Editor(int deviceType, int bufferBytes = 512, int playbackMode = MacroModel::PlayTimes)
    {
        device.setInfo({{"DeviceType", deviceType}});
        device.setAnswer("getSupportParaInfo", FakeDevice::success({{"MaxMacroBufLen", bufferBytes}}));
        model = std::make_unique<MacroModel>(&device, &prompts);
        model->setMacroPlaybackMode(playbackMode);
        // The buffer's size is read off the GUI thread.
        QVERIFY(QTest::qWaitFor(
            [&] { return device.callCount("getSupportParaInfo") == 1 && model->maximumByteCount() == bufferBytes; }));
    }

    // The toasts shown since the last call, as "kind: text".
    QStringList takeToasts()
    {
        QStringList texts;
        for (const QList<QVariant>& toast : qAsConst(toasts))
            texts << toast.at(0).toString() + ": " + toast.at(1).toString();
        toasts.clear();
        return texts;
    }

    FakeDevice device;
    PromptManager prompts;
    QSignalSpy toasts {&prompts, &PromptManager::displayPromptPopup};
    std::unique_ptr<MacroModel> model;
};

} // namespace

class TestMacroModel : public QObject
{
    Q_OBJECT

private slots:
    void budget_data()
    {
        QTest::addColumn<int>("bufferBytes");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("accepted");

        // 4 + 169 x 3 = 511.
        QTest::newRow("512 bytes") << 512 << 170 << 169;
        QTest::newRow("a count equal to the maximum fits") << 10 << 3 << 2;
        QTest::newRow("no buffer") << 0 << 1 << 0;
    }

    void budget()
    {
        QFETCH(int, bufferBytes);
        QFETCH(int, keys);
        QFETCH(int, accepted);
        Editor editor(Keyboard, bufferBytes);
        for (int i = 0; i < keys; ++i)
            QCOMPARE(add(*editor.model, i % 2 ? "A-" : "A+"), i < accepted);

        QCOMPARE(editor.model->count(), accepted);
        QCOMPARE(editor.model->byteCount(), 4 + 3 * accepted);
        QCOMPARE(editor.takeToasts(), QStringList {"normal: Recording reaches the maximum length"});
        QVERIFY(!insert(*editor.model, 0, "B+"));
        QCOMPARE(editor.model->count(), accepted);
    }

    void failedSupportReplyLeavesNoBuffer()
    {
        FakeDevice device;
        device.setAnswer("getSupportParaInfo", FakeDevice::failed("no reply"));
        LogCapture log(LogCapture::Quiet);
        MacroModel model(&device, nullptr);
        QTRY_VERIFY(log.texts(QtDebugMsg).contains("no reply"));
        QCOMPARE(model.maximumByteCount(), 0);
        QVERIFY(!add(model, "d10"));
    }

    // Every edit leaves the exact count, also where one element's change
    // moves the cost of another: a delay costs only when it comes first.
    void byteCountIsExactAfterEveryEdit()
    {
        Editor editor(Keyboard);
        MacroModel& model = *editor.model;
        const auto expect = [&](const QStringList& list, int bytes) {
            QCOMPARE(describe(model), list);
            QCOMPARE(model.byteCount(), bytes);
            QCOMPARE(model.byteCount(), MacroModel::byteCountOf(elements(list)));
        };
        expect({}, 4);
        QVERIFY(add(model, "d100"));
        expect({"d100"}, 7);
        QVERIFY(add(model, "A+"));
        QVERIFY(add(model, "A-"));
        expect({"d100", "A+", "A-"}, 13);
        QVERIFY(insert(model, 0, "B+"));
        expect({"B+", "d100", "A+", "A-"}, 13);
        modify(model, 0, "m5,5");
        expect({"m5,5", "d100", "A+", "A-"}, 16);
        modify(model, 2, "forwardwheel");
        expect({"m5,5", "d100", "forwardwheel"}, 10);
        model.deleteAtIndex(0);
        expect({"d100", "forwardwheel"}, 7);
        QVERIFY(insert(model, 1, "C-"));
        model.filterThenUpdateView();
        expect({"d100", "C+", "C-", "forwardwheel"}, 13);
    }

    // An edit that grows the macro past the buffer is caught on saving.
    void saveRefusesAMacroGrownPastTheBuffer()
    {
        Editor editor(Keyboard, 10);
        MacroModel& model = *editor.model;
        QVERIFY(add(model, "A+"));
        QVERIFY(add(model, "d50"));
        QVERIFY(add(model, "A-"));
        modify(model, 1, "m1,1");
        QCOMPARE(model.byteCount(), 16);

        QVERIFY(!model.saveMacroList());
        QCOMPARE(editor.takeToasts(),
                 QStringList {"error: Recording reaches the maximum length, please delete elements"});
        QVERIFY(model.unsaved());
        QVERIFY(model.elementAtIndex(1).changed);

        model.deleteAtIndex(1);
        QVERIFY(model.saveMacroList());
        QVERIFY(!model.unsaved());
        QVERIFY(!model.elementAtIndex(0).changed);
        QVERIFY(editor.takeToasts().isEmpty());
    }

    void filter_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");

        QTest::newRow("delays merge") << Keyboard << 1 << QStringList {"A+", "d50", "d30", "A-"}
                                      << QStringList {"A+", "d80", "A-"};
        QTest::newRow("merged delay capped")
            << Keyboard << 1 << QStringList {"d20000", "d15000"} << QStringList {"d30000"};
        QTest::newRow("long delays do not wrap")
            << Keyboard << 1 << QStringList {"d2000000000", "d2000000000"} << QStringList {"d30000"};
        QTest::newRow("movements merge and clamp")
            << Keyboard << 1 << QStringList {"m500,0", "m600,10", "m-2000,5"} << QStringList {"m-900,15"};
        QTest::newRow("movement clamped")
            << Keyboard << 1 << QStringList {"m500,0", "m600,10"} << QStringList {"m999,10"};
        QTest::newRow("release gets its press") << Keyboard << 1 << QStringList {"B-"} << QStringList {"B+", "B-"};
        QTest::newRow("second release gets a press")
            << Keyboard << 1 << QStringList {"A+", "A-", "d5", "A-"} << QStringList {"A+", "A-", "d5", "A+", "A-"};
        QTest::newRow("open press stays") << Keyboard << 1 << QStringList {"A+"} << QStringList {"A+"};
        QTest::newRow("mouse pairs outside toggle") << Mouse << 1 << QStringList {"Left-", "Left+", "Left-"}
                                                    << QStringList {"Left+", "Left-", "Left+", "Left-"};
        QTest::newRow("toggle: release gets a trailing delay")
            << Mouse << 2 << QStringList {"Left+", "Left-"} << QStringList {"Left+", "Left-", "d20"};
        QTest::newRow("toggle: press loses the trailing delay")
            << Mouse << 2 << QStringList {"Left+", "d20"} << QStringList {"Left+"};
        QTest::newRow("toggle: delay put before a movement")
            << Mouse << 2 << QStringList {"Left+", "m3,4"} << QStringList {"Left+", "d20", "m3,4"};
        QTest::newRow("toggle: delay already before a wheel")
            << Mouse << 2 << QStringList {"Left+", "d7", "forwardwheel"} << QStringList {"Left+", "d7", "forwardwheel"};
        QTest::newRow("toggle: lone release not repaired")
            << Mouse << 2 << QStringList {"Left-"} << QStringList {"Left-", "d20"};
        QTest::newRow("empty") << Mouse << 2 << QStringList {} << QStringList {};
    }

    void filter()
    {
        QFETCH(int, deviceType);
        QFETCH(int, mode);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        Editor editor(deviceType, 512, mode);
        editor.model->setMacroList(elements(before));

        QCOMPARE(eventsOf<MacroModel>(*editor.model, [](MacroModel& m) { m.filterThenUpdateView(); }),
                 (QStringList {"countChanged", "reset"}));
        QCOMPARE(describe(*editor.model), after);
        QCOMPARE(editor.model->byteCount(), MacroModel::byteCountOf(elements(after)));
        QVERIFY(!editor.model->unsaved());
    }

    void filterMarksWhatItAdds()
    {
        Editor editor(Mouse, 512, MacroModel::ToggleOnKey);
        QVector<Element> list = elements({"Left+", "Left-"});
        list[1].changed = true;
        editor.model->setMacroList(list);
        editor.model->filterThenUpdateView();
        const Element trailing = editor.model->elementAtIndex(2);
        QVERIFY(trailing.changed);
        QCOMPARE(trailing.keyCode, -1);
        QVERIFY(!editor.model->elementAtIndex(0).changed);

        Editor keyboard(Keyboard);
        keyboard.model->setMacroList(list.mid(1));
        keyboard.model->filterThenUpdateView();
        QVERIFY(keyboard.model->elementAtIndex(0).changed);
        QVERIFY(keyboard.model->elementAtIndex(0).keyPressed);
    }

    void deleting_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("after");

        const QStringList pair = {"A+", "d40", "A-"};
        QTest::newRow("release takes press and pauses") << Keyboard << 1 << pair << 2 << QStringList {};
        QTest::newRow("press takes release and pauses")
            << Keyboard << 1 << QStringList {"B+", "d5", "A+", "d40", "A-"} << 2 << QStringList {"B+"};
        QTest::newRow("delay alone") << Keyboard << 1 << pair << 1 << QStringList {"A+", "A-"};
        QTest::newRow("movement and the pause before it")
            << Keyboard << 1 << QStringList {"A+", "d9", "m1,1"} << 2 << QStringList {"A+"};
        QTest::newRow("mouse in toggle: the press alone")
            << Mouse << 2 << QStringList {"Left+", "d40", "Left-"} << 0 << QStringList {"d40", "Left-"};
        QTest::newRow("mouse outside toggle pairs")
            << Mouse << 3 << QStringList {"Left+", "d40", "Left-"} << 0 << QStringList {};
    }

    void deleting()
    {
        QFETCH(int, deviceType);
        QFETCH(int, mode);
        QFETCH(QStringList, before);
        QFETCH(int, index);
        Editor editor(deviceType, 512, mode);
        editor.model->setMacroList(elements(before));
        editor.model->setOriginalMacroList();

        editor.model->deleteAtIndex(index);
        QTEST(describe(*editor.model), "after");
        QVERIFY(editor.model->unsaved());
    }

    void modifying_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QStringList>("after");

        QTest::newRow("release into another key") << 2 << "B-" << QStringList {"B+", "d40", "B-", "C+"};
        QTest::newRow("press into another key") << 0 << "B+" << QStringList {"B+", "d40", "B-", "C+"};
        QTest::newRow("press into a wheel step") << 0 << "forwardwheel" << QStringList {"forwardwheel", "d40", "C+"};
        QTest::newRow("release into a wheel step") << 2 << "backwheel" << QStringList {"d40", "backwheel", "C+"};
        QTest::newRow("a lone press") << 3 << "D+" << QStringList {"A+", "d40", "A-", "D+"};
        QTest::newRow("a delay") << 1 << "d500" << QStringList {"A+", "d500", "A-", "C+"};
    }

    void modifying()
    {
        QFETCH(int, index);
        QFETCH(QString, replacement);
        Editor editor(Keyboard);
        editor.model->setMacroList(elements({"A+", "d40", "A-", "C+"}));

        modify(*editor.model, index, replacement);
        QTEST(describe(*editor.model), "after");
        QVERIFY(editor.model->unsaved());
        const int changedIndex = describe(*editor.model).indexOf(replacement);
        QVERIFY(editor.model->elementAtIndex(changedIndex).changed);
    }

    void matchingIndex()
    {
        Editor editor(Keyboard);
        // Names pair, whatever the type.
        editor.model->setMacroList(elements({"A+", "A+", "d1", "A-", "forwardwheel", "m1,1"}));
        const QVector<int> partners = {3, 3, 2, 1, 4, 5};
        for (int i = 0; i < partners.size(); ++i)
            QCOMPARE(editor.model->getMatchingIndex(i), partners.at(i));
    }

    void unsavedFollowsTheSnapshot()
    {
        Editor editor(Keyboard);
        MacroModel& model = *editor.model;
        model.setMacroList(elements({"A+", "A-"}));
        model.setOriginalMacroList();

        model.setIgnored(true);
        QVERIFY(model.unsaved());
        QCOMPARE(eventsOf<MacroModel>(model, [](MacroModel& m) { m.setIgnored(false); }),
                 (QStringList {"unsavedChanged", "ignoredChanged"}));
        QVERIFY(!model.unsaved());

        QVERIFY(add(model, "d10"));
        model.setTimesOfCycle(5);
        model.setMacroPlaybackMode(3);
        QVERIFY(model.unsaved());
        model.deleteAtIndex(2);
        QVERIFY(model.unsaved());

        model.undo();
        QCOMPARE(describe(model), (QStringList {"A+", "A-"}));
        QCOMPARE(model.timesOfCycle(), 1);
        QCOMPARE(model.macroPlaybackMode(), 1);
        QVERIFY(!model.unsaved());
        model.undo();
        QCOMPARE(describe(model), (QStringList {"A+", "A-"}));
        QVERIFY(!model.unsaved());

        // A list equal to the snapshot is saved, whatever it went through.
        model.clearAll();
        QVERIFY(model.unsaved());
        QVERIFY(add(model, "A+"));
        QVERIFY(add(model, "A-"));
        model.deleteAtIndex(5);
        QVERIFY(model.unsaved());
        QVERIFY(!model.isUnsaved());
    }

    void snapshotOfTheSettings()
    {
        Editor editor(Mouse);
        MacroModel& model = *editor.model;
        model.setMacroPlaybackMode(2);
        model.setTimesOfCycle(4);
        model.setIgnored(true);
        model.setOriginalMacroPlaybackMode();
        model.setOriginalTimesOfCycle();
        model.setOriginalIgnored();
        QCOMPARE(model.getOriginalMacroPlaybackMode(), 2);
        QCOMPARE(model.getOriginalTimesOfCycle(), 4);
        QVERIFY(!model.isUnsaved());

        QVERIFY(QMetaObject::invokeMethod(&model, "setTimesOfCycle", Q_ARG(int, 9)));
        QVERIFY(model.unsaved());
        model.setMacroList(elements({"Left+"}));
        model.resetModel();
        QCOMPARE(model.timesOfCycle(), 4);
        QCOMPARE(model.count(), 0);
        QVERIFY(!model.unsaved());
    }

    void macroListForTheDevice()
    {
        Editor editor(Keyboard);
        QVector<Element> list = elements({"A+", "d80", "m5,-3", "Left-", "backwheel"});
        list.append(Element());
        editor.model->setMacroList(list);

        LogCapture log(LogCapture::Quiet);
        const QVariantList maps = editor.model->getMacroList();
        const QVariantList expected = {
            QVariantMap {{"Type", 0}, {"KeyCode", 0x04}, {"Action", 1}},
            QVariantMap {{"Type", 2}, {"Delay", 80}},
            QVariantMap {{"Type", 3}, {"X", 5}, {"Y", -3}},
            QVariantMap {{"Type", 1}, {"KeyCode", 0xF0}, {"Action", 0}},
            QVariantMap {{"Type", 5}, {"KeyCode", -1}},
            QVariantMap(),
        };
        QCOMPARE(maps, expected);
        QCOMPARE(log.texts(QtDebugMsg), QStringList {"MacroModel::getMacroList(): Invalid type."});
    }

    void removeLastFour()
    {
        Editor editor(Keyboard);
        editor.model->setMacroList(elements({"A+", "d1", "A-", "B+", "d2", "B-"}));
        editor.model->removeLast4Elements();
        QCOMPARE(describe(*editor.model), (QStringList {"A+", "d1"}));
        QCOMPARE(editor.model->byteCount(), 7);
        editor.model->removeLast4Elements();
        QCOMPARE(editor.model->count(), 0);
    }

    void notifications_data()
    {
        QTest::addColumn<MacroStep>("step");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("append") << MacroStep([](MacroModel& m) { QVERIFY(add(m, "B+")); })
                                << QStringList {"countChanged", "unsavedChanged", "inserted 2-2"};
        QTest::newRow("insert at the end") << MacroStep([](MacroModel& m) { QVERIFY(insert(m, 2, "B+")); })
                                           << QStringList {"countChanged", "reset", "unsavedChanged"};
        QTest::newRow("insert past the end") << MacroStep([](MacroModel& m) { QVERIFY(!insert(m, 3, "B+")); })
                                             << QStringList {"log [ERROR]MacroModel::insertAtIndex() Invalid index: 3"};
        QTest::newRow("modify past the end") << MacroStep([](MacroModel& m) { modify(m, 2, "B+"); })
                                             << QStringList {"log [ERROR]MacroModel::modifyAtIndex() Invalid index: 2"};
        QTest::newRow("delete before the first")
            << MacroStep([](MacroModel& m) { m.deleteAtIndex(-1); })
            << QStringList {"log [ERROR]MacroModel::deleteAtIndex() Invalid index: -1"};
        QTest::newRow("partner past the end")
            << MacroStep([](MacroModel& m) { QCOMPARE(m.getMatchingIndex(7), -1); })
            << QStringList {"log [ERROR]MacroModel::getMatchingIndex() Invalid index: 7"};
        QTest::newRow("pressed past the end") << MacroStep([](MacroModel& m) { QVERIFY(!m.pressedAtIndex(2)); })
                                              << QStringList {"log [ERROR]MacroModel::pressed(): Invalid index."};
        QTest::newRow("element past the end") << MacroStep([](MacroModel& m) {
            const Element none = m.elementAtIndex(2);
            QCOMPARE(none.type, -1);
            QCOMPARE(none.keyCode, -1);
            QVERIFY(none.name.isEmpty() && !none.keyPressed && !none.changed);
        }) << QStringList {"log [ERROR]MacroModel::getMacroListElement(): Invalid index."};
        QTest::newRow("read unknown role")
            << MacroStep([](MacroModel& m) { QVERIFY(!m.data(m.index(0), 8).isValid()); })
            << QStringList {"log [ERROR]MacroModel::data() Invalid role name: 8"};
        QTest::newRow("write unknown role") << MacroStep([](MacroModel& m) { QVERIFY(!m.setData(m.index(0), 1, -1)); })
                                            << QStringList {"log [ERROR]MacroModel::setData() Invalid role name: -1"};
        QTest::newRow("write past the end") << MacroStep([](MacroModel& m) { QVERIFY(!m.setData(m.index(2), 1, 0)); })
                                            << QStringList {"log [ERROR]MacroModel::setData() Invalid index: -1"};
        QTest::newRow("write a field") << MacroStep([](MacroModel& m) { QVERIFY(m.setData(m.index(1), 90, 4)); })
                                       << QStringList {"changed 1 [4]"};
        QTest::newRow("same setting") << MacroStep([](MacroModel& m) { m.setMacroPlaybackMode(1); }) << QStringList {};
        QTest::newRow("bound") << MacroStep([](MacroModel& m) { m.setMaxDelay(1000); })
                               << QStringList {"maxDelayChanged"};
    }

    void notifications()
    {
        QFETCH(MacroStep, step);
        Editor editor(Keyboard);
        editor.model->setMacroList(elements({"A+", "A-"}));
        QTEST(eventsOf(*editor.model, step), "events");
    }

    void rolesFromZero()
    {
        Editor editor(Keyboard);
        editor.model->setMacroList(elements({"m4,-2"}));
        const QStringList order = {"type",  "name",        "keyCode",     "keyPressed",
                                   "delay", "coordinateX", "coordinateY", "changed"};
        for (int role = 0; role < order.size(); ++role)
            QCOMPARE(QString::fromLatin1(editor.model->roleNames().value(role)), order.at(role));
        QCOMPARE(editor.model->data(editor.model->index(0), 6), QVariant(-2));
        QCOMPARE(editor.model->property("count").toInt(), 1);
    }

    void passesTheModelTester()
    {
        Editor editor(Keyboard);
        MacroModel& model = *editor.model;
        const QStringList failures = modelTesterFailures(&model, [&] {
            add(model, "A+");
            add(model, "d30");
            add(model, "A-");
            insert(model, 0, "B-");
            modify(model, 1, "C+");
            model.filterThenUpdateView();
            model.deleteAtIndex(0);
            model.saveMacroList();
            model.undo();
            model.setData(model.index(0), 12, 4);
            model.clearAll();
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestMacroModel)
#include "tst_macromodel.moc"
