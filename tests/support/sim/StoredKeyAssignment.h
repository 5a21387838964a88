#pragma once

#include <QVariantMap>

// The assignment of key keyId on layer layout that the current configuration
// translator has stored, as it reads it back; empty when it holds none.
QVariantMap storedKeyAssignment(int keyId, int layout);
