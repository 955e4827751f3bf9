#!/bin/sh
# Copies the sample appliance's files under ROOT (default /).
set -eu
root=${1:-/}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$root/opt"
cp -R "$here/opt/korvat" "$root/opt/"
