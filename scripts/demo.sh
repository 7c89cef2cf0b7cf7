#!/usr/bin/env bash
# The demo: installs what a fresh machine lacks, builds, creates the demo ERP
# database (a Pathfind company with pending orders) and runs the host with the
# route form on it. With a display the form opens in a window; without one a
# scripted walk searches the company's pending orders, selects them all and
# writes the Pathfind route files, printing what it did and where the files are.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
demo="${DEMO_DIR:-$build/demo}"
mkdir -p "$demo"
db="$demo/demo-erp.db"
out="$demo/rotas"
company=3 # the demo's Pathfind company

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${DEMO_HEADLESS:-}" ]; then
  "$build/erp_demo" --prepare --database "$db" --out "$out"
  echo "Opening the route form (company $company); the route files go to $out"
  exec "$build/erp_host" routing --database "$db" --company "$company"
else
  QT_QPA_PLATFORM=offscreen "$build/erp_demo" --walk --database "$db" --out "$out"
fi
