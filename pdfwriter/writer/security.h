// Encryption of a document under owner and user passwords and permissions.
#pragma once

#include "pdfwriter/writer/rc4_cipher.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace pdfwriter::inline writer {

// The standard security handler, revision 3, with a 128-bit key: the O and U values, the file key
// and the per-object keys.
class SecurityHandler {
  public:
    static constexpr int KEY_LENGTH = 16;

    // `permission` as the caller gives it; the passwords are cut to 32 bytes. An empty owner
    // password means the user password is the owner's too.
    SecurityHandler(int32_t permission, std::string_view ownerPassword,
                    std::string_view userPassword, const std::array<uint8_t, 16>& fileId);

    // Keys `cipher` for the strings and streams of object `number`, generation 0.
    void KeyFor(int64_t number, Rc4Cipher& cipher) const;

    int32_t permissions() const { return p_; }
    const std::array<uint8_t, 32>& ownerValue() const { return o_; }
    const std::array<uint8_t, 32>& userValue() const { return u_; }
    const std::array<uint8_t, KEY_LENGTH>& fileKey() const { return key_; }
    int64_t dictionaryObject = 0;

  private:
    int32_t p_;
    std::array<uint8_t, 32> o_{};
    std::array<uint8_t, 32> u_{};
    std::array<uint8_t, KEY_LENGTH> key_{};
};

} // namespace pdfwriter::inline writer
