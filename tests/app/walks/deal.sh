#!/usr/bin/env bash
# The README's deal and its voucher, its commands in its order from a fresh home: the Home list's
# deal; a haircut from a category, bought after the login the buy button asks for and paid from
# the balance; a dearer deal found by search, which the balance refuses, paid with the wealth coins
# left and the card for the rest; its voucher; and both among the paid orders.
# usage: deal.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk_readme "A deal and its voucher"
shows_at_start 'HomeViewController'
lacks_at_start 'default_load.png'
shows "row 嵩山少林景区" 'GroupPurchaseDetailViewController'
shows "row 嵩山少林景区" 'label "80"'
shows "tap 美容美发" '"丝艺美发沙龙" | "洗剪吹单人" | "25"'
shows "row 洗剪吹单人" 'button "立即购买"'
# Logged out, the buy button asks for the login, which returns to the deal.
shows "tap 立即购买" 'presented: NavigationController > LoginViewController'
shows "tap 登录" 'screen: NavigationController > GroupPurchaseDetailViewController'
lacks "tap 登录" 'LoginViewController'
# The haircut, paid from the balance: the wealth coins.
shows "tap 提交订单" '剩余还需支付: 25.00元'
shows "tap 提交订单" '可用财富币：58.50元'
shows "tap 账户余额" 'button "账户余额" enabled selected'
shows "tap 确认支付" 'BuySuccessViewController'
shows "tap 确认支付" '"商品名称：丝艺美发沙龙"'
shows "tap 确认支付" '订单状态：已支付'
shows "tap 返回" 'screen: NavigationController > GroupPurchaseDetailViewController'
lacks "tap 返回" 'presented:'
shows "type 输入商户名、地点 少林" 'keyboard: return key search'
shows "return" '"嵩山少林景区" | "门票加观光车套票" | "99"'
# The dearer deal: the balance refused, the coins left spent, the card paying the rest.
shows "tap 提交订单" '剩余还需支付: 99.00元'
shows "tap 提交订单" '可用财富币：33.50元'
shows "tap 账户余额" '您的账户余额不足'
shows "tap 确认支付" 'alert title "提示" message "您的账户余额不足'
[[ $(after "tap 确认支付" | grep -c '^presented: NavigationController > BuySuccessViewController$') -eq 1 ]] ||
    fail "the refused balance payment opened a success screen"
shows "tap 使用财富币" '是否选择财富币支付？'
shows "answer 确定" 'toast "支付成功！"'
shows "answer 确定" '剩余还需支付：65.50元'
shows "tap 银联卡支付" 'waiting: the card payment plug-in is open for trade'
shows "tap 银联卡支付" 'pay success|fail|cancel answers it'
shows "pay success" 'toast "支付成功"'
shows "pay success" '"商品名称：嵩山少林景区"'
shows "tap 查看订单" 'NewOnlineOrderDetailViewController'
shows "tap 查看订单" '【嵩山少林景区】门票加观光车套票'
shows "tap 查看订单" '"劵号:'
shows "tap 查看订单" '"未使用"'
shows "tab 我 的" '"郑州小吃货"'
shows "row 已付款订单" 'row [0, 0] "【嵩山少林景区】门票加观光车套票" | "订单号:'
shows "row 已付款订单" 'row [0, 1] "【丝艺美发沙龙】洗剪吹单人" | "订单号:'
logged "PayOrder result=1"
walk_ok "deal"
