#!/usr/bin/env bash
# The demo: installs what a fresh machine lacks, builds the host, both plug-ins
# and the demo program, creates the demo ERP database and runs them on it.
#   bash scripts/demo.sh [routing|sales]
# With a display the host opens the chosen plug-in's form in a window (the
# route form on the Pathfind company, or the sales-parameter list), with the
# demo's services behind every company of the scripted walk (document manager,
# Visilog routes, Ravex); the demo's output folder is emptied first; without
# one a scripted walk loads the routing plug-in as the host does and, through
# the form's widgets, sends the pending orders of the generic, Visilog,
# Pathfind and Roadnet companies with "&Gerar", printing the files written and
# the orders now sent, and imports the Pathfind and Roadnet route returns
# shipped with the demo and the Visilog routes of the demo's routes service; then it loads the sales plug-in and prints the
# companies of its parameter list.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The demo's services listen on the loopback: reached directly, whatever proxy
# the machine names for the rest.
export no_proxy="127.0.0.1,localhost,::1${no_proxy:+,$no_proxy}"
export NO_PROXY="127.0.0.1,localhost,::1${NO_PROXY:+,$NO_PROXY}"
bash "$root/scripts/install-deps.sh"
build="${BUILD_DIR:-$root/build}"
source "$root/scripts/configure.sh"
configure "$build"
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target erp_host erp_demo ModRoteirizacao ModParamVendas
demo="${DEMO_DIR:-$build/demo}"
# The database in a folder of its own: no file dialog of the forms opens it to
# look at it (the route files go to rotas/, the dialogs start in the working folder).
db="$demo/db/demo-erp.db"
out="$demo/rotas"
company=3 # the demo's Pathfind company
plugin="${1:-${DEMO_PLUGIN:-routing}}"
case "$plugin" in
  routing|sales) ;;
  *) echo "usage: bash scripts/demo.sh [routing|sales]" >&2; exit 2 ;;
esac

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${DEMO_HEADLESS:-}" ]; then
  "$build/erp_demo" --prepare --database "$db" --out "$out"
  if [ "$plugin" = sales ]; then
    echo "Opening the sales-parameter list"
    exec "$build/erp_host" sales --database "$db" --company "$company"
  fi
  echo "Opening the route form (company $company); its route files go to $out"
  exec "$build/erp_host" routing --database "$db" --company "$company" --demo-edoc
else
  QT_QPA_PLATFORM=offscreen exec "$build/erp_demo" --walk --database "$db" --out "$out"
fi
