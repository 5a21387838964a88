#include "ListenHandler.h"

#include "KbtestHook.h"

namespace {

bool s_enableLock = false;

} // namespace

ListenHandler::ListenHandler(QObject* parent)
    : QObject(parent)
{
    connect(KbtestHook::instance(), &KbtestHook::keyEvent, this, &ListenHandler::keyToggleEvent, Qt::DirectConnection);
}

ListenHandler::~ListenHandler()
{
    stopListener();
}

void ListenHandler::startListener()
{
    KbtestHook::instance()->installHook();
}

void ListenHandler::stopListener()
{
    KbtestHook::instance()->unInstallHook();
}

bool ListenHandler::enableLock() const
{
    return s_enableLock;
}

void ListenHandler::setEnableLock(bool enabled)
{
    s_enableLock = enabled;
}
