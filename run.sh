#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quillora.
# Arguments are passed to the program, which runs in the caller's current
# folder: relative paths on the command line are read from there, and the
# batch mode writes its taxresult.txt there.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
(
    cd "$here"
    . tools/setup.sh
    ensure_packages
    build_project
) >&2

prog="$here/build/bin/quillora"
batch=0
[ "$#" -gt 2 ] && [ "$(printf '%s' "$1" | tr '[:upper:]' '[:lower:]')" = printresult ] && batch=1
if [ "$batch" -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    exec xvfb-run -a "$prog" "$@"
fi
exec "$prog" "$@"
