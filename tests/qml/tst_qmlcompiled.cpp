#include "LogCapture.h"
#include "TestMain.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

// The engine looks for a file it has to compile from source in its disk
// cache first, and says so in this category; a file that comes compiled
// with the program never gets there.
const QString DiskCacheCategory = QStringLiteral("qt.qml.diskcache");

// The files the engine compiled, or took from its disk cache, while load ran.
QStringList notPrecompiled(const std::function<void(QQmlEngine&)>& load)
{
    LogCapture log(LogCapture::Quiet);
    {
        QQmlEngine engine;
        load(engine);
    }
    static const QRegularExpression url(QStringLiteral("^Error loading \"([^\"]+)\""));
    QStringList files;
    for (const QString& text : log.texts(QtDebugMsg, DiskCacheCategory)) {
        const QRegularExpressionMatch match = url.match(text);
        if (match.hasMatch())
            files << match.captured(1);
    }
    return files;
}

bool write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// Every QML and JavaScript file of the program's resources comes compiled
// with the program, so no page is compiled from source when it first opens.
class tst_QmlCompiled : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(DiskCacheCategory + QStringLiteral(".debug=true"));
        // What an earlier run left there would be taken without a word.
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/qmlcache"))
            .removeRecursively();
    }

    // What the check below relies on: files the program does not hold
    // compiled are named.
    void sourceFilesAreNamed()
    {
        QTemporaryDir dir;
        QVERIFY(write(dir.filePath("Probe.qml"), "import QtQml 2.15\nimport \"probe.js\" as Probe\nQtObject {}\n"));
        QVERIFY(write(dir.filePath("probe.js"), "function answer() { return 42; }\n"));
        const QUrl probe = QUrl::fromLocalFile(dir.filePath("Probe.qml"));
        const QStringList named = notPrecompiled([&](QQmlEngine& engine) {
            QQmlComponent component(&engine, probe);
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        });
        QCOMPARE(named, QStringList({probe.toString(), QUrl::fromLocalFile(dir.filePath("probe.js")).toString()}));
    }

    void everyResourceFileIsPrecompiled()
    {
        QStringList documents;
        QByteArray scripts = "import QtQml 2.15\n";
        int scriptCount = 0;
        QDirIterator it(QStringLiteral(":/"), {"*.qml", "*.js", "*.mjs"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString url = QStringLiteral("qrc") + it.next();
            if (url.endsWith(QLatin1String(".qml")))
                documents << url;
            else
                scripts += "import \"" + url.toUtf8() + "\" as Script" + QByteArray::number(++scriptCount) + "\n";
        }
        QVERIFY(documents.contains(QStringLiteral("qrc:/MainView.qml")));
        scripts += "QtObject {}\n";

        QTemporaryDir dir;
        const QStringList named = notPrecompiled([&](QQmlEngine& engine) {
            for (const QString& url : documents)
                QQmlComponent(&engine, QUrl(url));
            QQmlComponent component(&engine);
            component.setData(scripts, QUrl::fromLocalFile(dir.filePath("Scripts.qml")));
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        });
        const QStringList fromSource = named.filter(QRegularExpression(QStringLiteral("^qrc:")));
        QVERIFY2(fromSource.isEmpty(), qPrintable(QStringLiteral("Not precompiled: ") + fromSource.join(", ")));
    }
};

TAVIX_TEST_MAIN(tst_QmlCompiled)
#include "tst_qmlcompiled.moc"
