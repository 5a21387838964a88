#pragma once

#include "ReportSpan.h"
#include "core/TavixDeviceGlobal.h"

#include <QtGlobal>

#include <initializer_list>
#include <vector>

// One request of a command: the command's template, then the payload, in a
// zero-filled 64-byte frame. A request for a command the connection lacks is
// unsupported, one that outgrew the frame is refused; neither is ever sent.
// The frame lies in a whole report buffer, as the exchanges take it.
class TAVIX_DEVICE_EXPORT CommandRequest
{
public:
    static constexpr int FrameSize = 64;

    // keep > 0 heads the request with only the first keep template bytes; a
    // shorter template cannot, and the request is refused.
    CommandRequest(const std::vector<unsigned char>* bytes, const char* operation, int keep = 0);

    bool supported() const { return m_supported; }
    bool fits() const { return m_supported && !m_refused; }
    const char* operation() const { return m_operation; }

    CommandRequest& add(std::initializer_list<unsigned char> bytes);
    CommandRequest& add(const unsigned char* bytes, int count);
    CommandRequest& fill(unsigned char byte, int count);
    CommandRequest& addLittleEndian16(quint16 value);
    CommandRequest& addLittleEndian32(quint32 value);
    CommandRequest& addBigEndian32(quint32 value);
    // Sends this many bytes, whatever the payload took.
    CommandRequest& padTo(int length);
    // For a request its payload makes unfit to send.
    void refuse() { m_refused = true; }

    ReportSpan frame() { return m_frame; }
    const unsigned char* frame() const { return m_frame; }
    int length() const { return m_length; }

private:
    bool reserve(int count);

    unsigned char m_frame[HidReport::Size] = {};
    int m_length = 0;
    bool m_supported = false;
    bool m_refused = false;
    const char* m_operation;
};
