// libFuzzer entry: JsonText::Parse never throws; a failure names a byte inside the text, and a
// value that parsed is written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/native/json_text.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fuzz = engine::fuzz;
    using engine::JsonText;
    fuzz::Quiet();
    const engine::JsonParseResult parsed = JsonText::Parse(fuzz::Text(data, size), "fuzz.json");
    if (!parsed.Ok()) {
        fuzz::Check(parsed.value.is_null(), "a failed parse gave a value");
        fuzz::Check(parsed.errorOffset <= size, "the error offset lies beyond the text");
        return 0;
    }
    for (int indent : {-1, 2}) {
        const std::string text = JsonText::Write(parsed.value, indent);
        const engine::JsonParseResult again = JsonText::Parse(text, "written.json");
        fuzz::Check(again.Ok(), "written JSON does not parse");
        fuzz::Check(again.value == parsed.value, "written JSON reads back different");
    }
    return 0;
}
