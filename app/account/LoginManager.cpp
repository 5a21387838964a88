#include "LoginManager.h"

#include "shell/AssignIfChanged.h"
#include "shell/MQuickView.h"

LoginManager::LoginManager(MQuickView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    if (m_view)
        m_view->setLoginSuccess(false);
}

void LoginManager::setLoginSuccess(bool success)
{
    if (assignIfChanged(m_loginSuccess, success))
        emit loginSuccessChanged();
}

void LoginManager::setRegisSuccess(bool success)
{
    if (assignIfChanged(m_regisSuccess, success))
        emit regisSuccessChanged();
}
