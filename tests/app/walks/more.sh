#!/usr/bin/env bash
# The More tab through the console against the stand-in platform: its rows, the QR scanner reading
# a picture of a platform link and opening it, an invitation shared to QQ through the composer, the
# settings clearing the pictures, the about page, and feedback sent after the login it asks for.
# usage: more.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
sed "s|@WALKS@|$here/walks|" "$here/walks/more.script" >"$home/more.script"
walk "$home/more.script"
shows "tab 更 多" '"扫一扫"'
shows "tab 更 多" '"客服  400-660-0371"'
shows "row 扫一扫" 'QRCodeScannerViewController'
shows "camera $here/walks/more-coupon-link.png" '二维码的内容'
shows "camera $here/walks/more-coupon-link.png" 'http://m.quorvi.example/coupon/501'
lacks "answer 打开链接" 'QRCodeScannerViewController'
shows "row 通过QQ好友" 'ShareViewController'
shows "answer 好" '一起来用Quorvi吧'
eventually "answer 清理" "wait 1" '清理成功'
shows "row 关于我们" 'AboutUsViewController'
shows "tap 登录" 'FeedBackViewController'
shows "tap 发送" '你的意见反馈成功！'
lacks "answer 确定" 'FeedBackViewController'
logged "GetApp result=1"
logged "CoSendMessage result=1"
walk_ok "more"
