#include "SimFirmware.h"

#include "core/DeviceInfoManager.h"
#include "protocol/CommandId.h"

#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <iterator>

namespace {

constexpr int ReportSize = 64;
// [count][address, 32-bit little-endian]
constexpr int MemoryHeader = 5;
constexpr int AnswerDataOffset = 4;
// A NearLink frame: BA, its target, D3, then its payload.
constexpr int NearLinkHeader = 3;
constexpr int BulkChunk = 61;

// Four keyboard profiles of five 4 KB pages each; the first is the settings page.
constexpr int KeyboardProfiles = 4;
constexpr quint32 KeyboardFirstPage = 0x10002000;
constexpr quint32 KeyboardProfileStride = 0x5000;
constexpr quint32 KeyboardPage = 0x1000;
constexpr quint32 KeyboardMacros = 0x10020000;
constexpr quint32 KeyboardMacroSlot = 512;
constexpr quint32 KeyboardMacroNames = 0x10030000;
constexpr quint32 KeyboardMacroName = 16;

struct MemoryCommand
{
    unsigned short read;
    unsigned short write;
    SimFirmware::Memory memory;
};
const MemoryCommand MemoryCommands[] = {
    {CommandId::ReadDeviceMemory, CommandId::WriteDeviceMemory, SimFirmware::Memory::Device},
    {CommandId::ReadReceiverMemory, CommandId::WriteReceiverMemory, SimFirmware::Memory::Receiver},
    {CommandId::ReadRadioMemory, CommandId::WriteRadioMemory, SimFirmware::Memory::RadioModule},
};

// Interrupt frames carry their checksum where the template has zeros.
bool isInterruptCommand(unsigned short commandId)
{
    return commandId / 1000 == 6;
}

template<typename Bytes>
bool startsWithTemplate(const QByteArray& request, const Bytes& bytes, unsigned short commandId)
{
    if (request.size() < int(bytes.size()))
        return false;
    for (int i = 0; i < int(bytes.size()); ++i) {
        const bool checksum = isInterruptCommand(commandId) && (i == 1 || i == 2);
        if (!checksum && quint8(request[i]) != quint8(bytes[i]))
            return false;
    }
    return true;
}

bool memoryHeader(const QByteArray& payload, int* count, quint32* address)
{
    if (payload.size() < MemoryHeader)
        return false;
    *count = quint8(payload[0]);
    *address = qFromLittleEndian<quint32>(payload.constData() + 1);
    return true;
}

} // namespace

SimFirmware::Config SimFirmware::Config::forModel(const QString& model, const QString& connectType)
{
    const DeviceCatalogue catalogue = DeviceInfoManager::getDevices(0);
    const auto found = catalogue.find(model);
    const DeviceRow row = found == catalogue.end() ? DeviceRow {} : found->second;
    Config config;
    config.connectType = connectType;
    config.deviceName = model.left(model.indexOf(QLatin1Char('_')));
    config.deviceType = row[RowField::DeviceType];
    config.chipType = row[RowField::ChipType];
    return config;
}

SimFirmware::SimFirmware(std::shared_ptr<SimDevice> device, const Config& config)
    : m_device(std::move(device))
    , m_config(config)
    , m_framing(ProtocolFraming::forDevice(config.connectType, config.deviceName, config.deviceType, config.chipType))
    , m_table(MessageManager::getMessageList(config.connectType, config.deviceName, config.deviceType, m_framing.target,
                                             m_framing.reportId, config.chipType))
{
    for (const MemoryCommand& command : MemoryCommands) {
        const Memory memory = command.memory;
        m_handlers.insert(command.read, [this, memory](const QByteArray& request, const QByteArray& payload) {
            return readMemory(memory, request, payload);
        });
        m_handlers.insert(command.write, [this, memory](const QByteArray& request, const QByteArray& payload) {
            return storeMemory(memory, request, payload);
        });
    }
    m_device->setHandler(handler());
}

SimFirmware::~SimFirmware()
{
    m_device->setHandler(nullptr);
    std::unique_lock<std::shared_mutex> calls(m_calls->lock);
    m_calls->gone = true;
}

SimDevice::Handler SimFirmware::handler()
{
    return [this, calls = m_calls](const QByteArray& request) {
        std::shared_lock<std::shared_mutex> running(calls->lock);
        return calls->gone ? SimReply {} : handle(request);
    };
}

