#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QHash>

#include <initializer_list>

// A code table of the device protocol both ways: the device code of each
// index, and the index of each code.
struct TAVIX_DEVICE_EXPORT CodeTable
{
    CodeTable(std::initializer_list<unsigned char> codeList);
    // Replaces both directions, for devices that code differently.
    void refill(std::initializer_list<unsigned char> codeList);

    QByteArray codes;
    QHash<int, int> indexes;
};
