#!/usr/bin/env bash
# Pictures in the console: the coupon's QR picture prints as a block of half-block characters
# with its code, and `save picture` writes it to a PNG file in the home folder.
# usage: pictures.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
# The saved picture lands in the folder the console runs in.
cd "$home"
walk "$here/walks/pictures.script"
shows "row 我的优惠券" '凭券赠凉菜一份'
shows "row 【豫香阁烩面】凭券赠凉菜一份" 'picture 2: 120x120 QR "318204460112"'
shows "row 【豫香阁烩面】凭券赠凉菜一份" '████ ▄▄▄▄▄ █'
shows "save picture 2 coupon.png" 'picture 2 (240x240 pixels) written to coupon.png'
[[ "$(head -c 8 "$home/coupon.png" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] ||
    fail "coupon.png is not a PNG file"
walk_ok "pictures"
