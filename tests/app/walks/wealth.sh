#!/usr/bin/env bash
# The customer's own screens against the stand-in platform: a deal paid partly with wealth coins
# shows in the coin history with the balance lowered by exactly the coins spent; the coupons, the
# favourites and the liked stylists of the sample account are listed.
# usage: wealth.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk "$here/walks/wealth-buy.script"
shows "tap choseScoreBtn" '剩余还需要支付: 21.50元'
shows "pay success" 'BuySuccessViewController'

walk "$here/walks/wealth.script"
shows "row 我的财富币" 'MyWealthViewController'
shows "row 我的财富币" '金币 0'
shows "tap 财富明细" 'WealthDetailViewController'
shows "tap 财富明细" '购买【嵩山少林景区】成人门票1张花费58.50，余额0'
shows "tap 财富明细" '注册赠送赚取20，余额20'
shows "tap 支出" '花费11.50，余额58.50'
shows "row 我的优惠券" 'MyCouponViewController'
shows "tap 已使用" '已使用'
shows "row 我的收藏" 'FavouriteViewController'
shows "row 我的收藏" '蜀香源火锅'
shows "tap 商户" '豫香阁'
shows "tap 发型师" 'Tony'
shows "tap 积分明细" 'ScoreListViewController'
shows "tap 积分明细" '使用850积分兑换1件'
logged "GetCustomerWealthDetail result=1"
walk_ok "wealth"
