#include "AiAssistantManager.h"

AiAssistantManager::AiAssistantManager(QObject* parent)
    : QObject(parent)
{
}
