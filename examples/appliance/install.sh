#!/bin/sh
# Copies the sample appliance's files under ROOT (default /): the framework files under opt/,
# and a Red Hat-style network and clock layout under etc/ (a host whose /etc/network is a
# directory still counts as Debian-style).
set -eu
root=${1:-/}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$root/opt" "$root/etc"
cp -R "$here/opt/korvat" "$root/opt/"
cp -R "$here/etc/." "$root/etc/"
