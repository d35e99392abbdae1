#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

/// One character of the word tree.
struct TreeNode {
    TreeNode() = default;
    explicit TreeNode(char16_t unit) : character(unit) {}
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;
    /// Takes the branches down one level at a time, so that a word of any length never builds a deep chain of
    /// destructor calls.
    ~TreeNode();

    const TreeNode* findChild(char16_t unit) const;
    TreeNode* findChild(char16_t unit);
    TreeNode* insertChild(char16_t unit);  ///< none when the unit already has a child

    bool endsWord = false;
    char16_t character = 0;
    std::map<char16_t, std::unique_ptr<TreeNode>> children;
};

/// The listed words as a character tree of UTF-16 units.
class Tree {
public:
    void insert(std::string_view utf8Word);
    void insert(TreeNode* node, std::u16string_view word);
    void insertBranch(TreeNode* node, std::u16string_view word);

    /// Walks the text as far down as it goes; a word counts only where the walk stops, so a shorter word passed
    /// on the way does not. On success `matchLength` is the found word's length.
    const TreeNode* find(std::u16string_view word);
    const TreeNode* find(const TreeNode* node, std::u16string_view text);

    int matchLength() const { return matchLength_; }

private:
    int matchLength_ = 0;
    TreeNode root_;
};

/// Tests and masks the player's texts against the downloaded list of sensitive words.
class Filter {
public:
    /// Reads the list at its first use: one that arrives later counts from the next start.
    static Filter* getInstance();

    void load(const std::string& fileName);  ///< from the writable directory
    void filter(std::string& text);          ///< one "*" for each UTF-16 unit of a listed word
    /// Looks only at what `censorStrWithOutSymbol` leaves, so letters and signs in between do not hide a word.
    bool hasKeyword(std::string_view text);
    /// The characters of three and four bytes.
    static std::string censorStrWithOutSymbol(std::string_view text);

private:
    Tree words_;
    bool loaded_ = false;
};
