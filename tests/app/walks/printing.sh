#!/usr/bin/env bash
# What the console prints against the stand-in platform: a switch's row that takes no tap passing
# it to the switch, the buttons of a deal's rows marked, its reviews' and the merchant header's
# buttons named, and the points order form, its payment and the points payment screen with
# nothing nameless or covered.
# usage: printing.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk "$here/walks/printing.script"
! grep -q '^! ' <<<"$out" || fail "a command failed"
shows "row 推送通知" 'row 推送通知: the row takes no tap; its switch took it, now switch "推送通知" on'
shows "row 4人火锅套餐，含锅底、毛肚、肥牛等12样" '| button "进店" | button "拨打电话" |'
shows "row 4人火锅套餐，含锅底、毛肚、肥牛等12样" '"性价比很高，下次还来。" | button "查看更多点评"'
lacks "row 4人火锅套餐，含锅底、毛肚、肥牛等12样" 'button ""'
shows "tap 进店" '| button "店内设施"'
lacks "tap 进店" 'button ""'
shows "tap 立即购买" 'ScoreSubmitOrderViewController'
lacks "tap 立即购买" 'button ""'
lacks "tap 立即购买" 'covered'
shows "tap 提交订单" 'ChooseTypeViewController'
shows "tap 提交订单" 'label "可用积分：1280"'
lacks "tap 提交订单" 'button ""'
lacks "tap 提交订单" 'covered'
shows "tap 可用积分：1280" 'OnlineBuyViewController'
shows "tap 可用积分：1280" 'label "单价：    850积分"'
shows "tap 可用积分：1280" 'button "知道了"'
lacks "tap 可用积分：1280" 'button ""'
lacks "tap 可用积分：1280" 'covered'
walk_ok "printing"
