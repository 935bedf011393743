#!/usr/bin/env bash
# The More tab through the console against the stand-in platform: its rows (the service line's
# by its text, white space apart), the QR scanner reading
# a picture of a platform link and opening it, an invitation shared to QQ through the composer, the
# settings clearing the pictures, the about page, feedback sent after the login it asks for, a reply
# to a letter that then shows in the letters, and a tip-off.
# usage: more.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
sed "s|@WALKS@|$here/walks|" "$here/walks/more.script" >"$home/more.script"
walk "$home/more.script"
shows "tab 更 多" '"扫一扫"'
shows "tab 更 多" '"客服  400-660-0371"'
shows "row 客服 400-660-0371" 'alert title "拨打客服电话" message "400-660-0371"'
shows "row 扫一扫" 'QRCodeScannerViewController'
shows "camera $here/walks/more-coupon-link.png" '二维码的内容'
shows "camera $here/walks/more-coupon-link.png" 'http://m.quorvi.example/coupon/501'
lacks "answer 打开链接" 'QRCodeScannerViewController'
shows "row 通过QQ好友" 'ShareViewController'
shows "answer 好" '一起来用Quorvi吧'
shows "answer 清理" '清理成功'
shows "row 关于我们" 'AboutUsViewController'
shows "tap 登录" 'FeedBackViewController'
# Nothing shows on the feedback's background: it goes by what a tap on it does.
shows "tap 登录" 'button "收起键盘" enabled'
shows "tap 发送" '你的意见反馈成功！'
lacks "answer 确定" 'FeedBackViewController'
shows "tap 消息" 'LetterViewController'
shows "tap 消息" '本周末火锅店全场八折'
shows "row \"活动 本周末火锅店全场八折，快来看看吧。\"" 'DetailViewController'
shows "tap 对话" 'LetterDetailViewController'
shows "tap 对话" '你好啊，你好啊'
shows "tap 回复" 'ReplyViewController'
shows "tap 发送" '回复成功'
# The list asked again shows the reply as the customer's own letter.
shows "tap 消息" '谢谢小秘书'
shows "tap 我的爆料" '爆料：老王火锅'
shows "tap 提交" '爆料发送成功!'
shows "tap 我的爆料" '爆料：老李烧烤'
logged "GetApp result=1"
logged "CoSendMessage result=1"
walk_ok "more"
