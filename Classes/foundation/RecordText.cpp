/*
 * Converts between separated texts and lists by splitting or joining at one level; records go
 * through two levels, ";" outside and "," inside. Nothing is escaped, so a piece that contains a
 * separator comes back as several.
 */
#include "foundation/RecordText.h"

#include <algorithm>

namespace records {

std::vector<std::string> readList(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t begin = 0; begin <= text.size();) {
        // Without a further separator the end is the text's size, which puts begin past it and
        // ends the loop.
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        // Skipping shifts positions: "5,,7" gives two fields, with 7 at index 1.
        if (end > begin) pieces.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

std::string writeList(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (!text.empty()) text += separator;
        text += piece;
    }
    return text;
}

std::vector<Fields> read(std::string_view text) {
    std::vector<Fields> result;
    // A record of "," alone gives an empty Fields, so check the size before indexing.
    for (const std::string& record : readList(text, ';')) result.push_back(readList(record, ','));
    return result;
}

std::string write(const std::vector<Fields>& records) {
    std::vector<std::string> joined;
    joined.reserve(records.size());
    for (const Fields& fields : records) joined.push_back(writeList(fields, ','));
    return writeList(joined, ';');
}

std::string rewardText(const std::vector<Goods>& goods) {
    std::vector<Fields> pairs;
    pairs.reserve(goods.size());
    for (const Goods& one : goods) pairs.push_back({std::to_string(one.id), std::to_string(one.count)});
    return write(pairs);
}

std::string rewardText(const std::vector<int>& ids, const std::vector<int>& counts) {
    std::vector<Goods> goods;
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) goods.push_back({ids[i], counts[i]});
    return rewardText(goods);
}

bool listHas(std::string_view text, std::string_view piece, char separator) {
    // Compares whole pieces: "10" is not in "100;101", and an empty piece is never found.
    return std::ranges::count(readList(text, separator), piece) > 0;
}

}  // namespace records
