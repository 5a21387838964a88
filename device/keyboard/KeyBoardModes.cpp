// KeyBoard: the admin, calibration and demo modes of magnetic-switch
// keyboards, each one protocol command. Closing the device leaves calibration
// and demo mode while their flags are set.

#include "KeyBoard.h"

#include <algorithm>

namespace {

// Calibration mode byte.
constexpr int FullCalibrationType = 1;
constexpr unsigned char FullCalibrationBit = 0x04;
constexpr unsigned char SecondBit = 0x02;
constexpr unsigned char ThirdBit = 0x01;

// Key mask: six groups of three bytes, each holding 22 key slots in its low
// 22 bits.
constexpr int KeysPerGroup = 22;
constexpr int UnusedBitsPerGroup = 2;
constexpr int MaskKeySlots = 132;

// ATI calibration chip selectors "U1"-"U8", one byte each.
constexpr int AtiChips = 8;

} // namespace

void KeyBoard::setBitsFromQSet(QSet<int>& keySlots, unsigned char* mask)
{
    std::fill_n(mask, KeyMaskSize, 0);
    for (int slot : qAsConst(keySlots)) {
        if (slot < 0 || slot >= MaskKeySlots)
            continue;
        const int bit = slot + UnusedBitsPerGroup * (slot / KeysPerGroup);
        mask[bit / 8] |= static_cast<unsigned char>(1u << (bit % 8));
    }
}

bool KeyBoard::inAdminConfigMode()
{
    return logged(forward(&BaseProtocol::inAdminConfigMode), "Failed to call inAdminConfigMode()", LogTail::None);
}

bool KeyBoard::exitAdminConfigMode()
{
    return logged(forward(&BaseProtocol::exitAdminConfigMode), "Failed to call exitAdminConfigMode()", LogTail::None);
}

bool KeyBoard::inCalibration(int type, bool second, bool third)
{
    const unsigned char mode =
        (type == FullCalibrationType ? FullCalibrationBit : 0) | (second ? SecondBit : 0) | (third ? ThirdBit : 0);
    const DeviceLock lock(this);
    m_calibrationMode = logged(forward(&BaseProtocol::inCalibration, mode), "inCalibration Fail! ");
    return m_calibrationMode;
}

bool KeyBoard::exitCalibration()
{
    const DeviceLock lock(this);
    m_calibrationMode = !logged(forward(&BaseProtocol::exitCalibration), "exitCalibration Fail! ");
    return !m_calibrationMode;
}

bool KeyBoard::inMaxDeltaCalib()
{
    return logged(forward(&BaseProtocol::inMaxDeltaCalib), "inMaxDeltaCalib Fail! ");
}

// The mask and the selectors go to the protocol in whole report buffers.
bool KeyBoard::saveMaxDeltaCalib(QSet<int> keySlots)
{
    unsigned char mask[HidReport::Size] = {};
    setBitsFromQSet(keySlots, mask);
    const DeviceLock lock(this);
    return logged(m_protocol && m_protocol->saveMaxDeltaCalib(mask, KeyMaskSize), "saveMaxDeltaCalib Fail! ");
}

bool KeyBoard::inAtiCalib(QVariantMap chips)
{
    unsigned char selectors[HidReport::Size] = {};
    for (int chip = 0; chip < AtiChips; ++chip)
        selectors[chip] = static_cast<unsigned char>(chips.value(QStringLiteral("U%1").arg(chip + 1)).toInt());
    const DeviceLock lock(this);
    return logged(m_protocol && m_protocol->inAtiCalib(selectors, AtiChips), "inAtiCalib Fail! ");
}

bool KeyBoard::saveAtiCalib(QSet<int> keySlots)
{
    unsigned char mask[HidReport::Size] = {};
    setBitsFromQSet(keySlots, mask);
    const DeviceLock lock(this);
    return logged(m_protocol && m_protocol->saveAtiCalib(mask, KeyMaskSize), "saveAtiCalib Fail! ");
}

bool KeyBoard::inDemoMode()
{
    const DeviceLock lock(this);
    m_demoMode = logged(forward(&BaseProtocol::inDemoMode), "inDemoMode Fail! ");
    return m_demoMode;
}

bool KeyBoard::exitDemoMode()
{
    const DeviceLock lock(this);
    m_demoMode = !logged(forward(&BaseProtocol::exitDemoMode), "exitDemoMode Fail! ");
    return !m_demoMode;
}
