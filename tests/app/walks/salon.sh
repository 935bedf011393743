#!/usr/bin/env bash
# A haircut booked end to end through the console against the stand-in platform: the Home
# shortcut opens the booking, a service, a stylist, a salon (by its district, nearest first) and
# a slot are chosen, the booking is paid by card; started again, the My tab's booked
# reservations show it with its voucher.
# usage: salon.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk "$here/walks/salon.script"
shows "tap 美发预约" 'NewSelfserviceViewController'
eventually "tap 美发预约" "wait 1" '学生剪发'
shows "tap 选TA" '阿美'
shows "row 二七区" '全部商圈'
shows "row 全部商圈" '二七区'
eventually "row 全部商圈" "wait 1" '尚美造型'
shows "row 离我最近" '离我最近'
eventually "tap 下一步" "wait 1" 'ReserveChooseTypeViewController'
shows "wait 1" 'BuySuccessViewController'
logged "CreateOrder result=1"

walk "$here/walks/salon_orders.script"
shows "row 预定订单" 'ReserveOrderListController'
eventually "tap 已预订" "wait 1" '尚美造型'
eventually "tap 已预订" "wait 1" '阿美'
walk_ok "salon"
