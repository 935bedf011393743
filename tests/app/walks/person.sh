#!/usr/bin/env bash
# A person's first use of the console against the stand-in platform, each step taken from what the
# console printed and none waiting: a Home category and a deal, the keyword search, the login the
# My tab asks for, three purchases (the account balance; the wealth coins with the card for the
# rest; the card alone, its plug-in saying which command answers it), the paid order with its
# voucher, a review of it listed among the customer's own, and a coupon with its QR code printed
# as a block to scan.
# usage: person.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk "$here/walks/person.script"
shows_at_start 'HomeViewController'
lacks_at_start 'default_load.png'
shows "tap 旅游" '"嵩山少林景区" | "门票加观光车套票" | "99"'
shows "row 门票加观光车套票" 'GroupPurchaseDetailViewController'
shows "row 门票加观光车套票" 'button "立即购买"'
shows "tap 搜索商户、团购" 'HomeSearchViewController'
shows "type 输入商户名、地点 少林" 'keyboard: return key search'
shows "return" '"嵩山少林景区" | "门票加观光车套票" | "99"'
shows "tab 我 的" 'presented: NavigationController > LoginViewController'
shows "tap 登录" '郑州小吃货'
# Paid from the account balance.
shows "tap 提交订单" '剩余还需支付: 25.00元'
shows "tap 账户余额" 'button "账户余额" enabled selected'
shows "tap 确认支付" 'BuySuccessViewController'
shows "tap 确认支付" '"商品名称：丝艺美发沙龙"'
shows "tap 确认支付" '订单状态：已支付'
# The wealth coins pay what they can, the card the rest.
shows "tap 使用财富币" '是否选择财富币支付？'
shows "answer 确定" 'toast "支付成功！"'
shows "tap 银联卡支付" 'waiting: the card payment plug-in is open for trade'
shows "tap 银联卡支付" 'pay success|fail|cancel answers it'
shows "pay success" 'toast "支付成功"'
shows "pay success" '"商品名称：嵩山少林景区"'
# The card alone, then the order: its voucher, and the review written from it.
shows "row 嵩山少林景区 | 成人门票1张" '"嵩山少林景区" | "成人门票1张"'
shows "tap 查看订单" 'NewOnlineOrderDetailViewController'
shows "tap 查看订单" '【嵩山少林景区】成人门票1张'
shows "tap 查看订单" '"未使用"'
shows "tap 我要评价" 'PreCommentViewController'
# The star rows stand beside their captions, not over them.
shows "tap 我要评价" 'label "性价比"'
lacks "tap 我要评价" 'covered'
shows "tap 发表" 'toast "发表成功"'
lacks "tap 发表" 'PreCommentViewController'
shows "row 我的点评" '"嵩山少林景区游客中心" | "'
shows "row 我的点评" '"少林寺很值得一去，观光车省了不少脚力"'
shows "row 我的优惠券" '【豫香阁烩面】凭券赠凉菜一份'
shows "row 【豫香阁烩面】凭券赠凉菜一份" 'MyCouponDetailViewController'
shows "row 【豫香阁烩面】凭券赠凉菜一份" 'QR "318204460112"'
logged "PayOrder result=1"
logged "AddComment result=1"
walk_ok "person"
