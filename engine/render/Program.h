#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Maps (red, green, blue, alpha) to the drawn colour; given column by column.
using ColorMatrix = std::array<float, 16>;
inline constexpr ColorMatrix kIdentityColorMatrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

/// Values by uniform name. One to four numbers are a float or a vector, sixteen a matrix.
using Uniforms = std::map<std::string, std::vector<float>>;

/// A fragment shader linked with the engine's vertex shader; it is compiled when first drawn with.
/// The shader may declare `u_texture`, `v_texCoord` and `v_fragmentColor`. All colours have premultiplied alpha.
class Program : public Ref {
public:
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    static Program* create(std::string fragmentSource);

    /// The texture times the node's colour: what sprites start with.
    static Program* standard();
    /// The texture alone, whatever the node's colour and opacity.
    static Program* untinted();
    static Program* grey();

    explicit Program(std::string fragmentSource);
    ~Program() override;

    /// Makes this the program that is drawn with. An `alphaThreshold` below 1 drops the fragments up to it.
    /// A shader that does not compile is logged once and draws like the standard one.
    void use(const Uniforms* uniforms, float alphaThreshold);

private:
    std::string source_;
    /// The plain program and the one with the alpha test.
    std::array<unsigned, 2> handles_{};
};

}  // namespace engine
