#pragma once
// Entry point of the fuzz target of the document manager's answers (a crash,
// a sanitizer report or a broken rule is a fault). Built as a libFuzzer target
// where clang is present (scripts/fuzz.sh); this folder's tests replay its
// corpus through it.
#include <cstddef>
#include <cstdint>

int fuzzSefazAnswer(const uint8_t *data, size_t size);
