#include "LanguageModel.h"

namespace {

using LanguageInfo = LanguageModel::LanguageInfo;

const RoleTable<LanguageInfo>& languageRoles()
{
    static const RoleTable<LanguageInfo> roles = {
        field<&LanguageInfo::checkable>("_checkable"),
        field<&LanguageInfo::lang>("_lang"),
        field<&LanguageInfo::checked>("_checked"),
    };
    return roles;
}

} // namespace

LanguageModel::LanguageModel(QObject* parent)
    : RecordListModel(languageRoles(), {RolesFromZero, false, Edit::WhenChanged}, parent)
{
}

QVariant LanguageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0 || section >= m_headers.size())
        return {};
    return m_headers.at(section);
}

bool LanguageModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (section < 0 || section >= m_headers.size() || headerData(section, orientation, role) == value)
        return false;
    m_headers[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool LanguageModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row > rowCount())
        return false;
    beginInsertRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        rowsInPlace().insert(row + i, LanguageInfo {true, QString(), false, QLocale(QString())});
    endInsertRows();
    return true;
}

bool LanguageModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row + count > rowCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    rowsInPlace().remove(row, count);
    endRemoveRows();
    return true;
}

Qt::ItemFlags LanguageModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractItemModel::flags(index) | Qt::ItemIsEditable;
}

void LanguageModel::insert(int pos, const LanguageInfo& info)
{
    if (pos >= 0 && pos <= rowCount())
        insertRowAt(pos, info);
}

void LanguageModel::insert(int pos, bool checkable, const QString& lang, bool checked, const QLocale& locale)
{
    insert(pos, {checkable, lang, checked, locale});
}

void LanguageModel::append(const LanguageInfo& info)
{
    changeUnderReset([&](QVector<LanguageInfo>& languages) { languages.append(info); });
}

void LanguageModel::append(bool checkable, const QString& lang, bool checked, const QLocale& locale)
{
    append({checkable, lang, checked, locale});
}

void LanguageModel::replace(int pos, const LanguageInfo& info)
{
    if (pos < 0 || pos > rowCount())
        return;
    remove(pos);
    insert(pos, info);
}
