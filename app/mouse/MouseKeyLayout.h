#pragma once

#include "keyremap/KeyBoardRecords.h"
#include "shell/models/KeyModel.h"

#include <QString>
#include <QVector>

// The buttons of a mouse from its device profile's "layout": one row per
// object entry, in order, its id the entry's position in the array, its
// default function looked up by "keywords" in the key-code table. No
// profile, or one that cannot be read, gives no rows.
namespace MouseKeyLayout {

QVector<KeyModel::KeyInfo> rows(const QString& deviceName, const KeyCodeTable& keyCodes);

} // namespace MouseKeyLayout
