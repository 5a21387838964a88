#include "SimTelink3228CMouse.h"

#include "protocol/CommandId.h"

SimTelink3228CMouse::SimTelink3228CMouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                                         const QString& path)
    : SimModel(backend, model, connectType, path)
{
    answer(CommandId::WorkModeInterrupt, 0xA1, 0xA1);
    answer(CommandId::BatteryInterrupt, 0xB3, 0xAD);
    answer(CommandId::NormalModeInterrupt, 0xA2, 0xA2);
}

void SimTelink3228CMouse::setAnswer(unsigned short commandId, Answer answer)
{
    std::lock_guard<std::mutex> locker(m_state->lock);
    m_state->answers.insert(commandId, answer);
}

void SimTelink3228CMouse::setBattery(int status, int level)
{
    std::lock_guard<std::mutex> locker(m_state->lock);
    m_state->status = status;
    m_state->level = level;
}

QByteArray SimTelink3228CMouse::reply(unsigned char command, unsigned char check, int status, int level)
{
    return SimDevice::report({0x04, command, 0, check, 0, 0, 0, 0, status, level});
}

void SimTelink3228CMouse::answer(unsigned short commandId, unsigned char command, unsigned char check)
{
    const std::shared_ptr<State> state = m_state;
    firmware.onCommand(commandId, [state, commandId, command, check](const QByteArray&, const QByteArray&) {
        std::lock_guard<std::mutex> locker(state->lock);
        QList<QByteArray> reports;
        reports.swap(state->held);
        const QByteArray own = reply(command, check, state->status, state->level);
        switch (state->answers.value(commandId, Answer::Reply)) {
        case Answer::Reply:
            reports.append(own);
            break;
        case Answer::Never:
            break;
        case Answer::Late:
            state->held.append(own);
            break;
        case Answer::Wrong:
            reports.append(reply(command, check ^ 0xFF, state->status, state->level));
            break;
        }
        return SimReply {QByteArray(), 0, reports};
    });
}
