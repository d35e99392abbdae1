// The skeleton readers on any bytes: the JSON of a figure, read against a sheet of a few frames and then played,
// and the property list of a sprite sheet. The readers are compiled in here, so that each input is read afresh
// and not through the process-wide caches, which would keep everything the fuzzer makes up.
#include "engine/render/SpriteFrame.cpp"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.cpp"
#include "tools/fuzz/FuzzSupport.h"

namespace {

/// The first byte of an input says which reader takes the rest.
constexpr char kSheetInput = 's';

fuzz::Seeds seeds() {
    fuzz::Seeds seeds = fuzz::sampleFiles(".json", 8);
    for (std::string& sheet : fuzz::sampleFiles(".atlas", 3)) seeds.push_back(kSheetInput + sheet);
    for (std::size_t i = 0; i < seeds.size(); ++i)
        if (seeds[i].front() != kSheetInput) seeds[i].insert(0, 1, 'j');
    seeds.push_back(
        R"(j{"bones":[{"name":"root"},{"name":"arm","parent":"root","rotation":30,"scaleX":2}],)"
        R"("slots":[{"name":"body","bone":"arm","attachment":"a","color":"ff00ff80"}],)"
        R"("skins":{"default":{"body":{"a":{"frame":"f","x":3},"b":{"type":"box","width":4}}}},)"
        R"("clips":{"walk":{"duration":1,"bones":{"arm":{"rotate":[{"time":0,"angle":9},{"time":1}]}},)"
        R"("slots":{"body":{"attachment":[{"time":0.5,"name":"b"}]}},"events":[{"time":2,"name":"hit"}]}}})");
    return seeds;
}

void readFigure(std::string_view json) {
    static const engine::SpriteSheet sheet = [] {
        engine::SpriteSheet frames;
        for (const char* name : {"f", "a", "b"})
            frames[name] = engine::make<engine::SpriteFrame>(nullptr, engine::Rect(0, 0, 8, 6), name);
        return frames;
    }();
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (document.HasParseError() || !document.IsObject()) return;
    auto data = std::make_shared<engine::SkeletonData>(engine::SkeletonData{"fuzzed"});
    if (!engine::Reader{*data, sheet, 0.5f}.read(document)) return;

    engine::RefPtr<engine::Skeleton> figure = engine::Skeleton::create(data);
    for (const auto& [name, clip] : data->clips) {
        figure->setAnimation(0, name, true);
        for (int step = 0; step < 4; ++step) figure->update(0.3f);
    }
    figure->setToSetupPose();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::quietLogs();
    fuzz::plantSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(fuzz::textOf(data, size));
    const bool sheet = input.take(1) == std::string_view(&kSheetInput, 1);
    if (sheet)
        (void)engine::readLayout(fuzz::scratchFile("sheet.atlas", input.rest()));
    else
        readFigure(input.rest());
    engine::pool::drain();
    engine::takeMissing();
    return 0;
}
