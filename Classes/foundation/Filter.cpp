#include "foundation/Filter.h"

#include <algorithm>
#include <bit>

#include "engine/io/Files.h"
#include "foundation/SharedConstants.h"

namespace {

constexpr std::string_view kWordSeparators = "\t\n\r,";

/// Takes the first character off a text that is not empty. A malformed byte is a character of its own.
std::string_view takeCharacter(std::string_view& text) {
    const auto length = static_cast<std::size_t>(std::min(std::countl_one(static_cast<unsigned char>(text[0])), 4));
    const bool wellFormed =
        length >= 2 && length <= text.size() &&
        std::ranges::all_of(text.substr(1, length - 1), [](char byte) { return (byte & 0xC0) == 0x80; });
    const std::string_view character = text.substr(0, wellFormed ? length : 1);
    text.remove_prefix(character.size());
    return character;
}

std::u16string unitsOfCharacter(std::string_view character) {
    char32_t code = static_cast<unsigned char>(character[0]);
    if (character.size() > 1) code &= 0x7F >> character.size();
    for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
    if (code < 0x10000) return {static_cast<char16_t>(code)};
    code -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (code >> 10)), static_cast<char16_t>(0xDC00 + (code & 0x3FF))};
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) units += unitsOfCharacter(takeCharacter(text));
    return units;
}

}  // namespace

int Tree::nodeBelow(int node, char16_t unit) const {
    const auto& children = nodes_[node].children;
    const auto child = children.find(unit);
    return child == children.end() ? kRoot : child->second;
}

void Tree::insert(std::string_view utf8Word) {
    int node = kRoot;
    for (const char16_t unit : toUtf16(utf8Word)) {
        const auto [child, isNew] = nodes_[node].children.try_emplace(unit, static_cast<int>(nodes_.size()));
        node = child->second;
        if (isNew) nodes_.emplace_back();
    }
    nodes_[node].endsWord = true;
}

std::size_t Tree::find(std::u16string_view text) const {
    std::size_t longest = 0;
    int node = kRoot;
    for (std::size_t walked = 0; walked < text.size();) {
        node = nodeBelow(node, text[walked++]);
        if (node == kRoot) break;
        if (nodes_[node].endsWord) longest = walked;
    }
    return longest;
}

Filter* Filter::getInstance() {
    static Filter* const instance = [] {
        auto* filter = new Filter;
        filter->load(kSensitiveWordsFile);
        return filter;
    }();
    return instance;
}

void Filter::load(const std::string& fileName) {
    const std::optional<std::string> list = engine::files::read(engine::files::getWritablePath() + fileName);
    if (!list) return;

    loaded_ = !list->empty();
    for (std::size_t start = 0; (start = list->find_first_not_of(kWordSeparators, start)) != std::string::npos;) {
        const std::size_t end = list->find_first_of(kWordSeparators, start);
        words_.insert(std::string_view(*list).substr(start, end - start));
        start = end;
    }
}

void Filter::filter(std::string& text) const {
    if (!loaded_) return;

    const std::u16string units = toUtf16(text);
    std::string masked;
    std::size_t position = 0, maskedUpTo = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view character = takeCharacter(rest);
        const std::size_t unitCount = unitsOfCharacter(character).size();
        if (position >= maskedUpTo) maskedUpTo = position + words_.find(std::u16string_view(units).substr(position));
        masked += position < maskedUpTo ? std::string(unitCount, '*') : character;
        position += unitCount;
    }
    text = std::move(masked);
}

bool Filter::hasKeyword(std::string_view text) const {
    if (!loaded_) return false;

    const std::u16string units = toUtf16(censorStrWithOutSymbol(text));
    for (std::u16string_view rest = units; !rest.empty(); rest.remove_prefix(1)) {
        if (words_.find(rest) > 0) return true;
    }
    return false;
}

std::string Filter::censorStrWithOutSymbol(std::string_view text) {
    std::string wide;
    while (!text.empty()) {
        if (const std::string_view character = takeCharacter(text); character.size() >= 3) wide += character;
    }
    return wide;
}
