#!/usr/bin/env bash
# Quitting with a photo picker presented: the picker goes with the application, after the
# statics, and the sanitized console still leaves cleanly.
# usage: picker.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk "$here/walks/picker.script"
shows "answer 相册" 'presented: ImagePickerController'
shows "answer 相册" 'waiting: the photo picker is open'
! grep -q 'AddressSanitizer\|runtime error' "$home/stderr" "$home/quorvi.log" || fail "the sanitizers spoke at exit"
walk_ok "picker"
