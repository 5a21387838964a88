#include "LogCapture.h"
#include "SimSmpServer.h"
#include "TestMain.h"

#include "upgrade/FirmwareUpgradeNordicL15.h"
#include "upgrade/smp/McubootImage.h"
#include "upgrade/smp/SmpAnswer.h"
#include "upgrade/smp/SmpLineFraming.h"
#include "upgrade/smp/smp_error.h"
#include "upgrade/smp/smp_message.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCryptographicHash>

#include <functional>

using Observation = std::function<QString()>;
Q_DECLARE_METATYPE(Observation)

namespace {

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// A message of size bytes, header included: a write to group 1, command 1.
QByteArray messageOfSize(int size)
{
    smp_message message;
    message.start_message_no_start_map(smp_message::Write, 1, 1, 1);
    message.end_custom_message(QByteArray(size - smp_message::HeaderSize, 'x'));
    return message.data();
}

QList<QByteArray> decodedPieces(const QList<QByteArray>& lines)
{
    QList<QByteArray> pieces;
    for (const QByteArray& line : lines)
        pieces.append(QByteArray::fromBase64(line.mid(2, line.size() - 3)));
    return pieces;
}

} // namespace

class TestSmpCodec : public QObject
{
    Q_OBJECT

private slots:
    // Each row observes one behaviour of the message and error codec.
    void codec_data()
    {
        QTest::addColumn<Observation>("observe");
        QTest::addColumn<QString>("expected");
        QTest::newRow("request header and body") << Observation([] {
            smp_message message;
            message.start_message(smp_message::Write, 1, 0x0102, 5, 1);
            message.writer().append(QLatin1String("force"));
            message.writer().append(true);
            message.end_message();
            return hex(message.data());
        }) << "0a 00 00 08 01 02 00 05 a1 65 66 6f 72 63 65 f5";
        QTest::newRow("version 0 leaves bit 3 clear") << Observation([] {
            smp_message message;
            message.start_message(smp_message::Read, 0, 1, 0, 0);
            message.end_message();
            return hex(message.data());
        }) << "00 00 00 01 00 01 00 00 a0";
        QTest::newRow("7 bytes: no header, not valid") << Observation([] {
            smp_message message;
            message.append(QByteArray(7, '\0'));
            return QStringLiteral("%1 %2").arg(message.get_header().has_value()).arg(message.is_valid());
        }) << "0 0";
        QTest::newRow("length beyond the bytes is not valid") << Observation([] {
            smp_message message;
            message.append(QByteArray::fromHex("0300000501000001a0"));
            return QStringLiteral("%1").arg(message.is_valid());
        }) << "0";
        QTest::newRow("end_message without a header changes nothing") << Observation([] {
            smp_message message;
            message.append(QByteArray::fromHex("0102"));
            message.end_message();
            message.end_custom_message("x");
            return hex(message.data());
        }) << "01 02";
        QTest::newRow("256-byte body gives length 01 00") << Observation([] {
            smp_message message;
            message.start_message(smp_message::Write, 0, 1, 1);
            message.end_custom_message(QByteArray(256, 'b'));
            return hex(message.data().mid(2, 2)) + QStringLiteral(" %1").arg(message.data_size());
        }) << "01 00 256";
        QTest::newRow("set_header replaces or inserts") << Observation([] {
            smp_message message;
            message.append(QByteArray::fromHex("a0"));
            message.set_header(QByteArray::fromHex("0100000101000a00"));
            message.set_header(QByteArray::fromHex("0300000101000a07"));
            message.set_header("short");
            return hex(message.data()) + QStringLiteral(" %1").arg(message.is_valid());
        }) << "03 00 00 01 01 00 0a 07 a0 1";
        QTest::newRow("response_op") << Observation([] {
            return QStringLiteral("%1 %2 %3")
                .arg(smp_message::response_op(0))
                .arg(smp_message::response_op(2))
                .arg(smp_message::response_op(1));
        }) << "1 3 3";
        QTest::newRow("type 1 code 9") << Observation([] {
            const smp_error_t error {smp_error_t::Result, 9, 0};
            return smp_error::error_lookup_string(error) + "/" + smp_error::error_lookup_define(error);
        }) << "Corrupt/ECORRUPT";
        QTest::newRow("type 2 code 9 is the group's own") << Observation([] {
            const smp_error_t error {smp_error_t::Group, 9, 1};
            return smp_error::error_lookup_string(error) + "/" + smp_error::error_lookup_define(error);
        }) << "/";
        QTest::newRow("type 2 code 1") << Observation([] {
            return smp_error::error_lookup_string({smp_error_t::Group, 1, 1});
        }) << "Unknown error";
        QTest::newRow("beyond the table, none, negative") << Observation([] {
            return smp_error::error_lookup_string({smp_error_t::Result, 14, 0}) + "|"
                + smp_error::error_lookup_string({smp_error_t::None, 3, 0}) + "|"
                + smp_error::error_lookup_string({smp_error_t::Result, -1, 0}) + "|"
                + smp_error::error_lookup_define({smp_error_t::Result, -1, 0});
        }) << "||Provided error code is not a valid MCUmgr error code value|";
    }

