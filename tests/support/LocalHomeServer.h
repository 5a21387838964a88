#pragma once

#include "LocalHttpServer.h"

// The server the home page reaches while one lives: a local HTTP server
// with no advertisements, and the home list shown without its settling
// waits. Tests serve further paths on it as on any local server.
class LocalHomeServer : public LocalHttpServer
{
public:
    LocalHomeServer();
    ~LocalHomeServer();
    LocalHomeServer(const LocalHomeServer&) = delete;
    LocalHomeServer& operator=(const LocalHomeServer&) = delete;
};
