// Fuzz target of the SOAP answer reader: any bytes end as an answer, a fault
// or a SOAP error, and an answer read is within the bounds (depth, attributes
// of an element, nodes). Built as fuzz_soap_answer (tests/CMakeLists.txt).
#include "platform/net/SoapClient.h"
#include "tests/platform/net/ParserFuzz.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The deepest element; -1 when an element has more attributes than the
// bound, or the document more nodes.
int depthOf(const QDomNode &root)
{
    int deepest = 0;
    qint64 nodes = 0;
    std::vector<std::pair<QDomNode, int>> pending{{root, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (node.isElement()) {
            deepest = std::max(deepest, depth);
            const int attributes = node.attributes().count();
            nodes += 1 + attributes;
            if (attributes > kv::kMaxSoapAttributes || nodes > kv::kMaxSoapNodes)
                return -1;
        }
        for (QDomNode c = node.firstChild(); !c.isNull(); c = c.nextSibling())
            pending.emplace_back(c, depth + 1);
    }
    return deepest;
}

} // namespace

int fuzzSoapAnswer(const uint8_t *data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const kv::SoapResponse answer = kv::SoapResponse::parse(xml, 200);
        const int depth = depthOf(answer.document());
        if (depth < 0 || depth > kv::kMaxSoapDepth)
            std::abort();
        (void)answer.resultText();
        const QList<QDomElement> items = answer.items(answer.result());
        for (const QDomElement &item : items)
            (void)answer.field(item, QStringLiteral("id"));
    } catch (const kv::SoapFault &) {
    } catch (const kv::SoapError &) {
    }
    return 0;
}

#ifdef KV_FUZZ_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzSoapAnswer(data, size);
}
#endif
