#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whether the window draws with Qt Quick's software renderer, decided before
// the application object exists: by then the platform plugin has chosen
// whether to load its OpenGL integration, and with it the GL driver.
namespace SoftwareDrawing {

// The command-line switch that asks for software drawing.
inline const QString Switch = QStringLiteral("--software");
// Where the kernel lists the render nodes of the machine's GPUs.
inline const QString RenderNodeFolder = QStringLiteral("/dev/dri");

// Software when asked for (the switch, or QT_QUICK_BACKEND=software), on a
// platform without a display, or where OpenGL would draw in software anyway
// (no GPU render node). Another Qt Quick backend the user names is kept.
bool wanted(const QStringList& arguments, const QByteArray& quickBackend, const QByteArray& platform,
            bool hasRenderNode);

// Whether the folder lists a render node ("renderD128" and the like).
bool hasRenderNode(const QString& folder = RenderNodeFolder);

// Decides from the arguments, the environment and the machine; when the
// answer is software, selects the software scene graph and keeps the
// platform plugins' OpenGL integration unloaded. Returns the answer.
bool choose(int argc, char** argv);

// Takes back the variables choose() set, once the platform has read them
// (with the first window): programs this one starts (a browser among them)
// keep their GL.
void releaseEnvironment();

} // namespace SoftwareDrawing
