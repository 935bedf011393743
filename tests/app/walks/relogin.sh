#!/usr/bin/env bash
# The README's login after a logout, as written: the number field holds the saved number, and
# `type` fills it anew rather than adding to it, so the same steps log in again.
# usage: relogin.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk "$here/walks/relogin.script"
! grep -q '^! ' <<<"$out" || fail "a command failed"
shows "answer 注销" 'tabs: "首 页" | "周 边" | "我 的" | "更 多" selected'
lacks "answer 注销" '退出帐户'
# The second login screen shows the saved number; the typed number takes its place.
shows "tab 我 的" 'field "13838371234" placeholder "请输入手机号"'
lacks "type 请输入手机号 13838371234" '13838371234138'
lacks "tap 登录" '手机号格式有误'
lacks "tap 登录" 'LoginViewController'
shows "tap 登录" '郑州小吃货'
shows "tab 更多" '退出帐户'
logged "LoginClient"
walk_ok "relogin"
