#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The listed words as a character tree.
class Tree {
public:
    void insert(std::string_view utf8Word);
    /// The length of the longest listed word that the text begins with; 0 when there is none.
    std::size_t find(std::u16string_view text) const;

private:
    /// Children are indices, so that a word of any length neither builds nor destroys a deep chain of objects.
    struct TreeNode {
        std::map<char16_t, int> children;
        bool endsWord = false;
    };
    static constexpr int kRoot = 0;

    int nodeBelow(int node, char16_t unit) const;  ///< the root when there is none

    std::vector<TreeNode> nodes_ = std::vector<TreeNode>(1);
};

/// Tests and masks the player's texts against the downloaded list of sensitive words.
class Filter {
public:
    /// Reads the list at its first use: one that arrives later counts from the next start.
    static Filter* getInstance();

    void load(const std::string& fileName);  ///< from the writable directory
    void filter(std::string& text) const;    ///< one "*" for each UTF-16 unit of a listed word
    /// Looks only at what `censorStrWithOutSymbol` leaves, so letters and signs in between do not hide a word.
    bool hasKeyword(std::string_view text) const;
    /// The characters of three and four bytes.
    static std::string censorStrWithOutSymbol(std::string_view text);

private:
    Tree words_;
    bool loaded_ = false;
};
