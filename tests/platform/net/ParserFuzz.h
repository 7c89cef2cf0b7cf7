#pragma once
// Entry points of the fuzz targets of the outside answers' parsers. Each one
// takes any bytes; a crash, a sanitizer report, an escaped exception or a
// broken bound is a fault. Built as libFuzzer targets where clang is present
// (scripts/fuzz.sh); this folder's tests replay their corpora through them.
#include <cstddef>
#include <cstdint>

// JSON: parsed with the depth bound, written back and read again.
int fuzzJsonAnswer(const uint8_t *data, size_t size);
// SOAP: an answer read (streaming pre-pass, then the document) and walked.
int fuzzSoapAnswer(const uint8_t *data, size_t size);
