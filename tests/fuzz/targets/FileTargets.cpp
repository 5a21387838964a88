// The files the program reads: its settings file, the device configuration
// files and their import, exported macros, the device profiles, the
// downloaded firmware archives and the firmware packages in them. Each
// input is written into a fresh temporary home and read from there.

#include "FuzzTargets.h"

#include "TestAppEnvironment.h"

#include "devices/DeviceProfileFile.h"
#include "keyboard/MacroCodec.h"
#include "keyremap/MacroFile.h"
#include "mouse/AiToolList.h"
#include "mouse/MouseDpiRecord.h"
#include "mouse/MouseKeyRecord.h"
#include "profiles/KbConfigManager.h"
#include "profiles/MsConfigManager.h"
#include "settings/AppBindingFile.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/SettingsKeys.h"
#include "shell/firmware/FirmwareArchive.h"
#include "upgrade/FirmwareUpgradeWCH585.h"
#include "upgrade/IntelHex.h"
#include "upgrade/nearlink/DataConvertor.h"
#include "upgrade/nearlink/DfuImageLoader.h"
#include "upgrade/FirmwareUpgradeTelink.h"

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

const QString DeviceName = QStringLiteral("Fuzz Device");
const QString ConfigName = QStringLiteral("Default");

QString deviceFile()
{
    return DeviceConfigEngine::configurationsFolder() + QLatin1Char('/') + DeviceName + QLatin1Char('/') + ConfigName
        + QStringLiteral(".json");
}

// What an import hands on from a configuration map: every map in it as a DPI
// map and a macro map, every list as a macro's elements.
void encodeParts(const QVariantMap& map)
{
    for (const QVariant& value : map) {
        const QVariantMap part = value.toMap();
        if (part.isEmpty())
            continue;
        MouseDpiRecord::encode(part, QByteArray(MouseDpiRecord::KeptSize, '\0'));
        MacroCodec::encode(part, 512);
        MacroCodec::encode(part, 512, MacroCodec::MouseSlot);
        encodeParts(part);
    }
}

// The buttons of a restored profile as an nRF54 mouse writes them.
void encodeMouseKeys(const QVariantList& keys)
{
    static const CodeTable modifiers {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7};
    static const CodeTable buttons {0xF0, 0xF1, 0xF2, 0xF3, 0xF4};
    const MouseKeyRecord codec(MouseKeyRecord::Nordic54, modifiers, buttons);
    for (const QVariant& key : keys) {
        const QVariantMap map = key.toMap();
        codec.encode(map.value(QStringLiteral("KeyType")).toInt(), map.value(QStringLiteral("KeyInfo")).toMap(),
                     map.value(QStringLiteral("KeyID")).toInt());
    }
}

using Images = QCArray<BIN_INFO, BIN_INFO&>;

bool readPackage(const QString& path, Images& images)
{
    QString name;
    bool encrypted = false;
    ENCRYPT_BUFFER buffer;
    return DataConvertor::AnalysMultifBin(path, images, name, encrypted, buffer);
}

// A raw image is the only one whose offset is plain decimal text.
bool isRaw(const Images& images)
{
    return images.size() == 1 && images.first().fileIndex == QLatin1String("0");
}

} // namespace