void SimFirmware::moveTo(std::shared_ptr<SimDevice> device)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_device->setHandler(nullptr);
    m_device = std::move(device);
    m_device->setHandler(handler());
}

QVariantMap SimFirmware::deviceInfo() const
{
    return {{QStringLiteral("DeviceName"), m_config.deviceName},
            {QStringLiteral("DeviceRealName"), m_config.deviceName},
            {QStringLiteral("ConnectType"), m_config.connectType},
            {QStringLiteral("DeviceType"), m_config.deviceType},
            {QStringLiteral("ChipType"), m_config.chipType}};
}

void SimFirmware::onCommand(unsigned short commandId, Command handler)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_handlers.insert(commandId, std::move(handler));
}

void SimFirmware::onRequest(const QByteArray& prefix, Command handler)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_requestHandlers.insert(prefix, std::move(handler));
}

void SimFirmware::answerWith(unsigned short commandId, const QByteArray& fromByte1)
{
    answerInTurn(commandId, {fromByte1});
}

void SimFirmware::answerInTurn(unsigned short commandId, const QList<QByteArray>& fromByte1)
{
    auto next = std::make_shared<std::atomic<int>>(0);
    onCommand(commandId, [fromByte1, next](const QByteArray&, const QByteArray&) {
        const QByteArray& data = fromByte1.at(qMin(next->fetch_add(1), fromByte1.size() - 1));
        QByteArray report = SimDevice::status(StatusOk);
        report.replace(1, qMin(data.size(), report.size() - 1), data.left(report.size() - 1));
        return SimReply {report, 0, {}};
    });
}

void SimFirmware::failNext(unsigned char status, int count)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_failures.insert(m_failures.end(), count, status);
}

void SimFirmware::failRequest(int n, unsigned char status)
{
    markRequest(n, status);
}

void SimFirmware::leaveRequestUnanswered(int n)
{
    markRequest(n, Unanswered);
}

void SimFirmware::forgetFaults()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_failures.clear();
}

void SimFirmware::markRequest(int n, int fault)
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (n < 1)
        return;
    if (int(m_failures.size()) < n)
        m_failures.resize(std::size_t(n), -1);
    m_failures[std::size_t(n - 1)] = fault;
}

void SimFirmware::refuseNearLink(unsigned char status, int count)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_nearLinkFaults.insert(m_nearLinkFaults.end(), count, status);
}

void SimFirmware::leaveNearLinkUnanswered(int count)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_nearLinkFaults.insert(m_nearLinkFaults.end(), count, NoAnswer);
}

void SimFirmware::refuseWrites(int count)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_writeRefusals = count;
}

void SimFirmware::refuseWritesAt(quint32 address, int count)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_refusedAddress = address;
    m_refusalsAt = count;
}

void SimFirmware::stopAnswering()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_answering = false;
}

void SimFirmware::checkMemoryRequests(MemoryCheck accepts)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_memoryCheck = std::move(accepts);
}

bool SimFirmware::memoryRequestTaken(unsigned short commandId, const QByteArray& written, int templateLength) const
{
    const bool write = commandId == CommandId::WriteDeviceMemory;
    if (!m_memoryCheck || (!write && commandId != CommandId::ReadDeviceMemory))
        return true;
    const QByteArray payload = written.mid(templateLength);
    int count = 0;
    quint32 address = 0;
    return memoryHeader(payload.leftJustified(MemoryHeader, '\0'), &count, &address)
        && m_memoryCheck({write, count, address, int(payload.size())});
}

void SimFirmware::busyFor(int polls)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_busyPolls = polls;
}

void SimFirmware::writeMemory(quint32 address, const QByteArray& bytes, Memory memory)
{
    std::lock_guard<std::mutex> locker(m_lock);
    QHash<quint32, char>& cells = m_memories[int(memory)];
    QHash<quint32, std::optional<char>>& covered = m_covered[int(memory)];
    for (int i = 0; i < bytes.size(); ++i) {
        const quint32 cell = address + quint32(i);
        if (m_marked && !covered.contains(cell)) {
            const auto held = cells.constFind(cell);
            covered.insert(cell, held == cells.cend() ? std::nullopt : std::optional<char>(*held));
        }
        cells.insert(cell, bytes.at(i));
    }
}

