#include "HookMouseMove.h"

HookMouseMove::HookMouseMove(QObject* parent)
    : QObject(parent)
{
}

void HookMouseMove::installHook()
{
}

void HookMouseMove::unInstallHook()
{
}
