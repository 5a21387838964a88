#include "LocalAdvertisements.h"

#include "devices/HomeAdvertisements.h"
#include "devices/HomeListTiming.h"

LocalAdvertisements::LocalAdvertisements()
{
    HomeListTiming::setForTest({0, 0, 0});
    m_server.on(QStringLiteral("/v1/ads/openApi/list"),
                LocalHttpServer::Response::json(200, "{\"code\": 0, \"data\": []}"));
    HomeAdvertisements::setServerForTests(m_server.baseUrl());
}

LocalAdvertisements::~LocalAdvertisements()
{
    HomeAdvertisements::setServerForTests({});
}
