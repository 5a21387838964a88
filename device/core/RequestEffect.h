#pragma once

#include <QStringList>

// What a request does to the device it is made for. Whoever asks (a page, a
// whole-profile run, a close, the device's own switch) states it, and the
// request runner keeps a whole-profile run whole by it.
struct RequestEffect
{
    enum class Kind { Read, Change, Switch, Close };

    Kind kind = Kind::Read;
    // A change: the profile parts it touches, by the keys a whole profile
    // holds them under, or every part.
    QStringList parts;
    bool everyPart = false;
    // A switch the device made on its own and reports: nothing is asked of
    // it, and nothing can wait for it.
    bool byDevice = false;

    static RequestEffect read() { return {}; }
    // A change of the parts named: none for a setting no profile holds.
    static RequestEffect change(QStringList parts) { return {Kind::Change, std::move(parts), false, false}; }
    // A change whose parts nobody can name.
    static RequestEffect changeEvery() { return {Kind::Change, {}, true, false}; }
    // A switch of the configuration (profile) the device uses.
    static RequestEffect switchConfiguration() { return {Kind::Switch, {}, true, false}; }
    static RequestEffect deviceSwitched() { return {Kind::Switch, {}, true, true}; }
    static RequestEffect close() { return {Kind::Close, {}, false, false}; }

    bool isRead() const { return kind == Kind::Read; }
    // Whether a profile read must read part again once this was served.
    bool touches(const QString& part) const { return everyPart || parts.contains(part); }
    bool touchesAny() const { return everyPart || !parts.isEmpty(); }
};
