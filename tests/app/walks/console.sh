#!/usr/bin/env bash
# A new user's second look at the console against the stand-in platform: covered views marked,
# a row's check box printed with its state and named when the row alone does nothing, the day
# tabs read by their date and weekday, the map pinched and a covered pin opened, and the merchant
# page's favourite button by its name.
# usage: console.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk "$here/walks/console.script"
! grep -q '^! ' <<<"$out" || fail "a command failed"
# The keyword buttons under the results are marked, not offered.
shows "type 输入商户名、地点 火锅" 'button "火锅" enabled covered'
shows "row 总监洗剪吹" 'row 总监洗剪吹: the row took the tap and nothing changed; its button: tap selfsever_unselected 3'
shows "tap 美发预约" '"总监洗剪吹" | "总监亲自操刀，洗剪吹一条龙。" | "价格:38元" | button image "selfsever_unselected"'
shows "tap selfsever_unselected 3" '"价格:38元" | button image "selfsever_selected" selected'
shows "tap selfsever_unselected 3" 'label "共:38元"'
# Tomorrow's tab reads as its date and weekday.
tomorrow="$(day_tab 1)"
shows "tap 下一步" "button \"$tomorrow\" enabled"
shows "pinch map 4" 'span (0.0729, 0.2170)'
shows "pinch map 0.25" 'pin "【豫香阁烩面】羊肉烩面两碗加凉菜一份" image "ic_pin_food.png" covered'
shows "pin 【豫香阁烩面】羊肉烩面两碗加凉菜一份" '【豫香阁烩面】羊肉烩面两碗加凉菜一份" image "ic_pin_food.png" selected'
shows "row 韩宫烤肉(碧沙岗店)" 'button "喜欢" enabled'
shows "tap 喜欢" 'button "喜欢" disabled'
shows "tap 喜欢" '你已喜欢该商户'
walk_ok "console"