void SimFirmware::mark()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_marked = true;
    for (auto& covered : m_covered)
        covered.clear();
}

void SimFirmware::backToMark()
{
    std::lock_guard<std::mutex> locker(m_lock);
    for (int memory = 0; memory < int(std::size(m_memories)); ++memory) {
        QHash<quint32, char>& cells = m_memories[memory];
        for (auto cell = m_covered[memory].cbegin(); cell != m_covered[memory].cend(); ++cell) {
            if (cell.value())
                cells.insert(cell.key(), *cell.value());
            else
                cells.remove(cell.key());
        }
        m_covered[memory].clear();
    }
    m_received.clear();
}

void SimFirmware::fillMemory(char value, Memory memory)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_fills[int(memory)] = value;
}

void SimFirmware::forgetMemory(Memory memory)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_memories[int(memory)].clear();
}

QHash<quint32, char> SimFirmware::memoryCells(Memory memory) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_memories[int(memory)];
}

void SimFirmware::writeCells(const QHash<quint32, char>& cells, Memory memory)
{
    std::lock_guard<std::mutex> locker(m_lock);
    QHash<quint32, char>& written = m_memories[int(memory)];
    // A blank memory shares the image's cells, which copies nothing.
    if (written.isEmpty()) {
        written = cells;
        return;
    }
    for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell)
        written.insert(cell.key(), cell.value());
}

void SimFirmware::seedKeyboardProfiles(int current, const QMap<quint32, QByteArray>& words)
{
    writeMemory(KeyboardProfileSelection, SimDevice::report({0xA5, current, current, 7}, 4));
    for (int profile = 0; profile < KeyboardProfiles; ++profile) {
        for (auto word = words.cbegin(); word != words.cend(); ++word) {
            QByteArray bytes = word.value();
            if (profile != current)
                std::transform(bytes.begin(), bytes.end(), bytes.begin(), [](char byte) { return char(~byte); });
            writeMemory(keyboardProfilePage(profile) + word.key(), bytes);
        }
    }
}

quint32 SimFirmware::keyboardProfilePage(int profile)
{
    return KeyboardFirstPage + quint32(profile) * KeyboardProfileStride;
}

quint32 SimFirmware::keyboardKeyTable(int profile, int layer)
{
    return keyboardProfilePage(profile) + quint32(layer + 1) * KeyboardPage;
}

quint32 SimFirmware::keyboardMacroSlot(int id)
{
    return KeyboardMacros + quint32(id) * KeyboardMacroSlot;
}

quint32 SimFirmware::keyboardMacroName(int id)
{
    return KeyboardMacroNames + quint32(id) * KeyboardMacroName;
}

QByteArray SimFirmware::memory(quint32 address, int count, Memory memory) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    const QHash<quint32, char>& cells = m_memories[int(memory)];
    const char fill = m_fills[int(memory)];
    QByteArray bytes(count, fill);
    for (int i = 0; i < count; ++i)
        bytes[i] = cells.value(address + quint32(i), fill);
    return bytes;
}

QList<SimFirmware::Received> SimFirmware::received() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_received;
}

QStringList SimFirmware::memoryRequests() const
{
    QStringList requests;
    for (const Received& request : received()) {
        const bool write = request.commandId == CommandId::WriteDeviceMemory;
        if (!write && request.commandId != CommandId::ReadDeviceMemory)
            continue;
        const QByteArray payload = request.bytes.mid(int(m_table.at(request.commandId).size()));
        int count = 0;
        quint32 address = 0;
        if (!memoryHeader(payload, &count, &address))
            continue;
        requests.append(write ? writeRequest(count, address, payload.mid(MemoryHeader)) : readRequest(count, address));
    }
    return requests;
}

int SimFirmware::readsOver(quint32 address, int from) const
{
    int reads = 0;
    const QList<Received> requests = received();
    for (int at = std::max(from, 0); at < requests.size(); ++at) {
        const Received& request = requests.at(at);
        if (request.commandId != CommandId::ReadDeviceMemory)
            continue;
        int count = 0;
        quint32 start = 0;
        if (memoryHeader(request.bytes.mid(int(m_table.at(request.commandId).size())), &count, &start)
            && start <= address && address < start + quint32(count))
            ++reads;
    }
    return reads;
}

