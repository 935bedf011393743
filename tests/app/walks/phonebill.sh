#!/usr/bin/env bash
# The README's phone-bill payment, its commands in its order from a fresh home: the unpaid-order
# list opens over the payment screen once the carrier's form has loaded, the list's 付款 of that
# order goes back to the same payment screen (no second one) with its form, and the SMS code typed
# there pays the order.
# usage: phonebill.sh BUILD_DIR
source "$(dirname "$0")/../walk.sh"
walk_home "$1"
walk_readme "Phone bill"
shows "tap 提交订单" '剩余还需支付: 80.00元'
shows "tap 话费支付" 'stack: SubmitOrderViewController > ChooseTypeViewController > MyWaitingVoucherViewController'
shows "tap 话费支付" 'alert title "提示" message "话费支付下单成功，稍后会给您发送确认支付短信！"'
shows "tap 话费支付" 'row [0, 0] "【嵩山少林景区】成人门票1张" | '
shows "tap 付款 1" 'stack: SubmitOrderViewController > ChooseTypeViewController'
lacks "tap 付款 1" 'MyWaitingVoucherViewController'
lacks "tap 付款 1" 'ChooseTypeViewController > ChooseTypeViewController'
shows "tap 付款 1" 'web title "话费支付" address "about:blank"'
shows "page" 'field "短信验证码" (smscode) = ""'
shows "page submit 确认支付" 'web title "支付成功" address "http://m.quorvi.test/pay/phonebill"'
logged "POST /pay/phonebill 200"
walk_ok "phonebill"
