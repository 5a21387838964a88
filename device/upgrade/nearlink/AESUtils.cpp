#include "AESUtils.h"

// The body's record layout and the cipher's mode and key length are not
// known, so no package can be decrypted: nothing is written, and the reader
// refuses the package rather than burn its ciphertext.
quint32 AESUtils::DecryptTLVData(const unsigned char*, const unsigned char*, quint32, unsigned char*) const
{
    return 0;
}
