/*
 * Computes MD5 through OpenSSL's digest context, which collects the pieces until a digest is asked
 * for.
 */
#include "foundation/MD5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <fstream>

namespace TOLM {

MD5::MD5() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) { reset(); }

void MD5::reset() { EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr); }

void MD5::update(const void* bytes, std::size_t length) { EVP_DigestUpdate(context_.get(), bytes, length); }

void MD5::update(std::ifstream& file) {
    if (!file) return;
    char piece[1024];
    while (file.read(piece, sizeof piece).gcount() > 0) update(piece, static_cast<std::size_t>(file.gcount()));
    file.close();
}

// Finishing ends a context, so a copy is finished: more pieces can follow, and asking twice gives
// the same digest.
MD5::Digest MD5::digest() const {
    const Context finished(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Digest bytes{};
    EVP_MD_CTX_copy_ex(finished.get(), context_.get());
    EVP_DigestFinal_ex(finished.get(), bytes.data(), nullptr);
    return bytes;
}

std::string MD5::toString() const {
    const Digest bytes = digest();
    // The format applies to each byte, so 10 becomes "0a" and the length stays 32.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace TOLM
