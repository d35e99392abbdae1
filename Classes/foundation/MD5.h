#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace TOLM {

/// The MD5 digest of a message that may be added in pieces: `TOLM::MD5(text).toString()`.
class MD5 {
public:
    using Digest = std::array<unsigned char, 16>;

    MD5();
    MD5(const void* bytes, std::size_t length) : MD5() { update(bytes, length); }
    explicit MD5(std::string_view text) : MD5() { update(text); }
    explicit MD5(std::ifstream& file) : MD5() { update(file); }

    void update(const void* bytes, std::size_t length);
    void update(std::string_view text) { update(text.data(), text.size()); }
    void update(std::ifstream& file);  ///< reads it to its end and closes it. The game never calls it.
    void reset();

    Digest digest() const;
    std::string toString() const;  ///< 32 lower-case hexadecimal characters

private:
    using Context = std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)>;

    Context context_;
};

}  // namespace TOLM
