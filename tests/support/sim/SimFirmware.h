#pragma once

#include "FixtureMutex.h"
#include "SimDevice.h"

#include "protocol/MessageManager.h"
#include "protocol/ProtocolFraming.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVariantMap>

#include <deque>
#include <memory>
#include <optional>
#include <shared_mutex>

// The firmware of a simulated device that speaks the command protocol: a
// mouse, keyboard, headset or station, or the receiver in front of one, by
// its configuration. It frames like the connection it is configured as,
// recognises a request by the command template it starts with (bytes 1-2 of
// interrupt frames hold a checksum), and answers with a status byte (OK,
// busy for some polls, or an error) followed by the command's data.
//
// Three sparse memories answer the memory commands: the device's (and the
// NearLink frames), the receiver's and the radio module's. Other commands
// get handlers of their own; without one a known command is accepted. A
// request shorter than a report reads as padded with zeros, as a fixed-size
// HID report does.
//
// Answers: byte 0 the status, bytes 1-3 the request's bytes 1-3, data from
// byte 4.
class SimFirmware
{
public:
    struct Config
    {
        QString connectType = QStringLiteral("wired");
        QString deviceName = QStringLiteral("Sim Device");
        int deviceType = 0;
        int chipType = 0;

        // A catalogue model on one connection, framed as its device object
        // frames it.
        static Config forModel(const QString& model, const QString& connectType);
    };
    enum class Memory { Device, Receiver, RadioModule };
    // A request as it arrived, byte for byte; command id 0 when unrecognised.
    struct Received
    {
        unsigned short commandId;
        QByteArray bytes;
    };
    // Gets the report and its bytes after the template.
    using Command = std::function<SimReply(const QByteArray& request, const QByteArray& payload)>;
    // A device-memory request as it arrived: the count and address it
    // names, and the length of what followed the command's template.
    struct MemoryRequest
    {
        bool write;
        int count;
        quint32 address;
        int length;
    };
    using MemoryCheck = std::function<bool(const MemoryRequest& request)>;

    static constexpr unsigned char StatusOk = 1;
    static constexpr unsigned char StatusError = 3;

    // Becomes the device's handler for as long as it exists.
    SimFirmware(std::shared_ptr<SimDevice> device, const Config& config);
    ~SimFirmware();

    // The firmware goes on behind another device: the same receiver or device
    // enumerating again under new ids keeps its memories, handlers and log.
    void moveTo(std::shared_ptr<SimDevice> device);

    const ProtocolFraming& framing() const { return m_framing; }
    // The device-information map a device object of this configuration has.
    QVariantMap deviceInfo() const;

    void onCommand(unsigned short commandId, Command handler);
    // Requests that start with these bytes go to the handler (the payload
    // is what follows them), before any command template: the raw requests
    // of the production-line tools.
    void onRequest(const QByteArray& prefix, Command handler);
    // Accepts the command and answers with these bytes from byte 1 on: the
    // queries that report in the reply itself (versions, battery, pairing
    // state).
    void answerWith(unsigned short commandId, const QByteArray& fromByte1);
    // The same, each request of the command with the next of the answers in
    // turn; the last one answers again once they are used up.
    void answerInTurn(unsigned short commandId, const QList<QByteArray>& fromByte1);
    // The next count requests are answered with this status and change nothing.
    void failNext(unsigned char status, int count = 1);
    // The n-th request from now (1 is the next) is answered with this status
    // and changes nothing; those before it are answered as usual.
    void failRequest(int n, unsigned char status);
    // The n-th request from now (1 is the next) is logged but never
    // answered; those before and after it are answered as usual.
    void leaveRequestUnanswered(int n);
    // The coming requests are answered as usual: the faults set for them and
    // not met yet are forgotten.
    void forgetFaults();
    // The next request is answered only after this many busy polls.
    void busyFor(int polls);
    // The next count NearLink exchanges are refused, with this status in
    // byte 2 of their answer frames, or get no answer frame at all.
    void refuseNearLink(unsigned char status, int count = 1);
    void leaveNearLinkUnanswered(int count = 1);
    // The next count device-memory writes are refused with the error status
    // and change nothing; reads go on as usual.
    void refuseWrites(int count = 1);
    // The next count device-memory writes that start at address are refused
    // the same way; other requests go on as usual.
    void refuseWritesAt(quint32 address, int count = 1);
    // From now on requests arrive and are logged but never answered: a
    // device that hangs while still plugged in.
    void stopAnswering();
    // Device-memory requests the check refuses are answered with the error
    // status and change nothing: a firmware that takes only the counts and
    // lengths its exchanges have.
    void checkMemoryRequests(MemoryCheck accepts);

