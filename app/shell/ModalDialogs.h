#pragma once

#include <QString>

#include <functional>

class QObject;

// The modal dialogs that C++ opens go through here, so that tests can answer
// them instead of hanging on a dialog nobody sees. A file dialog blocks until
// the user answers; an empty string means the user cancelled. A notice is
// the main window's own and does not block.
class ModalDialogs
{
public:
    virtual ~ModalDialogs() = default;

    // A folder, shown as folders only, symbolic links not resolved.
    virtual QString existingFolder(const QString& title, const QString& startFolder) = 0;
    // A file to open; filter as "JSON file (*.json)".
    virtual QString openFileName(const QString& title, const QString& startFolder, const QString& filter) = 0;
    // A notice with one button, drawn by the main window (WindowNotices).
    // Returns at once; then runs once the user closed it, unless context is
    // gone by then.
    virtual void information(const QString& title, const QString& text, QObject* context = nullptr,
                             const std::function<void()>& then = {}) = 0;
    // A question with a confirming and a cancelling button, drawn the same
    // way. Returns at once; then(true) runs once the user confirmed,
    // then(false) once they cancelled or dismissed it, unless context is
    // gone by then.
    virtual void question(const QString& title, const QString& text, QObject* context,
                          const std::function<void(bool confirmed)>& then) = 0;

    // The platform's dialogs unless a test installed others. Installing
    // nullptr restores the platform's. Not owned.
    static ModalDialogs* instance();
    static void install(ModalDialogs* dialogs);
};
