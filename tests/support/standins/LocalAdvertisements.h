#pragma once

#include "LocalHttpServer.h"

// For tests of the running program that do not look at advertisements: the
// home page fetches an empty list from a local server, and the home list
// does not wait before it shows. Undone when it goes.
class LocalAdvertisements
{
public:
    LocalAdvertisements();
    ~LocalAdvertisements();
    LocalAdvertisements(const LocalAdvertisements&) = delete;
    LocalAdvertisements& operator=(const LocalAdvertisements&) = delete;

    // The server, for other paths a test serves.
    LocalHttpServer& server() { return m_server; }

private:
    LocalHttpServer m_server;
};
