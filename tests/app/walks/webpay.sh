#!/usr/bin/env bash
# The payment pages in the in-app browser against the stand-in platform: a deal paid on the mobile
# payment page, another on the phone bill's page in the payment screen (the SMS code typed there
# after the unpaid-order list said it was sent), a salon booking on the web payment page; then
# the paid orders with their vouchers and the booked salon service.
# usage: webpay.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk "$here/walks/webpay.script"
shows "tap 提交订单" '剩余还需支付: 80.00元'
shows "tap 手机支付" 'web title "手机支付" address "about:blank"'
shows "page" 'text "应付金额：80.00元 手机号码 支付密码 确认支付"'
shows "page" 'field "手机号码" (mobile) = "13838371234"'
shows "page" 'field "支付密码" (password) = "******"'
shows "page submit" 'web title "支付成功" address "http://m.quorvi.test/pay/mobile"'
shows "tap 话费支付" 'stack: SubmitOrderViewController > ChooseTypeViewController > MyWaitingVoucherViewController'
shows "tap 话费支付" '话费支付下单成功，稍后会给您发送确认支付短信！'
shows "back" 'web title "话费支付" address "about:blank"'
shows "page submit 确认" 'web title "话费支付" address "http://m.quorvi.test/pay/phonebill"'
shows "page submit 确认支付" 'web title "支付成功" address "http://m.quorvi.test/pay/phonebill"'
shows "page" 'text "支付成功 已支付80.00元"'
logged "POST /pay/mobile 200"
logged "POST /pay/phonebill 400"
logged "POST /pay/phonebill 200"

sed "s|@DAY3@|$(day_tab 2)|" "$here/walks/webpay-salon.script" >"$home/webpay-salon.script"
walk "$home/webpay-salon.script"
shows "tap 确认预约" 'ReserveChooseTypeViewController'
shows "tap 网页支付" 'web title "网页支付" address "about:blank"'
shows "page submit 确认支付" 'web title "支付成功" address "http://m.quorvi.test/pay/web"'
shows "page" 'text "支付成功 已支付38.00元"'

walk "$here/walks/webpay-orders.script"
shows "row 已付款订单" '"【嵩山少林景区】成人门票1张"'
# Newest first: the two deals just paid, each with its voucher.
for row in "row 订单号:700017" "row 订单号:700016"; do
    shows "$row" 'label "【嵩山少林景区】成人门票1张"'
    shows "$row" '"劵号:'
    shows "$row" '| "未使用"'
    shows "$row" 'label "线上支付"'
done
# The booked service, at the slot chosen.
shows "tap 已预订" ' 15:00"'
walk_ok "webpay"
