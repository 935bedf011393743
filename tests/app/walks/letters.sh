#!/usr/bin/env bash
# The README's letters and tip-offs, their commands in their order from a fresh home: the letters
# after the login they ask for, a letter swiped away, and a tip-off swiped away and deleted on the
# platform.
# usage: letters.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk_readme "Letters and tip-offs"
shows "tap 消息" 'presented: NavigationController > LoginViewController'
shows "tap 消息" 'LetterViewController'
shows "tap 消息" '欢迎使用Quorvi，优惠券下载后到店出示即可使用。'
lacks "delete 欢迎 欢迎使用Quorvi，优惠券下载后到店出示即可使用。" '欢迎使用Quorvi'
shows "tap 我的爆料" '爆料：老王火锅'
shows "delete 爆料：老王火锅" '删除成功'
logged "CoManageMessage result=1"
walk_ok "letters"
