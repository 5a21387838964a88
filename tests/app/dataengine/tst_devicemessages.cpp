#include "TestMain.h"
#include "TestPaths.h"

#include "EngineUnderTest.h"
#include "FamilyModel.h"
#include "GuiExchangeCheck.h"
#include "MacroMaps.h"
#include "SimModel.h"
#include "UntranslatedText.h"

#include "core/BaseDevice.h"
#include "core/DeviceFactory.h"
#include "core/DeviceMessages.h"
#include "dataengine/ReadFailureText.h"
#include "dataengine/TaskInitializer.h"
#include "profiles/ProfileTasks.h"
#include "protocol/ProtocolTiming.h"
#include "transport/TransportTiming.h"

#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace {

const QStringList kLanguages = {"zh_CN", "en_US", "zh_TW", "ja_JP", "ko_KR"};

// Han characters, and the kana a Japanese sentence has among them.
const QRegularExpression kHan(QStringLiteral("\\p{Han}"));
const QRegularExpression kKana(QStringLiteral("[\\p{Hiragana}\\p{Katakana}]"));

// The faults a request of the simulated firmware can meet: refused, timed
// out in the firmware, never answered.
enum class Fault { Refused, TimedOut, Unanswered };
constexpr Fault kFaults[] = {Fault::Refused, Fault::TimedOut, Fault::Unanswered};
constexpr unsigned char TimedOutStatus = 2;

// A part's read is failed at each of its first requests and at its last:
// past the first few, a part repeats the same request (records of keys, of
// macros) and fails with the same words.
constexpr int FailedRequests = 12;

void inject(SimFirmware& firmware, int request, Fault fault)
{
    if (fault == Fault::Unanswered)
        firmware.leaveRequestUnanswered(request);
    else
        firmware.failRequest(request, fault == Fault::Refused ? SimFirmware::StatusError : TimedOutStatus);
}

// A reply from the simulated device is there before its request returns: one
// not there within a few milliseconds never comes.
void answerQuickly()
{
    ProtocolTiming protocol;
    protocol.bulkReplyMs = 5;
    protocol.nearLinkReplyMs = 5;
    protocol.bleReplyMs = 5;
    protocol.framingDelayPercent = 0;
    ProtocolTiming::setForTest(protocol);
    TransportTiming transport;
    transport.inputReadMs = 5;
    transport.reportReadMs = 5;
    transport.busyRetryCount = 5;
    transport.busyRetryPauseUs = 0;
    TransportTiming::setForTest(transport);
}

struct Model
{
    const char* row;
    const char* name;
    const char* connectType;
};

// One model of each device class that reads a profile, over a receiver where
// it has one (its version is read too). The AI keyboard and the Telink 3228C
// mouse offer no part to read.
constexpr Model kModels[] = {
    {"keyboard", "Korrin K104", "wired"},
    {"telink keyboard", "K680diy 61", "wireless"},
    {"system-mode keyboard", "Quenta Q75", "wired"},
    {"ch585 keyboard", "Morvi HE75", "wired"},
    {"nordic54 mouse", "Oskel X1", "wireless"},
    {"nordic52 mouse", "Rivel R1", "wireless"},
    {"realtek mouse", "Astrel A1", "wired"},
    {"wch mouse", "Zendra W1", "wireless"},
    {"nearlink mouse", "Nimbra NL1", "wireless"},
    {"nearlink 21e mouse", "Nimbra NL2", "wireless"},
    {"telink mouse", "Pellix P1", "wireless"},
    {"telink 8373 mouse", "Pellix T1", "wireless"},
    {"telink ai mouse", "Pellix AI1", "wireless"},
    {"internet-bar mouse", "Ludex G1", "wireless"},
    {"internet-bar nordic54 mouse", "Ludex N1", "wireless"},
};

// The device layer's messages and the parts' own words.
QStringList listed()
{
    return DeviceMessages::all() + ReadFailureText::marked();
}

// The language's translation, installed until it goes.
std::unique_ptr<QTranslator> installed(const QString& code)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(TestPaths::bin(QStringLiteral("translations/TavixDriver_%1.qm")).arg(code)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

QList<ProfileTasks::ReadRow> readRows(BaseDevice& device, const QString& model)
{
    const int type = device.getDeviceInfo().value(QStringLiteral("DeviceType")).toInt();
    return type == 0 ? ProfileTasks::keyboardReadRows(model)
                     : ProfileTasks::mouseReadRows(model, ProfileTasks::supportOf(device));
}

} // namespace

