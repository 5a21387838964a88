#pragma once

#include <QLoggingCategory>

// The NearLink package reader, key decryption, image loader and burner.
Q_DECLARE_LOGGING_CATEGORY(lcNearLink)
