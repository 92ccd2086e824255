#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quillora.
# Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
ensure_packages
build_project

prog=build/bin/quillora
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    exec xvfb-run -a "$prog" "$@"
fi
exec "$prog" "$@"
