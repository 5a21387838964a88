#pragma once

// Opens the AES key of an encrypted firmware package with the RSA private
// key that the system keychain holds under the application tag.
class UKeyUtils
{
public:
    // The tag that names the RSA key in the keychain.
    static constexpr char ApplicationTag[] = "com.tavix.fwpkgkey";

    // Decrypts the RSA block in data (length bytes) in place. On success
    // length becomes the plain length and the result is true; on failure
    // data and length stay as they were.
    bool DecryptAESKey(unsigned char* data, unsigned long& length) const;
};