std::optional<SimFirmware::MemoryRequest> SimFirmware::memoryRequestOf(const QByteArray& written) const
{
    const QByteArray request = written.leftJustified(ReportSize, '\0');
    if (isNearLinkFrame(request))
        return std::nullopt;
    int templateLength = 0;
    unsigned short id = 0;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        id = recognise(request, &templateLength);
    }
    const bool write = id == CommandId::WriteDeviceMemory;
    if (!write && id != CommandId::ReadDeviceMemory)
        return std::nullopt;
    const QByteArray payload = written.mid(templateLength);
    int count = 0;
    quint32 address = 0;
    if (!memoryHeader(payload.leftJustified(MemoryHeader, '\0'), &count, &address))
        return std::nullopt;
    return MemoryRequest {write, count, address, int(payload.size())};
}

QStringList SimFirmware::nearLinkReads() const
{
    QStringList reads;
    for (const Received& request : received()) {
        int count = 0;
        quint32 address = 0;
        if (isNearLinkFrame(request.bytes) && memoryHeader(request.bytes.mid(NearLinkHeader), &count, &address))
            reads.append(readRequest(count, address));
    }
    return reads;
}

QString SimFirmware::readRequest(int count, quint32 address)
{
    return QStringLiteral("read %1 at 0x%2").arg(count).arg(address, 0, 16);
}

QString SimFirmware::writeRequest(int count, quint32 address, const QByteArray& data)
{
    QString text = QStringLiteral("write %1 at 0x%2").arg(count).arg(address, 0, 16);
    if (!data.isEmpty())
        text += QStringLiteral(": ") + QString::fromLatin1(data.toHex(' '));
    return text;
}

QList<unsigned short> SimFirmware::commands() const
{
    QList<unsigned short> ids;
    for (const Received& request : received())
        ids.append(request.commandId);
    return ids;
}

QList<QByteArray> SimFirmware::payloads(unsigned short commandId) const
{
    QList<QByteArray> found;
    for (const Received& request : received()) {
        if (request.commandId == commandId)
            found.append(request.bytes.mid(int(m_table.at(commandId).size())));
    }
    return found;
}

SimReply SimFirmware::answer(unsigned char status, const QByteArray& request, const QByteArray& data)
{
    QByteArray report = SimDevice::status(status);
    report.replace(1, qMin(3, qMax(0, request.size() - 1)), request.mid(1, 3));
    report.replace(AnswerDataOffset, qMin(data.size(), report.size() - AnswerDataOffset),
                   data.left(report.size() - AnswerDataOffset));
    return SimReply {report, 0, {}};
}

QList<QByteArray> SimFirmware::bulkFrames(const QByteArray& data)
{
    QList<QByteArray> frames;
    for (int offset = 0; offset < data.size(); offset += BulkChunk) {
        const QByteArray chunk = data.mid(offset, BulkChunk);
        QByteArray frame = SimDevice::report({0xBD, 0xFF, chunk.size(), 0});
        frame.replace(4, chunk.size(), chunk);
        frames.append(frame);
    }
    return frames;
}

QByteArray SimFirmware::nearLinkAnswer(const QByteArray& data, unsigned char status)
{
    QByteArray frame = SimDevice::report({0xBC, 0xFF, status, data.size()});
    frame.replace(AnswerDataOffset, qMin(data.size(), frame.size() - AnswerDataOffset),
                  data.left(frame.size() - AnswerDataOffset));
    return frame;
}

bool SimFirmware::isNearLinkFrame(const QByteArray& request)
{
    return request.size() >= 3 && quint8(request[0]) == 0xBA
        && (quint8(request[1]) == 0xFF || quint8(request[1]) == 0xA5) && quint8(request[2]) == 0xD3;
}

// The longest raw-request prefix the request starts with; empty when none.
QByteArray SimFirmware::requestPrefix(const QByteArray& request) const
{
    QByteArray best;
    for (auto entry = m_requestHandlers.cbegin(); entry != m_requestHandlers.cend(); ++entry) {
        if (entry.key().size() > best.size() && request.startsWith(entry.key()))
            best = entry.key();
    }
    return best;
}