namespace FuzzTargets {

// The settings file, read key by key with the shipped defaults behind it and
// then written once.
void settingsFile(const QByteArray& bytes)
{
    TestAppEnvironment environment;
    environment.writeDefaultConfig({{SettingsKeys::StartUpAuto, QStringLiteral("false")},
                                    {SettingsKeys::PopWindow, true},
                                    {SettingsKeys::HomepageAdDisplay, QStringLiteral("true")}});
    environment.writeConfig(bytes);
    ConfigEngine store;
    store.setAppInfo(appInfoConstants());
    for (const QString& key : {SettingsKeys::StartUpAuto, SettingsKeys::MinimizeOnStartUp,
                               SettingsKeys::MinimizeOnClose, SettingsKeys::PopWindow, SettingsKeys::OrvelPopup,
                               SettingsKeys::WindowsPopup, SettingsKeys::HomepageAdDisplay,
                               SettingsKeys::PreviousRecordedVersion})
        store.context(key, true);
    store.setContext(SettingsKeys::PopWindow, false);
}

// A device configuration file as a mouse and a keyboard translator load and
// import it.
void configurationFile(const QByteArray& bytes)
{
    TestAppEnvironment environment;
    TestAppEnvironment::writeFile(deviceFile(), bytes);
    DeviceConfigEngine::checkDeviceConfig(deviceFile());
    MsConfigManager mouse(DeviceName, 0, nullptr);
    if (mouse.loadConfigForDevice(ConfigName)) {
        const QVariantMap map = mouse.getAllDeviceContext(QString());
        encodeParts(map);
        encodeMouseKeys(map.value(QStringLiteral("key")).toList());
        // Every member read back, and a page's edit stored over what the file holds.
        const QVariantMap edit {{QStringLiteral("KeyID"), 3},
                                {QStringLiteral("KeyType"), 2},
                                {QStringLiteral("dpiGear"), 2},
                                {QStringLiteral("ID"), 1}};
        for (const QString& member : mouse.configuration().keys()) {
            mouse.deviceContext(member);
            mouse.setDeviceContext(member, edit);
        }
    }
    KbConfigManager keyboard(DeviceName, 3, nullptr);
    if (keyboard.loadConfigForDevice(ConfigName)) {
        const QVariantMap map = keyboard.getAllDeviceContext(deviceFile());
        keyboard.getNestedTypedValueOrEmpty(map, {QStringLiteral("Light")}, QString(), QVariantMap());
        encodeParts(map);
        // Every member read back, and a page's edit merged over what the file holds.
        const QVariantMap edit {{QStringLiteral("ID"), 1},
                                {QStringLiteral("R"), 9},
                                {QStringLiteral("KeyInfo"), QVariantList {0, 200}},
                                {QStringLiteral("Name"), QStringLiteral("Fuzz")},
                                {QStringLiteral("InfoList"), QVariantList {QVariantMap {{QStringLiteral("Type"), 1}}}}};
        for (const QString& member : keyboard.configuration().keys()) {
            keyboard.deviceContext(member);
            keyboard.setDeviceContext(member, edit);
        }
    }
}

// An exported macro file as the macro page imports it, then stored.
void macroFile(const QByteArray& bytes)
{
    const MacroFile::Reading reading = MacroFile::read(bytes, 512);
    if (reading.error.isEmpty()) {
        MacroCodec::encode(reading.macro, 512);
        MacroCodec::encode(reading.macro, 512, MacroCodec::MouseSlot);
    }
}

// A device profile of the program's own resources, read from a file.
void deviceProfile(const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("profile.json"));
    TestAppEnvironment::writeFile(path, bytes);
    DeviceProfileFile::loadObject(path);
}

// A downloaded firmware archive, unpacked into its folder: whatever it
// holds, nothing is written beside that folder.
void firmwareArchive(const QByteArray& bytes)
{
    QTemporaryDir root;
    const QString zip = root.filePath(QStringLiteral("app.zip"));
    TestAppEnvironment::writeFile(zip, bytes);
    const QString folder = root.filePath(QStringLiteral("firmwareUpgrade/app"));
    FirmwareArchive::extract(zip, folder);
    for (const QString& file : TestAppEnvironment::filesBelow(root.path()))
        Fuzz::check(file == QLatin1String("app.zip") || file.startsWith(QLatin1String("firmwareUpgrade/app/")),
                    "unpacked only below its folder");
}

