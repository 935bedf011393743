#!/usr/bin/env bash
# A haircut booked end to end through the console against the stand-in platform: the Home
# shortcut opens the booking, a service, a stylist, a salon (by its district, nearest first) and
# a slot are chosen, the booking is paid by card; started again, the My tab's booked
# reservations show it with its voucher, and a review written from its detail is accepted and
# listed under the booked salon.
# usage: salon.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
# Tomorrow's day tab reads as its date and weekday.
sed "s|@TOMORROW@|$(day_tab 1)|" "$here/walks/salon.script" >"$home/salon.script"
walk "$home/salon.script"
shows "tap 美发预约" 'NewSelfserviceViewController'
shows "tap 美发预约" '学生剪发'
shows "tap 选TA" '阿美'
shows "row 二七区" '全部商圈'
shows "row 全部商圈" '二七区'
shows "row 全部商圈" '尚美造型'
shows "row 离我最近" '离我最近'
shows "tap 下一步" 'ReserveChooseTypeViewController'
shows "pay success" 'BuySuccessViewController'
logged "CreateOrder result=1"

walk "$here/walks/salon_orders.script"
shows "row 预定订单" 'ReserveOrderListController'
shows "tap 已预订" '尚美造型'
shows "tap 已预订" '阿美'

walk "$here/walks/salon_review.script"
shows "tap 查看订单 1" 'ReserveOrderDetailViewController'
shows "tap 查看订单 1" '【尚美造型】学生剪发'
# Paid by card: online, not at the shop.
shows "tap 查看订单 1" '线上支付'
lacks "tap 查看订单 1" '到店支付'
shows "tap 点评" 'PreCommentViewController'
shows "tap 发表" 'toast "发表成功"'
logged "AddComment result=1"
shows "row 我的点评" 'row [0, 0] "尚美造型(大学路店)" | '
shows "row 我的点评" '学生剪发剪得很精神'
walk_ok "salon"
