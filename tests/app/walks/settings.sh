#!/usr/bin/env bash
# The README's settings, their commands in their order from a fresh home: the switches print by
# their rows' labels and one flips by its name.
# usage: settings.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk_readme "Settings"
shows "row 设置" 'SettingViewController'
shows "row 设置" 'row [0, 1] "推送通知" | switch "推送通知" on'
shows "row 设置" '"仅在wifi下显示图片" | "不显示" | switch "仅在wifi下显示图片" off'
shows "tap 推送通知" 'row [0, 1] "推送通知" | switch "推送通知" off'
walk_ok "settings"
