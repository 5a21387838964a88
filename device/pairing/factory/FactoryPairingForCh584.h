#pragma once

#include "FactoryPairingFor54.h"

// The production-line writer of CH584-based products: the nRF54 writer's
// run and steps, with two model lists of its own.
class TAVIX_DEVICE_EXPORT FactoryPairingForCh584 : public FactoryPairingFor54
{
public:
    explicit FactoryPairingForCh584(QObject* parent = nullptr);

    // Catalogue rows of chip type 15 that are mice (device type 1), and
    // keyboards (0), in ascending name order.
    QStringList extractCh584MosueModels() const;
    QStringList extractCh584KeyboardModels() const;
};
