// MD5, as in RFC 1321.
#pragma once

#include "core/block_buffer.h"

namespace corvinta {

using Md5Digest = std::array<std::uint8_t, 16>;

struct Md5Context {
    std::array<std::uint32_t, 4> words{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    BlockBuffer input;
};

// Assigning from empty braces gives the words their starting constants again and a new input, so a
// used context can take another message.
inline void md5_init(Md5Context& context) {
    context = {};
}
void md5_update(Md5Context& context, ByteSpan data);
Md5Digest md5_final(Md5Context& context);
Md5Digest md5(ByteSpan data);

}  // namespace corvinta