    void writeMemory(quint32 address, const QByteArray& bytes, Memory memory = Memory::Device);
    // What the bytes never written read as: 0 by default, 0xFF for erased
    // flash.
    void fillMemory(char value, Memory memory = Memory::Device);
    // Forgets every byte written: the memory reads as its fill again.
    void forgetMemory(Memory memory = Memory::Device);
    // A mark to come back to, for a device kept from case to case: every
    // memory byte written from now on keeps what it covered. backToMark()
    // brings the memories back to what they held at the mark, empties the
    // log of requests received and keeps the mark.
    void mark();
    void backToMark();
    // Every byte written, by address; and such bytes written over the
    // memory at once: an image made once is laid into each firmware.
    QHash<quint32, char> memoryCells(Memory memory = Memory::Device) const;
    void writeCells(const QHash<quint32, char>& cells, Memory memory = Memory::Device);
    // A keyboard's profiles: the profile-selection record with profile
    // `current` (0-based) selected, and each word at its offset in the
    // settings page of every profile, as given in the current one and
    // bit-inverted in the others, so a request on the wrong profile shows.
    void seedKeyboardProfiles(int current, const QMap<quint32, QByteArray>& words);
    // The settings page of a keyboard profile (0-based), and the
    // profile-selection record with its bytes: [0xA5, current, current, 7],
    // the last the keyboard's count of built-in lighting effects.
    static quint32 keyboardProfilePage(int profile);
    static constexpr quint32 KeyboardProfileSelection = 0x2C;
    // The system the keyboards of the system-mode models lay their layers
    // out for: 0 Windows, 1 Mac.
    static constexpr quint32 KeyboardSystemMode = 0x38;
    // The key table of a layer (0-3) of a keyboard profile (0-based): one
    // 16-byte record per key.
    static quint32 keyboardKeyTable(int profile, int layer);
    // A keyboard macro's slot of 512 bytes, and its 16-byte name record.
    static quint32 keyboardMacroSlot(int id);
    static quint32 keyboardMacroName(int id);
    QByteArray memory(quint32 address, int count, Memory memory = Memory::Device) const;
    // Every request received, oldest first.
    QList<Received> received() const;
    // The device-memory requests received, oldest first, as "read 8 at
    // 0x2c" and "write 4 at 0x2c: a5 01 01 5a" (the data bytes the request
    // carried, whatever its count).
    QStringList memoryRequests() const;
    // How many of the device-memory reads received, from the request at from
    // (in received()) on, cover address: how often the device was read there.
    int readsOver(quint32 address, int from = 0) const;
    // The device-memory request a report carries, as it arrives; none for
    // another request.
    std::optional<MemoryRequest> memoryRequestOf(const QByteArray& request) const;
    // The memory reads of the NearLink exchanges received, oldest first, as
    // memoryRequests() lists reads.
    QStringList nearLinkReads() const;
    // One request as memoryRequests() lists it.
    static QString readRequest(int count, quint32 address);
    static QString writeRequest(int count, quint32 address, const QByteArray& data);
    QList<unsigned short> commands() const;
    // What each request of the command carried after its template, oldest
    // first: the mode bytes, masks and selectors of the mode commands.
    QList<QByteArray> payloads(unsigned short commandId) const;

    static SimReply answer(unsigned char status, const QByteArray& request, const QByteArray& data = QByteArray());
    // A bulk transfer of data: BD FF n 00 and up to 61 bytes per frame.
    static QList<QByteArray> bulkFrames(const QByteArray& data);
    // The answer frame of a NearLink exchange: BC FF, the status (01), n,
    // data from byte 4.
    static QByteArray nearLinkAnswer(const QByteArray& data, unsigned char status = StatusOk);

private:
    SimReply handle(const QByteArray& request);
    // The n-th request from now gets fault: a status, or Unanswered.
    void markRequest(int n, int fault);
    unsigned short recognise(const QByteArray& request, int* templateLength) const;
    QByteArray requestPrefix(const QByteArray& request) const;
    static bool isNearLinkFrame(const QByteArray& request);
    // Whether the memory check, if any, takes the request as it arrived.
    bool memoryRequestTaken(unsigned short commandId, const QByteArray& written, int templateLength) const;
    SimReply readMemory(Memory memory, const QByteArray& request, const QByteArray& payload);
    SimReply storeMemory(Memory memory, const QByteArray& request, const QByteArray& payload);

    // The device's writers call the firmware outside the device's lock, a
    // moment after they took its handler: each call holds this shared, and
    // the destructor takes it whole, so none runs into a firmware that went.
    struct Calls
    {
        std::shared_mutex lock;
        bool gone = false;
    };
    SimDevice::Handler handler();

    std::shared_ptr<SimDevice> m_device;
    const std::shared_ptr<Calls> m_calls = std::make_shared<Calls>();
    const Config m_config;
    const ProtocolFraming m_framing;
    const CommandTable m_table;

    mutable FixtureMutex m_lock;
    QMap<unsigned short, Command> m_handlers;
    QMap<QByteArray, Command> m_requestHandlers;
    // Statuses of the coming requests; -1 answers as usual, Unanswered not
    // at all.
    static constexpr int Unanswered = 0x100;
    std::deque<int> m_failures;
    // Statuses of the coming NearLink answers; NoAnswer sends none.
    static constexpr int NoAnswer = -1;
    std::deque<int> m_nearLinkFaults;
    int m_busyPolls = 0;
    int m_writeRefusals = 0;
    quint32 m_refusedAddress = 0;
    int m_refusalsAt = 0;
    bool m_answering = true;
    MemoryCheck m_memoryCheck;
    QHash<quint32, char> m_memories[3];
    char m_fills[3] = {};
    // Since the mark: each byte written first, with what it held (none:
    // never written).
    bool m_marked = false;
    QHash<quint32, std::optional<char>> m_covered[3];
    QList<Received> m_received;
};
