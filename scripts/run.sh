#!/usr/bin/env bash
# Installs what is missing, builds the program alone, and starts Zendrix.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" programa
exec "$raiz/build/zendrix" "$@"
