#pragma once

#include <QtGlobal>

// Decrypts the body of an encrypted firmware package with its AES key.
class AESUtils
{
public:
    // Decrypts length bytes of input into output (as large as input) and
    // returns the number of plain bytes written, 0 when nothing was.
    quint32 DecryptTLVData(const unsigned char* aesKey, const unsigned char* input, quint32 length,
                           unsigned char* output) const;
};