// A NearLink firmware package as the upgrader reads it, each image then
// loaded as the burner loads it, and the same bytes held as a decrypted
// package; then again with a key file beside it, which marks a file without
// a package header as encrypted.
void nearlinkPackage(const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("device.fwpkg"));
    TestAppEnvironment::writeFile(path, bytes);
    Images images;
    readPackage(path, images);
    Fuzz::check(images.size() <= 255, "at most 255 images");
    DfuImageLoader loader;
    for (const BIN_INFO& image : images) {
        Fuzz::check(image.type != 16, "type 16 is dropped");
        const int result = loader.LoadFile(image.filePath, image.GetFileIndex(), image.GetFileSize());
        Fuzz::check(result != 0 || image.GetFileSize() == 0 || loader.image().totalSize == image.GetFileSize(),
                    "a load gives the image's length");
        Fuzz::check(result == 0 || loader.image().firmware.isEmpty(), "a failed load holds nothing");
    }
    Images held;
    QString name;
    DataConvertor::AnalysMultifBin(path, held, name, ENCRYPT_BUFFER {quint32(bytes.size()), bytes});

    TestAppEnvironment::writeFile(folder.filePath(QStringLiteral("k.produce.ciphertext")), bytes);
    Images keyed;
    const bool usable = readPackage(path, keyed);
    Fuzz::check(isRaw(images) ? keyed.isEmpty() && !usable : keyed.size() == images.size(),
                "an encrypted package is never a raw image");
}

// A Telink OTA image as the upgrader loads it, the same bytes also its
// configuration code file: lengths stated inside either never reach past
// what the files hold.
void telinkOtaImage(const QByteArray& bytes)
{
    QTemporaryDir application;
    QTemporaryDir package;
    TestAppEnvironment::writeFile(application.filePath(QStringLiteral("lib/bin/code_2M.bin")), bytes);
    TestAppEnvironment::writeFile(application.filePath(QStringLiteral("lib/bin/param_128K.bin")), "parameters");
    TestAppEnvironment::writeFile(package.filePath(QStringLiteral("fw.bin")), bytes);
    FirmwareUpgradeTelink upgrader({}, QStringLiteral("wired"));
    upgrader.imagePaths = {{QStringLiteral("configPath"), application.path()}, {QStringLiteral("binPath"), package.path()}};
    const bool loaded = upgrader.initFirmwareUpgrade();
    Fuzz::check(!loaded || bytes.size() >= 28, "an image states its length");
}

// The AI assistant's list of AI tools, as the mouse remap page reads it.
void aiToolList(const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("third-party-ai.json"));
    TestAppEnvironment::writeFile(path, bytes);
    AiToolList::read(path);
}

// The configurations page's application binding file: read, converted from
// its older form, and edited as a rename and a delete do.
void bindingFile(const QByteArray& bytes)
{
    QTemporaryDir folder;
    const AppBindingFile file(folder.filePath(QStringLiteral("configs/game_app_configs.json")));
    TestAppEnvironment::writeFile(file.path(), bytes);
    QJsonObject root;
    if (!file.read(&root))
        return;
    const AppBindingFile::Device keyboard {DeviceName, 0};
    root = AppBindingFile::converted(root, keyboard);
    root = AppBindingFile::withRenamedBindings(root, keyboard, 2, ConfigName);
    file.write(AppBindingFile::withoutBindings(root, keyboard, 1));
}

// A CH585 image file in HEX form, parsed and then taken as the upgrader
// takes it from its folder: an image is either refused whole or one
// contiguous block of data.
void ch585HexImage(const QByteArray& bytes)
{
    const IntelHex::Image parsed = IntelHex::parse(bytes);
    Fuzz::check(parsed.error.isEmpty() != parsed.data.isEmpty(), "refused, or some data");
    QTemporaryDir folder;
    TestAppEnvironment::writeFile(folder.filePath(QStringLiteral("fw.hex")), bytes);
    FirmwareUpgradeWCH585 upgrader({}, QStringLiteral("wired"));
    upgrader.imagePaths.insert(QStringLiteral("binPath"), folder.path());
    Fuzz::check(upgrader.initFirmwareUpgrade() == parsed.error.isEmpty(), "the upgrader takes what the reader takes");
}

} // namespace FuzzTargets
