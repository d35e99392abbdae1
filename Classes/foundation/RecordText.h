#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The stored and configured texts of records: records joined by ";", the fields of one joined by ",", as in
/// "1,1,1;2,1,1" or a reward "93001,50;90001,2". Empty pieces are skipped when reading.
namespace records {

using Fields = std::vector<std::string>;

std::vector<std::string> readList(std::string_view text, char separator = ';');
std::string writeList(const std::vector<std::string>& pieces, char separator = ';');

std::vector<Fields> read(std::string_view text);
std::string write(const std::vector<Fields>& records);

/// A goods id or currency id with its count.
struct Goods {
    int id = 0;
    int count = 0;
};

/// A reward text of the goods in their order: "90010,2;93001,500".
std::string rewardText(const std::vector<Goods>& goods);
/// The same from two lists read side by side; ids beyond the end of `counts` are left out.
std::string rewardText(const std::vector<int>& ids, const std::vector<int>& counts);

/// Whether `piece` is one of the pieces of the list.
bool listHas(std::string_view text, std::string_view piece, char separator = ';');

}  // namespace records
