#pragma once

#include <QString>

// Names that become one component of a file path (a configuration, a device,
// a macro, a download, a cloud profile) pass this check first: not empty, not
// "." or "..", no separator and no control character. A name that fails must
// never reach a path.
bool isSafePathName(const QString& name);

// True when path, once made absolute and cleaned, lies strictly inside folder.
bool isInsideFolder(const QString& path, const QString& folder);
