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
    const DeviceLock lock(this);
    std::fill_n(m_dataBuf, sizeof m_dataBuf, 0);
    const int result = m_protocol ? m_protocol->getDgFWVersion(m_dataBuf) : 0;
    const QueryTexts texts {"getDgFWVersion", "获取dongle版本信息失败！", "获取dongle版本信息超时！",
                            "获取dongle版本信息成功！", "获取dongle版本信息失败！"};
    return judgeQuery(result, m_dataBuf, texts, [this] {
        return QVariantMap {
            {QStringLiteral("Version"),
             QStringLiteral("V%1.%2.%3").arg(m_dataBuf[1]).arg(m_dataBuf[2]).arg(m_dataBuf[3])}};
    });
}

bool KeyBoard::setWorkModeLightColor(unsigned char colour)
{
    const DeviceLock lock(this);
    std::fill_n(m_dataBuf, sizeof m_dataBuf, 0);
    m_dataBuf[0] = LightColorMode;
    m_dataBuf[1] = colour;
    return logged(m_protocol && m_protocol->inWorkMode(m_dataBuf, LightColorLength), "setLightColor Fail! ");
}
