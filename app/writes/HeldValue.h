#pragma once

// Write policy: the value shows at once; once every write on its way is
// answered, the page shows what the device holds.
//
// A setting a page shows at once and writes on the device's worker, whose
// writes are answered in the order they were asked. It keeps what the device
// holds: the value shown before the first write on its way, then each value
// the device took. Once the last write on its way is answered, the page
// shows held(): the last value written, or after a refusal the one the
// device kept. Several quick edits end on the last one taken.
template<typename T>
class HeldValue
{
public:
    // Before a write of a new value is shown; shown is the value on the page.
    void asking(const T& shown)
    {
        if (m_onTheirWay++ == 0)
            m_held = shown;
    }
    // The answer of the oldest write on its way; true when it was the last,
    // so that the page shows held() now.
    bool answered(bool written, const T& value)
    {
        if (written)
            m_held = value;
        return --m_onTheirWay == 0;
    }
    const T& held() const { return m_held; }
    bool writing() const { return m_onTheirWay > 0; }

private:
    T m_held {};
    int m_onTheirWay = 0;
};
