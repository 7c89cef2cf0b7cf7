#!/usr/bin/env bash
# The demo: installs what a fresh machine lacks, builds the host, the routing
# plug-in and the demo program, creates the demo ERP database and runs the
# route form on it. With a display the host opens the form in a window on the
# Pathfind company; without one a scripted walk loads the plug-in as the host
# does and, through the form's widgets, sends the pending orders of the
# generic, Visilog, Pathfind and Roadnet companies with "&Gerar", printing the
# files written and the orders now sent.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build="${BUILD_DIR:-$root/build}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target erp_host erp_demo ModRoteirizacao
demo="${DEMO_DIR:-$build/demo}"
db="$demo/demo-erp.db"
out="$demo/rotas"
company=3 # the demo's Pathfind company

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${DEMO_HEADLESS:-}" ]; then
  "$build/erp_demo" --prepare --database "$db" --out "$out"
  echo "Opening the route form (company $company); its route files go to $out"
  exec "$build/erp_host" routing --database "$db" --company "$company"
else
  QT_QPA_PLATFORM=offscreen exec "$build/erp_demo" --walk --database "$db" --out "$out"
fi
