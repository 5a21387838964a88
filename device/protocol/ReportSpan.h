#pragma once

#include "transport/Passage.h"

#include <array>

// A whole report buffer (HidReport::Size bytes) handed to a protocol
// operation. It can only be made from a buffer of that size, so no command
// reads or writes past the caller's buffer, whatever it asks of the device.
class ReportSpan
{
public:
    using Buffer = unsigned char[HidReport::Size];

    ReportSpan(Buffer& buffer)
        : m_data(buffer)
    {
    }
    ReportSpan(std::array<unsigned char, HidReport::Size>& buffer)
        : m_data(buffer.data())
    {
    }

    static constexpr int size() { return HidReport::Size; }
    unsigned char* data() const { return m_data; }
    // The operations work on the bytes as before.
    operator unsigned char*() const { return m_data; }

private:
    unsigned char* m_data;
};
