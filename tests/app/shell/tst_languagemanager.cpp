#include "ChildProcess.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/LanguageHandler.h"
#include "shell/LanguageManager.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cstdio>
#include <memory>

namespace {

const QStringList kCodes = {"zh_CN", "en_US", "zh_TW", "ja_JP", "ko_KR"};

const QString kHangulFamily = QStringLiteral("Tavix Hangul");

bool hangulRegistered()
{
    return QFontDatabase().families().contains(kHangulFamily);
}

// Child role "first-start": a first start with nothing stored; prints the
// language it stored.
int firstStart(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestAppEnvironment env;
    env.writeDefaultConfig({{"Language", ""}});
    ConfigEngine config;
    config.setAppInfo(appInfoConstants());
    LanguageHandler handler(&config);
    std::printf("Language=%s\n", qPrintable(config.context("Language").toString()));
    return 0;
}

// Child role "hangul <stored code> <step>": a start with the code stored,
// then the step ("none", "list" read, or "korean" chosen); prints whether
// the Hangul face was registered at start, as the step's language change
// was announced, and after the step. A process of its own: once registered,
// a face stays.
int hangulFace(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString stored = QString::fromLatin1(argv[3]);
    const QString step = QString::fromLatin1(argv[4]);
    TestAppEnvironment env;
    env.writeDefaultConfig({{"Language", ""}});
    env.writeConfig(QStringLiteral("{\"Language\": \"%1\"}").arg(stored).toUtf8());
    ConfigEngine config;
    config.setAppInfo(appInfoConstants());
    LanguageManager manager(nullptr, &config);
    const bool atStart = hangulRegistered();
    bool announced = atStart;
    QObject::connect(&manager, &LanguageManager::languageChange, [&announced] { announced = hangulRegistered(); });
    if (step == QLatin1String("list"))
        manager.langModel();
    else if (step == QLatin1String("korean"))
        manager.setOptLanguageIndex(int(kCodes.indexOf(QStringLiteral("ko_KR"))));
    std::printf("Hangul=%d%d%d\n", atStart, announced, hangulRegistered());
    return 0;
}

int childMain(int argc, char** argv)
{
    if (qstrcmp(argv[2], "hangul") == 0 && argc > 4)
        return hangulFace(argc, argv);
    return firstStart(argc, argv);
}

// Translation files of one text ("Light" in the context "Probe") for two
// languages, compiled with Qt's own lrelease.
bool writeTranslations(const QString& folder)
{
    const QList<QPair<QString, QString>> translations = {{"zh_CN", QString::fromUtf8("浅色")},
                                                         {"ja_JP", QString::fromUtf8("ライト")}};
    const QString lrelease = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    for (const auto& [code, text] : translations) {
        const QString ts = folder + "/source_" + code + ".ts";
        QFile file(ts);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                  "<TS version=\"2.1\" language=\"%1\"><context><name>Probe</name><message>"
                                  "<source>Light</source><translation>%2</translation></message></context></TS>\n")
                       .arg(code, text)
                       .toUtf8());
        file.close();
        const QString qm = folder + "/TavixDriver_" + code + ".qm";
        if (QProcess::execute(lrelease, {"-silent", ts, "-qm", qm}) != 0)
            return false;
        QFile::remove(ts);
    }
    return true;
}

// A text of the program's sources that goes through a translation file.
struct SourceText
{
    QString context;
    QString source;
    QString disambiguation;
    bool plural = false;
};

// Every text of the C++ and QML sources, as Qt's lupdate gathers them for
// the translation files (scripts/update-translations); empty when it failed.
QVector<SourceText> sourceTexts(const QString& folder)
{
    const QString lupdate = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
    const QString ts = folder + QStringLiteral("/gathered.ts");
    if (QProcess::execute(lupdate, {"-silent", "-locations", "none", TestPaths::source("app"),
                                    TestPaths::source("UI/Qml"), "-ts", ts})
        != 0)
        return {};
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QVector<SourceText> texts;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            texts.append({context, QString(), QString(), xml.attributes().value("numerus") == QLatin1String("yes")});
        else if (xml.name() == QLatin1String("source"))
            texts.last().source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            texts.last().disambiguation = xml.readElementText();
    }
    return texts;
}

} // namespace

class TestLanguageManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<ConfigEngine> config;
    QTemporaryDir translations;

    void startWith(const QString& stored)
    {
        env = std::make_unique<TestAppEnvironment>();
        env->writeDefaultConfig({{"Language", ""}});
        env->writeConfig(QStringLiteral("{\"Language\": \"%1\"}").arg(stored).toUtf8());
        config = std::make_unique<ConfigEngine>();
        config->setAppInfo(appInfoConstants());
    }

    QString stored() const { return config->context("Language").toString(); }

    static QStringList checkedRows(const LanguageManager& manager)
    {
        QStringList checked;
        for (const LanguageModel::LanguageInfo& info : manager.langModel()->rows())
            checked << (info.checked ? info.locale.name() : QString());
        return checked;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(writeTranslations(translations.path()));
        LanguageHandler::setTranslationsFolder(translations.path());
    }

    void cleanup()
    {
        config.reset();
        env.reset();
    }

    void firstStartFollowsTheSystemLanguage_data()
    {
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<QString>("stored");

        QTest::newRow("Chinese, China") << "zh_CN.UTF-8"
                                        << "zh_CN";
        QTest::newRow("Chinese, Hong Kong") << "zh_HK.UTF-8"
                                            << "zh_CN";
        QTest::newRow("Chinese, Taiwan") << "zh_TW.UTF-8"
                                         << "zh_CN";
        QTest::newRow("Japanese") << "ja_JP.UTF-8"
                                  << "en_US";
        QTest::newRow("Korean") << "ko_KR.UTF-8"
                                << "en_US";
        QTest::newRow("French") << "fr_FR.UTF-8"
                                << "en_US";
    }

    void firstStartFollowsTheSystemLanguage()
    {
        QFETCH(QString, systemLocale);
        QFETCH(QString, stored);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(name);
        environment.insert("LC_ALL", systemLocale);
        environment.insert("LANG", systemLocale);
        ChildProcess child;
        child.process().setProcessEnvironment(environment);
        child.start("first-start");
        QCOMPARE(child.waitForExit(), 0);
        QVERIFY2(child.output().contains("Language=" + stored), qPrintable(child.output()));
    }

    // The Hangul face is large: it is registered only once a text in Hangul
    // is about to show (the list names Korean in Hangul, and a Korean window
    // is all Hangul), and before the texts are translated. Printed: at start,
    // as the language change is announced, after.
    void hangulFaceComesWithItsTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("registered");

        QTest::newRow("English at rest") << "en_US"
                                         << "none"
                                         << "000";
        QTest::newRow("language list read") << "en_US"
                                            << "list"
                                            << "001";
        QTest::newRow("Korean chosen") << "en_US"
                                       << "korean"
                                       << "011";
        QTest::newRow("Korean stored") << "ko_KR"
                                       << "none"
                                       << "111";
    }

    void hangulFaceComesWithItsTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, step);
        QFETCH(QString, registered);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        ChildProcess child;
        child.process().setProcessEnvironment(environment);
        child.start("hangul", {stored, step});
        QCOMPARE(child.waitForExit(), 0);
        QVERIFY2(child.output().contains("Hangul=" + registered), qPrintable(child.output()));
    }

    void storedLanguageChecksItsRow()
    {
        startWith("ja_JP");
        LanguageManager manager(nullptr, config.get());

        QCOMPARE(checkedRows(manager), (QStringList {"", "", "", "ja_JP", ""}));
        QCOMPARE(manager.optLanguageIndex(), 3);
        QCOMPARE(manager.optLanguageName(), QString::fromUtf8("日本語"));
        QCOMPARE(QCoreApplication::translate("Probe", "Light"), QString::fromUtf8("ライト"));
        QCOMPARE(QLocale().name(), QStringLiteral("ja_JP"));

        QStringList names;
        QStringList codes;
        for (const LanguageModel::LanguageInfo& info : manager.langModel()->rows()) {
            names << info.lang;
            codes << info.locale.name();
            QVERIFY(info.checkable);
        }
        QCOMPARE(codes, kCodes);
        QCOMPARE(
            names,
            (QStringList {QString::fromUtf8("中文(简体)"), "English(United States)", QString::fromUtf8("中文(繁体)"),
                          QString::fromUtf8("日本語"), QString::fromUtf8("한국어")}));
    }

    // An unknown code is still applied, with no translation and no row.
    void storedUnknownLanguageChecksNoRow()
    {
        startWith("fr_FR");
        LanguageManager manager(nullptr, config.get());

        QCOMPARE(checkedRows(manager), (QStringList {"", "", "", "", ""}));
        QCOMPARE(manager.optLanguageIndex(), 0);
        QCOMPARE(manager.optLanguageName(), QString());
        QCOMPARE(manager.property("optLanguageName").toString(), QString());
        QCOMPARE(stored(), QStringLiteral("fr_FR"));
        QCOMPARE(QCoreApplication::translate("Probe", "Light"), QStringLiteral("Light"));
        QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
    }

    void outOfRangeIndexChangesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("row count") << 5;
        QTest::newRow("7") << 7;
    }

    void outOfRangeIndexChangesNothing()
    {
        QFETCH(int, index);
        startWith("ja_JP");
        LanguageManager manager(nullptr, config.get());
        QSignalSpy languageChanges(&manager, &LanguageManager::languageChange);
        QSignalSpy nameChanges(&manager, &LanguageManager::optLanguageNameChanged);

        QVERIFY(QMetaObject::invokeMethod(&manager, "setOptLanguageIndex", Q_ARG(int, index)));
        QCOMPARE(stored(), QStringLiteral("ja_JP"));
        QCOMPARE(checkedRows(manager), (QStringList {"", "", "", "ja_JP", ""}));
        QCOMPARE(languageChanges.count(), 0);
        QCOMPARE(nameChanges.count(), 0);
        QCOMPARE(QCoreApplication::translate("Probe", "Light"), QString::fromUtf8("ライト"));
    }

    void choosingALanguageTranslatesTheQmlAtOnce()
    {
        startWith("ja_JP");
        QQuickView view;
        QQmlComponent component(view.engine());
        component.setData("import QtQuick 2.15\nQtObject { property string label: qsTr(\"Light\") }",
                          QUrl("qrc:/Probe.qml"));
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY(probe);

        LanguageManager manager(&view, config.get());
        QCOMPARE(probe->property("label").toString(), QString::fromUtf8("ライト"));
        QSignalSpy languageChanges(&manager, &LanguageManager::languageChange);
        QSignalSpy nameChanges(&manager, &LanguageManager::optLanguageNameChanged);

        manager.setOptLanguageIndex(0);
        QCOMPARE(probe->property("label").toString(), QString::fromUtf8("浅色"));
        QCOMPARE(stored(), QStringLiteral("zh_CN"));
        QCOMPARE(manager.optLanguageName(), QString::fromUtf8("中文(简体)"));
        QCOMPARE(languageChanges.count(), 1);
        QCOMPARE(languageChanges.at(0).at(0).toString(), QStringLiteral("zh_CN"));
        QCOMPARE(nameChanges.count(), 1);

        // The chosen row again is applied again.
        manager.setOptLanguageIndex(0);
        QCOMPARE(languageChanges.count(), 2);

        manager.setOptLanguageIndex(1);
        QCOMPARE(probe->property("label").toString(), QStringLiteral("Light"));
        QCOMPARE(checkedRows(manager), (QStringList {"", "en_US", "", "", ""}));
    }

    // The build puts one translation file per language in the folder beside
    // the program.
    void translationsShipBesideTheProgram()
    {
        for (const QString& code : kCodes) {
            const QString file = TestPaths::bin(QStringLiteral("translations/TavixDriver_%1.qm")).arg(code);
            QTranslator translator;
            QVERIFY2(translator.load(file), qPrintable(file));
        }
    }

    // Each text of the program's sources, a new one too, has a translation
    // in every language the program ships.
    void everyTextIsTranslatedInEveryLanguage()
    {
        QTemporaryDir folder;
        const QVector<SourceText> texts = sourceTexts(folder.path());
        QVERIFY2(!texts.isEmpty(), "lupdate gathered no texts");
        for (const QString& code : kCodes) {
            QTranslator translator;
            QVERIFY(translator.load(TestPaths::bin(QStringLiteral("translations/TavixDriver_%1.qm")).arg(code)));
            QStringList missing;
            for (const SourceText& text : texts) {
                const QByteArray disambiguation = text.disambiguation.toUtf8();
                if (translator
                        .translate(qPrintable(text.context), text.source.toUtf8().constData(),
                                   disambiguation.isEmpty() ? nullptr : disambiguation.constData(), text.plural ? 1 : -1)
                        .isEmpty())
                    missing.append(text.context + QStringLiteral(": ") + text.source);
            }
            QVERIFY2(missing.isEmpty(), qPrintable(code + QStringLiteral(" lacks ") + missing.join(QStringLiteral("; "))));
        }
    }

    void shippedTranslationsTranslateTheMainView_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");

        QTest::newRow("zh_CN") << "zh_CN"
                               << "Firmware update" << QString::fromUtf8("固件更新");
        QTest::newRow("zh_TW") << "zh_TW"
                               << "Firmware update" << QString::fromUtf8("韌體更新");
        QTest::newRow("ja_JP") << "ja_JP"
                               << "Firmware update" << QString::fromUtf8("ファームウェアアップデート");
        QTest::newRow("ko_KR") << "ko_KR"
                               << "Firmware update" << QString::fromUtf8("펌웨어 업데이트");
        // English corrects the misspelt source text.
        QTest::newRow("en_US") << "en_US"
                               << "Confrim"
                               << "Confirm";
    }

    void shippedTranslationsTranslateTheMainView()
    {
        QFETCH(QString, code);
        QFETCH(QString, source);
        QFETCH(QString, translation);

        QTranslator translator;
        QVERIFY(translator.load(TestPaths::bin(QStringLiteral("translations/TavixDriver_%1.qm")).arg(code)));
        QCOMPARE(translator.translate("MainView", qPrintable(source)), translation);
    }
};

TAVIX_TEST_MAIN_WITH_CHILD(TestLanguageManager, childMain)
#include "tst_languagemanager.moc"
