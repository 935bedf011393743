#!/usr/bin/env bash
# The quorvi console against the stand-in platform, as `make run` starts them: start-up, the
# splash gone, the Home tab, the login screen from the My tab, the sample account logged in with
# its name and balance on the My tab, a deal's detail from the Home list, and a deal bought by card;
# then, started again in the same home, the order lists of the My tab. The log names no password.
# usage: end_to_end.sh BUILD_DIR
source "$(dirname "$0")/walk.sh"
walk_home "$1"
walk "$here/login.script"
shows_at_start 'NavigationController > TabBarController > NavigationController > HomeViewController'
lacks_at_start 'default_load.png'
shows "tab 我 的" 'presented: NavigationController > LoginViewController'
shows "tab 我 的" 'field "" placeholder "请输入手机号"'
shows "tap 登录" 'tabs: "首 页" | "周 边" | "我 的" selected | "更 多"'
lacks "tap 登录" 'LoginViewController'
lacks "tap 登录" 'alert'
shows "row 豫香阁烩面" 'GroupPurchaseDetailViewController'
shows "row 豫香阁烩面" '可到店付款，到店价34元'
shows "row 嵩山少林景区" 'button "立即购买"'
shows "tap 提交订单" 'stack: SubmitOrderViewController > ChooseTypeViewController'
shows "tap 提交订单" '剩余还需支付: 80.00元'
shows "tap 银联卡支付" 'waiting: the card payment plug-in is open'
shows "pay success" 'toast "支付成功"'
shows "pay success" 'stack: SubmitOrderViewController > ChooseTypeViewController > BuySuccessViewController'
shows "pay success" '订单状态：已支付'
logged "LoginClient result=1"
# The My tab shows the platform's record of the sample customer, not only a logged-in state.
shows "tap 登录" '郑州小吃货'
shows "tap 登录" '余额 86.35 元'

# Started again: still logged in, the My tab's order lists hold the platform's orders.
walk "$here/orders.script"
shows "row 待付款订单" 'MyWaitingVoucherViewController'
shows "row 待付款订单" '"【老城根胡辣汤】早餐套餐：胡辣汤加水煎包" | "2026-12-05 07:45:20" | "数量:" | "2" | "19.80元"'
shows "row 团购券" 'ThumbCouponViewController'
# The voucher of the deal bought, with its code: twelve random digits.
grep -qE -- '"【嵩山少林景区】成人门票1张" \| "[0-9]{12}"' <<<"$(after "row 团购券")" ||
    fail "after 'row 团购券' the screen lacks the bought voucher and its code"
shows "row 预定订单" 'ReserveOrderListController'
shows "row 已付款订单" 'OrderListViewController'
shows "row 预定订单" '"【名剪造型】总监洗剪吹" | "38.00"'
shows "row 预定订单" '"266.00元"'
shows "row 已付款订单" '【嵩山少林景区】成人门票1张'
shows "row 【嵩山少林景区】成人门票1张" 'NewOnlineOrderDetailViewController'
shows "row 【嵩山少林景区】成人门票1张" '"未使用"'
logged "GetOrderList result=1"
log_in_home
# The log and its home are the user's alone, and the log names no password, not even encrypted.
[[ $(stat -c %a "$home") == 700 ]] || fail "the home folder is open to others"
[[ $(stat -c %a "$home/quorvi.log") == 600 ]] || fail "the app's log is readable by others"
grep -qF '"password":"***"' "$home/quorvi.log" || fail "the app's log lacks the login request"
! grep -qE '"password":"[^*]' "$home/quorvi.log" || fail "the app's log holds a password"
walk_ok "end to end"
