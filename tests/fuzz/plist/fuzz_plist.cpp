// libFuzzer entry: PropertyList::Parse on any bytes (binary or XML) gives a JSON object, empty when
// the bytes are not a dictionary property list, and the result can be written out as JSON text.
#include <cstddef>
#include <cstdint>

#include "engine/native/json_text.h"
#include "engine/native/property_list.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fuzz = engine::fuzz;
    fuzz::Quiet();
    const nlohmann::json value = engine::PropertyList::Parse(fuzz::Text(data, size), "fuzz.plist");
    fuzz::Check(value.is_object(), "a property list did not read as an object");
    engine::JsonText::Write(value);
    return 0;
}
