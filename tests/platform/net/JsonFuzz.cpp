// Fuzz target of the JSON reader: any text either is refused or comes back as
// a value no deeper than the bound, which is written and read back to the
// same text. Built as fuzz_json_answer (tests/CMakeLists.txt).
#include "platform/net/Json.h"
#include "tests/platform/net/ParserFuzz.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Depth of the value, walked with a list of its own.
int depthOf(const kv::Json &root)
{
    int deepest = 0;
    std::vector<std::pair<const kv::Json *, int>> pending{{&root, 0}};
    while (!pending.empty()) {
        const auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured())
            continue;
        deepest = std::max(deepest, depth + 1);
        for (const kv::Json &child : *value)
            pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

} // namespace

int fuzzJsonAnswer(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto value = kv::parseJson(text);
    if (!value)
        return 0;
    if (depthOf(*value) > kv::kMaxJsonDepth)
        std::abort();
    const QByteArray written = kv::jsonBytes(*value);
    const auto again = kv::parseJson(written);
    if (!again || kv::jsonBytes(*again) != written)
        std::abort();
    (void)kv::scalarText(*value);
    return 0;
}

#ifdef KV_FUZZ_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzJsonAnswer(data, size);
}
#endif
