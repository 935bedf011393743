#!/usr/bin/env bash
# A review with photos as the README tells it: the account balance refuses a deal dearer than the
# wealth coins and pays one they cover; the paid order, opened from the paid orders, is reviewed
# with two photos from the album (each slot's sheet opening the album, which says how many it
# takes), both uploaded and sent with the review; two steps back reach the tabs, and the
# customer's own reviews list it with its pictures.
# usage: review.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk "$here/walks/review-balance.script"
shows "tap 提交订单" '剩余还需支付: 80.00元'
shows "tap 提交订单" '可用财富币：58.50元'
shows "tap 确认支付" '您的账户余额不足'
lacks "tap 确认支付" 'BuySuccessViewController'

walk "$here/walks/review-buy.script"
shows "tap 提交订单" '剩余还需支付: 25.00元'
shows "tap 确认支付" 'BuySuccessViewController'
shows "tap 确认支付" '订单状态：已支付'

walk "$here/walks/review.script"
shows "row 【丝艺美发沙龙】洗剪吹单人" 'button "我要评价"'
shows "tap 我要评价" 'presented: PreCommentViewController'
shows "tap 添加图片1" 'sheet title "提示" buttons "从相册选择" | "拍照" | "取消"'
shows "answer 从相册选择" 'waiting: the photo album is open for up to 3 photos'
shows "tap 添加图片2" 'sheet title "提示"'
lacks "photo picture" 'waiting: the photo album'
shows "tap 发表" 'toast "发表成功"'
lacks "tap 发表" 'PreCommentViewController'
shows "row 我的点评" '"丝艺美发沙龙(经三路店)" | "'
shows "row 我的点评" '"剪得利落，店里也干净"'
# The two uploaded photos, the first pictures of the list, in the new review's row.
shows "row 我的点评" 'picture 1: 60x60 "7.jpg"'
shows "row 我的点评" 'picture 2: 60x60 "8.jpg"'
[[ $(grep -c "uploadcommentfile result=1" "$home/platform.log") -eq 2 ]] || fail "the two photos were not uploaded"
logged "AddComment result=1"
walk_ok "review"