// What a whole-profile read tells the user when a part fails is the device
// layer's own message; the notice shows it translated in the chosen
// language. Every message a part's read can end with has a translation in
// every language the program ships.
class TestDeviceMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { answerQuickly(); }

    void everyMessageIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : kLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }

    // Into the language's own letters: no Han character left in English or
    // Korean, kana in Japanese.
    void everyMessageIsTranslated()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(TestPaths::bin(QStringLiteral("translations/TavixDriver_%1.qm")).arg(code)));
        const bool hanless = code == QLatin1String("en_US") || code == QLatin1String("ko_KR");
        QStringList missing;
        for (const QString& text : listed()) {
            const QString shown = translator.translate(DeviceMessages::Context, text.toUtf8().constData());
            if (shown.isEmpty() || (hanless && shown.contains(kHan))
                || (code == QLatin1String("ja_JP") && !shown.contains(kKana)))
                missing << QStringLiteral("%1 -> %2").arg(text, shown);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
    }

    // A part the device does not take ends a write with the runner's own
    // reason, in the sentence that says what reached the device.
    void aFailedWriteIsToldInTheChosenLanguage()
    {
        QTranslator korean;
        QVERIFY(korean.load(TestPaths::bin(QStringLiteral("translations/TavixDriver_ko_KR.qm"))));
        QCoreApplication::installTranslator(&korean);
        EngineUnderTest fixture({{"ChipType", 7}}, "Fake Keyboard");
        const auto taken = [] { return true; };
        fixture.engine.taskRunner().addWriteTask(1, "W1", taken, taken, taken);
        fixture.engine.taskRunner().addWriteTask(1, "W2", taken, taken, [] { return false; });
        fixture.engine.setWriteTask({{"sleepTime", QVariantMap()}}, 1);
        QTRY_COMPARE(fixture.log.count("writeDataError"), 1);
        QCoreApplication::removeTranslator(&korean);
        const QString notice = fixture.log.arguments("writeDataError").at(0).at(0).toString();
        QVERIFY2(UntranslatedText::englishWords(notice).isEmpty(), qPrintable(notice));
    }

    void aFailedPartIsToldInTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("told");
        const QString unlisted = QStringLiteral("获取SleepTime信息失败！");
        const QString listed = QStringLiteral("获取休眠信息失败！");
        QTest::newRow("listed, Korean") << "ko_KR" << listed << listed;
        QTest::newRow("unlisted, Korean") << "ko_KR" << unlisted << QStringLiteral("读取休眠时间失败");
        QTest::newRow("unlisted, English") << "en_US" << unlisted << QStringLiteral("读取休眠时间失败");
        QTest::newRow("unlisted, traditional Chinese") << "zh_TW" << unlisted << QStringLiteral("读取休眠时间失败");
        QTest::newRow("unlisted, Chinese") << "zh_CN" << unlisted << unlisted;
    }

    // The notice tells the device layer's message translated; one the
    // language has no translation for gives way to the part's own words, in
    // the language, rather than show in Chinese.
    void aFailedPartIsToldInTheChosenLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, told);
        const std::unique_ptr<QTranslator> translator = installed(code);
        QVERIFY(translator);
        TaskInitializer runner;
        QSignalSpy errors(&runner, &TaskInitializer::readTaskError);
        runner.addReadTask(
            QStringLiteral("sleepTime"), QStringLiteral("休眠时间"), [] { return true; },
            [message] {
                return QVariantMap {{"code", "0"}, {"msg", message}};
            });
        runner.start();
        QCOMPARE(errors.count(), 1);
        const QString expected = QCoreApplication::translate(DeviceMessages::Context, told.toUtf8().constData());
        QVERIFY(code == QLatin1String("zh_CN") || expected != told);
        QCOMPARE(errors.at(0).at(0).toString(), expected);
    }

    // Whatever the part, a read that comes back empty says so in its words,
    // and a message the language lacks falls back on them: every part has
    // them listed.
    void everyPartsWordsAreListed()
    {
        QStringList unlisted;
        const QList<ProfileTasks::ReadRow> rows =
            ProfileTasks::keyboardReadRows(QString()) + ProfileTasks::mouseReadRows(QString(), QVariantMap());
        for (const ProfileTasks::ReadRow& row : rows) {
            const QString notice =
                TaskInitializer::readFailure(row.key, row.description, QVariantMap()).value_or(QString());
            if (!notice.isEmpty() && !listed().contains(notice))
                unlisted << notice;
            if (!listed().contains(ReadFailureText::partWords(row.description)))
                unlisted << ReadFailureText::partWords(row.description);
        }
        unlisted.removeDuplicates();
        QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(QStringLiteral(" | "))));
    }

    void everyFailedPartIsListed_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        for (const Model& model : kModels)
            QTest::newRow(model.row) << QString::fromLatin1(model.name) << QString::fromLatin1(model.connectType);
    }

    // Each part the device has, its reads failed one request at a time in
    // each way a request can fail.
    void everyFailedPartIsListed()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        const GuiExchangeCheck::TestOwnExchanges own;
        SimHidBackend backend;
        const std::unique_ptr<SimModel> plugged = plugFamilyModel(backend, model, connectType);
        const std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(model, connectType));
        QVERIFY(device);
        QVERIFY(openAndWait(*device, plugged->path()));
        SimFirmware& firmware = plugged->firmware;
        const QVariantMap support = ProfileTasks::supportOf(*device);
        // A macro stored, so that its record is read too (where the device
        // keeps macros).
        device->setMacro(MacroMaps::macro(1, MacroMaps::presses(2)));
        QStringList unlisted;
        int failures = 0;
        for (const ProfileTasks::ReadRow& row : readRows(*device, model)) {
            if (!ProfileTasks::offers(row, support, connectType))
                continue;
            const auto notice = [&] {
                return TaskInitializer::readFailure(row.key, row.description, row.read(*device));
            };
            const auto told = [&](const std::optional<QString>& failure) {
                if (failure && !listed().contains(*failure))
                    unlisted << QStringLiteral("%1 (%2)").arg(*failure, row.description);
                return failure.has_value();
            };
            const int before = firmware.received().size();
            // Read whole, but for a reply late past the short wait, which
            // tells as any failure does.
            told(notice());
            const int requests = firmware.received().size() - before;
            for (int request = 1; request <= requests; ++request) {
                if (request > FailedRequests && request < requests)
                    continue;
                for (const Fault fault : kFaults) {
                    inject(firmware, request, fault);
                    failures += told(notice()) ? 1 : 0;
                    firmware.forgetFaults();
                }
            }
        }
        device->closeDevice();
        QVERIFY(failures > 0);
        unlisted.removeDuplicates();
        QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(QStringLiteral(" | "))));
    }
};

TAVIX_TEST_MAIN(TestDeviceMessages)
#include "tst_devicemessages.moc"
