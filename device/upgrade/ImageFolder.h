#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QMap>
#include <QString>

struct ImageRule;

// The images of an unpacked firmware package, found by its family's rule.
// Only regular files count: hidden files, links and anything whose real path
// leaves the package folder are not listed, so a package cannot make an
// upgrader read a file outside it.
class TAVIX_DEVICE_EXPORT ImageFolder
{
public:
    struct Selection
    {
        // The answer's message and the log line; empty when the images were found.
        QString error;
        QString logLine;
        // "binPath" with the image folder, or the Realtek parts "app" and
        // "stack"; without "configPath".
        QMap<QString, QString> paths;
    };

    static Selection select(const QString& folder, const ImageRule& rule);
};
