#!/usr/bin/env bash
# The README's sample session, its commands from a fresh home: the console prints the login screen
# and the logged-in My tab line for line as the README shows them.
# usage: login.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
readme_sample '`quorvi` prints the screen as text' >"$home/login.script"
[[ -s $home/login.script ]] || fail "the README shows no sample session"
walk "$home/login.script"
prints_readme_sample '`quorvi` prints the screen as text'
walk_ok "login"
