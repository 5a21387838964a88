#include "TestMain.h"
#include "TestPaths.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int BuildTimeoutMs = 240000;
constexpr int RunTimeoutMs = 30000;

// A program built as TavixDriver is: its QML in a resource, compiled ahead of
// time. It prints what its QML says.
const char* const ProjectFile = R"(cmake_minimum_required(VERSION 3.16)
project(QmlProbe LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Qml)
include("@CHECKOUT@/cmake/TavixSources.cmake")
include("@CHECKOUT@/cmake/TavixResources.cmake")
tavix_add_qrc(QRC_FILES probe BASE "${CMAKE_SOURCE_DIR}/qml" FOLDERS "${CMAKE_SOURCE_DIR}/qml" QML_UNITS ProbeQml)
qt5_add_big_resources(QRC_OBJECTS ${QRC_FILES})
add_executable(probe main.cpp ${QRC_OBJECTS} $<TARGET_OBJECTS:ProbeQml>)
target_link_libraries(probe PRIVATE Qt5::Qml)
)";

const char* const MainFile = R"(#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <cstdio>
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Pages/Probe.qml")));
    QObject* probe = component.create();
    if (!probe) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    std::printf("answer: %s\n", qPrintable(probe->property("answer").toString()));
    return 0;
}
)";

QByteArray probeQml(const QByteArray& answer)
{
    return "import QtQml 2.15\nQtObject { property string answer: \"" + answer + "\" }\n";
}

} // namespace

// A QML file edited after a build runs as edited after the next build, though
// the engine takes it compiled and never looks at its source: the build
// compiles it again. A small program built from the same build functions in
// a temporary folder stands for TavixDriver.
class tst_QmlRebuild : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString& relative) const { return dir.filePath(relative); }

    bool write(const QString& relative, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // Runs a command; false, with its output in the log, when it failed.
    static bool run(const QString& program, const QStringList& arguments, int timeoutMs, QString* output = nullptr,
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool finished = process.waitForFinished(timeoutMs);
        const QString printed = QString::fromLocal8Bit(process.readAll());
        if (output)
            *output = printed;
        if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        qWarning().noquote() << program << arguments.join(' ') << "failed:" << process.errorString() << printed;
        return false;
    }

    // The compiler cache, where there is one, spares later runs the C++: it
    // sees the paths in this folder as relative ones.
    bool build() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("CCACHE_BASEDIR", dir.path());
        environment.insert("CCACHE_NOHASHDIR", "1");
        return run("cmake", {"--build", path("build")}, BuildTimeoutMs, nullptr, environment);
    }

    // What the program printed, with the engine saying what it compiled from
    // source; its disk cache is an empty one.
    QString probeOutput() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CACHE_HOME", path("cache"));
        environment.insert("QT_LOGGING_RULES", "qt.qml.diskcache.debug=true");
        QDir(path("cache")).removeRecursively();
        QString output;
        return run(path("build/probe"), {}, RunTimeoutMs, &output, environment) ? output : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(write("CMakeLists.txt", QByteArray(ProjectFile).replace("@CHECKOUT@", TestPaths::source().toUtf8())));
        QVERIFY(write("main.cpp", MainFile));
        QVERIFY(write("qml/Pages/Probe.qml", probeQml("before")));
        QStringList configure = {"-S", path(""), "-B", path("build"), "-G", "Ninja"};
        if (!QStandardPaths::findExecutable("ccache").isEmpty())
            configure << "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache";
        QVERIFY(run("cmake", configure, BuildTimeoutMs));
        QVERIFY(build());
    }

    void editedFileRunsAfterBuild()
    {
        QString output = probeOutput();
        QVERIFY2(output.contains("answer: before"), qPrintable(output));
        // Taken compiled: the engine never looked for it in its disk cache.
        QVERIFY2(!output.contains("qrc:/Pages/Probe.qml"), qPrintable(output));

        QVERIFY(write("qml/Pages/Probe.qml", probeQml("after")));
        QVERIFY(build());
        output = probeOutput();
        QVERIFY2(output.contains("answer: after"), qPrintable(output));
        QVERIFY2(!output.contains("qrc:/Pages/Probe.qml"), qPrintable(output));
    }
};

TAVIX_TEST_MAIN(tst_QmlRebuild)
#include "tst_qmlrebuild.moc"
