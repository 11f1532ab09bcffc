/*
 * Builds the finished bytes of an encrypted zip entry in the constructor, then plays them back to
 * libzip through a callback. The order of the steps is fixed: the content is deflated, the salt
 * comes from the deflated bytes, the keys from the salt, and the authentication code from the
 * cipher text. The same content and password therefore give the same bytes, as long as zlib
 * deflates alike. Any failing step throws, so no half-built entry exists.
 */
#include "Host/Zip/SealedEntry.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

namespace Host {
namespace {

// The entry is: salt, password check, cipher text, authentication code.
constexpr std::size_t SaltSize = 16;
constexpr std::size_t CheckSize = 2;
// The format keeps only the first 10 of the 20 bytes of an HMAC-SHA1.
constexpr std::size_t CodeSize = 10;
constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;
// Part of the format and not stored in the entry: a reader that counts differently derives other
// keys.
constexpr int Iterations = 1000;

void require(bool succeeded) {
    if (!succeeded) {
        throw Base::Error("Cannot compress and encrypt a zip entry");
    }
}

Base::Bytes deflated(Base::ByteSpan content) {
    // Keeps the sizes within the `uInt` and `int` that zlib and OpenSSL take, with room for the
    // little that compressBound() and the rounding in encrypt() add.
    require(content.size() < INT_MAX / 2);
    Base::Bytes packed(compressBound(content.size()));
    z_stream stream{.next_in = content.data(),
                    .avail_in = static_cast<uInt>(content.size()),
                    .next_out = packed.data(),
                    .avail_out = static_cast<uInt>(packed.size())};
    // Negative window bits give raw deflate data, without the zlib header and checksum, as zip
    // entries hold it. Changing the level or strategy changes the bytes, and with them the salt.
    require(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK);
    const int result = deflate(&stream, Z_FINISH);
    // Called before the result is tested, so that a failure does not leak the stream's state.
    // `total_out` stays readable.
    deflateEnd(&stream);
    require(result == Z_STREAM_END);
    packed.resize(stream.total_out);
    return packed;
}

Base::Bytes derive(const std::string& password, Base::ByteSpan salt, std::size_t size) {
    Base::Bytes derived(size);
    require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                                   static_cast<int>(salt.size()), Iterations, static_cast<int>(size), derived.data()));
    return derived;
}

/// Counter mode by hand, because the format counts in little-endian order, from 1, and OpenSSL the other way.
void encrypt(Base::Bytes& data, Base::ByteSpan key) {
    // Rounded up to whole blocks: 20 bytes of data need (20 + 15) / 16 * 16 = 32 bytes of key
    // stream.
    Base::Bytes stream((data.size() + BlockSize - 1) / BlockSize * BlockSize);
    for (std::size_t offset = 0; offset < stream.size(); offset += BlockSize) {
        const std::uint64_t counter = offset / BlockSize + 1;
        for (std::size_t i = 0; i < sizeof counter; ++i) {
            // Lowest byte first: block 1 begins 01 00, and block 256 begins 00 01.
            stream[offset + i] = static_cast<std::uint8_t>(counter >> (8 * i));
        }
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    int size = static_cast<int>(stream.size());
    // Encrypting the counters in place turns them into the key stream. ECB suits this because no
    // two blocks are equal, and whole blocks need no final call, which would add padding.
    require(cipher && EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr) &&
            EVP_EncryptUpdate(cipher.get(), stream.data(), &size, stream.data(), size));
    // Stops at the end of the data, so the rest of the last block goes unused.
    std::ranges::transform(data, stream, data.begin(), std::bit_xor<std::uint8_t>());
}

} // namespace

SealedEntry::SealedEntry(Base::ByteSpan content, const std::string& password)
    : size_(content.size()), crc_(crc32_z(0, content.data(), content.size())) {
    Base::Bytes data = deflated(content);

    // Stretched like the keys, so that the salt offers no quicker way to try passwords.
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    require(SHA256(data.data(), data.size(), digest.data()));
    const Base::Bytes salt = derive(password, digest, SaltSize);

    // The cipher's key, the authentication key and the password check.
    const Base::Bytes keys = derive(password, salt, 2 * KeySize + CheckSize);
    // Of the 66 derived bytes, 0 to 31 are the cipher's key, 32 to 63 the authentication key, and
    // 64 and 65 the password check.
    encrypt(data, Base::ByteSpan(keys).first(KeySize));
    std::array<std::uint8_t, SHA_DIGEST_LENGTH> code{};
    // Computed after encrypt(), because the code covers the cipher text and not the deflated
    // bytes.
    require(HMAC(EVP_sha1(), &keys[KeySize], KeySize, data.data(), data.size(), code.data(), nullptr));

    sealed_ = salt;
    sealed_.insert(sealed_.end(), keys.end() - CheckSize, keys.end());
    sealed_.insert(sealed_.end(), data.begin(), data.end());
    sealed_.insert(sealed_.end(), code.begin(), code.begin() + CodeSize);
}

zip_source_t* SealedEntry::NewSource(zip_t* archive) {
    const auto callback = [](void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        return static_cast<SealedEntry*>(self)->serve(data, length, command);
    };
    // The source keeps a bare pointer, so this object must stay alive and in place until the
    // archive is closed or discarded: libzip reads sources only in zip_close(). The sources of one
    // entry share `position_`, so they cannot be read in turns.
    return zip_source_function(archive, callback, this);
}

zip_int64_t SealedEntry::serve(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    switch (command) {
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE;
    case ZIP_SOURCE_OPEN:
        position_ = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // At the end nothing is left and the count is 0, which tells libzip that the data is over.
        const std::size_t count = std::min<std::size_t>(length, sealed_.size() - position_);
        std::copy_n(sealed_.data() + position_, count, static_cast<std::uint8_t*>(data));
        position_ += count;
        return static_cast<zip_int64_t>(count);
    }
    // Naming the compression and encryption here makes libzip store the bytes as they are. `size`
    // and `crc` describe the original content, while `comp_size` includes the 28 bytes of salt,
    // check and code.
    case ZIP_SOURCE_STAT:
        *static_cast<zip_stat_t*>(data) = {.valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC |
                                                    ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD,
                                           .size = size_,
                                           .comp_size = sealed_.size(),
                                           .crc = crc_,
                                           .comp_method = ZIP_CM_DEFLATE,
                                           .encryption_method = ZIP_EM_AES_256};
        return sizeof(zip_stat_t);
    // Closing and freeing the source have nothing to release, since the bytes belong to this
    // object.
    default:
        return 0;
    }
}

} // namespace Host
