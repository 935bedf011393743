#!/usr/bin/env bash
# Started while the stand-in platform is down: the console says the services do not answer, and
# once the platform is up, opening Home again fills it.
# usage: offline.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
# A port nothing listens on: taken, then let go.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
printf 'screen\n' >"$home/offline.script"
out=$(QUORVI_CONNECT_TO="127.0.0.1:$port" QUORVI_HOME="$home" QUORVI_LOG_FILE="$home/quorvi.log" \
    "$build/src/quorvi" --script "$home/offline.script" 2>"$home/stderr") || fail "the script failed"
grep -qF "services: 127.0.0.1:$port does not answer (connection refused)" <<<"$out" ||
    fail "the console did not say the services do not answer"
! grep -qF '"1.png"' <<<"$out" || fail "Home showed the services' advertisement while they did not answer"
# With the platform up, the same start says nothing of the kind and Home fills.
walk "$here/walks/offline.script"
! grep -qF "services: " <<<"$out" || fail "the console said the services do not answer while they do"
shows "tab 周 边" 'AroundMeViewController'
shows "tab 首 页" 'picture 1: 320x140 "1.png"'
walk_ok "offline"
