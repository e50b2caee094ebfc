/*
 * Turns a text and a kind number into one self-contained byte string and back through OpenSSL's
 * EVP calls. Both directions place header, salt, nonce, body and tag at the same offsets, derive
 * the key from the salt in the file, feed everything before the body to GCM as associated data,
 * then pass the text through and handle the tag last. No state is kept between calls. The version
 * check and the MD5 digest need no key.
 */
#include "platform/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

namespace {

// Seven double-byte GBK symbol characters: ◆ § Ⅻ α Ω № ※.
constexpr char kPassPhrase[] = "\xA1\xF4\xA1\xEC\xA2\xFC\xA6\xC1\xA6\xB8\xA1\xED\xA1\xF9";
// sizeof also counts the literal's closing zero, which is no part of the phrase: 15 - 1 = 14
// bytes.
constexpr size_t kPassPhraseLength = sizeof kPassPhrase - 1;
static_assert(kPassPhraseLength == 14);

// Listed as single characters so that no closing zero is stored and sizeof gives 3, which the
// header sizes build on.
constexpr char kMagic[] = {'M', 'V', 'L'};
// Version 1 files name no kind; version 2 files carry a kind byte after the version.
constexpr unsigned char kKindlessVersion = 1;
constexpr unsigned char kVersion = 2;
constexpr size_t kKindlessHeaderSize = sizeof kMagic + 1;
constexpr size_t kHeaderSize = sizeof kMagic + 2;
constexpr size_t kSaltSize = 16;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
constexpr size_t kKeySize = 32;
// The body starts here: 5 + 16 + 12 = 33, or at 32 in a version 1 file. An empty text thus makes a
// file of 33 + 16 = 49 bytes.
constexpr size_t kPrefixSize = kHeaderSize + kSaltSize + kNonceSize;
// The pass phrase is no secret (it is in the program); the derivation only
// binds each file's key to its salt, so a modest count keeps opening quick.
constexpr int kIterations = 20000;
// Versions a later release may write: such a file is not damaged, only newer
// than this program. Any other byte is no version this program wrote or a
// release soon after it would write.
constexpr unsigned char kNewestLaterVersion = 9;
// The largest file the program opens in about a second on a slow machine: a
// 16 MiB experiment is some 100,000 components, while the largest circuit
// anyone draws is a few hundred (tens of kilobytes).
constexpr size_t kLargestFile = size_t{16} << 20;
// 16777216 - 33 - 16 = 16777167 bytes, which also fits an int, as the EVP length arguments
// require.
constexpr size_t kLargestText = kLargestFile - kPrefixSize - kTagSize;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Returns 1 on success. The same salt must give the same key when a file is opened, so changing
// the phrase, the count or the digest makes existing files unreadable.
int derive_key(const unsigned char* salt, std::array<unsigned char, kKeySize>& key) {
  return PKCS5_PBKDF2_HMAC(kPassPhrase, static_cast<int>(kPassPhraseLength), salt, kSaltSize, kIterations, EVP_sha256(),
                           static_cast<int>(key.size()), key.data()) == 1;
}

const unsigned char* bytes_of(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

// The header's extern declaration gives this constant external linkage; a namespace-scope const
// would otherwise be private to this source.
const size_t kLargestFileSize = kLargestFile;

std::string encipher_file_text(const std::string& text, int kind) {
  if (text.size() > kLargestText || kind < 1 || kind > 255) return {};
  std::string out(kPrefixSize + text.size() + kTagSize, '\0');
  auto* p = reinterpret_cast<unsigned char*>(out.data());
  for (size_t i = 0; i < sizeof kMagic; ++i) p[i] = static_cast<unsigned char>(kMagic[i]);
  p[sizeof kMagic] = kVersion;
  p[sizeof kMagic + 1] = static_cast<unsigned char>(kind);
  unsigned char* salt = p + kHeaderSize;
  unsigned char* nonce = salt + kSaltSize;
  unsigned char* body = nonce + kNonceSize;
  std::array<unsigned char, kKeySize> key{};
  // Salt and nonce lie side by side, so one call fills all 28 bytes. It must come before the key
  // derivation, which reads the salt, and before the prefix is authenticated.
  if (RAND_bytes(salt, kSaltSize + kNonceSize) != 1 || !derive_key(salt, key)) return {};

  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int len = 0;
  // The order matters: cipher, then nonce length, then key and nonce. The update with a null
  // output enciphers nothing and only adds the 33 prefix bytes to what the tag covers.
  bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
            EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
            EVP_EncryptUpdate(ctx.get(), nullptr, &len, p, kPrefixSize) == 1;
  size_t written = 0;
  // An empty text skips the update; written stays 0 and the tag then lands directly at body.
  if (ok && !text.empty()) {
    ok = EVP_EncryptUpdate(ctx.get(), body, &len, bytes_of(text), static_cast<int>(text.size())) == 1;
    written = static_cast<size_t>(len);
  }
  // In GCM the final step adds no bytes but completes the tag, which can be fetched only
  // afterwards.
  ok = ok && EVP_EncryptFinal_ex(ctx.get(), body + written, &len) == 1;
  written += static_cast<size_t>(len);
  ok = ok && written == text.size() &&
       EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + written) == 1;
  return ok ? out : std::string();
}

int decipher_file_bytes(const std::string& bytes, std::string& text, int* kind) {
  text.clear();
  if (kind) *kind = 0;
  // At least one byte must follow the letters, since the version is read from index 3 below.
  if (bytes.size() <= sizeof kMagic || bytes.size() > kLargestFileSize) return 0;
  const unsigned char* p = bytes_of(bytes);
  for (size_t i = 0; i < sizeof kMagic; ++i)
    if (p[i] != static_cast<unsigned char>(kMagic[i])) return 0;
  const unsigned char version = p[sizeof kMagic];
  if (version != kVersion && version != kKindlessVersion) return 0;
  const size_t header_size = version == kVersion ? kHeaderSize : kKindlessHeaderSize;
  const size_t prefix_size = header_size + kSaltSize + kNonceSize;
  // Without this check the subtraction for body_size would wrap around on a short input.
  if (bytes.size() < prefix_size + kTagSize) return 0;
  const unsigned char* salt = p + header_size;
  const unsigned char* nonce = salt + kSaltSize;
  const unsigned char* body = nonce + kNonceSize;
  size_t body_size = bytes.size() - prefix_size - kTagSize;
  std::array<unsigned char, kTagSize> tag{};
  for (size_t i = 0; i < kTagSize; ++i) tag[i] = body[body_size + i];
  std::array<unsigned char, kKeySize> key{};
  if (!derive_key(salt, key)) return 0;

  std::string out(body_size, '\0');
  auto* dest = reinterpret_cast<unsigned char*>(out.data());
  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int len = 0;
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
            EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
            EVP_DecryptUpdate(ctx.get(), nullptr, &len, p, static_cast<int>(prefix_size)) == 1;
  size_t written = 0;
  if (ok && body_size > 0) {
    ok = EVP_DecryptUpdate(ctx.get(), dest, &len, body, static_cast<int>(body_size)) == 1;
    written = static_cast<size_t>(len);
  }
  // The expected tag has to be set before the final step, which compares it and fails on a
  // mismatch.
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
       EVP_DecryptFinal_ex(ctx.get(), dest + written, &len) == 1;
  // The deciphered bytes are dropped here with out, so the caller's text stays empty unless the
  // tag matched.
  if (!ok) return 0;
  written += static_cast<size_t>(len);
  out.resize(written);
  text = std::move(out);
  if (kind && version == kVersion) *kind = p[sizeof kMagic + 1];
  return 1;
}

int saved_by_newer_version(const std::string& bytes) {
  if (bytes.size() <= sizeof kMagic || bytes.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) return 0;
  const unsigned char version = bytes_of(bytes)[sizeof kMagic];
  // Reads only the first four bytes, so a cut or damaged file that names version 3 to 9 also gives
  // 1.
  return version > kVersion && version <= kNewestLaterVersion ? 1 : 0;
}

std::string md5_hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) return {};
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: the byte 0xd4 becomes "d4".
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}
