#include "OverviewRows.h"

#include <QAbstractItemModel>

namespace OverviewRows {

QList<QStringList> rows(const QAbstractItemModel* model)
{
    static const QList<QByteArray> Columns {"key", "value", "state", "url"};
    const QHash<int, QByteArray> names = model->roleNames();
    QList<QStringList> all;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList fields;
        for (const QByteArray& column : Columns)
            fields << model->data(model->index(row, 0), names.key(column)).toString();
        all << fields;
    }
    return all;
}

QString value(const QAbstractItemModel* model, const QString& key)
{
    for (const QStringList& row : rows(model)) {
        if (row.first() == key)
            return row.at(1);
    }
    return QStringLiteral("(no row)");
}

} // namespace OverviewRows
