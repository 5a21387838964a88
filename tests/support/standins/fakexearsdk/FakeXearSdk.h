#pragma once

/* A stand-in for the outside audio SDK: it exports the SDK's functions, records
 * every call with what it received, and answers with a scripted code and data
 * block. Tests reach the recording and the script through the functions at the
 * end, resolved from the loaded library. */

#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The layouts the SDK exchanges. */
typedef struct FakeXearGuid
{
    unsigned int data1;
    unsigned short data2;
    unsigned short data3;
    unsigned char data4[8];
} FakeXearGuid;

typedef struct FakeXearLogRecord
{
    int level;
    const wchar_t* path;
    unsigned char extra[16];
} FakeXearLogRecord;

typedef struct FakeXearProcessRecord
{
    int id;
    const wchar_t* name;
} FakeXearProcessRecord;

enum { FAKE_XEAR_TEXT = 64, FAKE_XEAR_ITEMS = 8, FAKE_XEAR_BYTES = 64, FAKE_XEAR_CALLS = 32 };

/* One call as the SDK saw it. Strings are copied up to their NUL. */
typedef struct FakeXearCall
{
    char function[24];
    unsigned char endpoint[16];
    int nameIsNull;
    wchar_t name[FAKE_XEAR_TEXT];
    int type;
    int count;
    int dataIsNull;
    unsigned char bytes[FAKE_XEAR_BYTES];           /* fixed-size elements, as sent */
    wchar_t texts[FAKE_XEAR_ITEMS][FAKE_XEAR_TEXT]; /* string elements */
    int textIsNull[FAKE_XEAR_ITEMS];
    unsigned int value;
    int flag;
    int knownBlock; /* CmFreeData: the block was one the SDK handed out */
} FakeXearCall;

/* Every following call returns this code (0 at load). */
void fakeXearSetResult(int code);
/* The block that the next getters hand out: a copy of these bytes (none gives
 * a null pointer), with this type and count. */
void fakeXearSetReply(int type, int count, const void* bytes, int size);
/* Puts a pointer to an SDK-owned copy of the text (null for null) at this
 * byte offset of the reply block. */
void fakeXearSetReplyText(int offset, const wchar_t* text);
int fakeXearCallCount(void);
const FakeXearCall* fakeXearCall(int index);
/* Blocks handed out and not yet given back through CmFreeData. */
int fakeXearOpenBlocks(void);

#ifdef __cplusplus
}
#endif
