// The parsers' fuzz corpora (answers the services give and inputs the fuzzer
// found) replayed through the fuzz targets' entry points: every input ends
// with a value or a refusal, within the bounds, and nothing else escapes.
#include "tests/platform/net/ParserFuzz.h"
#include "tests/support/FuzzCorpus.h"

TEST(ParserFuzzCorpus, EveryJsonInputEndsWithAValueOrARefusal)
{
    replayFuzzCorpus("json_corpus", fuzzJsonAnswer);
}

TEST(ParserFuzzCorpus, EverySoapInputEndsWithAnAnswerOrAnError)
{
    replayFuzzCorpus("soap_corpus", fuzzSoapAnswer);
}
