#pragma once

#include <QString>

#include <memory>

class QtSingleApplication;
class QWindow;
class ViewHandler;

// The program's start: what main does once it knows it is the only
// instance, in pieces that can be run on their own.
namespace StartUp {

// What a second start sends the running instance.
inline const QString ShowFirstWindowMessage = QStringLiteral("Show first window.");
constexpr int SecondStartTimeoutMs = 5000;
inline const QString MainViewSource = QStringLiteral("qrc:/MainView.qml");
// The face of texts that name none.
inline const QString ProgramFontFile = QStringLiteral(":/Font/Inter-Regular.otf");
// How long an idle pooled thread stays.
constexpr int PooledThreadExpiryMs = 2000;

// Whether an argument asks for a hidden start. Only the arguments count: a
// program path that happens to contain the word must not hide the window.
bool startHidden(int argc, char** argv);

// Creates the main view, shows it (or hides it again when the settings or
// the arguments say so), makes it the window a second start activates, and
// keeps its scale in step with the logical DPI of its screen. Texts that
// name no face show the program's regular one.
std::unique_ptr<ViewHandler> openMainWindow(QtSingleApplication& app, bool hidden);

// Scales the view by its screen's logical DPI / 72, now and at every change
// of that DPI or of the screen the view is on.
void followScreenDpi(ViewHandler* view);

// A second start's message brings back a window that is minimised or
// hidden; a visible window stays as it is.
void showOnSecondStart(QWindow* window, const QString& message);

// The main view while it exists.
QWindow* mainWindow();

// A click on the program's icon while the program runs (the tray icon on
// Linux): shows, raises and activates the main window when no window of the
// program is visible. Always handled.
bool handleReopen(bool hasVisibleWindows);

} // namespace StartUp