// The longest template the request starts with; among equal ones, a command
// with a handler of its own.
unsigned short SimFirmware::recognise(const QByteArray& request, int* templateLength) const
{
    unsigned short best = 0;
    int bestLength = 0;
    bool bestHandled = false;
    // Compared in place: a copy of every template for every request was most
    // of what a simulated exchange cost.
    for (const auto& entry : m_table) {
        const auto& bytes = entry.second;
        const int length = int(bytes.size());
        if (length == 0 || !startsWithTemplate(request, bytes, entry.first))
            continue;
        const bool handled = m_handlers.contains(entry.first);
        if (length > bestLength || (length == bestLength && handled && !bestHandled)) {
            best = entry.first;
            bestLength = length;
            bestHandled = handled;
        }
    }
    *templateLength = bestLength;
    return best;
}

SimReply SimFirmware::handle(const QByteArray& written)
{
    const QByteArray request = written.leftJustified(ReportSize, '\0');
    const bool nearLink = isNearLinkFrame(request);
    unsigned short id = 0;
    int templateLength = 0;
    Command handler;
    int busyPolls = 0;
    int failure = -1;
    int nearLinkStatus = StatusOk;
    bool taken = true;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (!nearLink) {
            id = recognise(request, &templateLength);
            handler = m_handlers.value(id);
            taken = memoryRequestTaken(id, written, templateLength);
        }
        const QByteArray prefix = requestPrefix(request);
        if (!prefix.isEmpty()) {
            handler = m_requestHandlers.value(prefix);
            templateLength = prefix.size();
        }
        m_received.append({id, written});
        if (!m_answering)
            return SimReply {};
        busyPolls = std::exchange(m_busyPolls, 0);
        if (!m_failures.empty()) {
            failure = m_failures.front();
            m_failures.pop_front();
            if (failure == Unanswered)
                return SimReply {};
        }
        if (nearLink && !m_nearLinkFaults.empty()) {
            nearLinkStatus = m_nearLinkFaults.front();
            m_nearLinkFaults.pop_front();
        }
    }

    SimReply reply;
    if (failure >= 0) {
        reply = answer(static_cast<unsigned char>(failure), request);
    } else if (!taken) {
        reply = answer(StatusError, request);
    } else if (nearLink && !handler) {
        // Its payload is a memory read; the answer comes as an input report.
        int count = 0;
        quint32 address = 0;
        reply = answer(StatusOk, request);
        if (nearLinkStatus != StatusOk && nearLinkStatus != NoAnswer)
            reply.inputReports.append(nearLinkAnswer({}, quint8(nearLinkStatus)));
        else if (nearLinkStatus == StatusOk && memoryHeader(request.mid(NearLinkHeader), &count, &address))
            reply.inputReports.append(nearLinkAnswer(memory(address, count)));
    } else if (handler) {
        reply = handler(request, request.mid(templateLength));
    } else {
        reply = answer(id ? StatusOk : StatusError, request);
    }
    reply.busyPolls += busyPolls;
    // A Bluetooth LE link carries the reply's header and 17 data bytes.
    if (m_config.connectType == QLatin1String("ble"))
        reply.report.truncate(m_framing.replyLength);
    return reply;
}

SimReply SimFirmware::readMemory(Memory memory, const QByteArray& request, const QByteArray& payload)
{
    int count = 0;
    quint32 address = 0;
    if (!memoryHeader(payload, &count, &address))
        return answer(StatusError, request);
    return answer(StatusOk, request, this->memory(address, count, memory));
}

SimReply SimFirmware::storeMemory(Memory memory, const QByteArray& request, const QByteArray& payload)
{
    int count = 0;
    quint32 address = 0;
    if (!memoryHeader(payload, &count, &address) || payload.size() < MemoryHeader + count)
        return answer(StatusError, request);
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (m_writeRefusals > 0) {
            --m_writeRefusals;
            return answer(StatusError, request);
        }
        if (m_refusalsAt > 0 && memory == Memory::Device && address == m_refusedAddress) {
            --m_refusalsAt;
            return answer(StatusError, request);
        }
    }
    writeMemory(address, payload.mid(MemoryHeader, count), memory);
    return answer(StatusOk, request);
}
