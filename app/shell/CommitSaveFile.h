#pragma once

#include <QSaveFile>

// QSaveFile::commit() flushes its buffered tail without checking the result,
// so a full disk would put a truncated file in place: flush first.
inline bool commitSaveFile(QSaveFile& file)
{
    return file.flush() && file.commit();
}
