#include "ListModelBase.h"

#include <QDebug>

void ListModelBase::logInvalidIndex(const char* operation, int index) const
{
    logInvalid(operation, "Invalid index: ", index);
}

void ListModelBase::logInvalidRole(const char* operation, int role) const
{
    logInvalid(operation, "Invalid role name: ", role);
}

void ListModelBase::logInvalid(const char* operation, const char* what, int value) const
{
    qDebug().noquote().nospace() << "[ERROR]" << metaObject()->className() << "::" << operation << "() " << what
                                 << value;
}
