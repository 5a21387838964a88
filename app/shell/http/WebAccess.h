#pragma once

#include "WebAccessManager.h"

#include <QObject>
#include <QPointer>

#include <functional>

// The network access of one client, made for its first request and let go
// once none of its replies is left: while any network access manager lives,
// Qt polls the network configuration, and each manager keeps a thread of its
// own, which a program at rest has no use for.
class WebAccess : public QObject
{
public:
    // setUp runs on each manager made, before its first request.
    explicit WebAccess(std::function<void(WebAccessManager*)> setUp = {}, QObject* parent = nullptr);

    WebAccessManager* manager();
    // Whether a manager lives now.
    bool isOpen() const { return !m_manager.isNull(); }

private:
    std::function<void(WebAccessManager*)> m_setUp;
    QPointer<WebAccessManager> m_manager;
};
