#!/usr/bin/env bash
# Fuzzes the database stand-in's rewriter with libFuzzer (needs clang) for
# $1 seconds (default 600), starting from the statements the plug-ins send
# (tests/data/erpdb_corpus). New inputs go to ./build-fuzz/corpus; a crash
# leaves its input in ./build-fuzz. Add an input worth keeping to the corpus.
# The inputs run in a child process (-fork): an input that takes longer than
# -timeout is reported (its input kept as timeout-*) and the run goes on for its
# whole time; a crash or a sanitizer report ends it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-600}"
command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is not installed" >&2; exit 1; }
source "$root/scripts/configure.sh"
configure "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target fuzz_erpdb_rewriter
mkdir -p "$build/corpus"
cd "$build"
./tests/fuzz_erpdb_rewriter -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -fork=1 -ignore_timeouts=1 -ignore_ooms=0 -ignore_crashes=0 \
  corpus "$root/tests/data/erpdb_corpus"

# Then the readers of outside answers, each for as long: JSON (refused past its
# depth bound), SOAP (the first reading of the markup before the document is
# built) and the document manager's answers (status, registration blocks,
# entities), from their corpora (tests/data/<name>_corpus). New inputs go to
# ./build-fuzz/corpus_<name>. The SOAP and SEFAZ inputs may be longer: their
# faults grow with the size (attributes, nodes, references, '&' runs).
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target fuzz_json_answer fuzz_soap_answer fuzz_sefaz_answer
for parser in json:65536 soap:1048576 sefaz:1048576; do
  name="${parser%%:*}"
  mkdir -p "$build/corpus_$name"
  ./tests/fuzz_${name}_answer -max_total_time="$seconds" -max_len="${parser##*:}" -timeout=10 \
    -rss_limit_mb=2048 "corpus_$name" "$root/tests/data/${name}_corpus"
done
