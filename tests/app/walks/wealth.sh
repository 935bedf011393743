#!/usr/bin/env bash
# The README's account, its commands in its order from a fresh home: the profile's coins and their
# history, the coupons, the favourites (merchants and liked stylists), the reviews, the paid and
# booked orders and the points. Started again: a deal paid partly with wealth coins shows in the
# coin history with the balance lowered by exactly the coins spent.
# usage: wealth.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk_readme "The account"
shows "tab 我 的" 'presented: NavigationController > LoginViewController'
shows "tap 登录" '"郑州小吃货"'
shows "tap 编辑" 'row [0, 2] "我的财富币" | "58.50"'
shows "row 我的财富币" 'MyWealthViewController'
shows "row 我的财富币" '金币 58'
shows "tap 财富明细" 'WealthDetailViewController'
shows "tap 财富明细" '注册赠送赚取20，余额20'
shows "tap 支出" '花费11.50，余额58.50'
lacks "tap 支出" '注册赠送'
shows "back" 'screen: NavigationController > TabBarController > NavigationController > MyViewController'
shows "row 我的优惠券" 'MyCouponViewController'
shows "row 我的优惠券" '【豫香阁烩面】凭券赠凉菜一份'
shows "tap 已使用" 'button "已使用" disabled'
shows "row 我的收藏" 'FavouriteViewController'
shows "row 我的收藏" '蜀香源火锅'
shows "tap 商户" '豫香阁'
shows "tap 发型师" 'Tony'
shows "row 我的点评" 'MyCommentViewController'
shows "row 已付款订单" 'OrderListViewController'
shows "row 预定订单" 'ReserveOrderListController'
shows "tap 积分明细" 'ScoreListViewController'
shows "tap 积分明细" '使用850积分兑换1件'

walk "$here/walks/wealth.script"
shows "tap choseScoreBtn" '剩余还需要支付: 21.50元'
shows "pay success" 'BuySuccessViewController'
shows "row 我的财富币" '金币 0'
shows "tap 财富明细" '购买【嵩山少林景区】成人门票1张花费58.50，余额0'
logged "GetCustomerWealthDetail result=1"
walk_ok "wealth"
