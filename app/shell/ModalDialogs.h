#pragma once

#include <QString>

// The modal dialogs that C++ opens go through here, so that tests can answer
// them instead of hanging on a dialog nobody sees. Each call blocks until the
// user answers; an empty string means the user cancelled.
class ModalDialogs
{
public:
    virtual ~ModalDialogs() = default;

    // A folder, shown as folders only, symbolic links not resolved.
    virtual QString existingFolder(const QString& title, const QString& startFolder) = 0;
    // A file to open; filter as "JSON file (*.json)".
    virtual QString openFileName(const QString& title, const QString& startFolder, const QString& filter) = 0;
    // An information box with one OK button; returns once it was closed.
    virtual void information(const QString& title, const QString& text) = 0;

    // The platform's dialogs unless a test installed others. Installing
    // nullptr restores the platform's. Not owned.
    static ModalDialogs* instance();
    static void install(ModalDialogs* dialogs);
};
