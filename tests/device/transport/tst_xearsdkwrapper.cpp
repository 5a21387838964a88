#include "TestMain.h"
#include "fakexearsdk/FakeXearSdk.h"

#include "transport/CXearSdkWrapper.h"

#include <QRegularExpression>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

QString sdkPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/CmXearSDK.so");
}

// The loaded fake SDK, reached for its script and its record of calls. It
// shares the wrapper's copy of the library, so it sees the wrapper's calls.
class FakeSdk
{
public:
    explicit FakeSdk(const QString& path)
        : m_library(path)
    {
        if (!m_library.load())
            return;
        resolve("fakeXearSetResult", setResult);
        resolve("fakeXearSetReply", m_setReply);
        resolve("fakeXearSetReplyText", replyText);
        resolve("fakeXearCallCount", m_callCount);
        resolve("fakeXearCall", m_call);
        resolve("fakeXearOpenBlocks", openBlocks);
    }
    ~FakeSdk() { m_library.unload(); }

    bool ready() const { return openBlocks != nullptr; }

    void reply(int type, int count, const QByteArray& bytes)
    {
        m_setReply(type, count, bytes.constData(), bytes.size());
    }

    // The last call of this function, or null when there was none.
    const FakeXearCall* last(const char* function) const
    {
        for (int i = m_callCount() - 1; i >= 0; --i) {
            if (std::strcmp(m_call(i)->function, function) == 0)
                return m_call(i);
        }
        return nullptr;
    }

    decltype(&fakeXearSetResult) setResult = nullptr;
    decltype(&fakeXearSetReplyText) replyText = nullptr;
    decltype(&fakeXearOpenBlocks) openBlocks = nullptr;

private:
    template<typename Fn>
    void resolve(const char* name, Fn& function)
    {
        function = reinterpret_cast<Fn>(m_library.resolve(name));
    }

    QLibrary m_library;
    decltype(&fakeXearSetReply) m_setReply = nullptr;
    decltype(&fakeXearCallCount) m_callCount = nullptr;
    decltype(&fakeXearCall) m_call = nullptr;
};

const QUuid Endpoint(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));
const QByteArray EndpointBytes = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// A name outside the Basic Multilingual Plane checks the widening both ways.
const wchar_t WideName[] = L"Gain \u00C4 \U0001F3A7";
const QString Name = QString::fromUtf8("Gain \xC3\x84 \xF0\x9F\x8E\xA7");

template<typename T>
QByteArray bytesOf(const T& value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

QByteArray recorded(const FakeXearCall* call, int size)
{
    return QByteArray(reinterpret_cast<const char*>(call->bytes), size);
}

using Setter = std::function<bool(CXearSdkWrapper&, CmErr&)>;

} // namespace

Q_DECLARE_METATYPE(Setter)

class TestXearSdkWrapper : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CXearSdkWrapper> sdk;
    std::unique_ptr<FakeSdk> fake;

    // Puts a build of the fake SDK beside the test binary under the SDK's
    // name and creates the wrapper.
    bool placeSdk(const QString& build)
    {
        const QString built = QCoreApplication::applicationDirPath() + "/fake-sdk/lib" + build + ".so";
        if (!QFile::copy(built, sdkPath()))
            return false;
        fake = std::make_unique<FakeSdk>(sdkPath());
        sdk = std::make_unique<CXearSdkWrapper>();
        return fake->ready();
    }

    bool startFakeSdk() { return placeSdk("FakeXearSdk") && sdk->initialize(); }

