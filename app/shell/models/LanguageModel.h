#pragma once

#include "RecordListModel.h"

#include <QLocale>

namespace ModelRows {
// One user-interface language.
struct LanguageInfo
{
    bool checkable = true;
    QString lang;         // the name shown to the user
    bool checked = false; // the chosen language
    QLocale locale;
};
} // namespace ModelRows

// The languages the software-settings page offers; the language manager
// fills it and moves the check mark by replacing rows.
class LanguageModel : public RecordListModel<ModelRows::LanguageInfo>
{
    Q_OBJECT
public:
    using LanguageInfo = ModelRows::LanguageInfo;

    explicit LanguageModel(QObject* parent = nullptr);

    // The language manager reads rows by position.
    using RecordListModel::rows;

    // Rows hang off the root only.
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override
    {
        return !parent.isValid() && rowCount() > 0;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void insert(int pos, const LanguageInfo& info);
    void insert(int pos, bool checkable, const QString& lang, bool checked, const QLocale& locale);
    void remove(int pos) { removeRowAt(pos); }
    // Announced as a reset, not as an inserted row.
    void append(const LanguageInfo& info);
    void append(bool checkable, const QString& lang, bool checked, const QLocale& locale);
    // Removal then insertion at pos; pos equal to the row count appends.
    void replace(int pos, const LanguageInfo& info);

private:
    QStringList m_headers;
};
