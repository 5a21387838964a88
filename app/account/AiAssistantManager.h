#pragma once

#include <QObject>

// The assistant launcher ("ai_assistant_manager"), owned by the device list.
class AiAssistantManager : public QObject
{
    Q_OBJECT
public:
    explicit AiAssistantManager(QObject* parent = nullptr);
};
