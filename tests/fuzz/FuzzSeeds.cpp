// Writes the seed corpus of every fuzz target into tests/fuzz/corpus from the
// simulated devices' traffic and the test fixtures:
//
//     cmake --build build --target tavix_fuzz_seeds && build/tests/bin/tavix_fuzz_seeds
//
// Seeds are inputs in the format each entry reads (see its comment).

#include "NearLinkPackage.h"
#include "SimFirmware.h"
#include "SimMouse.h"
#include "SimNearLinkMouse.h"
#include "SimTelinkMouse.h"
#include "SimNordic54Mouse.h"
#include "SimSmpServer.h"
#include "SimTelink8373Mouse.h"
#include "TestPaths.h"
#include "ZipArchive.h"

#include "keyboard/MacroCodec.h"
#include "keyremap/MacroFile.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

const QString Corpus = TestPaths::source(QStringLiteral("tests/fuzz/corpus"));
const QString Sources = TestPaths::source();

int written = 0;

void seed(const char* target, const QString& name, const QByteArray& bytes)
{
    const QString folder = Corpus + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        ++written;
    else
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(file.fileName()));
}

QByteArray piece(const QByteArray& bytes)
{
    return char(std::min<int>(bytes.size(), 255)) + bytes.left(255);
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray fileOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reports the devices send on their own: status, profile switch,
// calibration, rapid trigger, AI key, packed status, and the nRF54 and
// NearLink mice's.
QList<QByteArray> unsolicitedReports()
{
    return {hex("bb0000400106645a"),
            hex("0701020000000001501e"),
            hex("0702010203040506070809"),
            hex("070301020304050607"),
            hex("07a001020304"),
            hex("bd01100000000000005a0140"),
            hex("bd0201020304050607080900"),
            hex("bda001020304"),
            SimNordic54Mouse::statusReport(1, 2, 80, 1, 0x01),
            SimNordic54Mouse::statusReport(3, 6, 100, 0, 0x81),
            SimNearLinkMouse::statusReport(1, 3, 60, 1, 0x02)};
}

// A TLSR8373 mouse's status, then its switch to the other configuration,
// which is checked a moment later.
void telink8373Seeds()
{
    seed("reports_MouseForTelink8373", QStringLiteral("status-and-switch"),
         QByteArray(1, '\0') + char(1) + piece(SimTelink8373Mouse::statusReport(0, 1, 80, 1, 0x01))
             + piece(SimTelink8373Mouse::statusReport(1, 0, 120, 0, 0x84)));
}

void reportSeeds(const char* target)
{
    QByteArray all = QByteArray(1, '\0') + QByteArray(1, '\0');
    int n = 0;
    for (const QByteArray& report : unsolicitedReports()) {
        seed(target, QStringLiteral("report-%1").arg(n), QByteArray(1, char(n)) + char(n % 3) + piece(report));
        all += piece(report);
        ++n;
    }
    seed(target, QStringLiteral("reports-all"), all);
}

// An answer: status, the request's bytes 1-3, data from byte 4.
QByteArray answer(const QByteArray& data)
{
    return (hex("01000000") + data).leftJustified(65, '\0');
}

void replySeeds()
{
    // [model][connection][operation] then answers [kind][length][bytes].
    constexpr int Operations = 34;
    const QByteArray dpi = SimMouse::dpiRecord(2);
    for (int operation = 0; operation < Operations; ++operation) {
        QByteArray input;
        input += char(operation);
        input += char(operation % 2);
        input += char(operation);
        input += '\0' + piece(answer(hex("0501")));
        input += '\0' + piece(answer(dpi.left(20)));
        input += '\2' + piece(answer(dpi.mid(4)));
        input += '\1' + piece(unsolicitedReports().at(operation % 8));
        seed("device_replies", QStringLiteral("operation-%1").arg(operation), input);
    }

    // [model][connection][operation][index] then answers, for the readers
    // of device memory with a target of their own.
    const struct
    {
        const char* target;
        int operations;
    } readers[] = {{"sensor_diagnostics", 21},
                   {"custom_light_keys", 2},
                   {"dpi_key_list", 1},
                   {"multi_macros", 2},
                   {"key_level", 1}};
    for (const auto& reader : readers) {
        for (int operation = 0; operation < reader.operations; ++operation) {
            QByteArray input;
            input += char(operation);
            input += char(operation % 2);
            input += char(operation);
            input += char(operation % 3);
            input += '\0' + piece(answer(hex("0501")));
            input += '\2' + piece(answer(hex("0a0b0c0d")));
            input += '\1' + piece(unsolicitedReports().at(operation % 8));
            seed(reader.target, QStringLiteral("operation-%1").arg(operation), input);
        }
    }

    // [model][connection][operation][RF buffer length] then the matrix
    // read's answer (links in bytes 1-8) or the RF words, on every mouse
    // class.
    for (int model = 0; model < 20; ++model) {
        QByteArray input;
        input += char(model);
        input += char(model % 2);
        input += char(model % 3);
        input += char(32);
        input += '\0' + piece(model % 2 ? hex("0188918200a8ff9b") : answer(hex("0001000002000000030000000400")));
        input += '\0' + piece(answer(hex("0500000006000000")));
        seed("device_matrix", QStringLiteral("model-%1").arg(model), input);
    }

    const QByteArray data = dpi + dpi + dpi + dpi;
    QByteArray bulk = QByteArray(1, '\0') + piece(hex("bafe10000000")) + '\0' + piece(SimFirmware::answer(1, hex("ba")).report);
    for (const QByteArray& frame : SimFirmware::bulkFrames(data))
        bulk += '\1' + piece(frame);
    seed("frame_replies", QStringLiteral("bulk"), bulk);
    seed("frame_replies", QStringLiteral("nearlink"),
         QByteArray(1, '\3') + piece(hex("0a0102")) + '\1' + piece(SimFirmware::nearLinkAnswer(hex("0102030405"))));
}

void recordSeeds()
{
    const QByteArray mouseRecords[] = {hex("01f00000"), hex("0202000004"), hex("0b010000"), hex("0c000000"),
                                       hex("0d040506"), hex("05000000"), hex("ffffffff")};
    for (int layout = 0; layout < 6; ++layout) {
        int n = 0;
        for (const QByteArray& record : mouseRecords) {
            seed("mouse_key_record", QStringLiteral("layout%1-%2").arg(layout).arg(n),
                 QByteArray(1, char(layout)) + char(n) + record);
            ++n;
        }
    }
    for (int type = 0; type <= 15; ++type) {
        QByteArray record(16, '\0');
        record[0] = char(type);
        for (int i = 1; i < 16; ++i)
            record[i] = char(type * 7 + i);
        seed("keyboard_key_record", QStringLiteral("type-%1").arg(type), record + record.mid(1));
    }
    const QByteArray y = SimMouse::dpiRecord(0).left(14) + QByteArray(2, '\0');
    for (char format : {0, 1}) {
        const QString suffix = QString::number(format);
        seed("mouse_dpi_record", QStringLiteral("levels-") + suffix,
             format + piece(SimMouse::dpiRecord(2) + hex("000102")) + y);
        seed("mouse_dpi_record", QStringLiteral("erased-") + suffix,
             format + piece(QByteArray(20, '\xff')) + QByteArray(16, '\xff'));
    }
    // The Telink formats: one block, read as both lists.
    const QByteArray block = SimTelinkMouse::dpiBlock({400, 800, 1600, 3200, 4000}, 1, hex("000102"));
    for (char format : {2, 3, 4})
        seed("mouse_dpi_record", QStringLiteral("levels-") + QString::number(format), format + piece(block) + block);

    const QVariantList elements {
        QVariantMap {{"Type", 0}, {"KeyCode", 4}, {"Action", 1}}, QVariantMap {{"Type", 2}, {"Delay", 50}},
        QVariantMap {{"Type", 0}, {"KeyCode", 4}, {"Action", 0}}, QVariantMap {{"Type", 1}, {"KeyCode", 0xF0}, {"Action", 1}},
        QVariantMap {{"Type", 3}, {"X", 10}, {"Y", -5}},          QVariantMap {{"Type", 5}, {"KeyCode", 1}},
    };
    const QVariantMap macro {{"PlayType", 1}, {"CycleNumber", 3}, {"IgnoreDelay", false}, {"InfoList", elements}};
    const MacroCodec::Policy* policies[] = {&MacroCodec::Standard, &MacroCodec::MouseSlot, &MacroCodec::Telink,
                                            &MacroCodec::NearLink21E};
    for (int policy = 0; policy < 4; ++policy) {
        if (const auto image = MacroCodec::encode(macro, 512, *policies[policy]))
            seed("macro_image", QStringLiteral("policy-%1").arg(policy), QByteArray(1, char(policy)) + *image);
    }
    seed("macro_image", QStringLiteral("empty"), hex("0004000000"));
    seed("macro_file", QStringLiteral("exported"), MacroFile::document(macro, QStringLiteral("Combo")).toJson());
    seed("trigger_and_name", QStringLiteral("trigger"), hex("2c01c8c0ff000000") + QByteArray("Game"));
    seed("trigger_and_name", QStringLiteral("erased"), QByteArray(24, '\xff'));
}

// An image-list, upload and slot-information answer, as bodies and in
// lines; the images of both byte orders.
void smpSeeds()
{
    const QCborMap slot {{QStringLiteral("image"), 0}, {QStringLiteral("slot"), 0},
                         {QStringLiteral("hash"), QByteArray(32, 'h')}, {QStringLiteral("active"), true}};
    const QByteArray state = QCborMap {{QStringLiteral("images"), QCborArray {slot, slot}}}.toCborValue().toCbor();
    const QByteArray upload = QCborMap {{QStringLiteral("rc"), 0}, {QStringLiteral("off"), 200}}.toCborValue().toCbor();
    const QCborMap groupError {{QStringLiteral("err"), QCborMap {{QStringLiteral("group"), 1}, {QStringLiteral("rc"), 10}}}};
    seed("smp_answers", QStringLiteral("state"), state);
    seed("smp_answers", QStringLiteral("upload"), upload);
    seed("smp_answers", QStringLiteral("group_error"), groupError.toCborValue().toCbor());
    const QCborMap slotSize {{QStringLiteral("slot"), 1}, {QStringLiteral("size"), 0x64000}, {QStringLiteral("upload_image_id"), 0}};
    const QCborMap slotImage {{QStringLiteral("image"), 0}, {QStringLiteral("slots"), QCborArray {slotSize, slotSize}},
                              {QStringLiteral("max_image_size"), 0x63000}};
    seed("smp_answers", QStringLiteral("slot_info"),
         QCborMap {{QStringLiteral("images"), QCborArray {slotImage}}}.toCborValue().toCbor());
    const auto lines = [](const QByteArray& header, const QByteArray& body) {
        QByteArray message = header;
        message[2] = char(body.size() >> 8);
        message[3] = char(body.size() & 0xFF);
        QByteArray all;
        for (const QByteArray& line : SimSmpServer::frame(message + body))
            all += line;
        return all;
    };
    seed("smp_lines", QStringLiteral("upload"), lines(hex("0b00000000010001"), upload));
    seed("smp_lines", QStringLiteral("state"), lines(hex("0900000000010000"), state));
    seed("mcuboot_image", QStringLiteral("little"), SimSmpServer::image("little", true));
    seed("mcuboot_image", QStringLiteral("big"), SimSmpServer::image("big", false));
}

void linkSeeds()
{
    const QByteArray pnp = hex("025e002a000100");
    const QByteArray serial = (hex("060055") + hex("0a000000")).leftJustified(21, '\0');
    const QByteArray version = hex("0101000005010000").leftJustified(21, '\0');
    seed("ble_notifications", QStringLiteral("serial"), '\0' + piece(pnp) + piece(serial));
    seed("ble_notifications", QStringLiteral("serial-mac"), '\1' + piece(pnp) + piece(serial));
    seed("ble_notifications", QStringLiteral("version"), '\2' + piece(pnp) + piece(version));
    seed("ble_notifications", QStringLiteral("short"), '\3' + piece(pnp.left(5)) + piece(hex("06")));
    seed("slip_frames", QStringLiteral("frame"), hex("c00102dbdcdbdd03c0"));
    seed("slip_frames", QStringLiteral("hex"), QByteArray("c0 01 02 db dc c0"));
    smpSeeds();
}

// Boot loader answers as they come over the serial port, and CFU packages
// with an answer of each kind.
void bootLoaderSeeds()
{
    seed("secure_dfu_answers", QStringLiteral("mtu"), hex("600701" "8300" "c0"));
    seed("secure_dfu_answers", QStringLiteral("select"), hex("c0600601" "00100000" "00000000" "00000000" "c0"));
    seed("secure_dfu_answers", QStringLiteral("checksum"), hex("600301" "40000000" "dbdc3926f4cb" "c0"));
    seed("secure_dfu_answers", QStringLiteral("refused"), hex("600405c0"));
    const QByteArray offer = hex("0102030405060708090a0b0c0d0e0f10");
    const QByteArray records = hex("00100000" "04" "61626364" "04100000" "02" "6566" "00000000" "00");
    seed("cfu_package", QStringLiteral("records"), piece(offer) + records);
    seed("cfu_package", QStringLiteral("offer-answer"), piece(offer) + hex("2d000000000000000000000000010000"));
    seed("cfu_package", QStringLiteral("too-long"), piece(offer) + hex("00000000" "3c" "00"));
    seed("payload_records", QStringLiteral("records"), records + hex("ffffffff"));
    seed("payload_records", QStringLiteral("too-long"), hex("00100000" "02" "6566" "00000000" "35") + QByteArray(53, 'x'));
    seed("payload_records", QStringLiteral("past-the-end"), hex("00100000" "09" "616263"));
}

// Packages of both layouts, one whose header CRC is wrong, and a file that
// is no package at all.
void nearlinkSeeds()
{
    seed("nearlink_package", QStringLiteral("classic"),
         NearLinkPackage().add("app", 1, QByteArray(40, 'a')).add("loader", 0).add("kv", 2).add("otp", 3).bytes());
    seed("nearlink_package", QStringLiteral("new"),
         NearLinkPackage(NearLinkPackage::New, "pkg").add("loader", 0).add("app", 14).add("skip", 16).bytes());
    QByteArray badCrc = NearLinkPackage().add("app", 1).bytes();
    badCrc[4] = char(badCrc.at(4) ^ 0x5A);
    seed("nearlink_package", QStringLiteral("bad-crc"), badCrc);
    seed("nearlink_package", QStringLiteral("raw"), QByteArray::fromHex("0102030405"));
}

// Telink OTA images: a sound one, one whose length reaches past the file.
void telinkSeeds()
{
    QByteArray image(64, '\x33');
    image[24] = 40;
    image[25] = image[26] = image[27] = 0;
    seed("telink_ota_image", QStringLiteral("sound"), image);
    image[24] = char(0xF0);
    seed("telink_ota_image", QStringLiteral("length-past-the-end"), image);
}

// Two contiguous records, records past an extended address, and a file
// with a gap between its records.
void ch585HexSeeds()
{
    seed("ch585_hex_image", QStringLiteral("two-records"), ":020000000102FB\n:0100020003FA\n:00000001FF\n");
    seed("ch585_hex_image", QStringLiteral("extended-address"),
         ":020000040001F9\r\n:0400000001020304F2\r\n:0400000500000000F7\r\n:00000001FF\r\n");
    seed("ch585_hex_image", QStringLiteral("gap"), ":0100000001FE\n:0100050002F8\n:00000001FF\n");
}

void fileSeeds()
{
    seed("settings_file", QStringLiteral("settings"),
         R"({"StartUpAuto": "true", "PopWindow": true, "HomepageAdDisplay": "false", "PreviousRecordedVersion": "1.0.9"})");
    seed("settings_file", QStringLiteral("shipped-defaults"), fileOf(Sources + QStringLiteral("/resource/default/config.json")));
    seed("configuration_file", QStringLiteral("mouse"),
         R"({"deviceName": "Fuzz Device", "chipType": 2, "dpi": {"DPIListX": [{"dpiX": 400}, {"dpiX": 800}],)"
         R"( "DPIListY": [{"dpiY": 400}, {"dpiY": 800}], "CurDpiGear": 2, "Size": 2}, "motionSync": 1,)"
         R"( "silentHeight": 1.5, "sleepTime": 30, "returnRate": 3, "wiredReturnRate": 4, "wireless8KSwitch": 1,)"
         R"( "sensorMode": [{"sensorModeValue": 2}, {}], "rfStrength": 1, "modelID": 2, "speed": 3, "brightness": 4,)"
         R"( "R": 255, "G": 0, "B": 9, "fwVersion": "1.2.0", "key": [{"KeyID": 0, "KeyType": 4,)"
         R"( "KeyInfo": {"MouseKeyList": [240]}}, {"KeyID": 3, "KeyType": 15, "KeyInfo": {"KeyCodeList": [4, 5],)"
         R"( "ModifyKeyList": [224]}}, {"KeyID": 9, "KeyType": 6, "KeyInfo": {"VerticalRoller": 255}},)"
         R"( {"KeyID": 5, "KeyType": 9, "KeyInfo": {"KeyCode": 36, "Index": 2}}, {"KeyID": 6, "KeyType": 53}, 7],)"
         R"( "macro": [{"ID": 1, "Name": "A", "PlayType": 1, "CycleNumber": 1, "IgnoreDelay": false,)"
         R"( "InfoList": [{"Type": 0, "KeyCode": 4, "Action": 1}, {"Type": 2, "Delay": 30}]}]})");
    seed("configuration_file", QStringLiteral("keyboard"),
         R"({"deviceName": "Fuzz Device", "chipType": 3, "sleepTime": 30, "performanceMode": {"modelID": 2},)"
         R"( "returnRate": {"wirelessReturnRate": 2, "wireless8KSwitch": 1, "wiredReturnRate": 5}, "curLightModel": 1,)"
         R"( "trendLightModelInfo": [{"id": 1, "brightness": 3, "speed": 2, "colorType": 1, "r": 255, "g": 0, "b": 0}],)"
         R"( "customLight": [{"id": 1, "name": "Keys", "type": 1, "brightness": 4,)"
         R"( "solidInfoList": [{"r": 1, "g": 2, "b": 3}, {"r": 4, "g": 5, "b": 6, "keyID": 7}]},)"
         R"( {"id": 2, "name": "Fade", "type": 2, "startR": 9, "endB": 9}],)"
         R"( "otherLightSwitch": {"chargeLight": 1, "aumosphereLight": 0, "sideLight": 1}, "curSideLightModel": 2,)"
         R"( "atmoSphereLightModelInfo": {"brightness": 1}, "sideLightModelInfo": [{"id": 0, "speed": 1}],)"
         R"( "globalRTConfigID": {"CurrentID": 1, "InfoList": [{"ID": 0, "TTravel": 20, "RTSwitch": 1}]},)"
         R"( "globalRTConfigInfo": [{"ID": 1, "KeyInfo": {"TTravel": 5}}], "triggerInfoList": [{"TTravel": 3}],)"
         R"( "macro": [{"ID": 1, "Name": "A", "IgnoreDelay": 1, "InfoList": [{"Type": 1, "KeyCode": 4}, 7]}],)"
         R"( "TriggerTravel": [{"ID": 4, "TTravel": 12}], "ContRapidTrigger": null, "sleepTime ": "30"})");
    seed("configuration_file", QStringLiteral("keyboard-keys"),
         R"({"deviceName": "Fuzz Device", "chipType": 3, "key": [{"KeyID": 1, "KeyType": 1, "LayoutID": 1,)"
         R"( "KeyInfo": {"KeyCodeList": [4, 5], "ModifyKeyList": [224], "SkeyType": 1}}, {"KeyID": 2,)"
         R"( "KeyType": 5, "KeyInfo": {"MouseKeyList": [240], "SKeyType": 1, "ClickCount": 3, "PressTime": 20}},)"
         R"( {"KeyID": 3, "KeyType": 12, "KeyInfo": {"PressOne": 10, "KeyList": [{"KeyID": 0, "KeyCode": 4},)"
         R"( {"KeyID": 7}, 5]}}, {"Win Fn": [{"KeyID": 4, "KeyType": 10, "KeyInfo": {"TimeInterval": 200,)"
         R"( "SingleClick": {"SKeyType": 1, "KeyCode": 4, "ModifyKeyList": [224]}, "LongPress": {"SKeyType": 9}}},)"
         R"( 3], "Mac Fn": [{"KeyID": 5, "KeyType": 14, "KeyInfo": {"ModeType": 2, "CorrelationKeyID": 6}}]},)"
         R"( 7, {}]})");
    seed("ai_tool_list", QStringLiteral("two-tools"),
         R"({"sideBarAis": [{"name": "Writer", "keycode": 7}, {"name": "Painter", "keycode": 200}]})");
    seed(
        "ai_tool_list", QStringLiteral("mixed"),
        R"({"sideBarAis": [{"name": "", "keycode": 1}, {"name": "Big", "keycode": 256}, "Writer", {"name": "Ok", "keycode": 0}]})");
    seed("binding_file", QStringLiteral("apps"),
         R"({"apps": [{"appName": "Game", "appIcon": "", "appPath": "/opt/game", "windowTitle": "",)"
         R"( "devices": [{"deviceName": "Fuzz Device", "deviceType": 0, "configID": 2, "configName": "A"},)"
         R"( {"deviceName": "Fuzz Device", "deviceType": 0, "configID": 1}, 3]}, 7], "theme": 1})");
    seed("binding_file", QStringLiteral("older-form"),
         R"({"app": [{"appName": "Game", "keyboardConfigId": 2, "keyboardName": "A", "mouseConfigId": 1,)"
         R"( "configed": true}, "x"], "other": [1]})");
    const QDir fixtures(Sources + QStringLiteral("/tests/support/resource/DeviceProfile/Device"));
    for (const QString& name : fixtures.entryList(QDir::Files))
        seed("device_profile", name, fileOf(fixtures.filePath(name)));
    for (const char* name : {"Pellix-P3.json", "AIKeyboard.json"})
        seed("device_profile", QLatin1String(name),
             fileOf(Sources + QStringLiteral("/resource/DeviceProfile/Device/") + QLatin1String(name)));
    ZipArchive package;
    package.add(QStringLiteral("app.bin"), QByteArray(64, '\x5A'));
    package.add(QStringLiteral("nested/info.txt"), "1.4");
    seed("firmware_archive", QStringLiteral("package"), package.bytes());
    ZipArchive escaping;
    escaping.add(QStringLiteral("app.bin"), "APP");
    escaping.add(QStringLiteral("../x"), "escaped");
    seed("firmware_archive", QStringLiteral("parent-step"), escaping.bytes());
    ZipArchive linked;
    linked.addLink(QStringLiteral("app.bin"), QStringLiteral("/etc"));
    seed("firmware_archive", QStringLiteral("link"), linked.bytes());
    nearlinkSeeds();
    telinkSeeds();
    ch585HexSeeds();
}

void serverSeeds()
{
    seed("advertisement_list", QStringLiteral("two-cards"),
         R"({"code": 0, "msg": "ok", "data": [{"title": "Summer", "subtitle": "Sale", "iconLightUrl": "https://ads.example/l.png",)"
         R"( "materials": [{"imageUrl": "https://ads.example/3.png", "jumpUrl": "https://ads.example/3", "sort": 3},)"
         R"( {"imageUrl": "https://ads.example/1.png", "sort": 1}]}, {"title": "Winter", "materials": []}]})");
    seed("advertisement_list", QStringLiteral("refused"), R"({"code": 5, "msg": "refused", "data": null})");
    seed("account_reply", QStringLiteral("signed-in"),
         R"({"code": 0, "msg": "ok", "data": {"token": "t0k", "roleIds": [3, 2], "userName": "ana"}})");
    seed("account_reply", QStringLiteral("refused"), R"({"code": 401, "msg": "wrong password"})");
    seed("wechat_page", QStringLiteral("authorisation-page"),
         "<?xml version=\"1.0\"?><page><uuid>0a1B-2c</uuid><state>s</state></page>");
    seed("wechat_page", QStringLiteral("scanned"), "window.wx_errcode=405;window.wx_code='C1';");
    seed("desktop_entry", QStringLiteral("handler"),
         "[Desktop Entry]\nType=Application\nExec=assistant %u\nMimeType=text/plain;x-scheme-handler/"
         "tavix-ai-assistant;\n");
    seed("desktop_entry", QStringLiteral("associations"),
         "[Default Applications]\nx-scheme-handler/tavix-ai-assistant=assistant.desktop;other.desktop\n"
         "[Removed Associations]\nx-scheme-handler/tavix-ai-assistant=gone.desktop\n");
    // [device version][receiver version][screen version] then the file.
    seed("version_file", QStringLiteral("device"),
         piece("V1.5") + piece("1.0") + piece("2.0")
             + R"({"Device": [{"FirmwareVersion": "V1.6", "TransparentVersion": "1.2", "ScreenVersion": "2.0.1",)"
               R"( "SoftVersion": "1.1.0", "IsPush": "1"}]})");
    seed("version_file", QStringLiteral("not-pushed"),
         piece("0.0.0") + piece("V2.1") + piece(QByteArray())
             + R"({"Device": [{"FirmwareVersion": "3.0"}, {"FirmwareVersion": "V9", "IsPush": "0"}]})");
    seed("software_update_answer", QStringLiteral("newer"), R"({"code": 200, "data": {"version": "2.4.1"}})");
    seed("software_update_answer", QStringLiteral("refused"), R"({"code": 500, "msg": "busy", "data": null})");
    seed("update_log", QStringLiteral("two-entries"),
         R"({"Package": [{"Version": "1.4", "Date": "2026-05-01", "DescriptionZh": "修复", "DescriptionJa": "修正",)"
         R"( "DescriptionEn": "Fixed <b>wake</b>\nFaster"}, {"Version": "1.3", "Date": "2026-01-02", "DescriptionEn": "First"}]})");
    seed("software_update_log", QStringLiteral("major"),
         R"({"Package": [{"Version": "V1.2.0", "Date": "2026-01-05", "MajorUpdatesIncluded": true, "DescriptionZh": "修复",)"
         R"( "DescriptionEn": "a\n<b>x</b>", "DescriptionEn_1": "Faster", "IsPush": "1"}]})");
    seed("maintenance_tool_output", QStringLiteral("update"), R"(<updates><update version="1.2.0" size="1"/></updates>)");
    seed("maintenance_tool_output", QStringLiteral("network-error"), "Network error: <updates/>");
    seed("cloud_profile_list", QStringLiteral("two-rows"),
         R"({"code": 0, "data": [{"id": 7, "filePath": "https://files.tavix.example/p/1", "configType": "Oskel X1",)"
         R"( "name": "P1_upload.json", "uploadTime": "2025-03-07T10:05:00.000"}, {"id": "x", "uploadTime": "soon"}]})");
}

// A FOT file with its GUID; [file size] then the chip's frames of one
// transfer: all-info with the version, parameters, a block notice, the end.
void cmediaSeeds()
{
    QByteArray fot(120, '\0');
    for (int i = 0; i < fot.size(); ++i)
        fot[i] = char(i);
    seed("cmedia_file", QStringLiteral("guid"), fot);
    seed("cmedia_file", QStringLiteral("short"), fot.left(51));
    const auto frame = [](const char* payload) {
        const QByteArray bytes = hex(payload);
        return (hex("AB474D") + bytes.left(1) + char(bytes.size() - 1) + bytes.mid(1)).leftJustified(65, '\0');
    };
    seed("cmedia_replies", QStringLiteral("transfer"),
         hex("1388") + frame("89920001020312030100") + frame("89910002000000000000100000F00001")
             + frame("89900300") + frame("899003FF"));
    seed("cmedia_replies", QStringLiteral("resend-pause-resume"),
         hex("2000") + frame("899100020010000000040000400001") + frame("89900340") + frame("89900340")
             + frame("899003FD") + frame("899003FE") + frame("8B01") + frame("88034142"));
}

} // namespace

// A station's RF address and device ID texts.
void factorySeeds()
{
    seed("factory_station_text", QStringLiteral("address-colons"), "11:22:33:44:55:66");
    seed("factory_station_text", QStringLiteral("address-short"), "11 22 33 44");
    seed("factory_station_text", QStringLiteral("device-id"), "A1B2C3D4");
    seed("factory_station_text", QStringLiteral("odd-digits"), "12AB5\t:zz");
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (const char* target :
         {"reports_BaseDevice", "reports_KeyBoard", "reports_KBForAI", "reports_KBForTelink", "reports_KBForWCH585",
          "reports_KBForWCHUFX900", "reports_MouseForInternet", "reports_MouseForInternetNordic54",
          "reports_MouseForNearLink", "reports_MouseForNearLink21E", "reports_MouseForNordic52",
          "reports_MouseForNordic54", "reports_MouseForRealtek", "reports_MouseForTelink",
          "reports_MouseForTelink3228C", "reports_MouseForTelink8373", "reports_MouseForTelinkAi", "reports_MouseForWCH",
          "reports_BaseStation", "reports_BaseStationForInternet"})
        reportSeeds(target);
    telink8373Seeds();
    replySeeds();
    recordSeeds();
    linkSeeds();
    bootLoaderSeeds();
    fileSeeds();
    serverSeeds();
    cmediaSeeds();
    factorySeeds();
    std::printf("%d seeds written below %s\n", written, qPrintable(Corpus));
    return 0;
}
