#!/usr/bin/env bash
# The customer's own screens against the stand-in platform: a deal paid partly with wealth coins
# shows in the coin history with the balance lowered by exactly the coins spent; the coupons, the
# favourites and the liked stylists of the sample account are listed.
# usage: wealth.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk "$here/walks/wealth-buy.script"
shows "tap choseScoreBtn" '剩余还需要支付: 21.50元'
eventually "pay success" "wait 1" 'BuySuccessViewController'

walk "$here/walks/wealth.script"
shows "row 我的财富币" 'MyWealthViewController'
eventually "row 我的财富币" "wait 1" '金币 0'
shows "tap 财富明细" 'WealthDetailViewController'
eventually "tap 财富明细" "wait 1" '购买【嵩山少林景区】成人门票1张花费58.50，余额0'
eventually "tap 财富明细" "wait 1" '注册赠送赚取20，余额20'
eventually "tap 支出" "wait 1" '花费11.50，余额58.50'
shows "row 我的优惠券" 'MyCouponViewController'
eventually "tap 已使用" "wait 1" '已使用'
shows "row 我的收藏" 'FavouriteViewController'
eventually "row 我的收藏" "wait 1" '蜀香源火锅'
eventually "tap 商户" "wait 1" '豫香阁'
eventually "tap 发型师" "wait 1" 'Tony'
shows "tap 积分明细" 'ScoreListViewController'
eventually "tap 积分明细" "wait 1" '使用850积分兑换1件'
logged "GetCustomerWealthDetail result=1"
walk_ok "wealth"
