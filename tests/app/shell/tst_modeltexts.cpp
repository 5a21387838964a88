#include "TestMain.h"
#include "TestPaths.h"
#include "UntranslatedText.h"

#include "core/ModelData.h"
#include "devices/DeviceProfileTexts.h"
#include "devices/InteractiveManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "keyremap/KeyFunctionTexts.h"
#include "mouse/MouseKeyFunctions.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>

namespace {

// The languages other than English, which the shipped files translate into.
const QStringList kTranslatedCodes = {"zh_CN", "zh_TW", "ja_JP", "ko_KR"};

// The texts of the key-code table that show for a function: a function's
// alias, name and tip, and a keyboard key's tip where it has its own. Keys
// show as printed on them.
QStringList keyCodeTexts()
{
    QStringList texts;
    const KeyCodeTable table = KeyBoardDataHandler::loadKeyCodeConfig({{QStringLiteral("country"), "standard"}});
    for (const KeyCodeConfigInfo& entry : table) {
        if (entry.type != MouseKeyFunctions::KeyboardKey)
            texts << entry.alias << entry.name << entry.tip;
        else if (entry.tip != entry.name)
            texts << entry.tip;
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// The names the device profiles give what the pages list: light modes,
// sound effects and product colours.
QStringList profileTexts()
{
    QStringList texts;
    const QDir folder(TestPaths::source("resource/DeviceProfile/Device"));
    for (const QString& file : folder.entryList({"*.json"})) {
        QFile json(folder.filePath(file));
        if (!json.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject profile = QJsonDocument::fromJson(json.readAll()).object();
        for (const char* modes : {"lightMode", "sidelightMode", "NameplateLightMode"}) {
            for (const QJsonValue& mode : profile.value(QLatin1String(modes)).toArray())
                texts << mode.toObject().value("text").toString();
        }
        for (const QJsonValue& colour : profile.value("ProductColorType").toArray())
            texts << colour.toObject().value("name").toString();
        const QJsonObject effects = profile.value("SoundEffects").toObject();
        for (const QJsonValue& group : effects) {
            for (const QJsonValue& effect : group.toArray())
                texts << effect.toObject().value("name").toString();
        }
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// Every tab of the remap pages: a layered keyboard's on both layers, and a
// mouse's over a wire and over Bluetooth LE.
QStringList tabNames()
{
    QStringList names;
    for (int layer : {0, 1})
        names << InteractiveManager::getRemapSubmoduleNames(0, ModelData::layeredRemapKeyboards().value(0), "wired", 0,
                                                            layer, 0);
    for (const char* connection : {"wired", "ble"})
        names << InteractiveManager::getRemapSubmoduleNames(1, "mouse", connection, 0, 0, 0);
    names << InteractiveManager::getCommonModuleNames(QStringLiteral("AI mouse"));
    names.removeDuplicates();
    return names;
}

} // namespace

// The texts that C++ tables and models make for the pages (key functions,
// device profiles, tabs) are translated in every language the program
// ships, into words of that language.
class TestModelTexts : public QObject
{
    Q_OBJECT

private slots:
    void tableTextsAreMarked_data()
    {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("key-code table") << keyCodeTexts() << KeyFunctionTexts::marked();
        QTest::newRow("device profiles") << profileTexts() << DeviceProfileTexts::marked();
    }

    // A text a table gains is marked, or no translation file would hold it.
    void tableTextsAreMarked()
    {
        QFETCH(QStringList, shown);
        QFETCH(QStringList, marked);
        QVERIFY(!shown.isEmpty());
        QStringList unmarked;
        for (const QString& text : shown) {
            if (!marked.contains(text))
                unmarked << text;
        }
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(" | ")));
    }

    void shownTextsAreTranslated_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QStringList>("texts");
        for (const QString& code : kTranslatedCodes) {
            QTest::addRow("%s key functions", qPrintable(code)) << code << KeyFunctionTexts::Context << keyCodeTexts();
            QTest::addRow("%s device profiles", qPrintable(code))
                << code << DeviceProfileTexts::Context << profileTexts();
            QTest::addRow("%s tabs", qPrintable(code)) << code << "InteractiveManager" << tabNames();
        }
    }

    // Each into words of the language: no English word left but the names
    // every language keeps (units, key caps, protocols).
    void shownTextsAreTranslated()
    {
        QFETCH(QString, code);
        QFETCH(QString, context);
        QFETCH(QStringList, texts);
        QTranslator translator;
        QVERIFY(translator.load(TestPaths::bin(QStringLiteral("translations/TavixDriver_%1.qm")).arg(code)));
        QStringList english;
        for (const QString& text : texts) {
            const QString translated = translator.translate(qPrintable(context), text.toUtf8().constData());
            const QStringList words = UntranslatedText::englishWords(translated.isEmpty() ? text : translated);
            if (!words.isEmpty())
                english << QStringLiteral("%1 (%2)").arg(text, words.join(' '));
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(" | ")));
    }
};

TAVIX_TEST_MAIN(TestModelTexts)
#include "tst_modeltexts.moc"
