/*
 * Builds a tree of UTF-16 units from a word list and looks up texts in it from one starting
 * position after another. The list and the texts are cut and converted by the same two helpers, so
 * equal bytes give equal units even where they are malformed. A search leaves the length of its
 * match in the tree, and `filter` must read it before the next search. While the list is missing
 * or empty, texts pass unchanged and no keyword is found.
 */
#include "foundation/Filter.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "foundation/SharedConstants.h"
#include "foundation/SoleInstance.h"

namespace {

constexpr std::string_view kWordSeparators = "\t\n\r,";

/// Takes the first character off a text that is not empty. A malformed byte is a character of its own.
std::string_view takeCharacter(std::string_view& text) {
    // The leading one bits of the first byte give the length: 0xE4 is 11100100, so three bytes.
    // ASCII gives 0 and a stray continuation byte 1.
    const auto length = static_cast<std::size_t>(std::min(std::countl_one(static_cast<unsigned char>(text[0])), 4));
    const bool wellFormed =
        length >= 2 && length <= text.size() &&
        std::ranges::all_of(text.substr(1, length - 1), [](char byte) { return (byte & 0xC0) == 0x80; });
    // Whatever is not a whole sequence is taken as one byte, so each call shortens the text and
    // the callers' loops end.
    const std::string_view character = text.substr(0, wellFormed ? length : 1);
    text.remove_prefix(character.size());
    return character;
}

std::u16string unitsOfCharacter(std::string_view character) {
    char32_t code = static_cast<unsigned char>(character[0]);
    // The first byte of an n-byte character keeps its low 7 - n bits, and each further byte adds
    // six: E4 B8 AD gives 4, then 0x138, then 0x4E2D.
    if (character.size() > 1) code &= 0x7F >> character.size();
    for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
    if (code < 0x10000) return {static_cast<char16_t>(code)};
    // Beyond 16 bits a character becomes a surrogate pair: 0x1F600 leaves 0xF600, which splits
    // into 0xD83D and 0xDE00.
    code -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (code >> 10)), static_cast<char16_t>(0xDC00 + (code & 0x3FF))};
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) units += unitsOfCharacter(takeCharacter(text));
    return units;
}

}  // namespace

TreeNode::~TreeNode() {
    std::vector<std::unique_ptr<TreeNode>> doomed;
    const auto takeChildren = [&doomed](TreeNode& node) {
        for (auto& [unit, child] : node.children) doomed.push_back(std::move(child));
        node.children.clear();
    };
    takeChildren(*this);
    while (!doomed.empty()) {
        // By the time this node is destroyed its children have moved to the list, so its own
        // destructor finds none.
        const std::unique_ptr<TreeNode> node = std::move(doomed.back());
        doomed.pop_back();
        takeChildren(*node);
    }
}

const TreeNode* TreeNode::findChild(char16_t unit) const {
    const auto child = children.find(unit);
    return child == children.end() ? nullptr : child->second.get();
}

TreeNode* TreeNode::findChild(char16_t unit) { return const_cast<TreeNode*>(std::as_const(*this).findChild(unit)); }

TreeNode* TreeNode::insertChild(char16_t unit) {
    const auto [child, isNew] = children.try_emplace(unit);
    if (!isNew) return nullptr;
    child->second = std::make_unique<TreeNode>(unit);
    return child->second.get();
}

void Tree::insert(std::string_view utf8Word) { insert(&root_, toUtf16(utf8Word)); }

// Follows the branches that exist and hands over the rest at the first gap: with "ab" in the tree,
// "acd" shares "a" and adds "cd".
void Tree::insert(TreeNode* node, std::u16string_view word) {
    for (; !word.empty(); word.remove_prefix(1)) {
        TreeNode* child = node->findChild(word.front());
        if (!child) return insertBranch(node, word);
        node = child;
    }
    node->endsWord = true;
}

void Tree::insertBranch(TreeNode* node, std::u16string_view word) {
    for (const char16_t unit : word) {
        TreeNode* child = node->insertChild(unit);
        node = child ? child : node->findChild(unit);
    }
    node->endsWord = true;
}

