#!/usr/bin/env bash
# Rules of the tree that the compiler cannot see. Exits non-zero on the first
# rule broken, naming the files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
status=0

# QtTest's assertion macros report nothing inside a GoogleTest test (a false
# QTRY_VERIFY passes): tests use GoogleTest's macros, and wait with
# EXPECT_TRUE(QTest::qWaitFor(...)).
if grep -rnE '\b(QVERIFY|QVERIFY2|QVERIFY_THROWS_EXCEPTION|QCOMPARE|QTRY_[A-Z_0-9]+|QFAIL|QSKIP|QEXPECT_FAIL|QFETCH|QBENCHMARK)\b' \
        --include='*.cpp' --include='*.h' tests bench; then
    echo "check-tree: QtTest assertion macros in GoogleTest files (above); use GoogleTest's macros" >&2
    status=1
fi

# Sources are globbed by the build: a file on disk that git does not track
# builds here and is missing from every other checkout.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    untracked="$(git ls-files --others --exclude-standard -- \
        'platform/*' 'routing/*' 'sales/*' 'standin/*' 'tests/*' 'bench/*' 'cmake/*' \
        | grep -E '\.(cpp|h|qrc|cmake|sql)$|CMakeLists\.txt$' || true)"
    if [[ -n "$untracked" ]]; then
        echo "$untracked"
        echo "check-tree: sources the build globs but git does not track (above); add or remove them" >&2
        status=1
    fi
fi

# The C++ files git tracks are formatted as .clang-format says.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    if ! command -v clang-format >/dev/null; then
        echo "check-tree: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
        status=1
    else
        drifted="$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r -n 50 clang-format --dry-run 2>&1 \
            | sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)"
        if [[ -n "$drifted" ]]; then
            echo "$drifted"
            echo "check-tree: files that differ from their clang-format layout (above); run clang-format -i on them" >&2
            status=1
        fi
    fi
fi

# Members are named as .clang-tidy states: a trailing underscore ("form_"),
# never an "m_" prefix.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    if git grep -nE '\bm_[A-Za-z0-9_]+' -- '*.cpp' '*.h'; then
        echo "check-tree: member names with an m_ prefix (above); members end in an underscore (.clang-tidy)" >&2
        status=1
    fi
fi

exit $status
