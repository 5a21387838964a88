#include "FakeXearSdk.h"

#include <stdlib.h>
#include <string.h>

#define EXPORT __attribute__((visibility("default")))

static FakeXearCall s_calls[FAKE_XEAR_CALLS];
static int s_callCount;
static int s_result;

static int s_replyType;
static int s_replyCount;
static unsigned char s_reply[256];
static int s_replySize;
static wchar_t s_replyTexts[FAKE_XEAR_ITEMS][FAKE_XEAR_TEXT];
static int s_replyTextCount;

static void* s_handedOut[FAKE_XEAR_CALLS];

static void copyText(wchar_t* target, const wchar_t* text)
{
    int i = 0;
    for (; text && text[i] && i < FAKE_XEAR_TEXT - 1; ++i)
        target[i] = text[i];
    target[i] = 0;
}

static FakeXearCall* record(const char* function, const FakeXearGuid* endpoint, const wchar_t* name)
{
    FakeXearCall* call = &s_calls[s_callCount < FAKE_XEAR_CALLS ? s_callCount++ : FAKE_XEAR_CALLS - 1];
    memset(call, 0, sizeof *call);
    strncpy(call->function, function, sizeof call->function - 1);
    if (endpoint)
        memcpy(call->endpoint, endpoint, sizeof call->endpoint);
    call->nameIsNull = name == NULL;
    copyText(call->name, name);
    return call;
}

static int elementSize(int type)
{
    switch (type) {
    case 2: /* int */
    case 3: /* float */
        return 4;
    case 5: /* audio format */
        return 12;
    case 6: /* channel volume */
    case 7: /* vigilance mode */
        return 8;
    default:
        return 0;
    }
}

static FakeXearCall* recordBlock(const char* function, const FakeXearGuid* endpoint, const wchar_t* name, int type,
                                 int count, const void* data)
{
    FakeXearCall* call = record(function, endpoint, name);
    call->type = type;
    call->count = count;
    call->dataIsNull = data == NULL;
    return call;
}

/* Type 1 blocks that the host sends are arrays of wide-string pointers. */
static void copyElements(FakeXearCall* call, const void* data)
{
    if (!data)
        return;
    if (call->type == 1) {
        const wchar_t* const* texts = (const wchar_t* const*)data;
        for (int i = 0; i < call->count && i < FAKE_XEAR_ITEMS; ++i) {
            call->textIsNull[i] = texts[i] == NULL;
            copyText(call->texts[i], texts[i]);
        }
        return;
    }
    int size = elementSize(call->type) * call->count;
    if (size > 0)
        memcpy(call->bytes, data, size < FAKE_XEAR_BYTES ? size : FAKE_XEAR_BYTES);
}

static int handOut(int* type, int* count, void** data)
{
    *type = s_replyType;
    *count = s_replyCount;
    *data = NULL;
    if (s_replySize > 0) {
        *data = malloc(s_replySize);
        memcpy(*data, s_reply, s_replySize);
        for (int i = 0; i < FAKE_XEAR_CALLS; ++i) {
            if (!s_handedOut[i]) {
                s_handedOut[i] = *data;
                break;
            }
        }
    }
    return s_result;
}

EXPORT int CmXearInit(void)
{
    record("CmXearInit", NULL, NULL);
    return s_result;
}

EXPORT int CmXearDeinit(void)
{
    record("CmXearDeinit", NULL, NULL);
    return s_result;
}

EXPORT int CmGetLogSettings(int* type, int* count, void** data)
{
    record("CmGetLogSettings", NULL, NULL);
    return handOut(type, count, data);
}

EXPORT int CmSetLogSettings(int type, int count, const void* data)
{
    FakeXearCall* call = recordBlock("CmSetLogSettings", NULL, NULL, type, count, data);
    if (data) {
        const FakeXearLogRecord* settings = (const FakeXearLogRecord*)data;
        call->value = (unsigned int)settings->level;
        call->textIsNull[0] = settings->path == NULL;
        copyText(call->texts[0], settings->path);
        memcpy(call->bytes, settings->extra, sizeof settings->extra);
    }
    return s_result;
}

EXPORT int CmGetEventSettings(int* type, int* count, void** data)
{
    record("CmGetEventSettings", NULL, NULL);
    return handOut(type, count, data);
}

EXPORT int CmSetEventSettings(int type, int count, const void* data)
{
    FakeXearCall* call = recordBlock("CmSetEventSettings", NULL, NULL, type, count, data);
    if (data)
        memcpy(call->bytes, data, 16);
    return s_result;
}

EXPORT int CmGetAudioEndpoint(int* type, int* count, void** data)
{
    record("CmGetAudioEndpoint", NULL, NULL);
    return handOut(type, count, data);
}

EXPORT int CmGetProperty(const FakeXearGuid* endpoint, const wchar_t* name, int inType, int inCount, const void* inData,
                         int* outType, int* outCount, void** outData)
{
    copyElements(recordBlock("CmGetProperty", endpoint, name, inType, inCount, inData), inData);
    return handOut(outType, outCount, outData);
}

#ifndef FAKE_XEAR_WITHOUT_SET_PROPERTY
EXPORT int CmSetProperty(const FakeXearGuid* endpoint, const wchar_t* name, int type, int count, const void* data)
{
    copyElements(recordBlock("CmSetProperty", endpoint, name, type, count, data), data);
    return s_result;
}
#endif

EXPORT int CmStopAudio(const FakeXearGuid* endpoint)
{
    record("CmStopAudio", endpoint, NULL);
    return s_result;
}

EXPORT int CmPlayAudio(const FakeXearGuid* endpoint, const wchar_t* text, unsigned int value, int flag)
{
    FakeXearCall* call = record("CmPlayAudio", endpoint, text);
    call->value = value;
    call->flag = flag;
    return s_result;
}

EXPORT int CmFreeData(int type, int count, void* data)
{
    FakeXearCall* call = recordBlock("CmFreeData", NULL, NULL, type, count, data);
    for (int i = 0; data && i < FAKE_XEAR_CALLS; ++i) {
        if (s_handedOut[i] == data) {
            s_handedOut[i] = NULL;
            call->knownBlock = 1;
            free(data);
            break;
        }
    }
    return s_result;
}

EXPORT void fakeXearSetResult(int code)
{
    s_result = code;
}

EXPORT void fakeXearSetReply(int type, int count, const void* bytes, int size)
{
    s_replyType = type;
    s_replyCount = count;
    s_replySize = bytes && size > 0 ? (size < (int)sizeof s_reply ? size : (int)sizeof s_reply) : 0;
    if (s_replySize)
        memcpy(s_reply, bytes, s_replySize);
    s_replyTextCount = 0;
}

EXPORT void fakeXearSetReplyText(int offset, const wchar_t* text)
{
    const wchar_t* pointer = NULL;
    if (text && s_replyTextCount < FAKE_XEAR_ITEMS) {
        copyText(s_replyTexts[s_replyTextCount], text);
        pointer = s_replyTexts[s_replyTextCount++];
    }
    if (offset >= 0 && offset + (int)sizeof pointer <= s_replySize)
        memcpy(s_reply + offset, &pointer, sizeof pointer);
}

EXPORT int fakeXearCallCount(void)
{
    return s_callCount;
}

EXPORT const FakeXearCall* fakeXearCall(int index)
{
    return index >= 0 && index < s_callCount ? &s_calls[index] : NULL;
}

EXPORT int fakeXearOpenBlocks(void)
{
    int open = 0;
    for (int i = 0; i < FAKE_XEAR_CALLS; ++i)
        open += s_handedOut[i] != NULL;
    return open;
}
