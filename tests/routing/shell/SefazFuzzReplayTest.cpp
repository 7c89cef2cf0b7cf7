// The fuzz corpus of the document manager's answers (answers it gives and
// inputs the fuzzer found) replayed through the fuzz target's entry point.
#include "tests/routing/shell/SefazFuzz.h"
#include "tests/support/FuzzCorpus.h"

TEST(SefazFuzzCorpus, EveryAnswerEndsWithAVerdictOrNone)
{
    replayFuzzCorpus("sefaz_corpus", fuzzSefazAnswer);
}
