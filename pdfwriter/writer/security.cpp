// The O, U and key computations of the standard security handler, revision 3, on Nettle's MD5 and
// RC4.
#include "pdfwriter/writer/security.h"

#include <algorithm>
#include <cstring>
#include <nettle/md5.h>

namespace pdfwriter::inline writer {

namespace {

constexpr uint8_t PADDING[32] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                 0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                 0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

std::array<uint8_t, 32> Pad(std::string_view password) {
    std::array<uint8_t, 32> padded;
    size_t length = std::min<size_t>(password.size(), 32);
    std::memcpy(padded.data(), password.data(), length);
    std::memcpy(padded.data() + length, PADDING, 32 - length);
    return padded;
}

// The digest hashed again fifty times, as revision 3 asks.
void Rehash50(uint8_t digest[MD5_DIGEST_SIZE]) {
    for (int i = 0; i < 50; ++i) {
        md5_ctx ctx;
        md5_init(&ctx);
        md5_update(&ctx, MD5_DIGEST_SIZE, digest);
        md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    }
}

// RC4 under `key`, then nineteen more passes under the key XORed with 1..19.
void Encipher20(const uint8_t* key, uint8_t* data, size_t length) {
    for (int i = 0; i < 20; ++i) {
        uint8_t passKey[SecurityHandler::KEY_LENGTH];
        for (int k = 0; k < SecurityHandler::KEY_LENGTH; ++k) {
            passKey[k] = static_cast<uint8_t>(key[k] ^ i);
        }
        Rc4Cipher cipher;
        cipher.SetKey(passKey, sizeof passKey);
        cipher.Apply(data, length);
    }
}

} // namespace

SecurityHandler::SecurityHandler(int32_t permission, std::string_view ownerPassword,
                                 std::string_view userPassword,
                                 const std::array<uint8_t, 16>& fileId)
    : p_(static_cast<int32_t>((static_cast<uint32_t>(permission) & ~3u) | 0xFFFFF0C0u)) {
    // Without an owner password the user password stands in for it, as the standard handler
    // prescribes: an O value from the padding alone would let the empty password open the
    // document as its owner.
    auto owner = Pad(ownerPassword.empty() ? userPassword : ownerPassword);
    auto user = Pad(userPassword);

    uint8_t digest[MD5_DIGEST_SIZE];
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, owner.size(), owner.data());
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    Rehash50(digest);
    o_ = user;
    Encipher20(digest, o_.data(), o_.size());

    uint8_t p[4] = {static_cast<uint8_t>(p_), static_cast<uint8_t>(p_ >> 8),
                    static_cast<uint8_t>(p_ >> 16), static_cast<uint8_t>(p_ >> 24)};
    md5_init(&ctx);
    md5_update(&ctx, user.size(), user.data());
    md5_update(&ctx, o_.size(), o_.data());
    md5_update(&ctx, sizeof p, p);
    md5_update(&ctx, fileId.size(), fileId.data());
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    Rehash50(digest);
    std::memcpy(key_.data(), digest, KEY_LENGTH);

    md5_init(&ctx);
    md5_update(&ctx, sizeof PADDING, PADDING);
    md5_update(&ctx, fileId.size(), fileId.data());
    md5_digest(&ctx, MD5_DIGEST_SIZE, u_.data());
    Encipher20(key_.data(), u_.data(), 16);
}

void SecurityHandler::KeyFor(int64_t number, Rc4Cipher& cipher) const {
    uint8_t material[KEY_LENGTH + 5];
    std::memcpy(material, key_.data(), KEY_LENGTH);
    material[KEY_LENGTH] = static_cast<uint8_t>(number);
    material[KEY_LENGTH + 1] = static_cast<uint8_t>(number >> 8);
    material[KEY_LENGTH + 2] = static_cast<uint8_t>(number >> 16);
    material[KEY_LENGTH + 3] = 0;
    material[KEY_LENGTH + 4] = 0;
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, sizeof material, material);
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    cipher.SetKey(digest, KEY_LENGTH);
}

} // namespace pdfwriter::inline writer
