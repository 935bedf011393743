#!/usr/bin/env bash
# The README's review with photos, its commands in its order from a fresh home: a paid order of
# the sample account, opened from the paid orders, is reviewed with two photos from the album
# (each slot's sheet opening the album, which says how many it takes), both uploaded and sent
# with the review; two steps back reach the tabs, and the customer's own reviews list it first,
# with its pictures.
# usage: review.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk_readme "A review with photos"
shows "row 【豫香阁烩面】羊肉烩面两碗加凉菜一份" 'NewOnlineOrderDetailViewController'
shows "tap 我要评价" 'presented: PreCommentViewController'
shows "tap 添加图片1" 'sheet title "提示" buttons "从相册选择" | "拍照" | "取消"'
shows "answer 从相册选择" 'waiting: the photo album is open for up to 3 photos'
shows "tap 添加图片2" 'sheet title "提示"'
shows "answer 从相册选择" 'waiting: the photo album is open for up to 2 photos'
lacks "photo picture" 'waiting: the photo album'
shows "photo picture" 'button "添加图片2" picture 60x60 (640x480 pixels)'
shows "tap 发表" 'toast "发表成功"'
lacks "tap 发表" 'PreCommentViewController'
shows "tap 发表" 'screen: NavigationController > NewOnlineOrderDetailViewController'
shows "back" 'tabs: "首 页" | "周 边" | "我 的" selected | "更 多"'
grep -qE '^row \[0, 0\] "豫香阁烩面\(人民路店\)" \| "[0-9-]+" \| "烩面筋道，凉菜也新鲜"$' <<<"$(after "row 我的点评")" ||
    fail "the customer's reviews do not list the new one first"
# The two uploaded photos, the first pictures of the list, in the new review's row.
shows "row 我的点评" 'picture 1: 60x60 "7.jpg"'
shows "row 我的点评" 'picture 2: 60x60 "8.jpg"'
[[ $(grep -c "uploadcommentfile result=1" "$home/platform.log") -eq 2 ]] || fail "the two photos were not uploaded"
logged "AddComment result=1"
walk_ok "review"