private slots:
    void init() { QFile::remove(sdkPath()); }

    void cleanup()
    {
        const int openBlocks = fake ? fake->openBlocks() : 0;
        sdk.reset();
        fake.reset();
        QFile::remove(sdkPath());
        QCOMPARE(openBlocks, 0);
    }

    void missingSdkFailsEveryCall()
    {
        QTest::ignoreMessage(QtCriticalMsg, "❌ CmXearSDK.so not found!");
        sdk = std::make_unique<CXearSdkWrapper>();
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Failed to load CmXearSDK.so: "));
        QCOMPARE(sdk->xearInit(), 1);

        CmErr code = 0;
        int value = 7;
        QVERIFY(!sdk->getProperty(Endpoint, Name, value, code));
        QCOMPARE(code, 1);
        QCOMPARE(value, 0);
        code = 0;
        QVERIFY(!sdk->setProperty(Endpoint, Name, QStringLiteral("x"), code));
        QCOMPARE(code, 1);
        QList<QUuid> endpoints;
        QCOMPARE(sdk->getAudioEndpoint(endpoints), 1);
        QCOMPARE(sdk->xearDeinit(), 1);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "OK";
        QTest::newRow("1") << 1 << "Unknown Error";
        QTest::newRow("3") << 3 << "Unsupported";
        QTest::newRow("4") << 4 << "Device Error";
        QTest::newRow("5") << 5 << "Parameter Error";
        QTest::newRow("6") << 6 << "Property Error";
        QTest::newRow("7") << 7 << "Event Error";
        QTest::newRow("2 has no text") << 2 << "Error 2";
        QTest::newRow("42") << 42 << "Error 42";
        QTest::newRow("negative") << -5 << "Error -5";
    }

    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(CXearSdkWrapper::errorString(code), text);
    }

    void guidHoldsTheRfcBytes()
    {
        const GUID guid = toGuid(Endpoint);
        QCOMPARE(bytesOf(guid), EndpointBytes);
    }

    void initAndDeinitReachTheSdk()
    {
        QVERIFY(placeSdk("FakeXearSdk"));
        QCOMPARE(sdk->xearInit(), 0);
        QVERIFY(fake->last("CmXearInit"));

        fake->setResult(4);
        QCOMPARE(sdk->xearDeinit(), 4);
        QVERIFY(fake->last("CmXearDeinit"));

        // Unloaded now: calls fail instead of jumping into a released library.
        CmErr code = 0;
        QVERIFY(!sdk->stopAudio(Endpoint, code));
        QCOMPARE(code, 1);
        QVERIFY(!fake->last("CmStopAudio"));
    }

    void partialSdkIsNeverCalled()
    {
        QVERIFY(placeSdk("FakeXearSdkPartial"));
        QTest::ignoreMessage(QtCriticalMsg, "Resolve failed: CmSetProperty");
        QVERIFY(!sdk->initialize());

        CmErr code = 0;
        QVERIFY(!sdk->setProperty(Endpoint, Name, 3, code));
        QCOMPARE(code, 1);
        code = 0;
        QString text = "old";
        QVERIFY(!sdk->getProperty(Endpoint, Name, text, code));
        QCOMPARE(code, 1);
        QVERIFY(text.isEmpty());
        QCOMPARE(sdk->setProperty(Endpoint, Name, CmDataTypeInt, {1}), 1);
        QVERIFY(!sdk->playAudio(Endpoint, "a", 1, true, code));
        QCOMPARE(code, 1);
        QVERIFY(!fake->last("CmGetProperty"));

        QTest::ignoreMessage(QtCriticalMsg, "Resolve failed: CmSetProperty");
        QCOMPARE(sdk->xearInit(), 1);
        QVERIFY(!fake->last("CmXearInit"));
    }

    void endpointsRoundTrip()
    {
        QVERIFY(startFakeSdk());
        const QUuid second = QUuid::createUuid();
        fake->reply(CmDataTypeString, 2, EndpointBytes + second.toRfc4122());

        QList<QUuid> endpoints;
        QCOMPARE(sdk->getAudioEndpoint(endpoints), 0);
        QCOMPARE(endpoints, (QList<QUuid> {Endpoint, second}));
        const FakeXearCall* freed = fake->last("CmFreeData");
        QVERIFY(freed && freed->knownBlock);
        QCOMPARE(freed->type, 1);
        QCOMPARE(freed->count, 2);

        CmErr code = -1;
        QVERIFY(sdk->stopAudio(endpoints.first(), code));
        QCOMPARE(code, 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(fake->last("CmStopAudio")->endpoint), 16), EndpointBytes);
    }

    void endpointListKeptOnOddReplies()
    {
        QVERIFY(startFakeSdk());
        const QList<QUuid> before {Endpoint};
        QList<QUuid> endpoints = before;

        fake->reply(CmDataTypeInt, 1, QByteArray(4, '\1'));
        QTest::ignoreMessage(QtCriticalMsg, "Unexpected data type returned by CmGetAudioEndpoint: 2");
        QCOMPARE(sdk->getAudioEndpoint(endpoints), 0);
        QCOMPARE(endpoints, before);

        fake->reply(CmDataTypeString, 1, QUuid::createUuid().toRfc4122());
        fake->setResult(4);
        QCOMPARE(sdk->getAudioEndpoint(endpoints), 4);
        QCOMPARE(endpoints, before);
    }

    void stringSetterSendsWideCopies()
    {
        QVERIFY(startFakeSdk());
        CmErr code = -1;
        QVERIFY(sdk->setProperty(Endpoint, Name, Name + "!", code));
        QCOMPARE(code, 0);

        const FakeXearCall* call = fake->last("CmSetProperty");
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(call->endpoint), 16), EndpointBytes);
        QVERIFY(!call->nameIsNull);
        QCOMPARE(std::wstring(call->name), std::wstring(WideName));
        QCOMPARE(call->type, 1);
        QCOMPARE(call->count, 1);
        QCOMPARE(std::wstring(call->texts[0]), std::wstring(WideName) + L"!");
    }

    void emptyNameAndTextArriveAsNull()
    {
        QVERIFY(startFakeSdk());
        CmErr code = -1;
        QVERIFY(sdk->setProperty(Endpoint, QString(), QString(), code));
        const FakeXearCall* call = fake->last("CmSetProperty");
        QVERIFY(call->nameIsNull);
        QVERIFY(call->textIsNull[0]);

        QVERIFY(sdk->playAudio(Endpoint, QString(), 9, false, code));
        QVERIFY(fake->last("CmPlayAudio")->nameIsNull);
    }

    void typedSetters_data()
    {
        QTest::addColumn<Setter>("set");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("block");
        const qint32 minusTwo = -2;
        QTest::newRow("int") << Setter([](CXearSdkWrapper& s, CmErr& c) {
            return s.setProperty(Endpoint, Name, -2, c);
        }) << 2 << bytesOf(minusTwo);
        QTest::newRow("role") << Setter([](CXearSdkWrapper& s, CmErr& c) {
            return s.setProperty(Endpoint, Name, CmRoleCommunications, c);
        }) << 2 << QByteArray::fromHex("02000000");
        const AudioFormat format {48000, 24, 2};
        QTest::newRow("audio format") << Setter([format](CXearSdkWrapper& s, CmErr& c) {
            return s.setProperty(Endpoint, Name, format, c);
        }) << 5
                                      << QByteArray::fromHex("80bb0000"
                                                             "18000000"
                                                             "02000000");
        ChannelVolume volume;
        volume.bytes = {1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("channel volume") << Setter([volume](CXearSdkWrapper& s, CmErr& c) {
            return s.setProperty(Endpoint, Name, volume, c);
        }) << 6 << QByteArray::fromHex("0102030405060708");
        QTest::newRow("vigilance mode") << Setter([](CXearSdkWrapper& s, CmErr& c) {
            return s.setProperty(Endpoint, Name, VigilanceMode {true, 5}, c);
        }) << 7
                                        << QByteArray::fromHex("01000000"
                                                               "05000000");
    }

    void typedSetters()
    {
        QFETCH(Setter, set);
        QFETCH(int, type);
        QFETCH(QByteArray, block);
        QVERIFY(startFakeSdk());

        CmErr code = -1;
        QVERIFY(set(*sdk, code));
        QCOMPARE(code, 0);
        const FakeXearCall* call = fake->last("CmSetProperty");
        QCOMPARE(std::wstring(call->name), std::wstring(WideName));
        QCOMPARE(call->type, type);
        QCOMPARE(call->count, 1);
        QCOMPARE(recorded(call, block.size()), block);

        fake->setResult(6);
        QVERIFY(!set(*sdk, code));
        QCOMPARE(code, 6);
    }

    void genericSetterConvertsValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("withBlock");
        QTest::addColumn<QByteArray>("block");
        const float floats[] = {1.5f, -2.0f};
        QTest::newRow("floats") << 3 << true << QByteArray(reinterpret_cast<const char*>(floats), sizeof floats);
        QTest::newRow("ints") << 2 << true
                              << QByteArray::fromHex("01000000"
                                                     "feffffff");
        QTest::newRow("other types send no block") << 1 << false << QByteArray();
    }

    void genericSetterConvertsValues()
    {
        QFETCH(int, type);
        QFETCH(bool, withBlock);
        QFETCH(QByteArray, block);
        QVERIFY(startFakeSdk());

        const QList<QVariant> values {type == 3 ? QVariant(1.5) : QVariant(1),
                                      type == 3 ? QVariant(-2.0) : QVariant(-2)};
        QCOMPARE(sdk->setProperty(Endpoint, Name, CmDataType(type), values), 0);
        const FakeXearCall* call = fake->last("CmSetProperty");
        QCOMPARE(std::wstring(call->name), std::wstring(WideName));
        QCOMPARE(call->type, type);
        QCOMPARE(call->count, 2);
        QCOMPARE(bool(call->dataIsNull), !withBlock);
        if (withBlock)
            QCOMPARE(recorded(call, block.size()), block);
    }

    void scalarGetters()
    {
        QVERIFY(startFakeSdk());
        CmErr code = -1;

        fake->reply(2, 1, QByteArray::fromHex("2a000000"));
        int number = 0;
        QVERIFY(sdk->getProperty(Endpoint, Name, number, code));
        QCOMPARE(number, 42);
        const FakeXearCall* call = fake->last("CmGetProperty");
        QCOMPARE(std::wstring(call->name), std::wstring(WideName));
        QCOMPARE(call->type, 0);
        QCOMPARE(call->count, 0);
        QVERIFY(call->dataIsNull);

        fake->reply(1, 1, QByteArray(8, '\0'));
        fake->replyText(0, WideName);
        QString text;
        QVERIFY(sdk->getProperty(Endpoint, Name, text, code));
        QCOMPARE(text, Name);

        const VigilanceMode before {false, 1};
        VigilanceMode mode = before;
        fake->reply(7, 1,
                    QByteArray::fromHex("02000000"
                                        "09000000"));
        QVERIFY(sdk->getProperty(Endpoint, Name, mode, code));
        QVERIFY(mode.enabled);
        QCOMPARE(mode.level, 9);

        RangeFloat range;
        const RangeFloat sent {-1.0f, 1.0f, 0.25f};
        fake->reply(3, 3, bytesOf(sent));
        QVERIFY(sdk->getProperty(Endpoint, Name, range, code));
        QCOMPARE(bytesOf(range), bytesOf(sent));
    }

    void uuidGetterTakesFieldsOneForOne()
    {
        QVERIFY(startFakeSdk());
        const FakeXearGuid guid {0x00112233, 0x4455, 0x6677, {0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff}};
        fake->reply(1, 1, bytesOf(guid));
        QUuid value;
        CmErr code = -1;
        QVERIFY(sdk->getProperty(Endpoint, Name, value, code));
        QCOMPARE(value, Endpoint);
    }

    // Strings, ints and lists count an empty answer as read and are emptied on
    // failure; the other types are read only from data and otherwise kept.
    void gettersWithoutData_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("emptyReadOk");
        QTest::newRow("no data") << 0 << true;
        QTest::newRow("sdk error") << 5 << false;
    }

    void gettersWithoutData()
    {
        QFETCH(int, result);
        QFETCH(bool, emptyReadOk);
        QVERIFY(startFakeSdk());
        fake->reply(2, 0, QByteArray());
        fake->setResult(result);
        CmErr code = -1;

        QString text = "old";
        QCOMPARE(sdk->getProperty(Endpoint, Name, text, code), emptyReadOk);
        QCOMPARE(code, result);
        QVERIFY(text.isEmpty());
        int number = 3;
        QCOMPARE(sdk->getProperty(Endpoint, Name, number, code), emptyReadOk);
        QCOMPARE(number, 0);
        QVector<int> numbers {1};
        QCOMPARE(sdk->getProperty(Endpoint, Name, numbers, code), emptyReadOk);
        QVERIFY(numbers.isEmpty());

        const AudioFormat before {1, 2, 3};
        AudioFormat format = before;
        QVERIFY(!sdk->getProperty(Endpoint, Name, format, code));
        QCOMPARE(code, result);
        QCOMPARE(bytesOf(format), bytesOf(before));
    }

    void listGetters()
    {
        QVERIFY(startFakeSdk());
        CmErr code = -1;

        QByteArray texts(16, '\0');
        fake->reply(1, 2, texts);
        fake->replyText(0, L"first");
        fake->replyText(8, nullptr);
        QVector<QString> strings {"stale"};
        QVERIFY(sdk->getProperty(Endpoint, Name, strings, code));
        QCOMPARE(strings, (QVector<QString> {"first", ""}));

        FakeXearProcessRecord records[2] = {{17, nullptr}, {4242, nullptr}};
        fake->reply(1, 2, QByteArray(reinterpret_cast<const char*>(records), sizeof records));
        fake->replyText(offsetof(FakeXearProcessRecord, name) + sizeof(FakeXearProcessRecord), WideName);
        QVector<ProcessInfo> processes;
        QVERIFY(sdk->getProperty(Endpoint, Name, processes, code));
        QCOMPARE(processes.size(), 2);
        QCOMPARE(processes[0].processId, 17);
        QVERIFY(processes[0].name.isEmpty());
        QCOMPARE(processes[1].processId, 4242);
        QCOMPARE(processes[1].name, Name);
    }

    void listGettersSendTheirInput()
    {
        QVERIFY(startFakeSdk());
        CmErr code = -1;

        fake->reply(2, 2,
                    QByteArray::fromHex("05000000"
                                        "06000000"));
        QVector<int> numbers;
        QVERIFY(sdk->getProperty(Endpoint, Name, numbers, code, QVector<QString> {Name, ""}));
        QCOMPARE(numbers, (QVector<int> {5, 6}));
        const FakeXearCall* call = fake->last("CmGetProperty");
        QCOMPARE(call->type, 1);
        QCOMPARE(call->count, 2);
        QCOMPARE(std::wstring(call->texts[0]), std::wstring(WideName));
        QVERIFY(call->textIsNull[1]);

        const float sent[] = {0.5f, 8.0f};
        fake->reply(3, 2, QByteArray(reinterpret_cast<const char*>(sent), sizeof sent));
        QVector<float> gains;
        QVERIFY(sdk->getProperty(Endpoint, Name, gains, code, QVector<int> {3, -1}));
        QCOMPARE(gains, (QVector<float> {0.5f, 8.0f}));
        call = fake->last("CmGetProperty");
        QCOMPARE(call->type, 2);
        QCOMPARE(call->count, 2);
        QCOMPARE(recorded(call, 8),
                 QByteArray::fromHex("03000000"
                                     "ffffffff"));
    }

    void genericGetter()
    {
        QVERIFY(startFakeSdk());
        CmDataType outType = CmDataTypeNone;
        QList<QVariant> values {"stale"};

        const float sent[] = {0.5f, -3.0f};
        fake->reply(3, 2, QByteArray(reinterpret_cast<const char*>(sent), sizeof sent));
        QCOMPARE(sdk->getProperty(Endpoint, Name, CmDataTypeInt, {1, 2}, outType, values), 0);
        QCOMPARE(outType, CmDataTypeFloat);
        QCOMPARE(values, (QList<QVariant> {0.5, -3.0}));
        QCOMPARE(values.first().userType(), int(QMetaType::Double));
        const FakeXearCall* call = fake->last("CmGetProperty");
        QCOMPARE(std::wstring(call->name), std::wstring(WideName));
        QCOMPARE(call->type, 2);
        QCOMPARE(call->count, 0);
        QVERIFY(call->dataIsNull);

        fake->reply(1, 1, EndpointBytes);
        QCOMPARE(sdk->getProperty(Endpoint, Name, CmDataTypeNone, {}, outType, values), 0);
        QCOMPARE(values, (QList<QVariant> {QVariant(Endpoint)}));

        fake->reply(5, 1, QByteArray(12, '\0'));
        QTest::ignoreMessage(QtCriticalMsg, "Unsupported output type: 5");
        QCOMPARE(sdk->getProperty(Endpoint, Name, CmDataTypeNone, {}, outType, values), 0);
        QCOMPARE(outType, CmDataTypeAudioFormat);
        QVERIFY(values.isEmpty());

        fake->setResult(6);
        values = {1};
        QCOMPARE(sdk->getProperty(Endpoint, Name, CmDataTypeNone, {}, outType, values), 6);
        QVERIFY(values.isEmpty());
    }

    void logAndEventSettings()
    {
        QVERIFY(startFakeSdk());
        CmErr code = -1;

        LogSettings log;
        log.level = 3;
        log.path = Name;
        log.extra.fill(0x5a);
        QVERIFY(sdk->setLogSettings(log, code));
        const FakeXearCall* call = fake->last("CmSetLogSettings");
        QCOMPARE(call->type, 1);
        QCOMPARE(call->count, 1);
        QCOMPARE(call->value, 3u);
        QCOMPARE(std::wstring(call->texts[0]), std::wstring(WideName));
        QCOMPARE(recorded(call, 16), QByteArray(16, '\x5a'));

        FakeXearLogRecord record {9, nullptr, {}};
        std::memset(record.extra, 0x11, sizeof record.extra);
        fake->reply(1, 1, bytesOf(record));
        fake->replyText(offsetof(FakeXearLogRecord, path), L"/var/log/x");
        LogSettings read;
        QVERIFY(sdk->getLogSettings(read, code));
        QCOMPARE(read.level, 9);
        QCOMPARE(read.path, QStringLiteral("/var/log/x"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(read.extra.data()), 16), QByteArray(16, '\x11'));

        EventSettings events;
        events.bytes.fill(0x22);
        QVERIFY(sdk->setEventSettings(events, code));
        QCOMPARE(recorded(fake->last("CmSetEventSettings"), 16), QByteArray(16, '\x22'));
        fake->reply(1, 1, QByteArray(16, '\x33'));
        EventSettings readEvents;
        QVERIFY(sdk->getEventSettings(readEvents, code));
        QCOMPARE(readEvents.bytes[15], quint8(0x33));

        fake->setResult(4);
        QVERIFY(!sdk->getEventSettings(readEvents, code));
        QCOMPARE(code, 4);
        QCOMPARE(readEvents.bytes[15], quint8(0));
    }

    void playAudioPassesItsArguments()
    {
        QVERIFY(startFakeSdk());
        CmErr code = -1;
        QVERIFY(sdk->playAudio(Endpoint, Name, 0xFFFFFFF0u, true, code));
        const FakeXearCall* call = fake->last("CmPlayAudio");
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(call->endpoint), 16), EndpointBytes);
        QCOMPARE(std::wstring(call->name), std::wstring(WideName));
        QCOMPARE(call->value, 0xFFFFFFF0u);
        QCOMPARE(call->flag, 1);
    }
};

TAVIX_TEST_MAIN(TestXearSdkWrapper)
#include "tst_xearsdkwrapper.moc"
