#pragma once

#include "ListModelBase.h"

#include <QStringList>
#include <QVector>

#include <functional>

// One role of a list model: the name under which the QML delegates read it,
// and how it reads and writes the row record. A role without a reader answers
// nothing; a role without a writer cannot be set through setData.
template<typename Record>
struct RoleField
{
    const char* name;
    QVariant (*read)(const Record&);
    void (*write)(Record&, const QVariant&);
};

// The roles of a model in number order, from the model's first role up.
template<typename Record>
using RoleTable = QVector<RoleField<Record>>;

namespace RoleFieldDetail {

template<typename>
struct MemberOf;

template<typename R, typename T>
struct MemberOf<T R::*>
{
    using Record = R;
};

template<auto Member>
using RecordOf = typename MemberOf<decltype(Member)>::Record;

// setData converts a value by the field's type.
inline void assign(int& field, const QVariant& value)
{
    field = value.toInt();
}
inline void assign(bool& field, const QVariant& value)
{
    field = value.toBool();
}
inline void assign(QString& field, const QVariant& value)
{
    field = value.toString();
}
inline void assign(QStringList& field, const QVariant& value)
{
    field = value.toStringList();
}

template<auto Member>
QVariant read(const RecordOf<Member>& record)
{
    return QVariant::fromValue(record.*Member);
}

template<auto Member>
void write(RecordOf<Member>& record, const QVariant& value)
{
    assign(record.*Member, value);
}

} // namespace RoleFieldDetail

// A role that reads and writes one field: field<&Row::name>("name").
template<auto Member>
RoleField<RoleFieldDetail::RecordOf<Member>> field(const char* name)
{
    return {name, &RoleFieldDetail::read<Member>, &RoleFieldDetail::write<Member>};
}

// A role that reads one field and cannot be set.
template<auto Member>
RoleField<RoleFieldDetail::RecordOf<Member>> readOnlyField(const char* name)
{
    return {name, &RoleFieldDetail::read<Member>, nullptr};
}

// A role that is named to the QML but answers nothing.
template<typename Record>
RoleField<Record> namedRoleOnly(const char* name)
{
    return {name, nullptr, nullptr};
}

// The shared body of the list models: one container of plain row records in
// display order, a role table, and the row operations with the notifications
// that views rely on (single rows inserted or removed, a reset for the whole
// list, dataChanged for fields).
template<typename Record>
class RecordListModel : public ListModelBase
{
public:
    enum class Edit {
        None,       // no setData: the base class refuses every call
        Always,     // every accepted call stores and notifies
        WhenChanged // a value equal to the stored one is refused
    };

    struct Rules
    {
        int firstRole;      // 0, or Qt::UserRole + 1
        bool logsBadAccess; // data and setData write the "[ERROR]" line
        Edit edit;
    };

    static constexpr int RolesFromZero = 0;
    static constexpr int RolesFromUser = Qt::UserRole + 1;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows.size();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!isRowIndex(index)) {
            if (m_rules.logsBadAccess)
                logInvalidIndex("data", index.row());
            return {};
        }
        const RoleField<Record>* field = roleField(role);
        if (!field || !field->read) {
            if (m_rules.logsBadAccess)
                logInvalidRole("data", role);
            return {};
        }
        return field->read(m_rows.at(index.row()));
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (m_rules.edit == Edit::None)
            return QAbstractListModel::setData(index, value, role);
        if (!isRowIndex(index)) {
            if (m_rules.logsBadAccess)
                logInvalidIndex("setData", index.row());
            return false;
        }
        const RoleField<Record>* field = roleField(role);
        if (!field || !field->write) {
            if (m_rules.logsBadAccess)
                logInvalidRole("setData", role);
            return false;
        }
        Record& record = m_rows[index.row()];
        if (m_rules.edit == Edit::WhenChanged && field->read && field->read(record) == value)
            return false;
        field->write(record, value);
        emit dataChanged(index, index, {role});
        return true;
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int i = 0; i < m_roles.size(); ++i)
            names.insert(m_rules.firstRole + i, m_roles.at(i).name);
        return names;
    }

protected:
    using WhileOpen = std::function<void()>;

    RecordListModel(const RoleTable<Record>& roles, Rules rules, QObject* parent)
        : ListModelBase(parent)
        , m_roles(roles)
        , m_rules(rules)
    {
    }

    bool isRow(int row) const { return row >= 0 && row < m_rows.size(); }
    const QVector<Record>& rows() const { return m_rows; }
    // Changes made through this reference reach no view.
    QVector<Record>& rowsInPlace() { return m_rows; }

    template<typename Predicate>
    int firstRowWhere(Predicate matches) const
    {
        for (int row = 0; row < m_rows.size(); ++row) {
            if (matches(m_rows.at(row)))
                return row;
        }
        return -1;
    }

    // whileOpen runs after the container changed and before views hear of it.
    void insertRowAt(int row, const Record& record, const WhileOpen& whileOpen = {})
    {
        beginInsertRows(QModelIndex(), row, row);
        m_rows.insert(row, record);
        if (whileOpen)
            whileOpen();
        endInsertRows();
    }

    void appendRow(const Record& record, const WhileOpen& whileOpen = {})
    {
        insertRowAt(m_rows.size(), record, whileOpen);
    }

    bool removeRowAt(int row, const WhileOpen& whileOpen = {})
    {
        if (!isRow(row))
            return false;
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.remove(row);
        if (whileOpen)
            whileOpen();
        endRemoveRows();
        return true;
    }

    // For changes that views are told of as a reset.
    template<typename Change>
    void changeUnderReset(Change change)
    {
        beginResetModel();
        change(m_rows);
        endResetModel();
    }

    void resetRows(const QVector<Record>& records)
    {
        changeUnderReset([&](QVector<Record>& rows) { rows = records; });
    }

    enum class ClearNotice { Reset, RowRemoval };

    // An empty model sends nothing: there is nothing for a view to drop.
    bool clearRows(ClearNotice notice, const WhileOpen& whileOpen = {})
    {
        if (m_rows.isEmpty())
            return false;
        if (notice == ClearNotice::Reset)
            beginResetModel();
        else
            beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
        m_rows.clear();
        if (whileOpen)
            whileOpen();
        if (notice == ClearNotice::Reset)
            endResetModel();
        else
            endRemoveRows();
        return true;
    }

    // setData by row number; a row that does not exist changes nothing.
    bool setRowData(int row, const QVariant& value, int role)
    {
        return isRow(row) && setData(index(row, 0), value, role);
    }

    void notifyChanged(int row, const QVector<int>& roles)
    {
        const QModelIndex changed = index(row, 0);
        emit dataChanged(changed, changed, roles);
    }

    const RoleField<Record>* roleField(int role) const
    {
        const int position = role - m_rules.firstRole;
        if (position < 0 || position >= m_roles.size())
            return nullptr;
        return &m_roles.at(position);
    }

    bool isRowIndex(const QModelIndex& index) const
    {
        return index.isValid() && index.model() == this && index.column() == 0 && isRow(index.row());
    }

private:
    const RoleTable<Record>& m_roles;
    const Rules m_rules;
    QVector<Record> m_rows;
};
