#pragma once

#include <QList>
#include <QStringList>

class QAbstractItemModel;

// The rows of an overview list as the QML reads them: key, value, state and
// url of each.
namespace OverviewRows {

QList<QStringList> rows(const QAbstractItemModel* model);
// The value of the row with this key; "(no row)" when none has it.
QString value(const QAbstractItemModel* model, const QString& key);

} // namespace OverviewRows