    void codec()
    {
        QFETCH(Observation, observe);
        QFETCH(QString, expected);
        QCOMPARE(observe(), expected);
    }

    // The decoded stream of each line: length and message bytes, the CRC
    // joining a last piece of at most 90 message bytes.
    void lines_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("pieces");
        QTest::newRow("20") << 20 << QList<int> {24};
        QTest::newRow("90") << 90 << QList<int> {94};
        QTest::newRow("91: the CRC alone") << 91 << QList<int> {93, 2};
        QTest::newRow("92") << 92 << QList<int> {93, 3};
        QTest::newRow("184: the CRC alone after 93") << 184 << QList<int> {93, 93, 2};
        QTest::newRow("200") << 200 << QList<int> {93, 93, 18};
    }

    void lines()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, pieces);
        const QByteArray message = messageOfSize(size);
        const QList<QByteArray> lines = SmpLineFraming::lines(message);
        QList<int> sizes;
        QByteArray stream;
        for (const QByteArray& piece : decodedPieces(lines)) {
            sizes.append(piece.size());
            stream += piece;
        }
        QCOMPARE(sizes, pieces);
        const quint16 crc = SmpLineFraming::crc(message);
        QCOMPARE(stream, QByteArray::fromHex(QByteArray::number(size + 2, 16).rightJustified(4, '0')) + message
                     + char(crc >> 8) + char(crc & 0xFF));
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].left(2), i == 0 ? SmpLineFraming::FirstMarker : SmpLineFraming::ContinuationMarker);
            QVERIFY(lines[i].endsWith('\n'));
        }
        SmpLineFraming receiver;
        QByteArray all;
        for (const QByteArray& line : lines)
            all += line;
        QCOMPARE(receiver.feed(all), QList<QByteArray> {message});
    }

    void twentyBytesAreOneLine()
    {
        const QByteArray message = messageOfSize(20);
        const quint16 crc = SmpLineFraming::crc(message);
        const QByteArray stream = QByteArray::fromHex("0016") + message + char(crc >> 8) + char(crc & 0xFF);
        QCOMPARE(SmpLineFraming::lines(message),
                 QList<QByteArray> {QByteArray::fromHex("0609") + stream.toBase64() + '\n'});
        QCOMPARE(stream.toBase64().size(), 32);
    }

    // Received bytes as the port delivers them: lines whole, split, doubled,
    // damaged or among noise.
    void reassembly_data()
    {
        const QByteArray first = messageOfSize(20);
        const QByteArray second = messageOfSize(150);
        const QByteArray one = SmpLineFraming::lines(first).first();
        const QList<QByteArray> two = SmpLineFraming::lines(second);
        QByteArray damaged = one;
        damaged[10] = damaged[10] == 'A' ? 'B' : 'A';
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QList<QByteArray>>("messages");
        QTest::newRow("two lines in one read") << QList<QByteArray> {one + one} << QList<QByteArray> {first, first};
        QTest::newRow("a line split across reads")
            << QList<QByteArray> {one.left(7), one.mid(7)} << QList<QByteArray> {first};
        QTest::newRow("two messages, continuation split")
            << QList<QByteArray> {two[0] + two[1].left(4), two[1].mid(4) + one} << QList<QByteArray> {second, first};
        QTest::newRow("noise before and between")
            << QList<QByteArray> {"noise" + one + "\r\n" + one} << QList<QByteArray> {first, first};
        QTest::newRow("CRC failure dropped") << QList<QByteArray> {damaged + one} << QList<QByteArray> {first};
        QTest::newRow("undecodable line dropped")
            << QList<QByteArray> {QByteArray::fromHex("0609") + "!!\n" + one} << QList<QByteArray> {first};
        QTest::newRow("continuation without a first line")
            << QList<QByteArray> {two[1] + one} << QList<QByteArray> {first};
    }

    void reassembly()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QList<QByteArray>, messages);
        SmpLineFraming receiver;
        QList<QByteArray> received;
        for (const QByteArray& read : reads)
            received += receiver.feed(read);
        QCOMPARE(received, messages);
    }

    // More than ten bytes without a marker are cleared; ten are kept, so a
    // marker split off at their end still starts a line.
    void garbage()
    {
        const QByteArray message = messageOfSize(20);
        const QByteArray line = SmpLineFraming::lines(message).first();
        LogCapture log(LogCapture::Quiet);
        const auto cleared = [&log] {
            return log.texts(QtDebugMsg).filter("Cleared garbage data in UART SMP transport buffer").size();
        };
        SmpLineFraming keeps;
        QVERIFY(keeps.feed(QByteArray(9, 'z') + line.left(1)).isEmpty());
        QCOMPARE(cleared(), 0);
        QCOMPARE(keeps.feed(line.mid(1)), QList<QByteArray> {message});
        SmpLineFraming clears;
        QVERIFY(clears.feed(QByteArray(10, 'z') + line.left(1)).isEmpty());
        QCOMPARE(cleared(), 1);
        QVERIFY(clears.feed(line.mid(1)).isEmpty());
    }

    void images_data()
    {
        const QByteArray body(300, 'i');
        const QByteArray littleEndian = SimSmpServer::image(body, true);
        const QByteArray bigEndian = SimSmpServer::image(body, false);
        const auto hashOf = [&body](const QByteArray& image) {
            return QCryptographicHash::hash(image.left(32 + body.size()), QCryptographicHash::Sha256);
        };
        QByteArray wrongLength = littleEndian;
        wrongLength[32 + body.size() + 6] = 31;
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("recognised");
        QTest::addColumn<QByteArray>("hash");
        QTest::newRow("little-endian") << littleEndian << true << hashOf(littleEndian);
        QTest::newRow("big-endian") << bigEndian << true << hashOf(bigEndian);
        QTest::newRow("two SHA-256 entries") << SimSmpServer::image(body, true, 2) << true << QByteArray();
        QTest::newRow("no hash entry") << SimSmpServer::image(body, true, 0) << true << QByteArray();
        QTest::newRow("hash of the wrong length") << wrongLength << true << QByteArray();
        QTest::newRow("TLV area cut off") << littleEndian.left(32 + body.size() + 10) << true << QByteArray();
        QTest::newRow("erased") << QByteArray(64, '\xff') << true << QByteArray();
        QTest::newRow("no magic") << QByteArray("not an image at all") << false << QByteArray();
        QTest::newRow("three bytes") << QByteArray::fromHex("96f3b8") << false << QByteArray();
    }

    void images()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, recognised);
        QFETCH(QByteArray, hash);
        McubootImage::image_endian_t endian = McubootImage::Unknown;
        QCOMPARE(McubootImage::extractBinFileHeader(image, endian), recognised);
        QByteArray found;
        QCOMPARE(recognised && McubootImage::extractHashValue(image, endian, found), !hash.isEmpty());
        QCOMPARE(found, hash);
    }

    void errors_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("group");
        const auto cbor = [](const QCborMap& map) { return map.toCborValue().toCbor(); };
        const QCborMap nested {{QStringLiteral("err"), QCborMap {{QStringLiteral("group"), 1}, {QStringLiteral("rc"), 3}}}};
        QTest::newRow("rc 0") << cbor({{QStringLiteral("rc"), 0}, {QStringLiteral("off"), 5}}) << 1 << true << 0 << 0 << 0;
        QTest::newRow("rc 6") << cbor({{QStringLiteral("rc"), 6}}) << 0 << true << 1 << 6 << 0;
        QTest::newRow("group error, version 2") << cbor(nested) << 1 << true << 2 << 3 << 1;
        QTest::newRow("group error ignored in version 1") << cbor(nested) << 0 << true << 0 << 0 << 0;
        QTest::newRow("rc deeper is not the answer's")
            << cbor({{QStringLiteral("a"), QCborMap {{QStringLiteral("b"), QCborMap {{QStringLiteral("rc"), 4}}}}}})
            << 1 << true << 0 << 0 << 0;
        QTest::newRow("cut short") << cbor({{QStringLiteral("rc"), 6}}).left(3) << 0 << false << 0 << 0 << 0;
        QTest::newRow("too deep") << QByteArray(40, '\x81') + '\x00' << 0 << false << 0 << 0 << 0;
        // "rc" then a text stating 1.6 GB with one byte behind it.
        QTest::newRow("string past the end") << QByteArray::fromHex("a16272637a62f8ff9c41") << 0 << false << 0 << 0 << 0;
    }

    void errors()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, version);
        QFETCH(bool, readable);
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(int, group);
        LogCapture log(LogCapture::Quiet);
        smp_error_t error;
        QCOMPARE(SmpAnswer::decodeError(body, quint8(version), error), readable);
        QCOMPARE(int(error.type), type);
        QCOMPARE(error.code, code);
        QCOMPARE(int(error.group), group);
    }

    // A group names its own codes above 1 through its registered lookup;
    // the generic codes and other groups are not touched by it.
    void groupTexts()
    {
        constexpr quint16 Group = 64;
        smp_error::register_error_lookup_function(Group, [](qint32 code) {
            return code == 2 ? smp_error_entry {"EFIRST", "First text"} : smp_error_entry {};
        });
        smp_error::register_error_lookup_function(Group, [](qint32 code) {
            return code == 2 ? smp_error_entry {"ESTUCK", "Sensor stuck"} : smp_error_entry {};
        });
        const auto text = [](quint32 type, qint32 code, quint16 group) {
            return smp_error::error_lookup_string({type, code, group}) + '/'
                + smp_error::error_lookup_define({type, code, group});
        };
        QCOMPARE(text(smp_error_t::Group, 2, Group), QStringLiteral("Sensor stuck/ESTUCK"));
        QCOMPARE(text(smp_error_t::Group, 3, Group), QStringLiteral("/"));
        QCOMPARE(text(smp_error_t::Group, 2, Group + 1), QStringLiteral("/"));
        QCOMPARE(text(smp_error_t::Group, 1, Group), QStringLiteral("Unknown error/EUNKNOWN"));
        QCOMPARE(text(smp_error_t::Result, 2, Group), QStringLiteral("Insufficient memory/ENOMEM"));
    }

    void maxMessageDataSize_data()
    {
        QTest::addColumn<int>("mtu");
        QTest::addColumn<int>("size");
        QTest::newRow("serial console") << 256 << 179;
        QTest::newRow("second line") << 125 << 83;
        QTest::newRow("last piece of 88") << 131 << 87;
        QTest::newRow("last piece of 91") << 135 << 88;
        QTest::newRow("too small") << 8 << 0;
        QTest::newRow("none") << 0 << 0;
    }

    void maxMessageDataSize()
    {
        QFETCH(int, mtu);
        QFETCH(int, size);
        QCOMPARE(FirmwareUpgradeNordicL15::max_message_data_size(mtu), size);
    }

    void stateAnswer()
    {
        const QCborArray slotList {
            QCborMap {{QStringLiteral("image"), 0}, {QStringLiteral("slot"), 0}, {QStringLiteral("active"), true},
                      {QStringLiteral("hash"), QByteArray("h0")}, {QStringLiteral("version"), QStringLiteral("1.0")}},
            QCborMap {{QStringLiteral("image"), 0}, {QStringLiteral("slot"), 1}, {QStringLiteral("pending"), true}},
            QCborMap {{QStringLiteral("image"), 1}, {QStringLiteral("slot"), 0}},
        };
        const QByteArray body = QCborMap {{QStringLiteral("images"), slotList}}.toCborValue().toCbor();
        QList<image_state_t> images;
        QVERIFY(SmpAnswer::parseState(body, images));
        QCOMPARE(images.size(), 2);
        QCOMPARE(images[0].slotStates.size(), 2);
        QVERIFY(images[0].slotStates[0].active && !images[0].slotStates[0].pending);
        QCOMPARE(images[0].slotStates[0].hash, QByteArray("h0"));
        QCOMPARE(images[0].slotStates[0].version, QStringLiteral("1.0"));
        QVERIFY(images[0].slotStates[1].pending && !images[0].slotStates[1].active);
        QCOMPARE(images[1].image, 1u);
    }

    void uploadAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("match");
        const auto cbor = [](const QCborMap& map) { return map.toCborValue().toCbor(); };
        QTest::newRow("off and match") << cbor({{QStringLiteral("off"), 342}, {QStringLiteral("match"), true}})
                                       << qint64(342) << 1;
        QTest::newRow("no off") << cbor({{QStringLiteral("rc"), 0}}) << qint64(-1) << 0;
        QTest::newRow("negative off") << cbor({{QStringLiteral("off"), -4}}) << qint64(-1) << 0;
        QTest::newRow("off as text") << cbor({{QStringLiteral("off"), QStringLiteral("9")}}) << qint64(-1) << 0;
    }

    void uploadAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, offset);
        QFETCH(int, match);
        SmpAnswer::Upload upload;
        QVERIFY(SmpAnswer::parseUpload(body, upload));
        QCOMPARE(upload.offset, offset);
        QCOMPARE(upload.match, match);
    }
};

TAVIX_TEST_MAIN(TestSmpCodec)
#include "tst_smpcodec.moc"
