#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

// Fills a list model declared in QML (a ListModel that offers the functions
// appendItem, insertItem, setItem, removeItem and getItem) from C++. The
// adapter does not own the list; once the list is destroyed, or before one
// is bound, every call does nothing.
class MQmlListModel : public QObject
{
    Q_OBJECT
public:
    explicit MQmlListModel(QObject* parent = nullptr);

    MQmlListModel* setQQmlListModel(QAbstractListModel* model);

    void append(const QVariantMap& row);
    void insert(int index, const QVariantMap& row);
    void set(int index, const QVariantMap& row);
    // The row object of the QML list, or null.
    QObject* get(int index);
    void remove(int index);
    void clear();
    int count() const;

private:
    template<typename... Args>
    void call(const char* function, const Args&... args);

    QPointer<QAbstractListModel> m_model;
};
