#!/usr/bin/env bash
# The README's QR code, its commands in its order from a fresh home: the coupon's QR picture prints
# as a block of half-block characters with its code, `save picture` writes it to a PNG file, and
# the scanner reads the code back from that file.
# usage: pictures.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
# The saved picture lands in the folder the console runs in, where the camera looks for it.
cd "$home"
walk_readme "A QR code"
shows "row 我的优惠券" '凭券赠凉菜一份'
shows "row 【豫香阁烩面】凭券赠凉菜一份" 'picture 2: 120x120 QR "318204460112"'
shows "row 【豫香阁烩面】凭券赠凉菜一份" '████ ▄▄▄▄▄ █'
shows "save picture 2 coupon.png" 'picture 2 (240x240 pixels) written to coupon.png'
[[ "$(head -c 8 "$home/coupon.png" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] ||
    fail "coupon.png is not a PNG file"
shows "row 扫一扫" 'QRCodeScannerViewController'
shows "camera coupon.png" 'alert title "二维码的内容" message "318204460112"'
walk_ok "pictures"
