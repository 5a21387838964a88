#pragma once

#include "FixtureMutex.h"
#include "SimModel.h"

#include <memory>
#include <mutex>

// A 3228C mouse plugged in. It answers each of its interrupt commands (work
// mode, battery, normal mode) with an input report of id 4 that repeats the
// command's bytes 1 and 3, the battery's with its state in byte 8 and its
// level in byte 9; or, as a test tells it per command, never, late (with
// the next request, before that one's own answer) or wrongly (byte 3 off).
struct SimTelink3228CMouse : SimModel
{
    enum class Answer { Reply, Never, Late, Wrong };

    SimTelink3228CMouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                        const QString& path = QStringLiteral("/dev/hidraw-sim0"));

    void setAnswer(unsigned short commandId, Answer answer);
    void setBattery(int status, int level);
    // The answer to command (byte 1) with its check byte (byte 3).
    static QByteArray reply(unsigned char command, unsigned char check, int status = 0, int level = 0);

private:
    struct State
    {
        FixtureMutex lock;
        QMap<unsigned short, Answer> answers;
        int status = 1;
        int level = 80;
        QList<QByteArray> held;
    };
    void answer(unsigned short commandId, unsigned char command, unsigned char check);

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
