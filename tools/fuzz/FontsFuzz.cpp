// The bitmap font reader on any text. The reader is compiled in here, so that each input is read afresh and not
// through the process-wide font cache, which would keep every font the fuzzer makes up.
#include "engine/text/BitmapFont.cpp"
#include "tools/fuzz/FuzzSupport.h"

namespace {

fuzz::Seeds seeds() {
    fuzz::Seeds seeds = fuzz::sampleFiles(".fnt", 6);
    seeds.push_back(
        "info face=\"x\" size=-20\ncommon lineHeight=24 base=19\npage id=0 file=\"x.png\"\n"
        "char id=65 x=1 y=2 width=10 height=12 xoffset=-1 yoffset=3 xadvance=11\nchar id=66\n");
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::quietLogs();
    fuzz::plantSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::BitmapFont font(fuzz::textOf(data, size));
    if (font.isComplete() && (font.getLineHeight() <= 0 || font.getPageFile().empty())) __builtin_trap();
    return 0;
}
