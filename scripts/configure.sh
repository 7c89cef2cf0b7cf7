# Sourced by the scripts that build: the compiler cache and the one configure
# step. Needs $root (the tree).
#   configure <build folder> [more cmake arguments]
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths below the tree are hashed relative to it, so clones and work trees share the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
# Debug info would otherwise tie each entry to its build directory: clones would never share one.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

configure() {
  local build="$1"
  shift
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
}
