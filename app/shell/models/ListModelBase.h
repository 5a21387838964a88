#pragma once

#include <QAbstractListModel>

// What every list model of the pages shares beyond QAbstractListModel: the
// one form in which it reports bad input from the QML or a manager.
class ListModelBase : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // "[ERROR]<Class>::<operation>() Invalid index: <index>" at debug level.
    void logInvalidIndex(const char* operation, int index) const;
    // "[ERROR]<Class>::<operation>() Invalid role name: <role>" at debug level.
    void logInvalidRole(const char* operation, int role) const;

private:
    void logInvalid(const char* operation, const char* what, int value) const;
};
