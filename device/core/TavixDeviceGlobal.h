#pragma once

#include <QtGlobal>

#if defined(TAVIX_DEVICE_LIBRARY)
#define TAVIX_DEVICE_EXPORT Q_DECL_EXPORT
#else
#define TAVIX_DEVICE_EXPORT Q_DECL_IMPORT
#endif
