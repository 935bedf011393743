#!/usr/bin/env bash
# Two services of one salon booked from its page with one stylist, paid whole by card, the success
# screen naming both; started again, the My tab's booked reservations show it.
# usage: salon_page.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
# The third day's tab reads as its date and weekday.
sed "s|@DAY3@|$(day_tab 2)|" "$here/walks/salon_page.script" >"$home/salon_page.script"
walk "$home/salon_page.script"
shows "tap 预约" 'ReserveChoseViewController'
shows "tap 【名剪造型】烫发或染发任选，含护理" '已选:2 共:266元'
shows "tap 美发师" 'Kevin'
shows "tap 确认预约" 'ReserveChooseTypeViewController'
shows "tap 确认预约" '38.0元'
shows "pay success" 'BuySuccessViewController'
shows "pay success" 'row [0, 0] "商品名称：【名剪造型】总监洗剪吹、【名剪造型】烫发或染发任选，含护理"'
logged "CreateOrder result=1"

walk "$here/walks/salon_orders.script"
shows "row 预定订单" 'ReserveOrderListController'
shows "tap 已预订" 'Kevin'
walk_ok "salon_page"
