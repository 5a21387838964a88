#include "MQmlListModel.h"

// The QML functions take untyped parameters, so every argument goes as a
// QVariant; what they return is of no use here.
template<typename... Args>
void MQmlListModel::call(const char* function, const Args&... args)
{
    if (m_model)
        QMetaObject::invokeMethod(m_model, function, Q_ARG(QVariant, QVariant(args))...);
}

MQmlListModel::MQmlListModel(QObject* parent)
    : QObject(parent)
{
}

MQmlListModel* MQmlListModel::setQQmlListModel(QAbstractListModel* model)
{
    m_model = model;
    return this;
}

void MQmlListModel::append(const QVariantMap& row)
{
    call("appendItem", row);
}

void MQmlListModel::insert(int index, const QVariantMap& row)
{
    call("insertItem", index, row);
}

void MQmlListModel::set(int index, const QVariantMap& row)
{
    call("setItem", index, row);
}

QObject* MQmlListModel::get(int index)
{
    QVariant item;
    if (!m_model
        || !QMetaObject::invokeMethod(m_model, "getItem", Q_RETURN_ARG(QVariant, item), Q_ARG(QVariant, index)))
        return nullptr;
    return item.value<QObject*>();
}

void MQmlListModel::remove(int index)
{
    call("removeItem", index);
}

void MQmlListModel::clear()
{
    if (m_model)
        QMetaObject::invokeMethod(m_model, "clear");
}

int MQmlListModel::count() const
{
    return m_model ? m_model->rowCount(QModelIndex()) : 0;
}
