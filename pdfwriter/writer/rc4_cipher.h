// RC4 over Nettle's arcfour, for the standard security handler's streams and strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nettle/arcfour.h>

namespace pdfwriter::inline writer {

// An RC4 key stream, keyed afresh for every stream and string that is enciphered.
class Rc4Cipher {
  public:
    void SetKey(const uint8_t* key, size_t length) { arcfour_set_key(&ctx_, length, key); }
    // Enciphers in place, continuing the key stream.
    void Apply(uint8_t* data, size_t length) { arcfour_crypt(&ctx_, length, data, data); }

  private:
    arcfour_ctx ctx_{};
};

} // namespace pdfwriter::inline writer
