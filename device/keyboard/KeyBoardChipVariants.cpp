// KeyBoard: the operations that some chip variants take in place of the
// keyboard's own.

#include "KeyBoard.h"

#include "core/QueryReply.h"

#include <algorithm>

namespace {

// The work-mode request that sets the light colour: [0x87][colour].
constexpr unsigned char LightColorMode = 0x87;
constexpr unsigned char LightColorLength = 2;

} // namespace

QVariantMap KeyBoard::getDgVersionBytes()
{
    return readReceiverVersion([](const unsigned char* reply) { return versionText({reply[1], reply[2], reply[3]}); });
}

bool KeyBoard::setWorkModeLightColor(unsigned char colour)
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    m_dataBuf[0] = LightColorMode;
    m_dataBuf[1] = colour;
    return logged(m_protocol && m_protocol->inWorkMode(m_dataBuf, LightColorLength), "setLightColor Fail! ");
}
