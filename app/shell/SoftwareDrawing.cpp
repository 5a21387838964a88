#include "SoftwareDrawing.h"

#include <QDir>
#include <QList>
#include <QQuickWindow>

namespace {

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The platform as Qt will pick it: "-platform" beats QT_QPA_PLATFORM.
QByteArray platformOf(const QStringList& arguments)
{
    const int index = arguments.indexOf(QStringLiteral("-platform"));
    if (index >= 0 && index + 1 < arguments.size())
        return arguments.at(index + 1).toLocal8Bit();
    return qgetenv("QT_QPA_PLATFORM");
}

bool headless(const QByteArray& platform)
{
    return platform.startsWith("offscreen") || platform.startsWith("minimal");
}

// The variables choose() set, and only those: what the user set stays.
QList<const char*> s_set;

void setIfUnset(const char* name, const QByteArray& value)
{
    if (qEnvironmentVariableIsSet(name))
        return;
    qputenv(name, value);
    s_set.append(name);
}

} // namespace

namespace SoftwareDrawing {

bool wanted(const QStringList& arguments, const QByteArray& quickBackend, const QByteArray& platform,
            bool hasRenderNode)
{
    if (arguments.contains(Switch) || quickBackend == "software")
        return true;
    if (!quickBackend.isEmpty())
        return false;
    return headless(platform) || !hasRenderNode;
}

bool hasRenderNode(const QString& folder)
{
    return !QDir(folder).entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files).isEmpty();
}

bool choose(int argc, char** argv)
{
    const QStringList arguments = argumentList(argc, argv);
    if (!wanted(arguments, qgetenv("QT_QUICK_BACKEND"), platformOf(arguments), hasRenderNode()))
        return false;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // Without these the X11 and offscreen plugins load libGL and its driver
    // (LLVM and a thread per core with it) though nothing draws with it.
    setIfUnset("QT_XCB_GL_INTEGRATION", "none");
    setIfUnset("QT_QPA_OFFSCREEN_NO_GLX", "1");
    return true;
}

void releaseEnvironment()
{
    for (const char* name : qAsConst(s_set))
        qunsetenv(name);
    s_set.clear();
}

} // namespace SoftwareDrawing