// The walk only counts upward, so the length of the previous search must be cleared first.
const TreeNode* Tree::find(std::u16string_view word) {
    matchLength_ = 0;
    return find(&root_, word);
}

const TreeNode* Tree::find(const TreeNode* node, std::u16string_view text) {
    if (text.empty()) return nullptr;  // an empty text is never searched
    for (;; text.remove_prefix(1)) {
        const TreeNode* child = node->findChild(text.front());
        // With "ab" and "abcd" listed, "abx" stops after "b" and answers a match of 2, while
        // "abcx" stops after "c", which ends no word, and answers none.
        if (!child) {
            if (node->endsWord) return node;
            matchLength_ = 0;
            return nullptr;
        }
        ++matchLength_;
        // The last unit is judged here, before the loop would look at the front of an empty text.
        // A failure here keeps the count, so `matchLength` means something only after a match.
        if (text.size() == 1) return child->endsWord ? child : nullptr;
        node = child;
    }
}

Filter* Filter::getInstance() {
    return soleInstance<Filter>([](void* at) { (new (at) Filter)->load(kSensitiveWordsFile); });
}

void Filter::load(const std::string& fileName) {
    const std::optional<std::string> list = engine::files::read(engine::files::getWritablePath() + fileName);
    if (!list) return;

    loaded_ = !list->empty();
    // Skipping separators first keeps empty words out of the tree: "ab,\n,cd" gives two words.
    // After a last word without a separator, `end` is `npos`, `substr` stops at the end of the
    // list and the next search ends the loop.
    for (std::size_t start = 0; (start = list->find_first_not_of(kWordSeparators, start)) != std::string::npos;) {
        const std::size_t end = list->find_first_of(kWordSeparators, start);
        words_.insert(std::string_view(*list).substr(start, end - start));
        start = end;
    }
}

void Filter::filter(std::string& text) {
    if (!loaded_) return;

    std::u16string units = toUtf16(text);
    std::vector<bool> masked(units.size());
    for (std::size_t start = 0; start < units.size(); ++start) {
        if (!words_.find(std::u16string_view(units).substr(start))) continue;
        const auto length = static_cast<std::size_t>(words_.matchLength());
        // The stars also replace the units being searched, so an overlapping word is no longer
        // found: with "ab" and "bc" listed, "abc" becomes "**c".
        std::fill_n(units.begin() + static_cast<std::ptrdiff_t>(start), length, u'*');
        std::fill_n(masked.begin() + static_cast<std::ptrdiff_t>(start), length, true);
    }

    // Unmasked characters keep their own bytes, so that a malformed byte passes through unchanged.
    std::string result;
    // Counts units while `rest` advances by bytes. Both go through the same characters as
    // `toUtf16` did, which keeps the flags in line; a four-byte character moves this by two.
    std::size_t position = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view character = takeCharacter(rest);
        const std::size_t unitCount = unitsOfCharacter(character).size();
        const bool hidden = std::any_of(masked.begin() + static_cast<std::ptrdiff_t>(position),
                                        masked.begin() + static_cast<std::ptrdiff_t>(position + unitCount),
                                        [](bool unit) { return unit; });
        result += hidden ? std::string(unitCount, '*') : std::string(character);
        position += unitCount;
    }
    text = std::move(result);
}

bool Filter::hasKeyword(std::string_view text) {
    if (!loaded_) return false;

    const std::u16string units = toUtf16(censorStrWithOutSymbol(text));
    for (std::u16string_view rest = units; !rest.empty(); rest.remove_prefix(1)) {
        if (words_.find(rest)) return true;
    }
    return false;
}

std::string Filter::censorStrWithOutSymbol(std::string_view text) {
    std::string wide;
    while (!text.empty()) {
        // ASCII, two-byte letters and malformed single bytes fall below three bytes and are
        // dropped.
        if (const std::string_view character = takeCharacter(text); character.size() >= 3) wide += character;
    }
    return wide;
}
