#pragma once

#include <QCoreApplication>
#include <QJsonDocument>
#include <QString>
#include <QVariantMap>

// The file one exported macro lives in: {"Platform": "ORvel", "Macro": {"ID",
// "Name", "PlayType", "CycleNumber", "IgnoreDelay", "InfoList"}}, each element
// an object with all six members "Type", "KeyCode", "Action", "Delay", "X"
// and "Y". Reading checks a file fully before anything may reach a device.
class MacroFile
{
    Q_DECLARE_TR_FUNCTIONS(MacroManager)
public:
    static const QString Platform;
    static const QString Suffix;

    struct Reading
    {
        // {"Name", "PlayType", "CycleNumber", "IgnoreDelay", "InfoList"}; the
        // file's own id is not taken.
        QVariantMap macro;
        // Why the file was refused; empty when it was read.
        QString error;
    };

    // The document of one macro map as the device gives it, under name.
    static QJsonDocument document(const QVariantMap& macro, const QString& name);
    // A file's content, checked against a device whose macros take at most
    // maximumBytes bytes.
    static Reading read(const QByteArray& content, int maximumBytes);

    // The macro name as one visible file-name component: separators, control
    // characters and a leading "." become "_" ("_" for an empty name), so the
    // file stays inside the folder it is written to.
    static QString fileBaseName(const QString& macroName);
};
