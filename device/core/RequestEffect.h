#pragma once

#include <QStringList>

// What a request does to the device it is made for. Whoever asks (a page, a
// whole-profile run, a close, the device's own switch, an upgrade or a
// pairing) states it, and the request runner keeps a whole-profile run whole
// by it. There is no default: every request says what it does.
class RequestEffect
{
public:
    enum class Kind { Read, Change, Switch, Close, TakeOver };

    // A read of the device itself (its identity, capabilities, versions,
    // battery, which configuration it is in): its answer stands wherever
    // the device moves meanwhile.
    static RequestEffect readDevice() { return {Kind::Read, {}, false, false}; }
    // A read of what a configuration holds: its answer is taken only while
    // the device is still where the read began, and read again otherwise
    // (answerStands).
    static RequestEffect readConfiguration()
    {
        RequestEffect effect = readDevice();
        effect.m_ofConfiguration = true;
        return effect;
    }
    // A change of the parts named: none for a setting no profile holds.
    static RequestEffect change(QStringList parts) { return {Kind::Change, std::move(parts), false, false}; }
    // A change whose parts nobody can name.
    static RequestEffect changeEvery() { return {Kind::Change, {}, true, false}; }
    // A switch of the configuration (profile) the device uses.
    static RequestEffect switchConfiguration() { return {Kind::Switch, {}, true, false}; }
    // A switch the device made on its own and reports: nothing is asked of
    // it, and nothing can wait for it.
    static RequestEffect deviceSwitched() { return {Kind::Switch, {}, true, true}; }
    // A read of what the device's own switch brought (the name of the
    // configuration switched to): its next switch makes it stale, and the
    // read of that switch takes its place.
    static RequestEffect readAfterSwitch()
    {
        RequestEffect effect = readUntilSwitch();
        effect.m_replacesAfterSwitch = true;
        return effect;
    }
    // A read of the configuration the device is in (the name a list shows):
    // the device's next switch makes it stale as well, but it takes no read
    // after a switch's place, which carries the switch's notice.
    static RequestEffect readUntilSwitch()
    {
        RequestEffect effect = readDevice();
        effect.m_afterSwitch = true;
        return effect;
    }
    // A read of which configuration the device is in, after a switch it
    // reported crossed one the program made: one waits per device, however
    // many such reports come.
    static RequestEffect settleConfiguration()
    {
        RequestEffect effect = readDevice();
        effect.m_settles = true;
        return effect;
    }
    static RequestEffect close() { return {Kind::Close, {}, false, false}; }
    // Work that has the device to itself for a while (an upgrade, a pairing
    // through its receiver): it waits for a profile run on the device, and
    // holds runs off while it lasts.
    static RequestEffect takeOver() { return {Kind::TakeOver, {}, true, false}; }

    Kind kind() const { return m_kind; }
    bool isRead() const { return m_kind == Kind::Read; }
    bool byDevice() const { return m_byDevice; }
    bool isDeviceSwitch() const { return m_kind == Kind::Switch && m_byDevice; }
    bool afterSwitch() const { return m_afterSwitch; }
    bool replacesAfterSwitch() const { return m_replacesAfterSwitch; }
    bool settles() const { return m_settles; }
    bool ofConfiguration() const { return m_ofConfiguration; }
    // The one rule for a read's answer: entryAtStart is the device's entry
    // count as the read began, entryNow its count as the answer arrives.
    bool answerStands(quint64 entryAtStart, quint64 entryNow) const
    {
        return !m_ofConfiguration || entryAtStart == entryNow;
    }
    // Whether a profile read must read part again once this was served.
    bool touches(const QString& part) const { return m_everyPart || m_parts.contains(part); }
    bool touchesAny() const { return m_everyPart || !m_parts.isEmpty(); }
    const QStringList& parts() const { return m_parts; }

private:
    RequestEffect(Kind kind, QStringList parts, bool everyPart, bool byDevice)
        : m_kind(kind)
        , m_parts(std::move(parts))
        , m_everyPart(everyPart)
        , m_byDevice(byDevice)
    {
    }

    Kind m_kind;
    // A change: the profile parts it touches, by the keys a whole profile
    // holds them under, or every part.
    QStringList m_parts;
    bool m_everyPart;
    bool m_byDevice;
    bool m_afterSwitch = false;
    bool m_replacesAfterSwitch = false;
    bool m_settles = false;
    bool m_ofConfiguration = false;
};
