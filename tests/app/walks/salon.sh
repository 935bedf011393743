#!/usr/bin/env bash
# The README's salon booking, its commands in its order from a fresh home: the second service,
# its first stylist 阿美 (who works at the salon offering it), her seventh comment opening her page
# and the comment bar put away, the salon by district, zone and distance, tomorrow at 15:00, the
# login the last step asks for, paid by card, the success screen naming the service, then from it
# back to the tabs and the booked reservations. Started again, a review written from the
# booking's detail is accepted and listed under the booked salon.
# usage: salon.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk_readme "Salon booking"
shows "tap 美发预约" 'NewSelfserviceViewController'
shows "tap selfsever_unselected 2" 'button image "selfsever_selected" selected'
shows "tap selfsever_unselected 2" '共:25元'
shows "tap 选TA" 'label "阿美"'
shows "tap 选TA" 'button "已选TA" enabled selected'
shows "tap 评论" '"第8次找阿美，编发很细致。"'
shows "row 0 6" 'presented: NavigationController > HairManViewController'
shows "row 0 6" 'textview "擅长女士长发护理与编发。"'
lacks "tap 返回" 'presented:'
# The comment bar over the foot, then put away.
shows "tap 评论" 'button "下一步" enabled covered'
lacks "tap 作品" 'button "下一步" enabled covered'
shows "row 金水区" 'row [0, 2] "经三路"'
shows "row 经三路" 'button "经三路" enabled #areaButton'
shows "row 离我最近" '"丝艺美发沙龙(经三路店)"'
shows "tap selfsever_unselected 1" 'button image "selfsever_selected" selected'
shows "tap ReserveDateTab 2" "button \"$(day_tab 1)\" enabled selected"
shows "tap 15:00" 'button "15:00" enabled selected'
# Logged out, the last step asks for the login; logged in, it goes on to pay.
shows "tap 15:00" 'screen: NavigationController > NewSelfserviceViewController'
[[ $(after "tap 下一步" | grep -c 'presented: NavigationController > LoginViewController') -ge 1 ]] ||
    fail "the last step did not ask for the login"
shows "tap 登录" 'screen: NavigationController > NewSelfserviceViewController'
lacks "tap 登录" 'LoginViewController'
shows "tap 银联卡支付" 'waiting: the card payment plug-in is open'
shows "pay success" 'BuySuccessViewController'
shows "pay success" 'row [0, 0] "商品名称：【丝艺美发沙龙】洗剪吹单人"'
logged "CreateOrder result=1"
lacks "tap 返回" 'ReserveChooseTypeViewController'
shows "back" 'tabs: "首 页" selected | "周 边" | "我 的" | "更 多"'
shows "tap 已预订" '丝艺美发沙龙'
shows "tap 已预订" '阿美'

walk "$here/walks/salon_review.script"
shows "tap 查看订单 1" 'ReserveOrderDetailViewController'
shows "tap 查看订单 1" '【丝艺美发沙龙】洗剪吹单人'
# Paid by card: online, not at the shop.
shows "tap 查看订单 1" '线上支付'
lacks "tap 查看订单 1" '到店支付'
shows "tap 点评" 'PreCommentViewController'
shows "tap 发表" 'toast "发表成功"'
logged "AddComment result=1"
shows "row 我的点评" 'row [0, 0] "丝艺美发沙龙(经三路店)" | '
shows "row 我的点评" '洗剪吹剪得很精神'
walk_ok "salon"
