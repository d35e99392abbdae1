// The property-list reader, plain or scrambled, and every accessor of the tables made from what it reads.
#include "engine/core/Log.h"
#include "engine/core/Table.h"
#include "engine/io/Files.h"
#include "tools/fuzz/FuzzSupport.h"

namespace {

// The mark and the key byte stay readable, so the loop starts at 4. With key 0x5a the opening '<',
// 0x3c, becomes 0x66, and the same XOR turns it back.
std::string scrambled(const std::string& text, char key) {
    std::string bytes = "TLM" + std::string(1, key) + text;
    for (std::size_t i = 4; i < bytes.size(); ++i) bytes[i] ^= key;
    return bytes;
}

fuzz::Seeds seeds() {
    fuzz::Seeds seeds = fuzz::sampleFiles(".plist", 12);
    // The count is taken first because the loop appends to the list it reads from. At most three
    // files get a scrambled copy, with the keys 0x5a, 0x5b and 0x5c.
    const std::size_t plain = seeds.size();
    for (std::size_t i = 0; i < plain && i < 3; ++i) seeds.push_back(scrambled(seeds[i], static_cast<char>(0x5a + i)));
    seeds.push_back(R"(<plist><dict><key>a</key><array><integer>-3</integer><real>2.5e3</real><true/>)"
                    R"(<string>12abc</string><dict/></array><key>7</key><date>x</date></dict></plist>)");
    return seeds;
}

// Accessors are called whatever the entry holds, since asking for the wrong type has to be
// survivable too.
void walk(const engine::Table& table, int depth) {
    (void)table.asBool();
    (void)table.asInt64();
    (void)table.asDouble();
    (void)table.asString();
    (void)table.intKey();
    if (table.isList() || table.isMap()) {
        (void)table.asInts();
        (void)table.asFloats();
        (void)table.asStrings();
    }
    if (table.isMap()) {
        for (const std::string& key : table.keys()) (void)table[key].asInt();
    }
    (void)table[0];
    (void)table["missing"];
    // Entries at depth 80 are still read but not entered, which bounds the recursion on deeply
    // nested input.
    if (depth < 80)
        for (const engine::Table entry : table) walk(entry, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::quietLogs();
    fuzz::plantSeeds(*argc, *argv, seeds());
    return 0;
}

// No result is compared, so an input fails only by crashing or by what a sanitizer reports.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::textOf(data, size);
    (void)engine::files::isScrambled(bytes);
    engine::Value root = engine::files::parsePropertyList(bytes, "fuzzed.plist");
    walk(engine::Table::of(std::move(root), "fuzzed.plist"), 0);
    engine::takeMissing();
    return 0;
}
